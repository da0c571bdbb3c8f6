// Icons on Win32: the platform's icons, wrapped for as long as the process lives, and the new
// pictures of an icon that windows show.
#include "Records.h"

#include <unordered_set>

namespace
{
// A handle here is the address of a wrapper, and it counts as live while that address is in one
// shared set, so handles are looked up before they are dereferenced. Wrappers enter the set from
// pixels or from an existing platform icon, and nothing here takes them out again. New pixels
// replace the platform icon inside the wrapper, so holders keep the same handle and the windows
// showing it are told.
std::unordered_set<IconObject*>& Icons()
{
    static std::unordered_set<IconObject*> set;
    return set;
}
} // namespace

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
    // The list grows while it is walked: children go on the end, so the loop reaches every depth.
    // An index stays valid when push_back reallocates, which an iterator would not.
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
    // Destroyed last, after the walked windows have been handed the new icon in place of this one.
    w32::DestroyIcon(previous);
}

HICON tk::WrapNativeIcon(w32::Native hIcon)
{
    if (hIcon == nullptr)
        return nullptr;
    // One platform icon keeps one wrapper, so comparing handles still tells whether two icons are
    // the same.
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
