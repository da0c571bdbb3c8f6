// The program on the desktop, on Win32: its instance handle, cursors, the key state, documents
// opened by the shell, and the window classes registered with the platform.
#include "Records.h"

#include "WinUser.h"

HINSTANCE AfxGetInstanceHandle()
{
    return static_cast<HINSTANCE>(w32::Instance());
}

bool tk::RegisterPlatformClass(const WNDCLASS& wc)
{
    // With the platform's default window procedure: windows of the class are made by the
    // platform, and the toolkit's procedure is the object's message table.
    return w32::RegisterWindowClass(
        w32::Wide(wc.lpszClassName), wc.style, tk::NativeOfIcon(wc.hCursor),
        reinterpret_cast<w32::Lp>(tk::NativeOfObject(wc.hbrBackground)));
}

void tk::UnregisterPlatformClass(const std::string& name)
{
    w32::UnregisterWindowClass(w32::Wide(name.c_str()));
}

HCURSOR LoadCursor(HINSTANCE, UINT nIDCursor)
{
    return nIDCursor == IDC_ARROW ? tk::WrapNativeIcon(w32::LoadArrowCursor()) : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    return tk::WrapNativeIcon(w32::SetCursor(tk::NativeOfIcon(hCursor)));
}

short GetKeyState(int nVirtKey)
{
    return w32::GetKeyState(nVirtKey);
}

INT_PTR ShellExecute(HWND hWnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    if ((lpOperation != nullptr && std::string(lpOperation) != "open") || lpFile == nullptr)
        return 2;
    const std::intptr_t result = w32::ShellOpen(tk::NativeOf(hWnd), w32::Wide(lpFile));
    return result > 32 ? result : 2;
}
