#include "CMenu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if ((nFlags & MF_SEPARATOR) != 0)
        m_items.push_back(Item{MF_SEPARATOR, 0, {}});
    else
        m_items.push_back(Item{nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED),
                               static_cast<UINT>(nIDNewItem),
                               lpszNewItem != nullptr ? lpszNewItem : ""});
    NotifyChanged();
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    return static_cast<int>(m_items.size());
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || nPos >= GetMenuItemCount())
        return static_cast<UINT>(-1);
    return m_items[static_cast<std::size_t>(nPos)].nID;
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
    for (const Item& item : m_items)
    {
        if ((item.nFlags & MF_SEPARATOR) == 0 && item.nID == nIDItem)
        {
            rString = item.strText;
            return static_cast<int>(rString.size());
        }
    }
    return 0;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    for (Item& item : m_items)
    {
        if ((item.nFlags & MF_SEPARATOR) != 0 || item.nID != nIDEnableItem)
            continue;
        const UINT previous = item.nFlags & (MF_GRAYED | MF_DISABLED);
        item.nFlags =
            (item.nFlags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
        NotifyChanged();
        return previous;
    }
    return static_cast<UINT>(-1);
}

void CMenu::RemoveAll()
{
    m_items.clear();
    NotifyChanged();
}

HMENU CMenu::GetSafeHmenu() const
{
    return reinterpret_cast<HMENU>(const_cast<CMenu*>(this));
}

void CMenu::NotifyChanged()
{
    if (m_pfnChanged != nullptr)
        m_pfnChanged(this, m_pChangedContext);
}
