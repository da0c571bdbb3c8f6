// The window operations, each the platform's function of the same name on the record's
// window; the window tree, timers, static icons and icons.
#include "Records.h"
#include "TestHooks.h"

#include <unordered_set>

namespace
{
constexpr UINT kStmSetIcon = 0x0170;

WndCore* Live(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr ? hWnd : nullptr;
}

// A rectangle of the platform's device pixels in logical pixels.
RECT ToLogicalRect(const w32::Rect& rc, unsigned dpi)
{
    return RECT{tk::ToLogical(rc.left, dpi), tk::ToLogical(rc.top, dpi),
                tk::ToLogical(rc.right, dpi), tk::ToLogical(rc.bottom, dpi)};
}

std::unordered_set<IconObject*>& Icons()
{
    static std::unordered_set<IconObject*> set;
    return set;
}
} // namespace

BOOL tk::ShowWindow(HWND hWnd, int nCmdShow)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    const bool bWasVisible = w32::IsWindowVisible(core->hwnd);
    const bool bResult = w32::ShowWindow(core->hwnd, nCmdShow);
    // An alert that appears announces itself, once for each appearance.
    if (core->bAlert && !bWasVisible && w32::IsWindowVisible(core->hwnd))
    {
        core->strAnnounced = tk::WindowText(hWnd);
        w32::NotifyAlert(core->hwnd);
    }
    return bResult ? TRUE : FALSE;
}

BOOL tk::IsWindowVisible(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr && w32::IsWindowVisible(core->hwnd) ? TRUE : FALSE;
}

BOOL tk::EnableWindow(HWND hWnd, BOOL bEnable)
{
    WndCore* core = Live(hWnd);
    return core != nullptr && w32::EnableWindow(core->hwnd, bEnable != FALSE) ? TRUE : FALSE;
}

BOOL tk::IsIconic(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr && w32::IsIconic(core->hwnd) ? TRUE : FALSE;
}

void tk::SetFocus(HWND hWnd)
{
    if (WndCore* core = Live(hWnd))
        w32::SetFocus(core->hwnd);
}

HWND tk::GetFocus()
{
    return RecordOfNative(w32::GetFocus());
}

void tk::MoveWindow(HWND core, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    core->rcLogical = RECT{x, y, x + nWidth, y + nHeight};
    core->bHasLogicalRect = !KindOf(core).bTopLevel;
    PlaceAtDpi(core, bRepaint != FALSE);
}

void tk::PlaceAtDpi(WndCore* core, bool bRepaint)
{
    const unsigned dpi = DpiOf(core);
    const RECT& rc = core->rcLogical;
    const int left = ToDevice(rc.left, dpi);
    const int top = ToDevice(rc.top, dpi);
    w32::MoveWindow(core->hwnd, left, top, ToDevice(rc.right, dpi) - left,
                    ToDevice(rc.bottom, dpi) - top, bRepaint);
}

RECT tk::GetClientRect(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? ToLogicalRect(w32::GetClientRect(core->hwnd), DpiOf(core))
                           : RECT{0, 0, 0, 0};
}

RECT tk::GetWindowRect(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? ToLogicalRect(w32::GetWindowRect(core->hwnd), DpiOf(core))
                           : RECT{0, 0, 0, 0};
}

DWORD tk::GetStyle(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? w32::GetStyle(core->hwnd, false) : 0;
}

DWORD tk::GetExStyle(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? w32::GetStyle(core->hwnd, true) : 0;
}

BOOL tk::SetStyle(HWND hWnd, DWORD dwStyle)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || w32::GetStyle(core->hwnd, false) == dwStyle)
        return FALSE;
    w32::SetStyle(core->hwnd, false, dwStyle);
    return TRUE;
}

BOOL tk::SetExStyle(HWND hWnd, DWORD dwExStyle)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || w32::GetStyle(core->hwnd, true) == dwExStyle)
        return FALSE;
    w32::SetStyle(core->hwnd, true, dwExStyle);
    return TRUE;
}

void tk::SetAccessibleName(HWND hWnd, LPCTSTR lpszName)
{
    if (!IsLiveWindow(hWnd))
        return;
    hWnd->accessibleName = lpszName != nullptr ? lpszName : "";
    // Where the platform refuses the annotation, its own rule names the control.
    w32::AnnotateName(hWnd->hwnd, w32::Wide(hWnd->accessibleName.c_str()));
}

void tk::SetAccessibleDescription(HWND hWnd, LPCTSTR lpszDescription)
{
    if (!IsLiveWindow(hWnd))
        return;
    hWnd->accessibleDescription = lpszDescription != nullptr ? lpszDescription : "";
    w32::Annotate(hWnd->hwnd, 0, w32::AccessibleText::Description,
                  w32::Wide(hWnd->accessibleDescription.c_str()));
}

void tk::SetAccessibleLabel(HWND, HWND)
{
    // The platform's accessibility has no relations between controls; it names a control after
    // the label before it.
}

void tk::SetAccessibleAlert(HWND hWnd, BOOL bAlert)
{
    if (!IsLiveWindow(hWnd) || hWnd->bAlert == (bAlert != FALSE))
        return;
    hWnd->bAlert = bAlert != FALSE;
    w32::AnnotateAlertRole(hWnd->hwnd, hWnd->bAlert);
    if (hWnd->bAlert && w32::IsWindowVisible(hWnd->hwnd))
    {
        hWnd->strAnnounced = tk::WindowText(hWnd);
        w32::NotifyAlert(hWnd->hwnd);
    }
}

