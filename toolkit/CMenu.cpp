/*
 * Keeps a menu as a flat vector of items, where a drop-down is an item holding another CMenu, so
 * menus form a tree. Commands are looked up depth first through that tree, positions only in the
 * menu that is asked. Edits go through FindItem or MenuHolding, change the stored flags or text,
 * and then call NotifyChanged, which climbs the m_pOwner links so that a window watching the bar
 * hears of a change deep in a drop-down. The m_pOwner link also marks a menu as taken, which keeps
 * it from being appended twice.
 */
#include "CMenu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // MF_SEPARATOR is tested first and wins over MF_POPUP; a menu handle passed along with both is
    // ignored and stays with the caller.
    if ((nFlags & MF_SEPARATOR) != 0)
    {
        m_items.push_back(Item{MF_SEPARATOR, 0, {}, nullptr});
    }
    else if ((nFlags & MF_POPUP) != 0)
    {
        auto* pPopup = reinterpret_cast<CMenu*>(nIDNewItem);
        // A menu that already has an owner is refused because a second shared_ptr made from the
        // same raw pointer would delete it twice.
        if (pPopup == nullptr || pPopup == this || pPopup->m_pOwner != nullptr)
            return FALSE;
        pPopup->m_pOwner = this;
        m_items.push_back(Item{MF_POPUP | (nFlags & (MF_GRAYED | MF_DISABLED)), 0,
                               lpszNewItem != nullptr ? lpszNewItem : "",
                               std::shared_ptr<CMenu>(pPopup)});
    }
    else
    {
        // Only state bits are stored. Position or command bits in nFlags are dropped, so later
        // flag tests see nothing but state and kind.
        m_items.push_back(Item{nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MFT_RADIOCHECK),
                               static_cast<UINT>(nIDNewItem),
                               lpszNewItem != nullptr ? lpszNewItem : "", nullptr});
    }
    NotifyChanged();
    return TRUE;
}

void CMenu::LoadItems(std::span<const MenuItemTemplate> items)
{
    for (const MenuItemTemplate& item : items)
    {
        if (!item.popup.empty())
        {
            // The drop-down is filled before it is attached. Its own appends then notify nobody
            // above, and this menu reports one change for the whole drop-down.
            auto pPopup = std::make_unique<CMenu>();
            pPopup->LoadItems(item.popup);
            if (AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(pPopup.get()), item.text))
                (void)pPopup.release();
            continue;
        }
        AppendMenu(item.text != nullptr ? MF_STRING : MF_SEPARATOR, item.id, item.text);
    }
}

// By position any kind of item can be found, separators and drop-downs too. By command only plain
// items match, and the first match in depth-first order wins when an ID occurs twice.
CMenu::Item* CMenu::FindItem(UINT nItem, UINT nFlags)
{
    if ((nFlags & MF_BYPOSITION) != 0)
        return nItem < m_items.size() ? &m_items[nItem] : nullptr;
    for (Item& item : m_items)
    {
        if ((item.nFlags & (MF_SEPARATOR | MF_POPUP)) == 0 && item.nID == nItem)
            return &item;
        if (item.pPopup)
            if (Item* inner = item.pPopup->FindItem(nItem, nFlags))
                return inner;
    }
    return nullptr;
}

