// A dialog built from a DialogTemplate (DialogTemplate.h).
//
// DoModal creates the window and its controls hidden, sends WM_INITDIALOG (whose handler calls
// OnInitDialog), then shows the window and runs a modal loop until EndDialog; then it destroys
// the window and returns the value given to EndDialog. A dialog run while another is open is
// nested: it is owned by that dialog (or by the parent given, or the application's main window)
// and input to its owner is blocked until it ends; timers and painting of all windows go on.
// When the modal run starts over an owner, the owner receives WM_CANCELMODE.
//
// Keys and frame: Enter presses the default push button (BS_DEFPUSHBUTTON; also while the focus
// is in an edit; a focused push button is pressed instead) by sending WM_COMMAND with its ID and
// BN_CLICKED; nothing happens when that button is hidden or disabled. Escape sends WM_COMMAND
// IDCANCEL. The close box and the system menu's Close send WM_SYSCOMMAND SC_CLOSE, whose default
// processing sends WM_CLOSE, whose default processing sends WM_COMMAND IDCANCEL.
// The dialog's own table binds IDOK to OnOK and IDCANCEL to OnCancel.
//
// Keyboard, as the platform's dialog manager gives it: Tab and Shift+Tab move through the tab
// stops in template order (an edit reached so gets its text selected); the arrow keys move
// within a radio group, and a plain radio button reached by an arrow notifies BN_CLICKED as a
// click does, while one reached by Tab or a mnemonic does not; Space clicks the focused button;
// Alt+letter follows the '&' marks (DialogTemplate.h); F10 and a lone Alt highlight the menu
// bar; F1 sends WM_HELP to the dialog; the numeric keypad's decimal key types the user's
// decimal separator in an edit.
//
// Activation: WM_ACTIVATE is sent whenever the dialog becomes active or inactive (also when a
// nested dialog opens over it and closes again).
#pragma once

#include "CWnd.h"
#include "DialogTemplate.h"

class CDialog : public CWnd
{
public:
    // From a registered template (Resources.h), looked up when the window is created.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // From a template that outlives the dialog.
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override; // destroys the window if one is left

    // Returns the EndDialog value; -1 when the window cannot be created (no such template,
    // or this dialog is already open).
    virtual INT_PTR DoModal();
    // Creates the window without a modal loop (WM_INITDIALOG runs as for DoModal) and shows it
    // when the template's style has WS_VISIBLE. FALSE when it cannot be created.
    // DestroyWindow or EndDialog ends it.
    BOOL CreateModeless();

    // Ends the dialog with the result; may be called at any time, also from OnInitDialog (the
    // dialog then ends without being shown). For a modeless dialog it hides the window.
    void EndDialog(int nResult);

    // Called before the window is first shown. The base runs UpdateData(FALSE) (which binds
    // the controls and writes the members into them) and returns TRUE. TRUE gives the focus to
    // the first control of the tab order.
    virtual BOOL OnInitDialog();
    // Gives the control the focus as the keyboard does: an edit's whole text is selected. From
    // OnInitDialog, which then returns FALSE, it chooses the first focus. Nothing for nullptr
    // or a control without a window.
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // UpdateData(TRUE), then EndDialog(IDOK) if it succeeded.
    virtual void OnOK();
    // EndDialog(IDCANCEL).
    virtual void OnCancel();

    const MessageMap* GetMessageMap() const override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pParentWnd = nullptr;

protected:
    UINT m_nIDTemplate = 0;
    const DialogTemplate* m_pTemplate = nullptr;
    int m_nModalResult = -1;
    bool m_bInModal = false;

private:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    bool CreateDialogWindow(bool bModal);
};