void tk::SetRowAccessibleName(HWND hList, int nIndex, LPCTSTR lpszName)
{
    if (!IsLiveWindow(hList) || nIndex < 0 ||
        nIndex >= static_cast<int>(tk::Dispatch(hList, LB_GETCOUNT, 0, 0)))
        return;
    const std::string name = lpszName != nullptr ? lpszName : "";
    auto& names = hList->rowNames;
    if (names.size() <= static_cast<std::size_t>(nIndex))
        names.resize(static_cast<std::size_t>(nIndex) + 1);
    if (names[static_cast<std::size_t>(nIndex)] == name)
        return;
    names[static_cast<std::size_t>(nIndex)] = name;
    // The platform's list numbers its rows from 1.
    w32::Annotate(hList->hwnd, nIndex + 1, w32::AccessibleText::Name, w32::Wide(name.c_str()));
    w32::NotifyNameChange(hList->hwnd, nIndex + 1);
}

// The window system's statics paint on their own schedule: nothing waits for a message's end.
void tk::BeginMessage() {}

void tk::EndMessage(int) {}

void tk::InvalidateRect(HWND hWnd, BOOL bErase)
{
    if (WndCore* core = Live(hWnd))
        w32::InvalidateRect(core->hwnd, bErase != FALSE);
}

void tk::UpdateWindow(HWND hWnd)
{
    if (WndCore* core = Live(hWnd))
        w32::UpdateWindow(core->hwnd);
}

BOOL tk::RedrawWindow(HWND hWnd, UINT flags)
{
    WndCore* core = Live(hWnd);
    // The toolkit's full redraw includes the visible children (CWnd.h); the platform includes
    // them only when asked.
    if ((flags & RDW_INVALIDATE) != 0)
        flags |= RDW_ALLCHILDREN;
    return core != nullptr && w32::RedrawWindow(core->hwnd, flags) ? TRUE : FALSE;
}

UINT_PTR tk::SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse)
{
    WndCore* core = Live(hWnd);
    // The platform would give a timer of ID 0 an ID of its own; the toolkit refuses it.
    if (core == nullptr || nIDEvent == 0)
        return 0;
    const UINT_PTR id = w32::SetTimer(core->hwnd, nIDEvent, nElapse);
    if (id != 0)
        core->timers[id] = nElapse;
    return id;
}

BOOL tk::KillTimer(HWND hWnd, UINT_PTR nIDEvent)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    core->timers.erase(nIDEvent);
    return w32::KillTimer(core->hwnd, nIDEvent) ? TRUE : FALSE;
}

UINT tk::GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    if (!tk::IsLiveWindow(hWnd))
        return 0;
    auto it = hWnd->timers.find(nIDEvent);
    return it != hWnd->timers.end() ? it->second : 0;
}

HICON tk::SetStaticIcon(HWND hWnd, HICON hIcon)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return nullptr;
    HICON previous = core->hStaticIcon;
    core->hStaticIcon = IsLiveIcon(hIcon) ? hIcon : nullptr;
    w32::SendW(core->hwnd, kStmSetIcon, reinterpret_cast<w32::Wp>(NativeOfIcon(core->hStaticIcon)),
               0);
    return previous;
}

HICON tk::GetStaticIcon(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->hStaticIcon : nullptr;
}

bool tk::IsLiveIcon(HICON hIcon)
{
    return hIcon != nullptr && Icons().count(hIcon) != 0;
}

HICON tk::CreateIconFromPixels(int cx, int cy, const std::uint32_t* pArgb)
{
    if (cx < 1 || cy < 1 || pArgb == nullptr)
        return nullptr;
    w32::Native native = w32::CreateIcon(cx, cy, pArgb);
    if (native == nullptr)
        return nullptr;
    auto* icon = new IconObject{native};
    Icons().insert(icon);
    return icon;
}

void tk::SetIconPixels(HICON hIcon, int cx, int cy, const std::uint32_t* pArgb)
{
    if (!IsLiveIcon(hIcon) || cx < 1 || cy < 1 || pArgb == nullptr)
        return;
    w32::Native native = w32::CreateIcon(cx, cy, pArgb);
    if (native == nullptr)
        return;
    w32::Native previous = hIcon->handle;
    hIcon->handle = native;
    // Every window of a running dialog that shows the icon is given the new picture.
    std::vector<WndCore*> windows;
    for (HWND dialog : ModalStack())
        windows.push_back(dialog);
    for (std::size_t i = 0; i < windows.size(); ++i)
    {
        WndCore* core = windows[i];
        for (WndCore* child : core->children)
            windows.push_back(child);
        if (core->hwnd == nullptr)
            continue;
        if (core->hIconBig == hIcon)
            w32::SendW(core->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<w32::Lp>(native));
        if (core->hIconSmall == hIcon)
            w32::SendW(core->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<w32::Lp>(native));
        if (core->hStaticIcon == hIcon)
            w32::SendW(core->hwnd, kStmSetIcon, reinterpret_cast<w32::Wp>(native), 0);
    }
    w32::DestroyIcon(previous);
}

HICON tk::WrapNativeIcon(w32::Native hIcon)
{
    if (hIcon == nullptr)
        return nullptr;
    for (IconObject* icon : Icons())
        if (icon->handle == hIcon)
            return icon;
    auto* icon = new IconObject{hIcon};
    Icons().insert(icon);
    return icon;
}

w32::Native tk::NativeOfIcon(HICON hIcon)
{
    return IsLiveIcon(hIcon) ? hIcon->handle : nullptr;
}
