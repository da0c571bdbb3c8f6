// The window classes: the four the platform brings and those the program registers, looked up
// by name without regard to case. A class the program registers is made known to the platform
// as well (tk::RegisterPlatformClass), so that the platform can make windows of it. Messages to
// handles go the one way into the class layer, as the platform's SendMessage would.
#include "WinUser.h"

#include "Platform.h"
#include "TestHooks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace
{
// Keeps the table of window classes and passes messages on to the class layer. Registration,
// lookup and removal fold the class name with Key and share the one map in Classes, which starts
// out with the built-in controls. A new class must first be accepted by the platform before it
// enters the map, and removal tells the platform before the entry goes. The message functions turn
// a handle that is not live into nullptr before handing it on.
struct ClassEntry
{
    WNDCLASS wc{};
    std::string name;
    std::string menuName;
};

// A null name becomes "", which no entry uses because registration refuses empty names.
std::string Key(LPCTSTR name)
{
    std::string key = name != nullptr ? name : "";
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Expects a key already folded by Key: "button" matches, "Button" does not.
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
} // namespace

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::Dispatch(tk::IsLiveWindow(hWnd) ? hWnd : nullptr, message, wParam, lParam);
}

BOOL IsWindow(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) ? TRUE : FALSE;
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::DefaultProc(tk::IsLiveWindow(hWnd) ? hWnd : nullptr, message, wParam, lParam);
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, WNDCLASS* lpWndClass)
{
    if (lpClassName == nullptr || lpWndClass == nullptr)
        return FALSE;
    auto it = Classes().find(Key(lpClassName));
    if (it == Classes().end())
        return FALSE;
    *lpWndClass = it->second.wc;
    // The stored structure still holds the registering caller's pointers, so both names are
    // replaced by the entry's own strings. They stay valid until the class is unregistered, since
    // map entries do not move.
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
    // Registering a known name again succeeds and keeps the first definition, so "BUTTON" returns
    // TRUE and changes nothing.
    if (Classes().count(key) != 0)
        return TRUE;
    // The switch is tested first, so a simulated failure never reaches the platform.
    if (g_bFailRegistration || !tk::RegisterPlatformClass(*lpWndClass))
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
    // Must come before the erase, which destroys the name passed here.
    tk::UnregisterPlatformClass(it->second.name);
    Classes().erase(it);
    return TRUE;
}

void tk::SimulateClassRegistrationFailure(BOOL bFail)
{
    g_bFailRegistration = bFail != FALSE;
}
