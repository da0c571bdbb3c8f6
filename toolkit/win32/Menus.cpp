// The menu bar and the system menu of a dialog on Win32: the toolkit's menus, kept in step with
// the platform's menus of the dialog window.
#include "Records.h"

#include "Resources.h"
#include "WinUser.h"

namespace
{
// Dialog menus live as CMenu objects on the dialog's record and are copied whole to the platform's
// window. Setup gives each one a callback with the record as its context; the callback converts
// the items and replaces what the window has, or does nothing while the record has no window.
void SyncSystemMenu(CMenu* pMenu, void* pContext)
{
    auto* core = static_cast<WndCore*>(pContext);
    if (tk::IsLiveWindow(core) && core->hwnd != nullptr)
        w32::SetSystemMenuExtras(core->hwnd, tk::MenuItemsOf(*pMenu, 5));
}

void SyncMenuBar(CMenu* pMenu, void* pContext)
{
    auto* core = static_cast<WndCore*>(pContext);
    if (tk::IsLiveWindow(core) && core->hwnd != nullptr)
        w32::SetMenuBar(core->hwnd, tk::MenuItemsOf(*pMenu, 0));
}

// The platform's own entries, as the toolkit's menu names them.
void ResetSystemMenu(CMenu& menu)
{
    // These must stay five entries, indexes 0 to 4: SyncSystemMenu passes on the items from index
    // 5, because the platform supplies its own standard ones. A sixth entry here would be appended
    // to the platform's menu as an extra.
    menu.RemoveAll();
    menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}
} // namespace

std::vector<w32::MenuItem> tk::MenuItemsOf(const CMenu& menu, std::size_t first)
{
    std::vector<w32::MenuItem> items;
    const auto& all = menu.Items();
    for (std::size_t i = first; i < all.size(); ++i)
    {
        // Only the flags listed here cross over; any other bit of the item is dropped.
        items.push_back({all[i].nFlags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED |
                                          MF_POPUP | MFT_RADIOCHECK),
                         all[i].nID,
                         w32::Wide(all[i].strText.c_str()),
                         {}});
        // Drop-downs convert from index 0 at every depth; `first` skips entries of the outermost
        // menu only.
        if (all[i].pPopup)
            items.back().popup = MenuItemsOf(*all[i].pPopup, 0);
    }
    return items;
}

void tk::InitDialogMenus(WndCore* core, const DialogTemplate& t)
{
    if ((t.style & WS_SYSMENU) != 0)
    {
        core->pSysMenu = std::make_unique<CMenu>();
        // Filled before the callback is attached, so the standard entries cause no sync during
        // setup.
        ResetSystemMenu(*core->pSysMenu);
        core->pSysMenu->m_pfnChanged = &SyncSystemMenu;
        core->pSysMenu->m_pChangedContext = core;
    }
    if (const MenuTemplate* menu = t.menuId != 0 ? FindMenuResource(t.menuId) : nullptr)
    {
        core->pMenuBar = std::make_unique<CMenu>();
        core->pMenuBar->LoadItems(menu->items);
        core->pMenuBar->m_pfnChanged = &SyncMenuBar;
        core->pMenuBar->m_pChangedContext = core;
        // The menu bar lies outside the client area, which keeps its size.
        SyncMenuBar(core->pMenuBar.get(), core);
    }
}

CMenu* tk::GetSystemMenu(HWND hWnd, BOOL bRevert)
{
    if (!IsLiveWindow(hWnd) || !hWnd->pSysMenu)
        return nullptr;
    if (bRevert)
    {
        // As on the platform, a revert returns no menu; callers ask again with FALSE to get one.
        ResetSystemMenu(*hWnd->pSysMenu);
        return nullptr;
    }
    return hWnd->pSysMenu.get();
}

CMenu* tk::GetMenu(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->pMenuBar.get() : nullptr;
}
