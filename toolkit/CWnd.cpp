#include "CWnd.h"

#include "CDataExchange.h"
#include "CException.h"
#include "CFont.h"
#include "CWinApp.h"
#include "QtWidgets.h"

#include <QApplication>
#include <QDialog>

namespace
{
WndCore* Live(HWND h)
{
    return tk::IsLiveWindow(h) ? h : nullptr;
}
} // namespace

CWnd::~CWnd()
{
    if (WndCore* core = Live(m_hWnd); core != nullptr && core->pWnd == this)
        core->pWnd = nullptr;
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? tk::ObjectOf(core) : nullptr;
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
            result = tk::Dispatch(hChild, WM_REFLECT_BASE + WM_CTLCOLORSTATIC, wParam, 0);
            bHandled = result != 0;
        }
    }
    if (!bHandled && message == WM_COMMAND)
    {
        bHandled = OnCmdMsg(LOWORD(wParam), HIWORD(wParam), wParam, lParam, &result);
        if (!bHandled && AfxGetApp() != nullptr)
            bHandled =
                AfxGetApp()->OnCmdMsg(LOWORD(wParam), HIWORD(wParam), wParam, lParam, &result);
    }
    else if (!bHandled)
    {
        if (const MessageEntry* entry = GetMessageMap()->Find(message, wParam))
        {
            result = entry->pfnThunk(this, message, wParam, lParam);
            bHandled = TRUE;
        }
    }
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
    if (Live(m_hWnd) == nullptr || !tk::CurrentMessage(m_hWnd, message, wParam, lParam))
        return 0;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return tk::Dispatch(Live(m_hWnd), message, wParam, lParam);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    if (m_hWnd != nullptr || core == nullptr)
        return FALSE;
    if (core->pWnd != nullptr && core->pWnd != core->pOwnWnd.get())
        return FALSE;
    core->pWnd = this;
    m_hWnd = core;
    PreSubclassWindow();
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (WndCore* core = Live(hWnd); core != nullptr && core->pWnd == this)
        core->pWnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::PreSubclassWindow() {}

BOOL CWnd::DestroyWindow()
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    tk::DestroyWindowCore(core);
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
    if (nMaxCount <= 0)
        return 0;
    return static_cast<int>(tk::Dispatch(Live(m_hWnd), WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                         reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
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
    if (WndCore* core = Live(m_hWnd); core != nullptr && core->widget)
        core->widget->setAccessibleName(tk::FromUtf8(lpszName));
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    const BOOL bWasVisible = (core->style & WS_VISIBLE) != 0;
    const bool bShow = nCmdShow != SW_HIDE;
    if (core->kind == WndKind::Dialog)
    {
        core->style = bShow ? (core->style | WS_VISIBLE) : (core->style & ~WS_VISIBLE);
        if (!core->frame)
            return bWasVisible;
        if (nCmdShow == SW_HIDE)
            core->frame->hide();
        else if (nCmdShow == SW_MINIMIZE)
            core->frame->showMinimized();
        else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL)
            core->frame->showNormal();
        else
            core->frame->show();
    }
    else
    {
        tk::ShowChild(core, bShow);
    }
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    if (core->kind == WndKind::Dialog)
        return core->frame && core->frame->isVisible();
    return tk::IsChildShown(core);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    const BOOL bWasDisabled = (core->style & WS_DISABLED) != 0;
    if (bWasDisabled == (bEnable == FALSE))
        return bWasDisabled;
    core->style = bEnable ? (core->style & ~WS_DISABLED) : (core->style | WS_DISABLED);
    if (core->kind == WndKind::Dialog && core->frame)
        core->frame->setEnabled(bEnable != FALSE);
    else if (core->widget)
        core->widget->setEnabled(bEnable != FALSE);
    tk::Dispatch(core, WM_ENABLE, bEnable != FALSE ? TRUE : FALSE, 0);
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr && (core->style & WS_DISABLED) == 0;
}

