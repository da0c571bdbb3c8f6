// The platform's window functions behind Native.h: subclassing, dialogs from templates, the
// message loop, window state, timers, pointer tracking, cursors, classes and menus.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include "Native.h"

#include <map>
#include <unordered_map>

namespace
{
// Puts the platform's window calls behind plain types. A subclassed window has an entry in one
// table: SubclassProc finds its record there and passes messages up through Deliver, CallOriginal
// goes down to the former procedure, and WM_NCDESTROY removes the entry and reports Detached.
// Dialogs carry their record in the creation parameter until WM_INITDIALOG hands it to InitDialog.
// Accelerators are tried in two places, RunMessageLoop for modeless dialogs and a message hook for
// the platform's modal loop, so InitControls must run before a modal dialog needs them.
HWND H(w32::Native h)
{
    return static_cast<HWND>(h);
}

// A subclassed window's record and the procedure it had before. They are kept in the process,
// not in window properties: the subclass procedure finds them on every message, and a
// property is a trip to the window server each time.
struct Subclassed
{
    void* record;
    WNDPROC original;
};

// The table has no lock, so the windows subclassed here must belong to one thread.
std::unordered_map<HWND, Subclassed>& SubclassedWindows()
{
    static std::unordered_map<HWND, Subclassed> windows;
    return windows;
}

// The pointer stays good while other windows are added, but not once this window's entry is
// erased.
const Subclassed* Find(HWND hWnd)
{
    const auto& windows = SubclassedWindows();
    const auto it = windows.find(hWnd);
    return it != windows.end() ? &it->second : nullptr;
}

LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Subclassed* entry = Find(hWnd);
    // Both values are copied out because the entry can vanish while they are still needed, through
    // the erase below or through messages nested in the calls.
    void* record = entry != nullptr ? entry->record : nullptr;
    const WNDPROC original = entry != nullptr ? entry->original : nullptr;
    if (message == WM_NCDESTROY)
    {
        // From here on RecordOf gives nullptr for the handle, even while the former procedure
        // handles this last message. Windows reuses handle values, so an entry left behind could
        // pair a new window with an old record.
        SubclassedWindows().erase(hWnd);
        if (original != nullptr)
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        const LRESULT result =
            original != nullptr ? CallWindowProcW(original, hWnd, message, wParam, lParam) : 0;
        // Told last, when the former procedure has finished with the window.
        if (record != nullptr)
            w32::Detached(record);
        return result;
    }
    // Without a record there is nobody to deliver to. The former procedure is also unknown while
    // Subclass is still swapping procedures, hence the default one.
    if (record == nullptr)
        return original != nullptr ? CallWindowProcW(original, hWnd, message, wParam, lParam)
                                   : DefWindowProcW(hWnd, message, wParam, lParam);
    // The former procedure is not called from here; the message reaches it only if the receiving
    // side uses CallOriginal.
    return w32::Deliver(record, hWnd, message, wParam, lParam);
}

// Every other message goes to the dialog manager's own processing (FALSE); WM_INITDIALOG
// sets up the records before the program sees the dialog.
INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam is the control due to get the focus. A nonzero result lets the dialog manager set it
    // there; zero leaves the focus as the handler put it.
    if (message == WM_INITDIALOG)
        return w32::InitDialog(reinterpret_cast<void*>(lParam), hDlg,
                               reinterpret_cast<HWND>(wParam));
    return FALSE;
}

// The platform's accelerator table of each table the program bound, made once and kept for the
// life of the process (a handful of tables).
HACCEL AcceleratorTable(const std::vector<w32::Accel>& table)
{
    using Key = std::vector<std::uint64_t>;
    static std::map<Key, HACCEL> tables;
    Key key;
    std::vector<ACCEL> accels;
    for (const w32::Accel& entry : table)
    {
        // Each field has its own bits: fVirt 9, key 0x53 and cmd 0x8003 pack to 0x900538003. Keys
        // are therefore equal only for the same entries in the same order.
        key.push_back(std::uint64_t{entry.fVirt} << 32 | std::uint64_t{entry.key} << 16 |
                      entry.cmd);
        accels.push_back(ACCEL{entry.fVirt, entry.key, entry.cmd});
    }
    auto it = tables.find(key);
    if (it != tables.end())
        return it->second;
    HACCEL hAccel = CreateAcceleratorTableW(accels.data(), static_cast<int>(accels.size()));
    // A failed creation is stored as well, so it is not tried again; the null handle lets the keys
    // through untranslated.
    tables.emplace(std::move(key), hAccel);
    return hAccel;
}

