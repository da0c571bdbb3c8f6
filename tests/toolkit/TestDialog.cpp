/*
 * Builds a dialog from constant tables and keeps what its handlers receive in public members for
 * the tests to inspect. The template names its menu only by ID, so the constructor registers the
 * menu before a window can be created. Messages reach the handlers through GetMessageMap, whose
 * map is chained to the base class's map. The click and change handlers record the event before
 * they call the test's hook, so the hook already finds its own event in the list.
 */
#include "TestDialog.h"

namespace
{
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL;
// Not the automatic kind: a click does not move the mark by itself. Each button also starts a
// group of its own, so the arrow keys do not lead from one to the other.
constexpr DWORD kRadio = WS_VISIBLE | WS_GROUP | BS_RADIOBUTTON;

// The order of the items is also the tab order. Positions and sizes are in dialog units, not
// pixels.
constexpr DialogItemTemplate kItems[] = {
    {IDOK, ControlClass::Button, "OK", 150, 7, 50, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {IDCANCEL, ControlClass::Button, "Cancel", 150, 24, 50, 14, kButton | BS_PUSHBUTTON, 0},
    {IDC_EDIT, ControlClass::Edit, "", 10, 10, 40, 12, kEdit, WS_EX_RIGHT},
    {IDC_EDIT2, ControlClass::Edit, "", 10, 26, 40, 12, kEdit, WS_EX_RIGHT},
    {IDC_RADIO1, ControlClass::Button, "First", 10, 44, 50, 10, kRadio, 0},
    {IDC_RADIO2, ControlClass::Button, "Second", 10, 56, 50, 10, kRadio, 0},
    {IDC_LABEL, ControlClass::Static, "Caption", 70, 10, 60, 8, WS_VISIBLE | WS_GROUP | SS_LEFT, 0},
    {IDC_LABEL_MULTI, ControlClass::Static, "one\ntwo", 70, 20, 40, 19,
     WS_VISIBLE | WS_GROUP | SS_CENTER, 0},
    {IDC_LIST, ControlClass::ListBox, "", 110, 45, 30, 28,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | LBS_NOSEL | LBS_NOINTEGRALHEIGHT, WS_EX_RIGHT},
    {IDC_GROUP, ControlClass::Button, "Group", 5, 38, 62, 32, WS_VISIBLE | BS_GROUPBOX, 0},
    {IDC_PUSH, ControlClass::Button, "Push", 150, 41, 50, 14, kButton | BS_PUSHBUTTON, 0},
};

constexpr DialogTemplate kTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
             DS_SETFONT,
    .cx = 210,
    .cy = 80,
    .caption = "Test dialog",
    .menuId = ID_MENU_TEST,
    .items = kItems,
};

constexpr MenuItemTemplate kMenuItems[] = {{ID_CMD_GERMAN, "Deutsch"}, {ID_CMD_ENGLISH, "English"}};
constexpr MenuTemplate kMenu{kMenuItems};
} // namespace

const MessageMap* CCountingStatic::GetMessageMap() const
{
    // Both objects are static because the caller keeps using the map after the return.
    static constexpr MessageEntry kEntries[] = {msg::Paint<&CCountingStatic::OnPaint>()};
    static const MessageMap kMap{CStatic::GetMessageMap(), kEntries};
    return &kMap;
}

void CCountingStatic::OnPaint()
{
    ++m_nPaints;
    // Passes the message on so that the control still draws itself; with the count alone its area
    // would stay invalid and be painted again and again.
    Default();
}

const DialogTemplate& TestDialogTemplate()
{
    return kTemplate;
}

void RegisterTestResources()
{
    RegisterMenuResource(ID_MENU_TEST, kMenu);
}

CTestDlg::CTestDlg(CWnd* pParent) : CDialog(kTemplate, pParent)
{
    // Runs for every dialog built, so the same menu is registered repeatedly under the same ID.
    RegisterTestResources();
}

