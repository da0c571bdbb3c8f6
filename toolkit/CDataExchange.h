// Data exchange between a dialog's controls and its members, run by CWnd::UpdateData.
//
//   void CMyDlg::DoDataExchange(CDataExchange* pDX)
//   {
//       CDialog::DoDataExchange(pDX);
//       DDX_Control(pDX, 1001, m_editMass);      // bind once
//       DDX_Text(pDX, 1001, m_strMass);          // move the text
//       DDV_MaxChars(pDX, m_strMass, 5);         // limit the edit just exchanged
//   }
#pragma once

#include "WinDefs.h"

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls -> members; FALSE: members -> controls
    CWnd* m_pDlgWnd;

    // The control with that ID (nullptr when there is none); remembered as the last control,
    // for DDV_MaxChars and for the focus after a failure.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: the focus goes to the last control and UpdateData returns
    // FALSE. Does not return (it throws an exception that UpdateData catches).
    [[noreturn]] void Fail();

    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// Binds rControl to the dialog's control nIDC once: when rControl holds no window yet it is
// bound (SubclassWindow, which runs its PreSubclassWindow); later calls find it bound and do
// nothing. A missing control fails the exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Saving: value := the control's text. Loading: the control's text := value, written only when
// it differs (so an unchanged field raises no change notification). A missing control fails.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Saving: fails when value is longer than nChars characters. Loading: limits the edit exchanged
// last to nChars characters of user input (EM_LIMITTEXT). nChars < 1 is ignored. A failure shows
// no message; UpdateData returns FALSE.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