// A key down in a dialog with an accelerator table becomes its command, as the platform's
// translation gives it: not in a dialog opened over it, whose messages its own loop sees.
bool TranslateDialogAccelerators(MSG* pMsg)
{
    if (pMsg == nullptr || pMsg->hwnd == nullptr ||
        (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return false;
    // A key message is addressed to the control with the focus, while the table belongs to the
    // dialog at the top of its parent chain.
    HWND root = GetAncestor(pMsg->hwnd, GA_ROOT);
    const Subclassed* entry = root != nullptr ? Find(root) : nullptr;
    if (entry == nullptr || entry->record == nullptr)
        return false;
    const std::vector<w32::Accel> table = w32::AcceleratorsOf(entry->record);
    if (table.empty())
        return false;
    HACCEL hAccel = AcceleratorTable(table);
    return hAccel != nullptr && TranslateAcceleratorW(root, hAccel, pMsg) != 0;
}

// The dialog manager's modal loop (DialogBoxIndirectParam) hands every message to this hook
// before it processes it; the only way into that loop.
LRESULT CALLBACK DialogMessageFilter(int code, WPARAM wParam, LPARAM lParam)
{
    // TRUE tells the dialog manager that the message is dealt with, so it neither navigates by the
    // key nor dispatches it.
    if (code == MSGF_DIALOGBOX && TranslateDialogAccelerators(reinterpret_cast<MSG*>(lParam)))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Appends to the menu it is given and returns it, which lets a drop-down be built inside the call
// that attaches it. An attached drop-down belongs to its parent and is destroyed with it.
HMENU BuildMenu(HMENU menu, const std::vector<w32::MenuItem>& items)
{
    for (const w32::MenuItem& item : items)
    {
        // For a drop-down the id parameter carries the submenu's handle, so the item's own nID is
        // not used.
        if ((item.nFlags & MF_POPUP) != 0)
            AppendMenuW(menu, item.nFlags,
                        reinterpret_cast<UINT_PTR>(BuildMenu(CreatePopupMenu(), item.popup)),
                        item.text.c_str());
        else if ((item.nFlags & MFT_RADIOCHECK) != 0)
        {
            // The dot is a type of item, which only the item information sets.
            AppendMenuW(menu, item.nFlags & ~static_cast<unsigned>(MFT_RADIOCHECK), item.nID,
                        item.text.c_str());
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_STRING | MFT_RADIOCHECK;
            // FALSE finds the item by its command id, not by position, so radio items need ids of
            // their own within the menu.
            SetMenuItemInfoW(menu, item.nID, FALSE, &info);
        }
        else
            AppendMenuW(menu, item.nFlags, item.nID, item.text.c_str());
    }
    return menu;
}
} // namespace

// The first call measures and the second converts. A negative length reads up to the zero and
// counts it: "é" gives 2 units, and the last is then dropped. An explicit length counts no
// terminator and keeps embedded zeros, so nothing is dropped. A failed conversion gives an empty
// text.
std::wstring w32::Wide(const char* text, int length)
{
    if (text == nullptr || length == 0)
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, text, length, result.data(), n);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating zero
    return result;
}

// Works like Wide in the other direction, with the size in bytes: "€" with length -1 measures 4,
// three bytes and the zero, and 3 remain.
std::string w32::Utf8(const wchar_t* text, int length)
{
    if (text == nullptr || length == 0)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), n, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back();
    return result;
}

w32::Native w32::Instance()
{
    return GetModuleHandleW(nullptr);
}

void w32::Subclass(Native hWnd, void* record)
{
    // A second call keeps the first record. Subclassing twice would store SubclassProc as its own
    // former procedure, and CallOriginal would then never get past it.
    if (hWnd == nullptr || Find(H(hWnd)) != nullptr)
        return;
    // Entered before the procedure changes, so the first message through it finds its record.
    Subclassed& entry = SubclassedWindows()[H(hWnd)];
    entry = Subclassed{record, nullptr};
    const LONG_PTR previous =
        SetWindowLongPtrW(H(hWnd), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc));
    // Looked up afresh, since the reference above would dangle if the entry had been erased during
    // the change.
    if (auto it = SubclassedWindows().find(H(hWnd)); it != SubclassedWindows().end())
        it->second.original = reinterpret_cast<WNDPROC>(previous);
}

w32::Lp w32::CallOriginal(Native hWnd, unsigned message, Wp wParam, Lp lParam)
{
    const Subclassed* entry = Find(H(hWnd));
    // A window outside the table has no separate former procedure, so the message is sent to it
    // normally.
    if (entry == nullptr || entry->original == nullptr)
        return SendMessageW(H(hWnd), message, wParam, lParam);
    return CallWindowProcW(entry->original, H(hWnd), message, wParam, lParam);
}

