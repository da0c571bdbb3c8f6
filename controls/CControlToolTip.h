// The hover tooltip window that every styled label owns.
//
// Constructing one registers the window class "ControlToolTip" once per process (a later
// construction finds it registered and changes nothing); a failed registration throws
// CResourceException out of the constructor. The object then stays inert: no window, no timer,
// no paint, an empty tooltip text. Destroying it tears a window down only if one exists.
#pragma once

#include "Toolkit.h"

class CControlToolTip : public CWnd
{
public:
    static constexpr const char* kClassName = "ControlToolTip";

    CControlToolTip();
    ~CControlToolTip() override;

    // The tooltip text (always empty in this program).
    const CString& GetToolTipText() const { return m_strTip; }

protected:
    const MessageMap* GetMessageMap() const override;
    // Timer 1 hides the tooltip once its owner's button is up (when one is needed).
    void OnTimer(UINT_PTR nIDEvent);
    // Paints the text in m_rcTip, in the tooltip colours (own ones with m_bOwnColors).
    void OnPaint();

    // Registers the window class unless it is registered already; throws on failure.
    static void RegisterToolTipClass();

    CWnd* m_pOwner = nullptr;
    CString m_strTip;
    RECT m_rcTip{0, 0, 0, 0};
    int m_nPlace = 0; // 0 at the owner's top-left, 1 below it, 2 above it
    COLORREF m_crTipText;
    COLORREF m_crTipBack;
    BOOL m_bOwnColors = FALSE;
    BOOL m_bNeedButton = TRUE;
    BOOL m_bLeftButton = TRUE;
};
