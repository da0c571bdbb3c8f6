// The window operations, each the platform's function of the same name on the record's
// window: visibility, enabling, focus, geometry and styles.
#include "Records.h"
#include "TestHooks.h"

namespace
{
// Gives back the record only while it is live and has a platform window, since a record can exist
// without one. The liveness test has to come first: hwnd may be read only from a live record.
WndCore* Live(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr ? hWnd : nullptr;
}

// A rectangle of the platform's device pixels in logical pixels.
RECT ToLogicalRect(const w32::Rect& rc, unsigned dpi)
{
    // Each edge is converted on its own, so rectangles that touch in device pixels still touch in
    // logical ones.
    return RECT{tk::ToLogical(rc.left, dpi), tk::ToLogical(rc.top, dpi),
                tk::ToLogical(rc.right, dpi), tk::ToLogical(rc.bottom, dpi)};
}
} // namespace

BOOL tk::ShowWindow(HWND hWnd, int nCmdShow)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    // Read before the call, because afterwards an alert that was already showing could not be told
    // from one that has just appeared.
    const bool bWasVisible = w32::IsWindowVisible(core->hwnd);
    const bool bResult = w32::ShowWindow(core->hwnd, nCmdShow);
    // An alert that appears announces itself, once for each appearance.
    if (core->bAlert && !bWasVisible && w32::IsWindowVisible(core->hwnd))
    {
        // The announced text is remembered so that DefaultProc does not announce it again when a
        // later WM_SETTEXT brings the same words.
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
    // Null when the focus is nowhere or in a window that has no live record.
    return RecordOfNative(w32::GetFocus());
}

// The record's fields are written directly, without the check in Live, so the caller must pass a
// valid record.
void tk::MoveWindow(HWND core, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    // Kept as edges in logical pixels: x 10 and width 20 give a right edge of 30. PlaceAtDpi works
    // from this rectangle, so placing the window again at another DPI does not add up rounding
    // errors.
    core->rcLogical = RECT{x, y, x + nWidth, y + nHeight};
    core->bHasLogicalRect = !KindOf(core).bTopLevel;
    PlaceAtDpi(core, bRepaint != FALSE);
}

void tk::PlaceAtDpi(WndCore* core, bool bRepaint)
{
    const unsigned dpi = DpiOf(core);
    const RECT& rc = core->rcLogical;
    // Edges are scaled first and the size is taken as their difference, so neighbours that share a
    // logical edge share the device edge too. Scaling the width by itself could leave a gap or an
    // overlap of a pixel. At a scale of 1.5, edges 10 and 30 become 15 and 45, a width of 30.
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
    // The second argument picks the style word: false for the ordinary style, true for the
    // extended one.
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
    // TRUE means that a new style was handed to the platform. An equal style returns FALSE without
    // touching the window, as does a record with no window.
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

void tk::AcceptDroppedFiles(HWND hDlg, bool bAccept)
{
    if (IsLiveWindow(hDlg) && hDlg->hwnd != nullptr)
        w32::AcceptDroppedFiles(hDlg->hwnd, bAccept);
}