void* w32::RecordOf(Native hWnd)
{
    // A handle of a destroyed window is no longer in the table (WM_NCDESTROY takes it out).
    const Subclassed* entry = hWnd != nullptr ? Find(H(hWnd)) : nullptr;
    return entry != nullptr ? entry->record : nullptr;
}

w32::Lp w32::SendW(Native hWnd, unsigned message, Wp wParam, Lp lParam)
{
    return SendMessageW(H(hWnd), message, wParam, lParam);
}

w32::Native w32::CreateDialogFrom(const std::vector<std::uint16_t>& dialogTemplate, Native hOwner,
                                  void* record)
{
    // Returns as soon as the dialog exists; its messages then depend on RunMessageLoop.
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                      reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
                                      H(hOwner), &DialogProc, reinterpret_cast<LPARAM>(record));
}

w32::Lp w32::RunDialogFrom(const std::vector<std::uint16_t>& dialogTemplate, Native hOwner,
                           void* record)
{
    // Returns only after the dialog has ended, with the value given to EndDialog, or with -1 when
    // it could not be made.
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                   reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
                                   H(hOwner), &DialogProc, reinterpret_cast<LPARAM>(record));
}

bool w32::EndDialog(Native hDlg, Lp nResult)
{
    // The dialog still exists on return: the platform only marks it as ended, and RunDialogFrom
    // returns once the modal loop notices.
    return ::EndDialog(H(hDlg), nResult) != FALSE;
}

