// The counts and switches that live in the class layer and the back end, where they count or
// switch, for the testing library (testing/Diagnostics.cpp) to show to tests; each does what
// its namesake in testing/Diagnostics.h says. Nothing in the product calls them.
#pragma once

#include "WinDefs.h"

namespace tk
{
int GetLiveGdiObjectCount();
int GetLiveGdiObjectCount(UINT nObjectType);
void SetReportedVersion(DWORD dwVersion);
void ResetReportedVersion();
void SimulateClassRegistrationFailure(BOOL bFail);
long GetTrackMouseEventCount();
UINT GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent);
long GetPaintMessageCount(HWND hWnd);
long GetDispatchedMessageCount();
struct MessageBoxRequest;
struct FileDialogRequest;
struct PrintDialogRequest;
using PlatformDialogWatcher = void (*)(void* pPlatformDialog, const MessageBoxRequest* pBox,
                                       const FileDialogRequest* pFile,
                                       const PrintDialogRequest* pPrint, void* pContext);
void SetPlatformDialogWatcher(PlatformDialogWatcher pfnWatcher, void* pContext);
} // namespace tk
