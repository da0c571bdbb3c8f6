// A window: the C++ object bound to one window of the toolkit (a dialog or a control).
//
// Messages. Every message to a window goes to the bound object's WindowProc, which looks the
// message up in the class's message table (CCmdTarget, MessageMap.h) and else passes it to
// DefWindowProc, the default processing of the window's class. A handler that wants the default
// processing as well calls Default() (or the base class's handler of the same name, which does
// just that). Qt events are turned into these messages in one place per window class.
//
// Effects the callers rely on:
// - Writing an edit's text from code (SetWindowText / WM_SETTEXT) raises EN_CHANGE to its
//   parent synchronously before the write returns, also when the text is the same.
// - RedrawWindow with RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW paints the window and its
//   visible children before it returns (inside another window's paint, the paint follows as soon
//   as that paint is done, since the platform paints one window at a time).
// - A hidden window, or one whose parent is hidden, does not paint.
//
// Objects bound to windows: a dialog's object is bound for the life of its window; a control
// becomes bound to a member object by DDX_Control (SubclassWindow), which runs its
// PreSubclassWindow. Unbound controls answer GetDlgItem with an object of their kind's class
// (CButton, CEdit, CListBox, CStatic) that the toolkit owns. When a window is destroyed its
// object is unbound (m_hWnd becomes nullptr) and its timers stop.
//
// Every operation does nothing (returning FALSE, 0 or nullptr) while no window is bound.
#pragma once

#include "CCmdTarget.h"
#include "WinMessages.h"

class CDataExchange;
class CFont;
class CMenu;

// Labels that replace the platform's own button texts of a message box, each with its '&'
// mnemonic; nullptr or "" keeps the platform's (translated) text.
struct MessageBoxButtonTexts
{
    LPCTSTR lpszYes = nullptr;
    LPCTSTR lpszNo = nullptr;
    LPCTSTR lpszCancel = nullptr;
    LPCTSTR lpszOk = nullptr;
};

