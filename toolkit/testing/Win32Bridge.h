// The Win32 side of toolkit windows, for tests, in the testing library over the Win32 back end.
// The platform's handles are void* here, since a source cannot see both this toolkit's handle
// types and the platform's. Only tests include it.
#pragma once

#include "CWnd.h"

// The platform's window (an HWND) behind the toolkit's window; nullptr without a window.
void* GetWin32Window(const CWnd* pWnd);
// The toolkit's window of a platform window, or nullptr for a window it did not make.
HWND GetHwndOfWin32Window(void* hNative);
// The set-up that the program's entry does before the first window: the platform's common
// controls. For test programs, which have their own entry.
void InitializeToolkit();