std::vector<w32::Native> w32::Children(Native hWnd)
{
    // A dialog's controls stand in the z-order in the order they were made.
    std::vector<Native> children;
    // Collected before the caller acts, so it may destroy or reorder the children while going
    // through the list.
    for (HWND child = GetWindow(H(hWnd), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool w32::DestroyWindow(Native hWnd)
{
    return ::DestroyWindow(H(hWnd)) != FALSE;
}

void w32::RunMessageLoop()
{
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        // Tried before IsDialogMessageW, which would otherwise take keys such as Enter, Esc or the
        // arrows for the dialog's own navigation.
        if (TranslateDialogAccelerators(&msg))
            continue;
        HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        // A message it accepts has already been processed, so dispatching it as well would deliver
        // it twice.
        if (root != nullptr && IsDialogMessageW(root, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void w32::InitControls()
{
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    // Being static, the hook is installed once however often this runs. It serves only the thread
    // of the first call, which must be the one that runs the dialogs.
    static HHOOK s_hook =
        SetWindowsHookExW(WH_MSGFILTER, &DialogMessageFilter, nullptr, GetCurrentThreadId());
    (void)s_hook;
}

bool w32::ShowWindow(Native hWnd, int nCmdShow)
{
    return ::ShowWindow(H(hWnd), nCmdShow) != FALSE;
}
bool w32::IsWindowVisible(Native hWnd)
{
    return ::IsWindowVisible(H(hWnd)) != FALSE;
}
bool w32::EnableWindow(Native hWnd, bool bEnable)
{
    return ::EnableWindow(H(hWnd), bEnable ? TRUE : FALSE) != FALSE;
}
bool w32::IsIconic(Native hWnd)
{
    return ::IsIconic(H(hWnd)) != FALSE;
}
void w32::SetFocus(Native hWnd)
{
    ::SetFocus(H(hWnd));
}
w32::Native w32::GetFocus()
{
    return ::GetFocus();
}
void w32::MoveWindow(Native hWnd, int x, int y, int cx, int cy, bool bRepaint)
{
    ::MoveWindow(H(hWnd), x, y, cx, cy, bRepaint ? TRUE : FALSE);
}
w32::Rect w32::GetClientRect(Native hWnd)
{
    RECT rc{0, 0, 0, 0};
    ::GetClientRect(H(hWnd), &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}
w32::Rect w32::GetWindowRect(Native hWnd)
{
    RECT rc{0, 0, 0, 0};
    ::GetWindowRect(H(hWnd), &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}
std::uint32_t w32::GetStyle(Native hWnd, bool bExtended)
{
    return static_cast<std::uint32_t>(GetWindowLongW(H(hWnd), bExtended ? GWL_EXSTYLE : GWL_STYLE));
}
void w32::SetStyle(Native hWnd, bool bExtended, std::uint32_t dwStyle)
{
    // The platform caches frame data, so changed border or caption styles take effect only after a
    // SetWindowPos with SWP_FRAMECHANGED, which is not done here.
    SetWindowLongW(H(hWnd), bExtended ? GWL_EXSTYLE : GWL_STYLE, static_cast<LONG>(dwStyle));
}
void w32::InvalidateRect(Native hWnd, bool bErase)
{
    ::InvalidateRect(H(hWnd), nullptr, bErase ? TRUE : FALSE);
}
void w32::UpdateWindow(Native hWnd)
{
    ::UpdateWindow(H(hWnd));
}
bool w32::RedrawWindow(Native hWnd, unsigned flags)
{
    return ::RedrawWindow(H(hWnd), nullptr, nullptr, flags) != FALSE;
}
std::uintptr_t w32::SetTimer(Native hWnd, std::uintptr_t nID, unsigned nElapse)
{
    // With no callback, the timer arrives as WM_TIMER at the window, and so through Deliver when
    // it is subclassed.
    return ::SetTimer(H(hWnd), nID, nElapse, nullptr);
}
bool w32::KillTimer(Native hWnd, std::uintptr_t nID)
{
    return ::KillTimer(H(hWnd), nID) != FALSE;
}
bool w32::TrackMouseEvent(Native hWnd, std::uint32_t dwFlags, std::uint32_t dwHoverTime)
{
    TRACKMOUSEEVENT tme{sizeof(tme), dwFlags, H(hWnd), dwHoverTime};
    return ::TrackMouseEvent(&tme) != FALSE;
}
short w32::GetKeyState(int nVirtKey)
{
    return ::GetKeyState(nVirtKey);
}

wchar_t w32::UserDecimalSeparator()
{
    wchar_t symbol[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 0 || symbol[0] == 0)
        return L'.';
    return symbol[0];
}
w32::Native w32::LoadArrowCursor()
{
    return LoadCursorW(nullptr, IDC_ARROW);
}
w32::Native w32::SetCursor(Native hCursor)
{
    return ::SetCursor(static_cast<HCURSOR>(hCursor));
}
std::intptr_t w32::ShellOpen(Native hWnd, const std::wstring& target)
{
    // The result is not a real handle: above 32 means success, anything lower is an error code.
    return reinterpret_cast<std::intptr_t>(
        ShellExecuteW(H(hWnd), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

bool w32::RegisterWindowClass(const std::wstring& name, unsigned style, Native hCursor,
                              Lp background)
{
    WNDCLASSW wc{};
    wc.style = style;
    // Windows of the class have only default behaviour until Subclass routes their messages.
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = static_cast<HCURSOR>(hCursor);
    // Either a brush handle or a system colour index plus one, as the platform accepts both in
    // this field.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(background);
    wc.lpszClassName = name.c_str();
    // An existing class counts as success, so registering twice is harmless, but the first
    // registration's style, cursor and background stay in force.
    return RegisterClassW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool w32::UnregisterWindowClass(const std::wstring& name)
{
    // Fails while a window of the class still exists.
    return UnregisterClassW(name.c_str(), GetModuleHandleW(nullptr)) != FALSE;
}

void w32::SizeForClient(Native hWnd, int cx, int cy)
{
    // The client area is placed at the origin and grown by the frame. With 8-pixel borders and 31
    // pixels on top, 300 x 200 becomes (-8, -31, 308, 208), so the window is 316 x 239. The
    // platform allows one row for the menu, even where the bar wraps.
    RECT rc{0, 0, cx, cy};
    AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLongW(H(hWnd), GWL_STYLE)),
                       GetMenu(H(hWnd)) != nullptr ? TRUE : FALSE,
                       static_cast<DWORD>(GetWindowLongW(H(hWnd), GWL_EXSTYLE)));
    SetWindowPos(H(hWnd), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void w32::SetMenuBar(Native hWnd, const std::vector<MenuItem>& items)
{
    // Fetched before the swap, because SetMenu neither returns nor destroys the menu it replaces.
    // It is destroyed, drop-downs included, once the window no longer uses it.
    HMENU previous = ::GetMenu(H(hWnd));
    ::SetMenu(H(hWnd), BuildMenu(CreateMenu(), items));
    if (previous != nullptr)
        DestroyMenu(previous);
    DrawMenuBar(H(hWnd));
}

void w32::SetSystemMenuExtras(Native hWnd, const std::vector<MenuItem>& items)
{
    ::GetSystemMenu(H(hWnd), TRUE); // back to the standard entries
    // Asking with FALSE gives the window a fresh copy of the standard menu that can be changed.
    // Since each call starts from that copy, repeated calls do not pile up the extras.
    if (!items.empty())
        BuildMenu(::GetSystemMenu(H(hWnd), FALSE), items);
}

unsigned w32::DpiOfWindow(Native hWnd)
{
    if (hWnd == nullptr || !IsWindow(H(hWnd)))
        return 96;
    // Looked up, as a Windows before 10 (1607) has no per-window value.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto pfn = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // Without the function, or when it gives 0, the system's value is used.
    const UINT dpi = pfn != nullptr ? pfn(H(hWnd)) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

unsigned w32::SystemDpi()
{
    // The screen's context is borrowed and must be released. A process that is not DPI-aware is
    // told 96 here, whatever the display's scaling.
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}
