// The window operations, each the platform's function of the same name on the record's
// window: visibility, enabling, focus, geometry, styles and accessible names.
#include "Records.h"
#include "TestHooks.h"

namespace
{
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