BOOL CWnd::IsIconic() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr && core->frame && core->frame->isMinimized();
}

void CWnd::SetFocus()
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return;
    if (core->kind == WndKind::Dialog && core->frame)
        core->frame->activateWindow();
    else if (core->widget)
        core->widget->setFocus(Qt::OtherFocusReason);
}

CWnd* CWnd::GetFocus()
{
    WndCore* core = tk::CoreOfWidget(QApplication::focusWidget());
    return core != nullptr ? tk::ObjectOf(core) : nullptr;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return;
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    if (core->kind == WndKind::Dialog)
    {
        if (core->frame)
            core->frame->move(x, y);
        if (core->widget)
            core->widget->setFixedSize(nWidth, nHeight);
    }
    else if (core->widget)
    {
        core->widget->setGeometry(x, y, nWidth, nHeight);
    }
    if (bRepaint)
    {
        tk::Invalidate(core, true);
        tk::PaintNowOrLater(core);
    }
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    if (lpRect != nullptr)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    if (WndCore* core = Live(m_hWnd); core != nullptr && core->widget)
        *lpRect = RECT{0, 0, core->widget->width(), core->widget->height()};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    *lpRect = RECT{0, 0, 0, 0};
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return;
    QRect rect;
    if (core->frame)
        rect = core->frame->frameGeometry();
    else if (core->widget)
        rect = QRect(core->widget->mapToGlobal(QPoint(0, 0)), core->widget->size());
    *lpRect = RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

DWORD CWnd::GetStyle() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? core->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? core->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    const DWORD style = (core->style & ~dwRemove) | dwAdd;
    if (style == core->style)
        return FALSE;
    core->style = style;
    if (core->kind == WndKind::Static && core->widget)
        core->widget->setAttribute(Qt::WA_TransparentForMouseEvents, (style & SS_NOTIFY) == 0);
    if (auto* push = qobject_cast<QPushButton*>(core->widget.data()))
        push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    const DWORD style = (core->exStyle & ~dwRemove) | dwAdd;
    if (style == core->exStyle)
        return FALSE;
    core->exStyle = style;
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return nullptr;
    for (WndCore* child : core->children)
    {
        if (child->id == nID)
            return tk::ObjectOf(child);
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? core->id : 0;
}

CWnd* CWnd::GetParent() const
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return nullptr;
    return FromHandle(core->parent != nullptr ? core->parent : core->owner);
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT, BOOL bErase)
{
    if (WndCore* core = Live(m_hWnd))
        tk::Invalidate(core, bErase != FALSE);
}

void CWnd::UpdateWindow()
{
    if (WndCore* core = Live(m_hWnd); core != nullptr && core->bInvalid)
        tk::PaintNowOrLater(core);
}

BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT flags)
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return FALSE;
    if ((flags & RDW_INVALIDATE) != 0)
        tk::InvalidateTree(core, (flags & RDW_ERASE) != 0 && (flags & RDW_NOERASE) == 0);
    if ((flags & RDW_VALIDATE) != 0)
    {
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
    }
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0 && core->bInvalid)
        tk::PaintNowOrLater(core);
    return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    SendMessage(WM_SETREDRAW, bRedraw != FALSE ? TRUE : FALSE, 0);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? tk::StartTimer(core, nIDEvent, nElapse) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? tk::StopTimer(core, nIDEvent) : FALSE;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr || !core->pSysMenu)
        return nullptr;
    if (bRevert)
    {
        tk::ResetSystemMenu(core);
        return nullptr;
    }
    return core->pSysMenu.get();
}

CMenu* CWnd::GetMenu() const
{
    WndCore* core = Live(m_hWnd);
    return core != nullptr ? core->pMenuBar.get() : nullptr;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    WndCore* core = Live(m_hWnd);
    if (core == nullptr)
        return nullptr;
    return bBigIcon ? core->hIconBig : core->hIconSmall;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr),
                bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(tk::Dispatch(Live(m_hWnd), WM_GETFONT, 0, 0)));
}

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
