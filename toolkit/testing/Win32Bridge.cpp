/*
 * Leads tests from toolkit windows to platform windows and back through the look-ups in tk.
 */
#include "Win32Bridge.h"

#include "Records.h"

void* GetWin32Window(const CWnd* pWnd)
{
    return pWnd != nullptr ? tk::NativeOf(pWnd->m_hWnd) : nullptr;
}

HWND GetHwndOfWin32Window(void* hNative)
{
    return tk::RecordOfNative(hNative);
}

void InitializeToolkit()
{
    w32::InitControls();
}
