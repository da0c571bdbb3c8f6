/*
 * Gives window objects their operations and routes the messages that reach them. tk::Dispatch
 * hands a message to the bound object's WindowProc, which tries the message tables through
 * OnWndMsg and falls back to DefWindowProc. A handler gets back to that fallback through Default,
 * which reads the message from the frame Dispatch keeps while it is being handled. The other
 * operations either call the tk layer on m_hWnd or send a message, so that the object or the
 * control's own class can answer.
 */
#include "CWnd.h"

#include "CDataExchange.h"
#include "CException.h"
#include "CFont.h"
#include "CWinApp.h"
#include "Platform.h"

namespace
{
// Turns a handle whose window is gone into nullptr, so that callers have one value to test or pass
// on.
HWND Live(HWND h)
{
    return tk::IsLiveWindow(h) ? h : nullptr;
}
} // namespace

CWnd::~CWnd()
{
    // The binding is cleared only while it still points here; an object bound to the window since
    // then keeps it.
    if (tk::GetBoundObject(m_hWnd) == this)
        tk::SetBoundObject(m_hWnd, nullptr);
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return tk::ObjectOf(hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    BOOL bHandled = FALSE;
    if (message == WM_CTLCOLORSTATIC)
    {
        // The static that asks may answer the request itself.
        HWND hChild = reinterpret_cast<HWND>(lParam);
        if (Live(hChild) != nullptr && hChild != m_hWnd)
        {
            // A zero answer means the child declined, and the message then goes on to this
            // window's own table. A non-zero answer ends the routing and becomes the result.
            result = tk::Dispatch(hChild, WM_REFLECT_BASE + WM_CTLCOLORSTATIC, wParam, 0);
            bHandled = result != 0;
        }
    }
    if (!bHandled && message == WM_COMMAND)
    {
        // A command from an accelerator (code 1, no control) is the menu's command (code 0)
        // to the tables, so that one handler serves the item and its key.
        const UINT nCode = lParam == 0 && HIWORD(wParam) == 1 ? 0 : HIWORD(wParam);
        // Only the code is normalised: for MAKEWPARAM(100, 1) with lParam 0 the tables are
        // searched for ID 100 with code 0, while wParam still carries the 1. A control's
        // notification with code 1 has its handle in lParam and keeps its code.
        bHandled = OnCmdMsg(LOWORD(wParam), nCode, wParam, lParam, &result);
        if (!bHandled && AfxGetApp() != nullptr)
            bHandled = AfxGetApp()->OnCmdMsg(LOWORD(wParam), nCode, wParam, lParam, &result);
    }
    else if (!bHandled)
    {
        if (const MessageEntry* entry = GetMessageMap()->Find(message, wParam))
        {
            // Finding an entry is what counts as handled, so a handler that returns 0 still keeps
            // DefWindowProc from running.
            result = entry->pfnThunk(this, message, wParam, lParam);
            bHandled = TRUE;
        }
    }
    // An unhandled message leaves the caller's *pResult as it was.
    if (bHandled && pResult != nullptr)
        *pResult = result;
    return bHandled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::DefaultProc(Live(m_hWnd), message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // Finds the innermost message being handled for this window, passing over frames of other
    // windows. If an edit's WM_SETTEXT notifies its parent, Default in the parent gets WM_COMMAND
    // and Default in the edit still gets WM_SETTEXT.
    if (Live(m_hWnd) == nullptr || !tk::CurrentMessage(m_hWnd, message, wParam, lParam))
        return 0;
    // Going through WindowProc here would enter the calling handler again without end.
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::Dispatch(Live(m_hWnd), message, wParam, lParam);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (m_hWnd != nullptr || Live(hWnd) == nullptr)
        return FALSE;
    CWnd* pBound = tk::GetBoundObject(hWnd);
    if (pBound != nullptr && pBound != tk::GetOwnObject(hWnd))
        return FALSE;
    tk::SetBoundObject(hWnd, this);
    m_hWnd = hWnd;
    // Runs last, when both directions of the binding are set, so an override can use m_hWnd and
    // its messages arrive at this object.
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    // With the binding cleared, the next tk::ObjectOf for this window binds the toolkit's own
    // object, creating it if needed.
    if (tk::GetBoundObject(hWnd) == this)
        tk::SetBoundObject(hWnd, nullptr);
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::DestroyWindow()
{
    if (Live(m_hWnd) == nullptr)
        return FALSE;
    tk::DestroyWindow(m_hWnd);
    return TRUE;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    if (Live(m_hWnd) == nullptr)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (const CUserException&)
    {
        // There is no rollback: values exchanged before the failure stay. Exceptions of other
        // types pass through to the caller.
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString != nullptr ? lpszString : ""));
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    // A negative count would turn into a huge buffer size when cast to WPARAM.
    if (nMaxCount <= 0)
        return 0;
    return static_cast<int>(tk::Dispatch(Live(m_hWnd), WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                         reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
    // The buffer grows until the text fits. A reported length of 5 gives 7 bytes: 5 characters
    // copied are accepted, but 6 fill it, and the text is asked for again with 14.
    rString = tk::WindowText(Live(m_hWnd));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(tk::Dispatch(Live(m_hWnd), WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(lpszString);
}

void CWnd::SetAccessibleName(LPCTSTR lpszName)
{
    tk::SetAccessibleName(m_hWnd, lpszName);
}

void CWnd::SetAccessibleDescription(LPCTSTR lpszDescription)
{
    tk::SetAccessibleDescription(m_hWnd, lpszDescription);
}

void CWnd::SetAccessibleLabel(const CWnd* pLabel)
{
    tk::SetAccessibleLabel(m_hWnd, pLabel != nullptr ? pLabel->m_hWnd : nullptr);
}

void CWnd::SetAccessibleAlert(BOOL bAlert)
{
    tk::SetAccessibleAlert(m_hWnd, bAlert);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return tk::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return tk::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return tk::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    // The liveness test comes first because a style of 0 for a missing window would read as
    // enabled.
    return Live(m_hWnd) != nullptr && (tk::GetStyle(m_hWnd) & WS_DISABLED) == 0;
}

BOOL CWnd::IsIconic() const
{
    return tk::IsIconic(m_hWnd);
}

void CWnd::SetFocus()
{
    tk::SetFocus(m_hWnd);
}

CWnd* CWnd::GetFocus()
{
    return tk::ObjectOf(tk::GetFocus());
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (Live(m_hWnd) != nullptr)
        tk::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    if (lpRect != nullptr)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (lpRect != nullptr)
        *lpRect = tk::GetClientRect(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (lpRect != nullptr)
        *lpRect = tk::GetWindowRect(m_hWnd);
}

DWORD CWnd::GetStyle() const
{
    return tk::GetStyle(m_hWnd);
}

DWORD CWnd::GetExStyle() const
{
    return tk::GetExStyle(m_hWnd);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    if (Live(m_hWnd) == nullptr)
        return FALSE;
    // Removal comes before addition, so a bit named in both ends up set: style 5 with 4 removed
    // and 6 added gives 7.
    return tk::SetStyle(m_hWnd, (tk::GetStyle(m_hWnd) & ~dwRemove) | dwAdd);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    if (Live(m_hWnd) == nullptr)
        return FALSE;
    return tk::SetExStyle(m_hWnd, (tk::GetExStyle(m_hWnd) & ~dwRemove) | dwAdd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return tk::ObjectOf(tk::GetDlgItem(m_hWnd, nID));
}

int CWnd::GetDlgCtrlID() const
{
    return tk::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const
{
    if (Live(m_hWnd) == nullptr)
        return nullptr;
    HWND hParent = tk::GetParent(m_hWnd);
    // A window without a parent, such as an owned dialog, answers with its owner instead.
    return FromHandle(hParent != nullptr ? hParent : tk::GetOwner(m_hWnd));
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT, BOOL bErase)
{
    // The rectangle is not passed on, so a request for a part is treated like one for the whole
    // window.
    tk::InvalidateRect(m_hWnd, bErase);
}

void CWnd::UpdateWindow()
{
    tk::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT flags)
{
    return tk::RedrawWindow(m_hWnd, flags);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    SendMessage(WM_SETREDRAW, bRedraw != FALSE ? TRUE : FALSE, 0);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    return tk::SetTimer(m_hWnd, nIDEvent, nElapse);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return tk::KillTimer(m_hWnd, nIDEvent);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return tk::GetSystemMenu(m_hWnd, bRevert);
}

CMenu* CWnd::GetMenu() const
{
    return tk::GetMenu(m_hWnd);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return tk::GetIcon(m_hWnd, bBigIcon);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // The window receives the handle, not the CFont; nullptr is sent as a null handle.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr),
                bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(tk::Dispatch(Live(m_hWnd), WM_GETFONT, 0, 0)));
}

// This and the handlers below ignore their arguments, because Default replays the message as it
// was received.
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnCancelMode()
{
    Default();
}
// An override that calls this with a different nID therefore still gets the default processing of
// the original command.
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}
HCURSOR CWnd::OnQueryDragIcon()
{
    return reinterpret_cast<HCURSOR>(Default());
}
void CWnd::OnEnable(BOOL)
{
    Default();
}
