// Painting requests: the platform's invalidation, updates and redraws of a record's window.
#include "Records.h"

namespace
{
WndCore* Live(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr ? hWnd : nullptr;
}
} // namespace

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
