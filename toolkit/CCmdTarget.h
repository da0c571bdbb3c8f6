// The root of every object that has a message table: windows and the application.
//
// A message table is a typed, static array of MessageEntry values, built with the factories of
// MessageMap.h, plus a pointer to the base class's table. Dispatch walks the tables from the
// most derived class to the root and calls the first entry that matches; a message that no
// entry takes goes to the default processing of the window's class (CWnd::DefWindowProc).
#pragma once

#include "WinDefs.h"

#include <cstddef>
#include <span>

class CCmdTarget;

// One binding of a message (or a command / control notification) to a handler.
struct MessageEntry
{
    UINT nMessage; // WM_xxx; for WM_COMMAND entries also nCode and the ID range
    UINT nCode;    // notification code of a WM_COMMAND entry (0 = menu command / BN_CLICKED)
    UINT nIdFirst; // first control or command ID of a WM_COMMAND entry
    UINT nIdLast;  // last ID (inclusive)
    // Unpacks the parameters and calls the handler; returns the message's result.
    LRESULT (*pfnThunk)(CCmdTarget* pTarget, UINT nMessage, WPARAM wParam, LPARAM lParam);
};

// A class's table: its entries and the table of its base class (nullptr at the root).
struct MessageMap
{
    const MessageMap* pBaseMap;
    std::span<const MessageEntry> entries;

    // The first entry of this table or a base table that takes the message, else nullptr.
    // For WM_COMMAND the entry's code must equal HIWORD(wParam) and LOWORD(wParam) must lie in
    // its ID range.
    const MessageEntry* Find(UINT nMessage, WPARAM wParam) const;
};

class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // The class's message table. A derived class with handlers overrides it as
    //   const MessageMap* CMyDlg::GetMessageMap() const
    //   {
    //       static constexpr MessageEntry kEntries[] = { msg::Paint<&CMyDlg::OnPaint>(), ... };
    //       static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    //       return &kMap;
    //   }
    // (the qualified call CDialog::GetMessageMap() names the base table).
    virtual const MessageMap* GetMessageMap() const;

    // Routes a command: the first matching WM_COMMAND entry of the table is called.
    // TRUE when one was; *pResult (may be nullptr) receives its result.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
