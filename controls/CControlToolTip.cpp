/*
 * Registers the tooltip's window class on construction and, once a window exists, paints its text
 * and uses timer 1 to decide when it must disappear. The timer handler polls the owner and the
 * mouse button, hides the window and then ends its own timer. Painting takes the text, the
 * rectangle and its own colours from members, so these have to be set before the window shows.
 */
#include "CControlToolTip.h"

#include <cstdint>

CControlToolTip::CControlToolTip()
    : m_crTipText(GetSysColor(COLOR_INFOTEXT)), m_crTipBack(GetSysColor(COLOR_INFOBK))
{
    RegisterToolTipClass();
}

CControlToolTip::~CControlToolTip()
{
    if (m_hWnd == nullptr)
        return;
    ShowWindow(SW_HIDE);
    KillTimer(1);
    m_pOwner = nullptr;
    DestroyWindow();
}

const MessageMap* CControlToolTip::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Timer<&CControlToolTip::OnTimer>(),
        msg::Paint<&CControlToolTip::OnPaint>(),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CControlToolTip::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == 1)
    {
        // GetKeyState sets the high bit while a button is held, which makes the SHORT negative, so
        // a result of 0 or more means released.
        const bool bButtonUp = GetKeyState(m_bLeftButton ? VK_LBUTTON : VK_RBUTTON) >= 0;
        if (m_pOwner == nullptr || (m_bNeedButton && bButtonUp))
        {
            ShowWindow(SW_HIDE);
            KillTimer(1);
        }
    }
    Default();
}

void CControlToolTip::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CBrush back(m_bOwnColors ? m_crTipBack : GetSysColor(COLOR_INFOBK));
    dc.FillRect(&rc, &back);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_bOwnColors ? m_crTipText : GetSysColor(COLOR_INFOTEXT));
    CFont* pOld = dc.SelectObject(CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT)));
    // DrawText takes a writable rectangle, so it works on a copy and m_rcTip stays as set.
    RECT rcText = m_rcTip;
    dc.DrawText(m_strTip, &rcText, DT_LEFT | DT_NOPREFIX);
    dc.SelectObject(pOld);
}

void CControlToolTip::RegisterToolTipClass()
{
    WNDCLASS wc{};
    HINSTANCE hInstance = AfxGetInstanceHandle();
    if (GetClassInfo(hInstance, kClassName, &wc))
        return;
    wc = WNDCLASS{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = &::DefWindowProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = nullptr;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A class background of a system colour is given as the colour's index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_INFOBK + 1));
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = kClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}
