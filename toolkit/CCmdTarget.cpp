/*
 * Finds the handler of a message by walking the linked tables from derived to base, and calls it
 * for commands. OnCmdMsg packs ID and code into a WPARAM, which Find takes apart again.
 */
#include "CCmdTarget.h"

#include "WinMessages.h"

const MessageEntry* MessageMap::Find(UINT nMessage, WPARAM wParam) const
{
    for (const MessageMap* map = this; map != nullptr; map = map->pBaseMap)
    {
        for (const MessageEntry& entry : map->entries)
        {
            if (entry.nMessage != nMessage)
                continue;
            // Other messages match by number alone; only WM_COMMAND goes on to compare code and
            // ID.
            if (nMessage != WM_COMMAND)
                return &entry;
            const UINT nID = LOWORD(wParam);
            if (entry.nCode == HIWORD(wParam) && nID >= entry.nIdFirst && nID <= entry.nIdLast)
                return &entry;
        }
    }
    return nullptr;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    // The root's empty table, whose null base ends the walk.
    static const MessageMap kMap{nullptr, {}};
    return &kMap;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const WPARAM wParam = MAKEWPARAM(nID, nCode);
    const MessageEntry* entry = GetMessageMap()->Find(WM_COMMAND, wParam);
    if (entry == nullptr)
        return FALSE;
    const LRESULT result = entry->pfnThunk(this, WM_COMMAND, wParam, lParam);
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}
