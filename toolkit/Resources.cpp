/*
 * Keeps one map per resource kind, keyed by ID, which the Register functions fill and the Find and
 * Load functions read. Dialog and menu templates are held by address, while strings, accelerator
 * tables and icon pixels are copied. Icons take two stages: registering stores pixels, and the
 * first load makes the handle that later loads share.
 */
#include "Resources.h"

#include "Platform.h"

#include <map>
#include <vector>

namespace
{
// Pixels as registered, cx * cy values row by row, kept so that the icon can be created on first
// load.
struct IconData
{
    int cx = 0;
    int cy = 0;
    std::vector<std::uint32_t> argb;
};

// The map is a local static, built on first call, so registrations from static constructors
// elsewhere find it ready whatever the initialization order.
std::map<UINT, const DialogTemplate*>& Dialogs()
{
    static std::map<UINT, const DialogTemplate*> map;
    return map;
}

std::map<UINT, const MenuTemplate*>& Menus()
{
    static std::map<UINT, const MenuTemplate*> map;
    return map;
}

std::map<UINT, std::string>& Strings()
{
    static std::map<UINT, std::string> map;
    return map;
}

std::map<UINT, std::vector<ACCEL>>& AcceleratorTables()
{
    static std::map<UINT, std::vector<ACCEL>> map;
    return map;
}

std::map<UINT, IconData>& IconSources()
{
    static std::map<UINT, IconData> map;
    return map;
}

std::map<UINT, HICON>& LoadedIcons()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* map = new std::map<UINT, HICON>;
    return *map;
}

} // namespace

void RegisterDialogResource(UINT nID, const DialogTemplate& dialogTemplate)
{
    Dialogs()[nID] = &dialogTemplate;
}

void RegisterMenuResource(UINT nID, const MenuTemplate& menuTemplate)
{
    Menus()[nID] = &menuTemplate;
}

void RegisterStringResource(UINT nID, LPCTSTR lpszText)
{
    if (lpszText == nullptr)
        Strings().erase(nID);
    else
        Strings()[nID] = lpszText;
}

void RegisterIconResource(UINT nID, int cx, int cy, const std::uint32_t* pArgb)
{
    constexpr int kMaxSide = 256;
    // Checked before any pixel is read. The limit also keeps cx * cy at 65536 or less, so the
    // product cannot overflow.
    if (pArgb == nullptr || cx < 1 || cy < 1 || cx > kMaxSide || cy > kMaxSide)
        return;
    // The caller's array must hold at least cx * cy values.
    IconData data{cx, cy, std::vector<std::uint32_t>(pArgb, pArgb + cx * cy)};
    // A handle given out earlier stays valid and shows the new picture.
    if (auto it = LoadedIcons().find(nID); it != LoadedIcons().end())
        tk::SetIconPixels(it->second, cx, cy, data.argb.data());
    // Moved only now, because the update of a loaded icon above still reads these pixels.
    IconSources()[nID] = std::move(data);
}

void RegisterAcceleratorResource(UINT nID, std::span<const ACCEL> table)
{
    // Either branch can free or overwrite the old entries, so spans from FindAcceleratorResource
    // for this ID must not be used afterwards.
    if (table.empty())
        AcceleratorTables().erase(nID);
    else
        AcceleratorTables()[nID] = std::vector<ACCEL>(table.begin(), table.end());
}

std::span<const ACCEL> FindAcceleratorResource(UINT nID)
{
    auto it = AcceleratorTables().find(nID);
    if (it == AcceleratorTables().end())
        return {};
    // A view of the stored vector, not a copy.
    return it->second;
}

const DialogTemplate* FindDialogResource(UINT nID)
{
    auto it = Dialogs().find(nID);
    return it != Dialogs().end() ? it->second : nullptr;
}

const MenuTemplate* FindMenuResource(UINT nID)
{
    auto it = Menus().find(nID);
    return it != Menus().end() ? it->second : nullptr;
}

BOOL LoadStringResource(UINT nID, CString& rString)
{
    auto it = Strings().find(nID);
    if (it == Strings().end())
    {
        // Cleared so that the caller does not go on with text from an earlier load.
        rString.clear();
        return FALSE;
    }
    rString = it->second;
    return TRUE;
}

HICON LoadIconResource(UINT nID)
{
    // Looking here first is what gives all callers the same handle, which RegisterIconResource can
    // then repaint in place.
    if (auto it = LoadedIcons().find(nID); it != LoadedIcons().end())
        return it->second;
    auto source = IconSources().find(nID);
    if (source == IconSources().end())
        return nullptr;
    HICON icon =
        tk::CreateIconFromPixels(source->second.cx, source->second.cy, source->second.argb.data());
    LoadedIcons()[nID] = icon;
    return icon;
}
