// A menu: a list of text items with command IDs and separators.
//
// Windows own their menus: the menu bar made from the dialog template's menu resource
// (GetMenu), and the system menu (GetSystemMenu). The system menu starts with the standard
// entries "&Restore" (SC_RESTORE), "&Move" (SC_MOVE), "Mi&nimize" (SC_MINIMIZE), a separator and
// "&Close" (SC_CLOSE); Alt+Space opens it as a popup at the window's top-left corner, and
// choosing an item sends WM_SYSCOMMAND with the item's ID to the window. Choosing an item of the
// menu bar or of one of its drop-down menus sends WM_COMMAND with the item's ID. In an item's
// text "&x" marks its mnemonic (Alt+x on the bar, x in an open drop-down; "&&" is a plain
// '&'), and a tab starts the shortcut shown beside it.
#pragma once

#include "DialogTemplate.h"
#include "WinMessages.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CMenu
{
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu() = default;

    // Appends an item: MF_SEPARATOR (ID and text ignored), MF_STRING with ID and text
    // (nullptr = empty), or MF_POPUP with the handle of a menu made with new CMenu as the ID,
    // which this menu then owns (FALSE, and nothing appended, for a null handle, this menu
    // itself or a menu owned already); MF_GRAYED / MF_DISABLED show it disabled. TRUE otherwise.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Appends the template's items, drop-down menus with their items.
    void LoadItems(std::span<const MenuItemTemplate> items);
    // Replaces the text of an item found by position (MF_BYPOSITION) or command (MF_BYCOMMAND),
    // a drop-down item's too; its ID, drop-down and state stay. FALSE when there is no such item.
    BOOL SetMenuItemText(UINT nItem, UINT nFlags, LPCTSTR lpszNewItem);
    // The drop-down menu of the item at that position; nullptr for a command, a separator or a
    // position out of range.
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuItemCount() const;
    // The item's ID; 0 for a separator, (UINT)-1 for a drop-down or a position out of range.
    UINT GetMenuItemID(int nPos) const;
    // The item's text by position (MF_BYPOSITION) or by ID (MF_BYCOMMAND); returns its length,
    // 0 and an empty text when there is no such item.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // Enables (MF_ENABLED = 0) or disables (MF_GRAYED) an item; returns the previous state or
    // (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // Checks (MF_CHECKED) or unchecks (MF_UNCHECKED = 0) an item found by command or position
    // (MF_BYPOSITION); returns the previous state or (UINT)-1 when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // Checks nIDCheckItem with a radio mark and unchecks the other items from nIDFirst to
    // nIDLast (IDs, or positions with MF_BYPOSITION) of the menu that holds nIDCheckItem,
    // marking them all as radio items; FALSE, and nothing changed, when nIDCheckItem is not
    // in that range or there is no such item.
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDCheckItem, UINT nFlags);
    // The item's MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP and MFT_RADIOCHECK
    // flags by command or position; (UINT)-1 when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    // Removes every item.
    void RemoveAll();

    HMENU GetSafeHmenu() const;

    struct Item
    {
        UINT nFlags;
        UINT nID;
        CString strText;
        std::shared_ptr<CMenu> pPopup; // the drop-down (MF_POPUP), owned by this menu
    };
    const std::vector<Item>& Items() const { return m_items; }

    // Called after every change, so that a window showing the menu can follow it.
    void (*m_pfnChanged)(CMenu* pMenu, void* pContext) = nullptr;
    void* m_pChangedContext = nullptr;

private:
    std::vector<Item> m_items;
    CMenu* m_pOwner = nullptr; // the menu whose drop-down this is
    void NotifyChanged();
    Item* FindItem(UINT nItem, UINT nFlags);
    // The menu, this one or a drop-down of it, whose own items hold the command.
    CMenu* MenuHolding(UINT nID);
};