class CWnd : public CCmdTarget
{
public:
    CWnd() = default;
    ~CWnd() override; // unbinds; does not destroy the window (DestroyWindow does)

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object bound to the window (or the toolkit's object for an unbound control);
    // nullptr for an invalid handle.
    static CWnd* FromHandle(HWND hWnd);

    // Message processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Looks the message up in the message table; TRUE when an entry took it. A control's
    // WM_COMMAND notifications also route to the application's table when the window's tables
    // do not take them. An accelerator's command (code 1, lParam 0) reaches the entries of a
    // menu command (msg::Command) of its ID.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The class's default processing.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message now being handled by this window (0 outside one).
    LRESULT Default();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Binding (see above). SubclassWindow binds this object to an unbound window (or one bound
    // to the toolkit's own object) and runs PreSubclassWindow; FALSE when this object is bound
    // already, the handle is invalid or another object of the program holds the window.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();
    // Destroys the window and its children; FALSE when there is none.
    virtual BOOL DestroyWindow();

    // Data exchange (CDataExchange.h): runs DoDataExchange in the direction given (TRUE = from
    // the controls into the members); FALSE when an exchange failed (the rest is skipped).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Text (WM_SETTEXT / WM_GETTEXT; a dialog's text is its caption).
    void SetWindowText(LPCTSTR lpszString);
    void SetWindowText(const CString& str) { SetWindowText(str.c_str()); }
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const; // see WM_GETTEXT
    void GetWindowText(CString& rString) const;                   // the whole text, however long
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    // The caption under which assistive technology reads the window (e.g. an edit's label).
    void SetAccessibleName(LPCTSTR lpszName);
    // The text that assistive technology reads after the name (e.g. a radio button's place in
    // its group); nullptr or "" for none.
    void SetAccessibleDescription(LPCTSTR lpszDescription);
    // The control whose text names this one (assistive technology's label relation); nullptr
    // for none. A platform without relations between controls ignores it.
    void SetAccessibleLabel(const CWnd* pLabel);
    // Marks the control as an alert (FALSE unmarks it): assistive technology reads it as one,
    // and it announces itself when it shows, when its text changes while it shows, and when it
    // is marked while it shows; never while hidden.
    void SetAccessibleAlert(BOOL bAlert);

    // Visibility and state. ShowWindow returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    // TRUE when the window and all its parents are shown.
    BOOL IsWindowVisible() const;
    // Returns non-zero when the window was disabled before; sends WM_ENABLE when the state changes.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const; // TRUE while the (top-level) window is minimised
    void SetFocus();
    static CWnd* GetFocus(); // the window with the keyboard focus, or nullptr

    // Geometry in pixels. A control's position is relative to its parent's client area; a
    // dialog's position is on the screen and its size is that of its client area (the frame and
    // menu bar lie outside). bRepaint paints the window at once.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    void GetClientRect(LPRECT lpRect) const; // (0, 0, width, height)
    void GetWindowRect(LPRECT lpRect) const; // on the screen

    // Style bits (WS_xxx and the kind's styles). ModifyStyle returns TRUE when the style changed;
    // it affects SS_NOTIFY (pointer messages) at once, other bits only where they are read
    // (for example a static's alignment at its next paint). nFlags is accepted and ignored.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Family.
    CWnd* GetDlgItem(int nID) const; // the first child with that ID, else nullptr
    int GetDlgCtrlID() const;        // IDC_STATIC (-1) for controls without an ID, 0 for dialogs
    CWnd* GetParent() const;

    // Painting. Invalidate / InvalidateRect schedule a paint (lpRect nullptr = all of it);
    // UpdateWindow paints now if a paint is due; RedrawWindow: see above (lpRectUpdate and
    // prgnUpdate are accepted; the whole window is redrawn).
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // WM_SETREDRAW.
    void SetRedraw(BOOL bRedraw = TRUE);

    // Timers: WM_TIMER with nIDEvent every nElapse ms (at least 1) on the user-interface thread,
    // until KillTimer or the window's destruction. Setting a running ID restarts it with the new
    // period. SetTimer returns nIDEvent (0 when nIDEvent is 0 or there is no window); lpfnTimer
    // is ignored (WM_TIMER is always sent). KillTimer returns FALSE when no such timer runs.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Menus. GetSystemMenu gives the window's system menu (see CMenu.h), nullptr without
    // WS_SYSMENU; bRevert TRUE restores the standard entries. GetMenu gives the menu bar.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    CMenu* GetMenu() const;

    // Keyboard accelerators: binds the registered table (Resources.h) to this dialog (a
    // control: to its dialog). A key of the table pressed while any control of the dialog has
    // the focus, an edit included (the key then types nothing), sends WM_COMMAND(MAKEWPARAM(cmd,
    // 1), 0) to the dialog; not while a modal dialog opened over it runs, nor while one of its
    // menus is open. 0 unbinds. FALSE without a window or for an ID with no table registered
    // (the binding is left as it was).
    BOOL SetAccelerators(UINT nIDResource);

    // Icons (WM_SETICON): returns the previous icon.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    // The font the window draws its text with (WM_SETFONT / WM_GETFONT); not owned.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // The platform's message box, modal over this window's dialog (over the active modal dialog,
    // or none, while no window is bound): nType is MB_OK, MB_OKCANCEL, MB_YESNOCANCEL or MB_YESNO
    // (another value: MB_OK), with MB_ICONWARNING / MB_ICONERROR / MB_ICONQUESTION /
    // MB_ICONINFORMATION and MB_DEFBUTTON1..3 (beyond the last button: the first). Texts are
    // UTF-8; a nullptr caption gives the application's name. Returns IDOK, IDCANCEL, IDYES or
    // IDNO; Escape and the close button give IDCANCEL where there is a Cancel button, IDOK for
    // MB_OK and IDNO for MB_YESNO. The owner is disabled while the box runs and active after.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK,
                   const MessageBoxButtonTexts* pTexts = nullptr);

    // Handlers of the base that do the default processing; derived handlers may call them.
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnCancelMode();
    void OnSysCommand(UINT nID, LPARAM lParam);
    HCURSOR OnQueryDragIcon();
    void OnEnable(BOOL bEnable);
};
