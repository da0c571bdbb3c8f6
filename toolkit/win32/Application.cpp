// The application on Win32 (common controls, the platform's message loop), messages to
// handles, the window classes (registered with the platform as well), pointer tracking,
// cursors, key state and the shell.
#include "Records.h"

#include "CWinApp.h"
#include "Diagnostics.h"
#include "WinUser.h"

#include <algorithm>
#include <map>

namespace
{
struct ClassEntry
{
    WNDCLASS wc{};
    std::string name;
    std::string menuName;
};

std::string Key(LPCTSTR name)
{
    std::string key = name != nullptr ? name : "";
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

bool IsBuiltInClass(const std::string& key)
{
    return key == "button" || key == "edit" || key == "static" || key == "listbox";
}

std::map<std::string, ClassEntry>& Classes()
{
    static std::map<std::string, ClassEntry> map = []
    {
        std::map<std::string, ClassEntry> builtIn;
        for (const char* name : {"Button", "Edit", "Static", "ListBox"})
        {
            ClassEntry entry;
            entry.name = name;
            entry.wc.lpfnWndProc = &DefWindowProc;
            entry.wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
            builtIn[Key(name)] = entry;
        }
        return builtIn;
    }();
    return map;
}

bool g_bFailRegistration = false;
long g_nTrackRequests = 0;
} // namespace

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::Dispatch(hWnd, message, wParam, lParam);
}

BOOL IsWindow(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) ? TRUE : FALSE;
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::DefaultProc(hWnd, message, wParam, lParam);
}

HINSTANCE AfxGetInstanceHandle()
{
    return static_cast<HINSTANCE>(w32::Instance());
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, WNDCLASS* lpWndClass)
{
    if (lpClassName == nullptr || lpWndClass == nullptr)
        return FALSE;
    auto it = Classes().find(Key(lpClassName));
    if (it == Classes().end())
        return FALSE;
    *lpWndClass = it->second.wc;
    lpWndClass->lpszClassName = it->second.name.c_str();
    lpWndClass->lpszMenuName = it->second.menuName.empty() ? nullptr : it->second.menuName.c_str();
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr ||
        lpWndClass->lpszClassName[0] == '\0')
        return FALSE;
    const std::string key = Key(lpWndClass->lpszClassName);
    if (Classes().count(key) != 0)
        return TRUE;
    if (g_bFailRegistration)
        return FALSE;
    // The platform knows the class too, with its default window procedure: windows of it are
    // made by the platform, and the toolkit's procedure is the object's message table.
    if (!w32::RegisterWindowClass(
            w32::Wide(lpWndClass->lpszClassName), lpWndClass->style,
            tk::NativeOfIcon(lpWndClass->hCursor),
            reinterpret_cast<w32::Lp>(tk::NativeOfObject(lpWndClass->hbrBackground))))
        return FALSE;
    ClassEntry entry;
    entry.wc = *lpWndClass;
    entry.name = lpWndClass->lpszClassName;
    entry.menuName = lpWndClass->lpszMenuName != nullptr ? lpWndClass->lpszMenuName : "";
    Classes()[key] = entry;
    return TRUE;
}

BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE)
{
    const std::string key = Key(lpClassName);
    if (IsBuiltInClass(key))
        return FALSE;
    auto it = Classes().find(key);
    if (it == Classes().end())
        return FALSE;
    w32::UnregisterWindowClass(w32::Wide(it->second.name.c_str()));
    Classes().erase(it);
    return TRUE;
}

void SimulateClassRegistrationFailure(BOOL bFail)
{
    g_bFailRegistration = bFail != FALSE;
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

long GetTrackMouseEventCount()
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