BOOL CTestDlg::OnInitDialog()
{
    ++m_nInitDialog;
    // The base class does its part before m_onInit is called, so the hook works on a dialog that
    // is already set up.
    CDialog::OnInitDialog();
    if (m_onInit)
        m_onInit();
    return TRUE;
}

void CTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT, m_edit);
    DDX_Control(pDX, IDC_RADIO1, m_radio1);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_LABEL, m_label);
    // Zero means no extra control. A test has to set the ID before the exchange that is to bind
    // it.
    if (m_nExtraControlId != 0)
        DDX_Control(pDX, m_nExtraControlId, m_extra);
    DDX_Text(pDX, IDC_EDIT, m_strEdit);
    // Has to follow the DDX_Text of the same field directly, because a failed check is reported
    // for the field exchanged last.
    DDV_MaxChars(pDX, m_strEdit, 5);
}

const MessageMap* CTestDlg::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Paint<&CTestDlg::OnPaint>(),
        msg::Timer<&CTestDlg::OnTimer>(),
        msg::Activate<&CTestDlg::OnActivate>(),
        msg::CancelMode<&CTestDlg::OnCancelMode>(),
        msg::SysCommand<&CTestDlg::OnSysCommand>(),
        msg::Command<ID_CMD_GERMAN, &CTestDlg::OnGerman>(),
        msg::Command<ID_CMD_ENGLISH, &CTestDlg::OnEnglish>(),
        msg::CommandRange<ID_CMD_ADDED_FIRST, ID_CMD_ADDED_LAST, &CTestDlg::OnAddedCommand>(),
        msg::ClickedRange<IDC_RADIO1, IDC_RADIO2, &CTestDlg::OnRadio>(),
        msg::Clicked<IDC_PUSH, &CTestDlg::OnPush>(),
        msg::Changed<IDC_EDIT, &CTestDlg::OnFieldChanged>(),
        msg::Changed<IDC_EDIT2, &CTestDlg::OnFieldChanged>(),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

void CTestDlg::OnPaint()
{
    ++m_nPaints;
    // Built even without a hook: the paint DC is what validates the area, and without it WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (m_onPaint)
        m_onPaint(dc);
}

void CTestDlg::OnTimer(UINT_PTR nIDEvent)
{
    m_timers.push_back(nIDEvent);
    CDialog::OnTimer(nIDEvent);
}

void CTestDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    // Recorded after the base class has run, unlike timers and system commands, so an activation
    // nested in that call would be listed first.
    m_activations.push_back(nState);
}

void CTestDlg::OnCancelMode()
{
    ++m_nCancelModes;
    CDialog::OnCancelMode();
}

void CTestDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Recorded first, since the default handling of some system commands, such as moving the
    // window, runs a loop of its own before it returns.
    m_sysCommands.push_back(nID);
    CDialog::OnSysCommand(nID, lParam);
}

void CTestDlg::OnGerman()
{
    m_commands.push_back(ID_CMD_GERMAN);
}
void CTestDlg::OnEnglish()
{
    m_commands.push_back(ID_CMD_ENGLISH);
}
void CTestDlg::OnAddedCommand(UINT nID)
{
    m_commands.push_back(nID);
}

void CTestDlg::OnRadio(UINT nID)
{
    m_clicks.push_back(nID);
    if (m_onClick)
        m_onClick(nID);
}

void CTestDlg::OnPush()
{
    m_clicks.push_back(IDC_PUSH);
    if (m_onClick)
        m_onClick(IDC_PUSH);
}

void CTestDlg::OnFieldChanged(UINT nID)
{
    // The text is read at once, because a later change would overwrite what the field held at this
    // notification.
    CString text;
    GetDlgItem(static_cast<int>(nID))->GetWindowText(text);
    m_changes.emplace_back(nID, text);
    if (m_onChange)
        m_onChange(nID);
}