BOOL CMenu::SetMenuItemText(UINT nItem, UINT nFlags, LPCTSTR lpszNewItem)
{
    Item* item = FindItem(nItem, nFlags);
    if (item == nullptr || (item->nFlags & MF_SEPARATOR) != 0)
        return FALSE;
    item->strText = lpszNewItem != nullptr ? lpszNewItem : "";
    NotifyChanged();
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (nPos < 0 || nPos >= GetMenuItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(nPos)].pPopup.get();
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_items.size());
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || nPos >= GetMenuItemCount())
        return static_cast<UINT>(-1);
    const Item& item = m_items[static_cast<std::size_t>(nPos)];
    // A separator was stored with ID 0, so it needs no case of its own here.
    return item.pPopup ? static_cast<UINT>(-1) : item.nID;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    rString.clear();
    if ((nFlags & MF_BYPOSITION) != 0)
    {
        if (nIDItem >= m_items.size())
            return 0;
        rString = m_items[nIDItem].strText;
        return static_cast<int>(rString.size());
    }
    // The const_cast only lets the const method share FindItem, which changes nothing.
    if (const Item* item = const_cast<CMenu*>(this)->FindItem(nIDItem, nFlags))
    {
        rString = item->strText;
        return static_cast<int>(rString.size());
    }
    return 0;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // Only the position bit is passed on, since nEnable also carries the new state. A drop-down
    // can be reached by position alone.
    Item* item = FindItem(nIDEnableItem, nEnable & MF_BYPOSITION);
    if (item == nullptr || (item->nFlags & MF_SEPARATOR) != 0)
        return static_cast<UINT>(-1);
    const UINT previous = item->nFlags & (MF_GRAYED | MF_DISABLED);
    item->nFlags =
        (item->nFlags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    NotifyChanged();
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    Item* item = FindItem(nIDCheckItem, nCheck & MF_BYPOSITION);
    if (item == nullptr || (item->nFlags & (MF_SEPARATOR | MF_POPUP)) != 0)
        return static_cast<UINT>(-1);
    const UINT previous = item->nFlags & MF_CHECKED;
    item->nFlags = (item->nFlags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    // Unlike EnableMenuItem, an unchanged state is not reported.
    if (previous != (nCheck & MF_CHECKED))
        NotifyChanged();
    return previous;
}

// Searches in the same order as FindItem but returns the containing menu, because a radio group
// covers siblings and not just one item.
CMenu* CMenu::MenuHolding(UINT nID)
{
    for (Item& item : m_items)
    {
        if ((item.nFlags & (MF_SEPARATOR | MF_POPUP)) == 0 && item.nID == nID)
            return this;
        if (item.pPopup)
            if (CMenu* inner = item.pPopup->MenuHolding(nID))
                return inner;
    }
    return nullptr;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDCheckItem, UINT nFlags)
{
    const bool byPosition = (nFlags & MF_BYPOSITION) != 0;
    if (nIDCheckItem < nIDFirst || nIDCheckItem > nIDLast)
        return FALSE;
    // With commands the group may lie in a drop-down, and the loop then runs over that menu alone;
    // equal IDs in other menus stay untouched.
    CMenu* menu = byPosition ? this : MenuHolding(nIDCheckItem);
    if (menu == nullptr || (byPosition && nIDCheckItem >= m_items.size()))
        return FALSE;
    bool changed = false;
    for (std::size_t i = 0; i < menu->m_items.size(); ++i)
    {
        Item& item = menu->m_items[i];
        if ((item.nFlags & (MF_SEPARATOR | MF_POPUP)) != 0)
            continue;
        const UINT key = byPosition ? static_cast<UINT>(i) : item.nID;
        if (key < nIDFirst || key > nIDLast)
            continue;
        // For range 10 to 12 with 11 chosen and 10 checked before, 10 loses MF_CHECKED, 11 gains
        // it, and all three carry MFT_RADIOCHECK. A second identical call computes the same flags
        // and leaves changed false.
        const UINT flags =
            (item.nFlags & ~MF_CHECKED) | MFT_RADIOCHECK | (key == nIDCheckItem ? MF_CHECKED : 0);
        changed = changed || flags != item.nFlags;
        item.nFlags = flags;
    }
    // Telling the window only of a change keeps a repeated choice from rebuilding the bar.
    if (changed)
        menu->NotifyChanged();
    return TRUE;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* item = const_cast<CMenu*>(this)->FindItem(nID, nFlags & MF_BYPOSITION);
    if (item == nullptr)
        return static_cast<UINT>(-1);
    return item->nFlags &
           (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MFT_RADIOCHECK);
}

void CMenu::RemoveAll()
{
    // A copied Item may still share a drop-down after the clear, so its link to this menu is cut
    // first; otherwise it would go on notifying this menu.
    for (Item& item : m_items)
        if (item.pPopup)
            item.pPopup->m_pOwner = nullptr;
    m_items.clear();
    NotifyChanged();
}

HMENU CMenu::GetSafeHmenu() const
{
    return reinterpret_cast<HMENU>(const_cast<CMenu*>(this));
}

void CMenu::NotifyChanged()
{
    // Each menu on the way up calls its own callback with itself as pMenu, so an owner's callback
    // does not learn which drop-down changed.
    if (m_pfnChanged != nullptr)
        m_pfnChanged(this, m_pChangedContext);
    // A window shows its drop-downs with its menu bar.
    if (m_pOwner != nullptr)
        m_pOwner->NotifyChanged();
}
