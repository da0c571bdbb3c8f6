/*
 * Creates a dialog window from a template, runs it modally or modeless and keeps its result.
 * DoModal and CreateModeless share CreateDialogWindow, which finds the template and chooses the
 * owner. WM_INITDIALOG leads to OnInitDialog, which loads the controls; OnOK and OnCancel finish
 * through EndDialog, which stores the value that DoModal returns after its loop.
 */
#include "CDialog.h"

#include "CWinApp.h"
#include "MessageMap.h"
#include "Platform.h"
#include "Resources.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate)
{
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_pTemplate(&dialogTemplate)
{
}

CDialog::~CDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

const MessageMap* CDialog::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Raw<WM_INITDIALOG, &CDialog::HandleInitDialog>(),
        msg::Command<IDOK, &CDialog::OnOK>(),
        msg::Command<IDCANCEL, &CDialog::OnCancel>(),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::DefWindowProc(message, wParam, lParam);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr || pWndCtrl->m_hWnd == nullptr)
        return;
    // The dialog manager keeps the control as the one to get the focus when the dialog is
    // activated, which a plain SetFocus before the dialog shows would not be.
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

void CDialog::OnOK()
{
    // A failed exchange leaves the dialog open, with the focus on the control that failed.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    tk::EndDialog(m_hWnd, nResult);
}

bool CDialog::CreateDialogWindow(bool bModal)
{
    const DialogTemplate* t =
        m_pTemplate != nullptr ? m_pTemplate : FindDialogResource(m_nIDTemplate);
    if (t == nullptr || m_hWnd != nullptr)
        return false;

    HWND hOwner = nullptr;
    // The owner is the given parent if its window is live, else the main window, else the active
    // modal dialog. A dialog that is itself the main window is never made its own owner.
    CWnd* pOwner = m_pParentWnd;
    if (pOwner == nullptr || !tk::IsLiveWindow(pOwner->m_hWnd))
        pOwner = AfxGetMainWnd();
    if (pOwner != nullptr && pOwner != this && tk::IsLiveWindow(pOwner->m_hWnd))
        hOwner = tk::GetDialog(pOwner->m_hWnd);
    else
        hOwner = tk::ActiveModalDialog();
    // Reset before the window exists, because OnInitDialog may already call EndDialog during
    // creation; a later reset would lose that result.
    m_nModalResult = -1;
    return tk::CreateDialogWindow(*t, hOwner, bModal, this) != nullptr;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd != nullptr || m_bInModal)
        return -1;
    if (!CreateDialogWindow(true))
        return -1;
    // The handle is kept locally because handlers may destroy the window during the loop; below,
    // it is destroyed only if it is live and still belongs to this object.
    HWND hDlg = m_hWnd;
    m_bInModal = true;
    if (HWND hOwner = tk::GetOwner(hDlg))
        tk::Dispatch(hOwner, WM_CANCELMODE, 0, 0);
    tk::RunModalLoop(hDlg);
    m_bInModal = false;
    if (tk::IsLiveWindow(hDlg) && hDlg == m_hWnd)
        tk::DestroyWindow(hDlg);
    return m_nModalResult;
}

BOOL CDialog::CreateModeless()
{
    return CreateDialogWindow(false) ? TRUE : FALSE;
}
