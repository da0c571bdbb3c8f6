// The application on Win32 (common controls, the platform's message loop), the window classes
// registered with the platform, pointer tracking, cursors, key state and the shell.
#include "Records.h"

#include "CWinApp.h"
#include "TestHooks.h"
#include "WinUser.h"

#include <algorithm>
#include <map>

namespace
{
long g_nTrackRequests = 0;
} // namespace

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

BOOL _TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack)
{
    if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT))
        return FALSE;
    HWND hWnd = lpEventTrack->hwndTrack;
    if (!tk::IsLiveWindow(hWnd) || hWnd->hwnd == nullptr)
        return FALSE;
    if (!w32::TrackMouseEvent(hWnd->hwnd, lpEventTrack->dwFlags, lpEventTrack->dwHoverTime))
        return FALSE;
    if ((lpEventTrack->dwFlags & TME_CANCEL) == 0 &&
        (lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE)) != 0)
        ++g_nTrackRequests;
    return TRUE;
}

long tk::GetTrackMouseEventCount()
{
    return g_nTrackRequests;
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

BOOL AfxCanOpenWindows(int, char**, CString& strReason)
{
    // A Windows session always has its desktop.
    strReason.clear();
    return TRUE;
}

BOOL AfxSetPlatformLanguage(LPCTSTR)
{
    // The platform's system menu and edit menu speak the language of the user's session.
    return TRUE;
}

void tk::RunMessageLoop()
{
    w32::RunMessageLoop();
}

int tk::RunApplication(int argc, char** argv, CWinApp* pApp)
{
    w32::InitControls();
    if (pApp->m_strAppName.empty() && argc > 0 && argv[0] != nullptr)
    {
        std::string name = argv[0];
        const std::size_t slash = name.find_last_of("/\\");
        if (slash != std::string::npos)
            name.erase(0, slash + 1);
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot > 0)
            name.erase(dot);
        pApp->m_strAppName = name;
    }
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
