// Statics on the platform's STATIC class: the paint a text static makes of a new text, and
// a static's icon.
#include "Records.h"

#include "WinUser.h"

namespace
{
WndCore* Live(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr ? hWnd : nullptr;
}

std::optional<LRESULT> StaticProc(WndCore* core, UINT message, WPARAM, LPARAM)
{
    if (message != WM_SETTEXT)
        return std::nullopt;
    // A text static of the platform paints its new text itself, there and then, when it is
    // visible (a static whose redraw is off is not); that is one of its paints.
    const w32::Native h = core->hwnd;
    const std::uint32_t type = w32::GetStyle(h, false) & SS_TYPEMASK;
    const bool bTextStatic =
        type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
    const w32::Rect rc = w32::GetClientRect(h);
    if (bTextStatic && w32::IsWindowVisible(h) && rc.right > rc.left && rc.bottom > rc.top)
        tk::CountPaint(core);
    return std::nullopt;
}
} // namespace

const tk::KindTraits tk::kStaticKind{
    .nClassOrdinal = 0x0082, .pfnDeliver = nullptr, .pfnProc = &StaticProc, .bTopLevel = false};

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
