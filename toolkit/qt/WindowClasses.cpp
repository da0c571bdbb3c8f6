/*
 * Answers the toolkit's class, message, cursor, mouse-key and shell calls with Qt and the tk
 * functions. Window classes live in one map, built with four entries on first use and keyed by
 * lowercased name; lookup, registration and removal all go through it. Message calls swap a handle
 * that is not live for null before handing it on. The cursor last set is kept here, so that each
 * SetCursor call can return the one before.
 */
#include "WinUser.h"

#include "CWinApp.h"
#include "Diagnostics.h"
#include "Records.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

// Holds no data: the address of its one instance serves as the instance handle.
struct InstanceTag
{
};

namespace
{
// Owns copies of the two names, since the pointers inside a registered wc belong to the caller and
// may not outlive the call.
struct ClassEntry
{
    WNDCLASS wc{};
    std::string name;
    std::string menuName;
};

// Makes lookups ignore case: "ListBox" and "LISTBOX" both give "listbox". A null name gives an
// empty key. The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string Key(LPCTSTR name)
{
    std::string key = name != nullptr ? name : "";
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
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
            entry.wc.hCursor = tk::ArrowCursor();
            builtIn[Key(name)] = entry;
        }
        return builtIn;
    }();
    return map;
}

// Expects a key already lowercased by Key. The names must match those Classes() starts with, or a
// starting class could be unregistered.
bool IsBuiltInClass(const std::string& key)
{
    return key == "button" || key == "edit" || key == "static" || key == "listbox";
}

bool g_bFailRegistration = false;
HCURSOR g_hCursor = nullptr;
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

HINSTANCE AfxGetInstanceHandle()
{
    static InstanceTag instance;
    return &instance;
}

// The name pointers handed out point into the map's entry, so they stay valid only until that
// class is unregistered.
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
    // A name already present counts as success and keeps its first definition. This test precedes
    // the failure flag, so a simulated failure affects only new names.
    if (Classes().count(key) != 0)
        return TRUE;
    if (g_bFailRegistration)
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
    return Classes().erase(key) != 0 ? TRUE : FALSE;
}

HCURSOR LoadCursor(HINSTANCE, UINT nIDCursor)
{
    return nIDCursor == IDC_ARROW ? tk::ArrowCursor() : nullptr;
}

// A handle that is not live is stored as null, which shows as the arrow. Without an application,
// or with the pointer over none of its widgets, only the stored handle changes.
HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = g_hCursor;
    g_hCursor = tk::IsLiveIcon(hCursor) ? hCursor : nullptr;
    if (qApp == nullptr)
        return previous;
    if (QWidget* widget = QApplication::widgetAt(QCursor::pos()))
    {
        if (g_hCursor == nullptr || g_hCursor == tk::ArrowCursor())
            widget->setCursor(Qt::ArrowCursor);
        else
            widget->setCursor(QCursor(QPixmap::fromImage(g_hCursor->image)));
    }
    return previous;
}

short GetKeyState(int nVirtKey)
{
    if (qApp == nullptr)
        return 0;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    const bool bDown = (nVirtKey == VK_LBUTTON && (buttons & Qt::LeftButton)) ||
                       (nVirtKey == VK_RBUTTON && (buttons & Qt::RightButton));
    // 0x8000 is the sign bit of a short, so a held button gives -32768 and passes both a "< 0"
    // test and a mask test. Other keys give 0.
    return bDown ? static_cast<short>(0x8000) : 0;
}

INT_PTR ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    // Win32 callers take a result above 32 as success, so 42 passes and 2 fails.
    constexpr INT_PTR kSuccess = 42;
    constexpr INT_PTR kNotFound = 2;
    if (lpFile == nullptr || lpFile[0] == '\0' ||
        (lpOperation != nullptr && std::strcmp(lpOperation, "open") != 0) || qApp == nullptr)
        return kNotFound;
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(lpFile))) ? kSuccess
                                                                                     : kNotFound;
}

// Stays in force until called again with FALSE.
void SimulateClassRegistrationFailure(BOOL bFail)
{
    g_bFailRegistration = bFail != FALSE;
}
