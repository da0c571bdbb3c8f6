/*
 * Runs the main window. A change to the door's values ends in Recalculate, which takes a DoorForm
 * made from the controls, calculates it, fills the result controls and repaints; OnPaint then
 * draws the chart and shows or hides those controls by m_chart.valid. Writing a field from code
 * runs the same change handler as typing, so code that fills the form raises m_nApplying to keep
 * the document unmodified. The file commands replace or save the whole form, and SetDocumentState
 * keeps path, modified mark and title together.
 */
#include "CProfileDlg.h"

#include "AccessibleTexts.h"
#include "CAboutDlg.h"
#include "CCompareDrivesDlg.h"
#include "CDataExchange.h"
#include "CDoorDetailsDlg.h"
#include "CFileDialog.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CPen.h"
#include "CPrintDialogEx.h"
#include "CRect.h"
#include "CWinApp.h"
#include "MessageMap.h"
#include "ProfileColours.h"
#include "ProfileIds.h"
#include "Resources.h"

#include "CalculateDoor.h"
#include "DoorWarnings.h"
#include "DriveCatalogue.h"
#include "InterfaceLanguage.h"
#include "LimitChecks.h"
#include "NumberText.h"
#include "UiTexts.h"

#include "DocumentTitle.h"
#include "FileTexts.h"
#include "RecentFiles.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <filesystem>

namespace
{
// Part of the stored settings' format: under another name a list stored before would no longer be
// found.
constexpr LPCTSTR kRecentFileSection = "Recent File List";

// The recent file list's settings entry for the list's index (from 0): "File1" ...
std::string RecentFileEntry(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

// Whether anything is at the path (UTF-8), as the platform sees it.
bool PathExists(const std::string& path)
{
    std::error_code error;
    // The char8_t string tells the path class that the bytes are UTF-8; a plain std::string would
    // be read in the platform's own narrow encoding. With the error code passed below, a query
    // that fails counts as nothing there instead of throwing.
    const std::u8string utf8(path.begin(), path.end());
    return std::filesystem::exists(std::filesystem::path(utf8), error);
}

// The timer ticks once: OnTimer kills it before it redraws.
constexpr UINT_PTR kRedrawTimer = 17;
constexpr UINT kRedrawDelayMs = 10;
constexpr UINT kBlinkPeriodMs = 400;

// The chart is fixed in client pixels: origin, axes and arrow heads.
constexpr int kOriginX = 355;
// Client y grows downwards, so PaintChart subtracts a curve's height from this value.
constexpr int kOriginY = 280;

// These two German texts only fill the labels while OnInitDialog runs; ApplyLanguage replaces them
// before it returns.
constexpr const char* kCannotMoveGerman =
    "Eine Türe mit diesen Einstellungen\nkann nicht bewegt werden!";
constexpr const char* kSafetyEdgeGerman = "Eventuell aktive\nSchaltleiste erforderlich!";

// Leaves the list with three rows. A changed row is deleted and inserted again at its index, a
// missing one is just inserted, and surplus rows are removed from index 3 on. The indices have to
// rise, because a row can be inserted at i only when the i rows before it exist.
void ReplaceRows(CListBox& list, const std::array<std::string, 3>& rows)
{
    // Only the rows whose value changed are replaced: a screen reader hears the news alone.
    for (int i = 0; i < 3; ++i)
    {
        CString shown;
        if (list.GetText(i, shown) != LB_ERR && shown == rows[static_cast<std::size_t>(i)])
            continue;
        if (i < list.GetCount())
            list.DeleteString(static_cast<UINT>(i));
        list.InsertString(i, rows[static_cast<std::size_t>(i)].c_str());
    }
    while (list.GetCount() > 3)
        list.DeleteString(3);
}

// A result list with the caption above it and the column of units beside it.
struct ResultColumn
{
    int list;
    int caption;
    int units;
};

constexpr ResultColumn kResultColumns[] = {
    {IDC_SPEED_LIST, IDC_SPEED_CAPTION, IDC_SPEED_UNITS},
    {IDC_TIME_LIST, IDC_TIME_CAPTION, IDC_TIME_UNITS},
    {IDC_ENERGY_LIST, IDC_ENERGY_CAPTION, IDC_ENERGY_UNITS},
    {IDC_BRAKE_LIST, IDC_BRAKE_CAPTION, IDC_BRAKE_UNITS},
    {IDC_BRAKE_UP_LIST, IDC_BRAKE_UP_CAPTION, IDC_BRAKE_UP_UNITS},
};

// The radio buttons of one box, top to bottom, and the box's title where it has no control
// of its own that the window knows.
struct RadioBox
{
    int titleControl; // 0: the title below
    const char* title;
    std::array<int, 6> buttons; // 0 after the last
};

// The door data box holds two independent choices, so its title serves two entries and each counts
// its own buttons: the telescopic door is 3 of 3, not 5 of 5.
constexpr RadioBox kRadioBoxes[] = {
    {0, "Typ VLM", {IDC_VLM1, IDC_VLM2}},
    {0, "Typ PKS", {IDC_PKS1, IDC_PKS2, IDC_PKS3}},
    {IDC_RG_GROUP, nullptr, {IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6}},
    {IDC_DOOR_DATA_GROUP, nullptr, {IDC_HORIZONTAL, IDC_VERTICAL}},
    {IDC_DOOR_DATA_GROUP, nullptr, {IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC}},
};

// A null window gives an empty text, so the result of GetDlgItem can be passed without a test.
std::string TextOf(const CWnd* pWnd)
{
    CString text;
    if (pWnd != nullptr)
        pWnd->GetWindowText(text);
    return text;
}
} // namespace

CProfileDlg::CProfileDlg(CWnd* pParent) : CDialog(IDD_PROFILE_DIALOG, pParent)
{
    m_hDragIcon = LoadIconResource(IDR_MAINFRAME);
    m_hWindowIcon = LoadIconResource(IDI_WINDOW);
}

CProfileDlg::~CProfileDlg() = default;

const MessageMap* CProfileDlg::GetMessageMap() const
{
    // The model buttons share one handler that tells them apart by their number. A range takes in
    // every control number between its ends: a control numbered between IDC_TRAVEL and
    // IDC_DESIGNATED_TIME gets its changes handled as a number field's, and renumbering the
    // buttons changes what the model ranges cover.
    static constexpr MessageEntry kEntries[] = {
        msg::SysCommand<&CProfileDlg::OnSysCommand>(),
        msg::Paint<&CProfileDlg::OnPaint>(),
        msg::QueryDragIcon<&CProfileDlg::OnQueryDragIcon>(),
        msg::Clicked<IDC_RG2, &CProfileDlg::OnModelButton>(),
        msg::Clicked<IDC_RGE1, &CProfileDlg::OnModelButton>(),
        msg::ClickedRange<IDC_RG3, IDC_RG6, &CProfileDlg::OnModelButton>(),
        msg::ClickedRange<IDC_PKS1, IDC_PKS2, &CProfileDlg::OnModelButton>(),
        msg::Clicked<IDC_PKS3, &CProfileDlg::OnModelButton>(),
        msg::ClickedRange<IDC_VLM1, IDC_VLM2, &CProfileDlg::OnModelButton>(),
        msg::Clicked<IDC_HORIZONTAL, &CProfileDlg::OnHorizontalDoor>(),
        msg::Clicked<IDC_VERTICAL, &CProfileDlg::OnVerticalDoor>(),
        msg::Clicked<IDC_SINGLE_LEAF, &CProfileDlg::OnSingleLeaf>(),
        msg::Clicked<IDC_OPPOSING_LEAVES, &CProfileDlg::OnOpposingLeaves>(),
        msg::Clicked<IDC_TELESCOPIC, &CProfileDlg::OnTelescopicDoor>(),
        msg::Changed<IDC_LEAF_MASS, &CProfileDlg::OnNumberFieldChanged>(),
        msg::Changed<IDC_SECOND_LEAF_MASS, &CProfileDlg::OnNumberFieldChanged>(),
        msg::NotifyRange<EN_CHANGE, IDC_TRAVEL, IDC_DESIGNATED_TIME,
                         &CProfileDlg::OnNumberFieldChanged>(),
        msg::Changed<IDC_MAX_TORQUE, &CProfileDlg::OnNumberFieldChanged>(),
        msg::Changed<IDC_STATIC_FRICTION, &CProfileDlg::OnNumberFieldChanged>(),
        msg::Command<ID_LANGUAGE_GERMAN, &CProfileDlg::OnLanguageGerman>(),
        msg::Command<ID_LANGUAGE_ENGLISH, &CProfileDlg::OnLanguageEnglish>(),
        msg::Command<ID_GUARD_REOPENING, &CProfileDlg::OnGuardReopening>(),
        msg::Command<ID_GUARD_NO_DEVICE, &CProfileDlg::OnGuardNoDevice>(),
        msg::Command<ID_HELP_ABOUT, &CProfileDlg::OnHelpAbout>(),
        msg::Command<ID_COMPARE_DRIVES, &CProfileDlg::OnCompareDrives>(),
        msg::Command<ID_FILE_NEW, &CProfileDlg::OnFileNew>(),
        msg::Command<ID_FILE_OPEN, &CProfileDlg::OnFileOpen>(),
        msg::Command<ID_FILE_SAVE, &CProfileDlg::OnFileSave>(),
        msg::Command<ID_FILE_SAVE_AS, &CProfileDlg::OnFileSaveAs>(),
        msg::Command<ID_FILE_DETAILS, &CProfileDlg::OnFileDetails>(),
        msg::Command<ID_FILE_QUIT, &CProfileDlg::OnFileQuit>(),
        msg::Command<ID_FILE_PRINT, &CProfileDlg::OnFilePrint>(),
        msg::Command<ID_FILE_SAVE_PDF, &CProfileDlg::OnFileSavePdf>(),
        msg::Command<ID_FILE_PRINT_PREVIEW, &CProfileDlg::OnFilePrintPreview>(),
        msg::CommandRange<ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CProfileDlg::OnRecentFile>(),
        msg::Raw<WM_HELP, &CProfileDlg::OnHelp>(),
        msg::Timer<&CProfileDlg::OnTimer>(),
        msg::Activate<&CProfileDlg::OnActivate>(),
        msg::ShowWindow<&CProfileDlg::OnShowWindow>(),
        msg::CancelMode<&CProfileDlg::OnCancelMode>(),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

void CProfileDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIMITS, m_staticLimits);
    DDX_Control(pDX, IDC_LIMIT_WARNINGS, m_labelLimitWarnings);
    DDX_Control(pDX, IDC_BRAKE_UP_UNITS, m_staticBrakeUpUnits);
    DDX_Control(pDX, IDC_VLM1, m_btnVlm1);
    DDX_Control(pDX, IDC_VLM2, m_btnVlm2);
    DDX_Control(pDX, IDC_SECOND_LEAF_UNIT, m_staticSecondLeafUnit);
    DDX_Control(pDX, IDC_STATIC_FRICTION_CAPTION, m_staticStaticFrictionCaption);
    DDX_Control(pDX, IDC_SECOND_LEAF_CAPTION, m_staticSecondLeafCaption);
    DDX_Control(pDX, IDC_FIRST_LEAF_CAPTION, m_staticFirstLeafCaption);
    DDX_Control(pDX, IDC_OPPOSING_LEAVES, m_btnOpposingLeaves);
    DDX_Control(pDX, IDC_TELESCOPIC, m_btnTelescopic);
    DDX_Control(pDX, IDC_SINGLE_LEAF, m_btnSingleLeaf);
    DDX_Control(pDX, IDC_STATIC_FRICTION, m_editStaticFriction);
    DDX_Control(pDX, IDC_SECOND_LEAF_MASS, m_editSecondLeafMass);
    DDX_Control(pDX, IDC_TIME_LIST, m_listTime);
    DDX_Control(pDX, IDC_TIME_CAPTION, m_staticTimeCaption);
    DDX_Control(pDX, IDC_ENERGY_LIST, m_listEnergy);
    DDX_Control(pDX, IDC_SPEED_CAPTION, m_staticSpeedCaption);
    DDX_Control(pDX, IDC_ENERGY_CAPTION, m_staticEnergyCaption);
    DDX_Control(pDX, IDC_BRAKE_UP_CAPTION, m_staticBrakeUpCaption);
    DDX_Control(pDX, IDC_BRAKE_CAPTION, m_staticBrakeCaption);
    DDX_Control(pDX, IDC_SPEED_LIST, m_listSpeed);
    DDX_Control(pDX, IDC_BRAKE_UP_LIST, m_listBrakeUp);
    DDX_Control(pDX, IDC_BRAKE_LIST, m_listBrake);
    DDX_Control(pDX, IDC_NUMBER_DESIGNATED, m_labelNumberDesignated);
    DDX_Control(pDX, IDC_NUMBER_EN953, m_labelNumberEn953);
    DDX_Control(pDX, IDC_NUMBER_MAXIMUM, m_labelNumberMaximum);
    DDX_Control(pDX, IDC_RGE1, m_btnRge1);
    DDX_Control(pDX, IDC_SAFETY_EDGE, m_labelSafetyEdge);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDC_DESIGNATED_TIME_CAPTION, m_staticDesignatedTimeCaption);
    DDX_Control(pDX, IDC_ROLLING_FRICTION_CAPTION, m_staticRollingFrictionCaption);
    DDX_Control(pDX, IDC_TRAVEL_CAPTION, m_staticTravelCaption);
    DDX_Control(pDX, IDC_LEAF_MASS_CAPTION, m_staticLeafMassCaption);
    DDX_Control(pDX, IDC_PINION_DIAMETER_CAPTION, m_staticPinionDiameterCaption);
    DDX_Control(pDX, IDC_RG_GROUP, m_btnRgGroup);
    DDX_Control(pDX, IDC_DOOR_DATA_GROUP, m_btnDoorDataGroup);
    DDX_Control(pDX, IDC_PKS2, m_btnPks2);
    DDX_Control(pDX, IDC_PKS3, m_btnPks3);
    DDX_Control(pDX, IDC_PKS1, m_btnPks1);
    DDX_Control(pDX, IDC_SPEED_AXIS_CAPTION, m_staticSpeedAxis);
    DDX_Control(pDX, IDC_TIME_AXIS_CAPTION, m_staticTimeAxis);
    DDX_Control(pDX, IDC_LEGEND_DESIGNATED, m_labelLegendDesignated);
    DDX_Control(pDX, IDC_LEGEND_MAXIMUM, m_labelLegendMaximum);
    DDX_Control(pDX, IDC_LEGEND_EN953, m_labelLegendEn953);
    DDX_Control(pDX, IDC_SPEED_LABEL_DESIGNATED, m_labelSpeedDesignated);
    DDX_Control(pDX, IDC_SPEED_LABEL_MAXIMUM, m_labelSpeedMaximum);
    DDX_Control(pDX, IDC_SPEED_LABEL_EN953, m_labelSpeedEn953);
    DDX_Control(pDX, IDC_TIME_LABEL_DESIGNATED, m_labelTimeDesignated);
    DDX_Control(pDX, IDC_TIME_LABEL_MAXIMUM, m_labelTimeMaximum);
    DDX_Control(pDX, IDC_TIME_LABEL_EN953, m_labelTimeEn953);
    DDX_Control(pDX, IDC_CANNOT_MOVE, m_labelCannotMove);
    DDX_Control(pDX, IDC_MAX_TORQUE, m_editMaxTorque);
    DDX_Control(pDX, IDC_DESIGNATED_TIME, m_editDesignatedTime);
    DDX_Control(pDX, IDC_RG6, m_btnRg6);
    DDX_Control(pDX, IDC_VERTICAL, m_btnVertical);
    DDX_Control(pDX, IDC_RG2, m_btnRg2);
    DDX_Control(pDX, IDC_RG5, m_btnRg5);
    DDX_Control(pDX, IDC_RG4, m_btnRg4);
    DDX_Control(pDX, IDC_RG3, m_btnRg3);
    DDX_Control(pDX, IDC_HORIZONTAL, m_btnHorizontal);
    DDX_Control(pDX, IDC_TRAVEL, m_editTravel);
    DDX_Control(pDX, IDC_ROLLING_FRICTION, m_editRollingFriction);
    DDX_Control(pDX, IDC_LEAF_MASS, m_editLeafMass);
    DDX_Control(pDX, IDC_PINION_DIAMETER, m_editPinionDiameter);

    // Six fields exchange their texts with members. The second leaf's mass and the static friction
    // are not among them; OnNumberFieldChanged keeps their accepted texts itself. Each length
    // check follows directly on its own field's exchange, because a failed check refers to the
    // control exchanged last.
    DDX_Text(pDX, IDC_PINION_DIAMETER, m_strPinionDiameter);
    DDV_MaxChars(pDX, m_strPinionDiameter, 5);
    DDX_Text(pDX, IDC_LEAF_MASS, m_strLeafMass);
    DDV_MaxChars(pDX, m_strLeafMass, 5);
    DDX_Text(pDX, IDC_ROLLING_FRICTION, m_strRollingFriction);
    DDV_MaxChars(pDX, m_strRollingFriction, 5);
    DDX_Text(pDX, IDC_DESIGNATED_TIME, m_strDesignatedTime);
    DDV_MaxChars(pDX, m_strDesignatedTime, 5);
    DDX_Text(pDX, IDC_TRAVEL, m_strTravel);
    DDV_MaxChars(pDX, m_strTravel, 5);
    DDX_Text(pDX, IDC_MAX_TORQUE, m_strMaxTorque);
    DDV_MaxChars(pDX, m_strMaxTorque, 3);
}

// The base call comes first, since it binds the control members through DoDataExchange. Then the
// start values are written and the drive, direction and leaf handlers run once to bring buttons,
// fields and captions into step. The locale and the language follow, and a start file is opened
// last, on a window that is completely set up.
BOOL CProfileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // FALSE asks for a copy of the system menu that belongs to this window and may be changed.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE))
    {
        CString strAbout;
        LoadStringResource(IDS_ABOUTBOX, strAbout);
        if (!strAbout.empty())
        {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAbout.c_str());
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hWindowIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hWindowIcon));

    // The start values are no change of the user's.
    ++m_nApplying;
    // A starting value for the calculations that the writes below set off; ApplyLanguage sets the
    // language again further down.
    m_language = UiLanguage::German;
    m_guardCase = GuardCase::ReopeningDevice;
    if (CMenu* pBar = GetMenu())
        pBar->CheckMenuRadioItem(ID_GUARD_REOPENING, ID_GUARD_NO_DEVICE, ID_GUARD_REOPENING,
                                 MF_BYCOMMAND);
    m_chart.valid = true;

    // Each write raises the field's change event; while T max is still empty these
    // calculations fail and leave the result controls alone.
    m_editPinionDiameter.SetWindowText("51");
    m_editLeafMass.SetWindowText("80");
    m_editSecondLeafMass.SetWindowText("80");
    m_editRollingFriction.SetWindowText("10");
    m_editStaticFriction.SetWindowText("10");
    m_editTravel.SetWindowText("500");
    m_editDesignatedTime.SetWindowText(FormatSignificant(3.0, 2));

    m_labelTimeMaximum.SetTextColor(kMaximumColour);
    m_labelSpeedMaximum.SetTextColor(kMaximumColour);
    m_labelLegendMaximum.SetTextColor(kMaximumColour);
    m_labelTimeEn953.SetTextColor(kEn953Colour);
    m_labelSpeedEn953.SetTextColor(kEn953Colour);
    m_labelLegendEn953.SetTextColor(kEn953Colour);
    m_labelTimeDesignated.SetTextColor(kDesignatedColour);
    m_labelSpeedDesignated.SetTextColor(kDesignatedColour);
    m_labelLegendDesignated.SetTextColor(kDesignatedColour);
    // Turned by 90 degrees, the time labels fit the upright places, 12 wide and 30 high, that
    // PaintChart gives them.
    m_labelTimeEn953.SetRotation(90);
    m_labelTimeMaximum.SetRotation(90);
    m_labelTimeDesignated.SetRotation(90);
    m_labelCannotMove.SetText(kCannotMoveGerman);
    m_labelCannotMove.SetFontHeight(18);
    m_labelCannotMove.SetFontBold(TRUE);
    m_labelCannotMove.SetFontItalic(FALSE);
    m_labelCannotMove.SetTextColor(RGB(100, 100, 100));
    m_labelNumberMaximum.SetTextColor(kMaximumColour);
    m_labelNumberMaximum.SetFontBold(TRUE);
    m_labelNumberEn953.SetTextColor(kEn953Colour);
    m_labelNumberEn953.SetFontBold(TRUE);
    m_labelNumberDesignated.SetTextColor(kDesignatedColour);
    m_labelNumberDesignated.SetFontBold(TRUE);
    m_labelSafetyEdge.SetText(kSafetyEdgeGerman);
    m_labelSafetyEdge.SetFontHeight(18);
    m_labelSafetyEdge.SetFontBold(TRUE);
    m_labelSafetyEdge.SetTextColor(RGB(255, 102, 0));
    // The warnings are read as alerts, each time one appears.
    m_labelCannotMove.SetAccessibleAlert(TRUE);
    m_labelSafetyEdge.SetAccessibleAlert(TRUE);
    m_labelLimitWarnings.SetTextColor(RGB(204, 0, 0));
    m_labelLimitWarnings.SetAccessibleAlert(TRUE);

    // Placeholders that the first successful calculation replaces.
    m_listSpeed.AddString("200 mm/s ");
    m_listSpeed.AddString("100 mm/s ");
    m_listSpeed.AddString("300 mm/s ");

    m_btnSingleLeaf.SetCheck(BST_CHECKED);

    // Writes T max among other things, the one input still empty until now.
    OnModelButton(static_cast<UINT>(DefaultDriveModel().buttonId));
    OnHorizontalDoor();
    OnSingleLeaf();
    // Changes count as the user's again from here. What follows needs no cover: the language does
    // not mark the document, and opening a file raises the counter itself.
    --m_nApplying;

    SetTimer(kRedrawTimer, kRedrawDelayMs);
    SetAccelerators(IDR_ACCELERATORS);
    LoadRecentFiles();

    // From here on the process's numeric locale is the user's, which ParseReal follows.
    const char* localeName = std::setlocale(LC_ALL, "");
    if (InterfaceLanguageFor(localeName) == UiLanguage::German)
        OnLanguageGerman();
    else
        OnLanguageEnglish();
    // The first digit typed lands in the first field, and a Space does not quit.
    GotoDlgCtrl(&m_editLeafMass);
    if (!m_strStartFile.empty())
        OpenDocument(m_strStartFile);
    // FALSE leaves the focus where GotoDlgCtrl put it; with TRUE the dialog would choose the
    // control itself.
    return FALSE;
}

// OnModelButton uses the result without testing it, so each buttonId in the catalogue needs a case
// here. A new drive also needs its button in the message map and in kRadioBoxes, or a click does
// nothing and its place in the box is not spoken.
CButton* CProfileDlg::ModelButton(int nID)
{
    switch (nID)
    {
    case IDC_RGE1:
        return &m_btnRge1;
    case IDC_RG2:
        return &m_btnRg2;
    case IDC_RG3:
        return &m_btnRg3;
    case IDC_RG4:
        return &m_btnRg4;
    case IDC_RG5:
        return &m_btnRg5;
    case IDC_RG6:
        return &m_btnRg6;
    case IDC_VLM1:
        return &m_btnVlm1;
    case IDC_VLM2:
        return &m_btnVlm2;
    case IDC_PKS1:
        return &m_btnPks1;
    case IDC_PKS2:
        return &m_btnPks2;
    case IDC_PKS3:
        return &m_btnPks3;
    default:
        return nullptr;
    }
}

// Serves a click, the start-up, a row chosen in the comparison and a loaded document alike. It
// sets the check of each model button itself, because the buttons are spread over several boxes
// and just one among all of them may be checked. A number the catalogue does not know changes
// nothing.
void CProfileDlg::OnModelButton(UINT nID)
{
    const DriveModel* model = FindDriveModel(static_cast<int>(nID));
    if (model == nullptr)
        return;
    // Has to come before m_pModel is replaced: choosing the present drive again is no change to
    // the document.
    if (model != m_pModel)
        MarkModified();
    m_pModel = model;
    for (const DriveModel& row : DriveCatalogue())
        ModelButton(row.buttonId)
            ->SetCheck(row.buttonId == model->buttonId ? BST_CHECKED : BST_UNCHECKED);
    // Drives with a fixed door direction get both direction buttons disabled. Read-only fields can
    // still be written by the code below, so they show the new drive's values.
    m_btnHorizontal.EnableWindow(model->doorKindSelectable);
    m_btnVertical.EnableWindow(model->doorKindSelectable);
    m_editPinionDiameter.SetReadOnly(model->fieldsReadOnly);
    m_editMaxTorque.SetReadOnly(model->fieldsReadOnly);
    // Each write recalculates through the field's own change event.
    m_editPinionDiameter.SetWindowText(model->pinionDiameterText);
    m_editMaxTorque.SetWindowText(MaxTorqueText(*model));
    // An RG drive keeps the direction chosen before. With another family the door goes back to
    // horizontal, even when a vertical one was set earlier.
    if (model->family != DriveFamily::RG)
        OnHorizontalDoor();
}

void CProfileDlg::OnHorizontalDoor()
{
    // Asked before the buttons are set; afterwards this one is checked in any case and a change
    // could not be told from a repeat.
    if (m_btnHorizontal.GetCheck() <= 0)
        MarkModified();
    m_btnHorizontal.SetCheck(BST_CHECKED);
    m_btnVertical.SetCheck(BST_UNCHECKED);
    // Takes back what OnVerticalDoor disabled. The choice of leaves itself is not touched, so
    // coming from a vertical door it is still the single leaf.
    m_btnSingleLeaf.EnableWindow(TRUE);
    m_btnOpposingLeaves.EnableWindow(TRUE);
    m_btnTelescopic.EnableWindow(TRUE);
    Recalculate();
}

void CProfileDlg::OnVerticalDoor()
{
    if (m_btnVertical.GetCheck() <= 0)
        MarkModified();
    m_btnHorizontal.SetCheck(BST_UNCHECKED);
    m_btnVertical.SetCheck(BST_CHECKED);
    // The disabled buttons go on showing a choice: the single leaf that OnSingleLeaf checks below.
    m_btnSingleLeaf.EnableWindow(FALSE);
    m_btnOpposingLeaves.EnableWindow(FALSE);
    m_btnTelescopic.EnableWindow(FALSE);
    // A vertical door always has one leaf.
    OnSingleLeaf();
    Recalculate();
}

// The second leaf's mass is hidden but keeps its text, so it is there again when two leaves are
// chosen. While it is hidden, ReadForm reports it through secondLeafMassShown as not shown.
void CProfileDlg::OnSingleLeaf()
{
    if (m_btnSingleLeaf.GetCheck() <= 0)
        MarkModified();
    m_btnSingleLeaf.SetCheck(BST_CHECKED);
    m_btnOpposingLeaves.SetCheck(BST_UNCHECKED);
    m_btnTelescopic.SetCheck(BST_UNCHECKED);
    m_staticFirstLeafCaption.ShowWindow(SW_HIDE);
    m_staticSecondLeafCaption.ShowWindow(SW_HIDE);
    m_editSecondLeafMass.ShowWindow(SW_HIDE);
    m_staticSecondLeafUnit.ShowWindow(SW_HIDE);
    // Runs after the checks are set, because the first mass is spoken with its side unless the
    // single leaf is checked.
    UpdateAccessibleNames();
    Recalculate();
}

void CProfileDlg::OnOpposingLeaves()
{
    if (m_btnOpposingLeaves.GetCheck() <= 0)
        MarkModified();
    m_btnSingleLeaf.SetCheck(BST_UNCHECKED);
    m_btnOpposingLeaves.SetCheck(BST_CHECKED);
    m_btnTelescopic.SetCheck(BST_UNCHECKED);
    // Reads the telescopic button to choose the wording, so the checks above have to be set first.
    // Writing the captions before showing them keeps the wording of the other door type from
    // appearing.
    UpdateLeafCaptions(m_language);
    m_staticFirstLeafCaption.ShowWindow(SW_SHOW);
    m_staticSecondLeafCaption.ShowWindow(SW_SHOW);
    m_editSecondLeafMass.ShowWindow(SW_SHOW);
    m_staticSecondLeafUnit.ShowWindow(SW_SHOW);
    // Comes after the second mass is shown, since ReadForm asks the field whether it is visible.
    Recalculate();
}

// Shows the same controls as the opposing leaves; the checked button alone makes
// UpdateLeafCaptions write the telescopic wording into them.
void CProfileDlg::OnTelescopicDoor()
{
    if (m_btnTelescopic.GetCheck() <= 0)
        MarkModified();
    m_btnSingleLeaf.SetCheck(BST_UNCHECKED);
    m_btnOpposingLeaves.SetCheck(BST_UNCHECKED);
    m_btnTelescopic.SetCheck(BST_CHECKED);
    UpdateLeafCaptions(m_language);
    m_staticFirstLeafCaption.ShowWindow(SW_SHOW);
    m_staticSecondLeafCaption.ShowWindow(SW_SHOW);
    m_editSecondLeafMass.ShowWindow(SW_SHOW);
    m_staticSecondLeafUnit.ShowWindow(SW_SHOW);
    Recalculate();
}

// Runs on each change of a number field, whether typed or written by code. A valid text becomes
// the accepted one and is calculated; an invalid one is replaced by the text accepted last. If
// "500" in the travel field becomes "500x" and IsDigitText refuses it, m_strTravel still holds
// "500" and UpdateData(FALSE) puts that back.
void CProfileDlg::OnNumberFieldChanged(UINT nID)
{
    CWnd* pField = GetDlgItem(static_cast<int>(nID));
    if (pField == nullptr)
        return;
    CString text;
    pField->GetWindowText(text);
    const bool decimal = nID == IDC_DESIGNATED_TIME || nID == IDC_MAX_TORQUE;
    const bool valid = decimal ? IsDecimalText(text) : IsDigitText(text);

    // The second mass and the static friction keep their own last accepted texts, so that
    // a rejected character is taken back there too instead of reaching the calculation.
    CString* pOwnAccepted = nullptr;
    if (nID == IDC_SECOND_LEAF_MASS)
        pOwnAccepted = &m_strSecondLeafMass;
    else if (nID == IDC_STATIC_FRICTION)
        pOwnAccepted = &m_strStaticFriction;

    if (valid)
    {
        // A rejected character taken back gives the accepted text again: no change.
        if (const CString* pAccepted = AcceptedText(nID);
            pAccepted != nullptr && *pAccepted != text)
            MarkModified();
        // Stored after the comparison above, which needs the old text. The other six fields get
        // their accepted texts from UpdateData below, so they too must be compared before it runs.
        if (pOwnAccepted != nullptr)
            *pOwnAccepted = text;
        // The exchange has read the fields' texts just now: the calculation takes them from
        // there instead of reading every field again.
        if (UpdateData(TRUE))
        {
            Recalculate(ReadForm(true));
            return;
        }
    }
    else if (pOwnAccepted != nullptr)
    {
        // Raises the change event again; that nested run accepts and recalculates.
        pField->SetWindowText(pOwnAccepted->c_str());
    }
    else
    {
        UpdateData(FALSE);
    }
    // Reached after a refused text or a failed exchange. The members may then differ from the
    // fields, so this call reads the windows again.
    Recalculate();
}

// Takes the language as a parameter because ApplyLanguage calls it while m_language still holds
// the old one. The spoken names made here are then made once more at the end of that switch.
void CProfileDlg::UpdateLeafCaptions(UiLanguage language)
{
    const UiTexts& texts = TextsFor(language);
    if (m_btnTelescopic.GetCheck() > 0)
    {
        m_staticFirstLeafCaption.SetWindowText(texts.telescopicFirstLeaf);
        m_staticSecondLeafCaption.SetWindowText(texts.telescopicSecondLeaf);
    }
    else
    {
        m_staticFirstLeafCaption.SetWindowText(texts.sideFirstLeaf);
        m_staticSecondLeafCaption.SetWindowText(texts.sideSecondLeaf);
    }
    UpdateAccessibleNames();
}

// Takes the captions from the controls rather than from the text tables, so it has to run after
// they are written. A change of leaves or of language calls it.
void CProfileDlg::UpdateAccessibleNames()
{
    // A screen reader reads each number field under the caption the user sees beside it; the
    // two masses of two leaves under the mass caption and the side above each.
    struct Pair
    {
        CEdit* pField;
        CWnd* pCaption;
    };
    const Pair pairs[] = {
        {&m_editLeafMass, &m_staticLeafMassCaption},
        {&m_editTravel, &m_staticTravelCaption},
        {&m_editStaticFriction, &m_staticStaticFrictionCaption},
        {&m_editRollingFriction, &m_staticRollingFrictionCaption},
        {&m_editPinionDiameter, &m_staticPinionDiameterCaption},
        {&m_editDesignatedTime, &m_staticDesignatedTimeCaption},
    };
    for (const Pair& pair : pairs)
    {
        pair.pField->SetAccessibleName(CaptionAsRead(TextOf(pair.pCaption)).c_str());
        pair.pField->SetAccessibleLabel(pair.pCaption);
    }
    // The colon goes because the side is added behind the caption: "Moved mass:" and a side "left"
    // give "Moved mass, left".
    const std::string mass = WithoutColon(CaptionAsRead(TextOf(&m_staticLeafMassCaption)));
    // With two leaves this replaces the plain caption that the loop has just set as the first
    // mass's name.
    if (m_btnSingleLeaf.GetCheck() <= 0)
        m_editLeafMass.SetAccessibleName(
            (mass + ", " + CaptionAsRead(TextOf(&m_staticFirstLeafCaption))).c_str());
    m_editSecondLeafMass.SetAccessibleName(
        (mass + ", " + CaptionAsRead(TextOf(&m_staticSecondLeafCaption))).c_str());
    m_editSecondLeafMass.SetAccessibleLabel(&m_staticSecondLeafCaption);
    m_editMaxTorque.SetAccessibleName("T max");

    const UiTexts& t = TextsFor(m_language);
    for (const RadioBox& box : kRadioBoxes)
    {
        const std::string title = box.titleControl != 0
                                      ? CaptionAsRead(TextOf(GetDlgItem(box.titleControl)))
                                      : std::string(box.title);
        // The count ends at the first 0. The RG box fills all six places and has none, so there
        // the size of the array stops the loop.
        int count = 0;
        while (count < static_cast<int>(box.buttons.size()) &&
               box.buttons[static_cast<std::size_t>(count)] != 0)
            ++count;
        // Places count from 1: IDC_PKS2 has i = 1 of 3 buttons and reads "2 of 3, Typ PKS" when
        // positionOf is "of". A button missing from the window is skipped but still counted.
        for (int i = 0; i < count; ++i)
            if (CWnd* pButton = GetDlgItem(box.buttons[static_cast<std::size_t>(i)]))
                pButton->SetAccessibleDescription(
                    PositionInGroup(i + 1, count, t.positionOf, title).c_str());
    }
    UpdateResultNames();
}

// Reads the lists, units and captions back from their controls, so it runs after Recalculate has
// filled the rows and after a language switch has written the captions.
void CProfileDlg::UpdateResultNames()
{
    // Each list under its caption and unit, each row under its profile's legend with its
    // value and unit, in the window's language.
    const UiTexts& t = TextsFor(m_language);
    // This is the order of the rows in each list. The label arrays that Recalculate reads are
    // ordered differently: there EN 953 comes first and the maximum second.
    const std::string profiles[3] = {CaptionAsRead(t.maximumLegend), CaptionAsRead(t.en953Legend),
                                     CaptionAsRead(t.designatedLegend)};
    for (const ResultColumn& column : kResultColumns)
    {
        // The cast is not checked at run time, so the first number of each kResultColumns entry
        // has to be a list box.
        auto* pList = static_cast<CListBox*>(GetDlgItem(column.list));
        if (pList == nullptr)
            continue;
        const std::string unit = UnitOfColumn(TextOf(GetDlgItem(column.units)));
        // A caption "Energy" with the unit "J" is spoken as "Energy (J)"; a column without a unit
        // keeps its caption alone.
        std::string name = CaptionAsRead(TextOf(GetDlgItem(column.caption)));
        if (!unit.empty())
            name += " (" + unit + ")";
        pList->SetAccessibleName(name.c_str());
        // Limited to three because there are three profile names; the count limits it too, as a
        // list can hold fewer rows before its first calculation.
        for (int i = 0; i < pList->GetCount() && i < 3; ++i)
        {
            CString value;
            pList->GetText(i, value);
            // A row without a value: the designated time is too short.
            const bool none = !value.empty() && value[0] == '-';
            pList->SetRowAccessibleName(i, (none ? profiles[i] + ": " + t.designatedTooShort
                                                 : ResultRowName(profiles[i], value, unit))
                                               .c_str());
        }
    }
}

// Gathers the form for the calculation, the comparison and saving. With bExchanged the six
// exchanged texts come from the members, which match the fields only directly after a successful
// UpdateData(TRUE); at any other time the windows have to be read. Nothing is checked here, the
// texts go on as they stand.
DoorForm CProfileDlg::ReadForm(bool bExchanged) const
{
    DoorForm form;
    if (bExchanged)
    {
        form.maxTorqueText = m_strMaxTorque;
        form.travelText = m_strTravel;
        form.pinionDiameterText = m_strPinionDiameter;
        form.leafMassText = m_strLeafMass;
        form.rollingFrictionText = m_strRollingFriction;
        form.designatedTimeText = m_strDesignatedTime;
    }
    else
    {
        m_editMaxTorque.GetWindowText(form.maxTorqueText);
        m_editTravel.GetWindowText(form.travelText);
        m_editPinionDiameter.GetWindowText(form.pinionDiameterText);
        m_editLeafMass.GetWindowText(form.leafMassText);
        m_editRollingFriction.GetWindowText(form.rollingFrictionText);
        m_editDesignatedTime.GetWindowText(form.designatedTimeText);
    }
    // These two fields have no part in the exchange, so they are read from their windows in both
    // cases.
    m_editSecondLeafMass.GetWindowText(form.secondLeafMassText);
    m_editStaticFriction.GetWindowText(form.staticFrictionText);
    // IsWindowVisible looks at the parent as well: while the dialog itself is hidden this is
    // false, whatever number of leaves is chosen.
    form.secondLeafMassShown = m_editSecondLeafMass.IsWindowVisible() != FALSE;
    form.horizontalCheck = m_btnHorizontal.GetCheck();
    form.opposingLeavesCheck = m_btnOpposingLeaves.GetCheck();
    form.telescopicCheck = m_btnTelescopic.GetCheck();
    form.model = m_pModel;
    form.guardCase = m_guardCase;
    return form;
}

void CProfileDlg::Recalculate()
{
    Recalculate(ReadForm());
}

// Brings the window into line with the form: limit warnings first, then labels and lists, the
// spoken names, the chart, and an immediate repaint. An invalid result stops after the warnings.
// While m_bHoldCalculation is set nothing happens at all, which lets ApplyDocument fill the
// controls one by one without calculating a half-filled door.
void CProfileDlg::Recalculate(const DoorForm& form)
{
    if (m_bHoldCalculation)
        return;
    const DoorCalculation calculation = CalculateDoor(form, m_language);
    ShowLimitWarnings(calculation);
    if (!calculation.results.valid)
    {
        // Everything shown stays from the last success; the paint hides it.
        m_chart.valid = false;
        // RDW_UPDATENOW paints before the call returns, so the message that the door cannot be
        // moved is up when the handler ends.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }

    // Display and chart are both used without a test from here on, so a valid result has to carry
    // them.
    const ResultDisplay& display = *calculation.display;
    m_labelTimeEn953.SetText(display.timeLabels[0].c_str());
    m_labelTimeMaximum.SetText(display.timeLabels[1].c_str());
    m_labelTimeDesignated.SetText(display.timeLabels[2].c_str());
    m_labelSpeedEn953.SetText(display.speedLabels[0].c_str());
    m_labelSpeedMaximum.SetText(display.speedLabels[1].c_str());
    m_labelSpeedDesignated.SetText(display.speedLabels[2].c_str());
    ReplaceRows(m_listSpeed, display.speedRows);
    ReplaceRows(m_listTime, display.timeRows);
    ReplaceRows(m_listEnergy, display.energyRows);
    m_staticBrakeCaption.SetWindowText(display.brakeCaption);
    // Hidden first for either kind of door; for a vertical one ShowResultControls shows the three
    // again during the paint.
    m_listBrakeUp.ShowWindow(SW_HIDE);
    m_staticBrakeUpCaption.ShowWindow(SW_HIDE);
    m_staticBrakeUpUnits.ShowWindow(SW_HIDE);
    ReplaceRows(m_listBrake, display.brakeRows);
    // For a horizontal door the list keeps its former rows, which nobody sees because it is
    // hidden.
    if (calculation.inputs.doorKind == DoorKind::Vertical)
        ReplaceRows(m_listBrakeUp, display.brakeUpRows);
    m_labelSafetyEdge.ShowWindow(display.safetyEdgeAdvised ? SW_SHOW : SW_HIDE);
    // Needs the finished lists: a row's spoken name is built from its text and set on the row
    // itself, so a row that was replaced needs its name set again.
    UpdateResultNames();

    m_chart = *calculation.chart;
    // The paint goes by this flag, which an earlier failed calculation may have cleared.
    m_chart.valid = true;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Runs before Recalculate tests for validity, so the label is brought up to date in both cases. No
// warnings leave an empty text, which hides the label without clearing it.
void CProfileDlg::ShowLimitWarnings(const DoorCalculation& calculation)
{
    // A stalled drive presses with the same torque: the force is checked for a door that
    // cannot be moved too.
    const LimitCheck check =
        CheckLimits(calculation.results, calculation.inputs, ForceLimitOf(m_guardCase));
    const std::vector<std::string> warnings = LimitWarnings(check, m_language);
    std::string text;
    for (std::size_t i = 0; i < warnings.size(); ++i)
    {
        // Only the first warning is put on one line, and only when a second one follows: "a\nb"
        // and "c\nd" become "a b\nc\nd", three lines instead of four.
        std::string line = warnings[i];
        // Below the lists there is room for three lines: beside an energy warning the force
        // warning takes one.
        if (i == 0 && check.forceLimitExceeded && warnings.size() > 1)
            std::replace(line.begin(), line.end(), '\n', ' ');
        text += (i > 0 ? "\n" : "") + line;
    }
    // Kept in a member so that ShowResultControls can apply the same visibility in each paint
    // without checking the limits again.
    m_bLimitWarningShown = !text.empty();
    // The label's own record answers without a message; an unchanged text is not redrawn.
    if (m_bLimitWarningShown && m_labelLimitWarnings.GetText() != text)
    {
        m_labelLimitWarnings.SetText(text.c_str());
        m_labelLimitWarnings.SetAccessibleName(CaptionAsRead(text).c_str());
    }
    m_labelLimitWarnings.ShowWindow(m_bLimitWarningShown ? SW_SHOW : SW_HIDE);
}

void CProfileDlg::OnLanguageGerman()
{
    ApplyLanguage(UiLanguage::German);
}

void CProfileDlg::OnLanguageEnglish()
{
    ApplyLanguage(UiLanguage::English);
}

void CProfileDlg::OnGuardReopening()
{
    ApplyGuard(GuardCase::ReopeningDevice);
}

void CProfileDlg::OnGuardNoDevice()
{
    ApplyGuard(GuardCase::NoDevice);
}

// m_guardCase is set before the calculation because ShowLimitWarnings takes the force limit from
// it. Choosing the guard already set does not mark the document, but still refreshes menu, limits
// text and results.
void CProfileDlg::ApplyGuard(GuardCase guard)
{
    if (guard != m_guardCase)
        MarkModified();
    m_guardCase = guard;
    // Checks one command and unchecks the others in the number range, so ID_GUARD_REOPENING and
    // ID_GUARD_NO_DEVICE have to stay its two ends.
    if (CMenu* pBar = GetMenu())
        pBar->CheckMenuRadioItem(
            ID_GUARD_REOPENING, ID_GUARD_NO_DEVICE,
            guard == GuardCase::NoDevice ? ID_GUARD_NO_DEVICE : ID_GUARD_REOPENING, MF_BYCOMMAND);
    m_staticLimits.SetWindowText(LimitsText(m_guardCase, m_language));
    Recalculate();
}

// Writes the captions first and switches m_language near the end. The designated profile's legend
// is missing here on purpose of the paint: WriteDesignatedLegend writes it each time, since its
// text depends on the result too. The document is not marked, as the language is not part of it.
void CProfileDlg::ApplyLanguage(UiLanguage language)
{
    const UiTexts& t = TextsFor(language);
    AfxSetPlatformLanguage(language == UiLanguage::German ? "de" : "en");
    m_btnDoorDataGroup.SetWindowText(t.doorDataGroup);
    m_btnRgGroup.SetWindowText(t.rgGroup);
    m_btnHorizontal.SetWindowText(t.horizontalDoor);
    m_btnVertical.SetWindowText(t.verticalDoor);
    m_btnPks1.SetWindowText(t.pks1);
    m_btnPks2.SetWindowText(t.pks2);
    m_btnPks3.SetWindowText(t.pks3);
    m_btnSingleLeaf.SetWindowText(t.singleLeaf);
    m_btnOpposingLeaves.SetWindowText(t.opposingLeaves);
    m_btnTelescopic.SetWindowText(t.telescopicDoor);
    UpdateLeafCaptions(language);
    m_staticPinionDiameterCaption.SetWindowText(t.pinionDiameterCaption);
    m_staticRollingFrictionCaption.SetWindowText(t.rollingFrictionCaption);
    m_staticStaticFrictionCaption.SetWindowText(t.staticFrictionCaption);
    m_staticTravelCaption.SetWindowText(t.travelCaption);
    m_staticDesignatedTimeCaption.SetWindowText(t.designatedTimeCaption);
    m_staticLeafMassCaption.SetWindowText(t.leafMassCaption);
    m_labelCannotMove.SetText(t.cannotMoveWarning);
    m_labelLegendEn953.SetText(t.en953Legend);
    m_labelLegendMaximum.SetText(t.maximumLegend);
    m_labelSafetyEdge.SetText(t.safetyEdgeWarning);
    m_staticBrakeUpCaption.SetWindowText(t.brakeUpCaption);
    m_staticEnergyCaption.SetWindowText(t.energyCaption);
    m_staticSpeedCaption.SetWindowText(t.speedCaption);
    m_staticTimeCaption.SetWindowText(t.timeCaption);
    m_btnOk.SetWindowText(t.quitButton);
    // The menus on the bar are addressed by position because a drop-down has no command number;
    // the items inside go by their command.
    if (CMenu* pBar = GetMenu())
    {
        pBar->SetMenuItemText(kOptionsMenuPosition, MF_BYPOSITION, t.optionsMenu);
        pBar->SetMenuItemText(ID_GUARD_REOPENING, MF_BYCOMMAND, t.guardReopeningCommand);
        pBar->SetMenuItemText(ID_GUARD_NO_DEVICE, MF_BYCOMMAND, t.guardNoDeviceCommand);
        pBar->SetMenuItemText(kHelpMenuPosition, MF_BYPOSITION, t.helpMenu);
        pBar->SetMenuItemText(ID_HELP_ABOUT, MF_BYCOMMAND, t.aboutCommand);
        pBar->SetMenuItemText(ID_COMPARE_DRIVES, MF_BYCOMMAND, t.compareDrivesCommand);
        // RebuildFileMenu reads the item texts back from the menu and keeps them, so the file menu
        // needs its language set only here.
        const FileTexts& f = FileTextsFor(language);
        pBar->SetMenuItemText(kFileMenuPosition, MF_BYPOSITION, f.fileMenu);
        pBar->SetMenuItemText(ID_LANGUAGE_GERMAN, MF_BYCOMMAND, f.germanItem);
        pBar->SetMenuItemText(ID_LANGUAGE_ENGLISH, MF_BYCOMMAND, f.englishItem);
        pBar->SetMenuItemText(ID_FILE_NEW, MF_BYCOMMAND, f.newCommand);
        pBar->SetMenuItemText(ID_FILE_OPEN, MF_BYCOMMAND, f.openCommand);
        pBar->SetMenuItemText(ID_FILE_SAVE, MF_BYCOMMAND, f.saveCommand);
        pBar->SetMenuItemText(ID_FILE_SAVE_AS, MF_BYCOMMAND, f.saveAsCommand);
        pBar->SetMenuItemText(ID_FILE_DETAILS, MF_BYCOMMAND, f.detailsCommand);
        pBar->SetMenuItemText(ID_FILE_QUIT, MF_BYCOMMAND, f.quitCommand);
        pBar->SetMenuItemText(ID_FILE_PRINT, MF_BYCOMMAND, f.printCommand);
        // Absent where the platform has neither; then there is nothing to relabel.
        pBar->SetMenuItemText(ID_FILE_PRINT_PREVIEW, MF_BYCOMMAND, f.printPreviewCommand);
        pBar->SetMenuItemText(ID_FILE_SAVE_PDF, MF_BYCOMMAND, f.savePdfCommand);
    }
    m_staticLimits.SetWindowText(LimitsText(m_guardCase, language));
    // Switched before the calls below, each of which reads it: the title, the spoken names and the
    // texts of the calculation.
    m_language = language;
    UpdateTitle();
    UpdateAccessibleNames();
    Recalculate();
}

// A minimised window gets its icon and nothing else. Otherwise the chart is drawn and its labels
// moved first, and only then are the controls shown, so a label appears at its new place.
void CProfileDlg::OnPaint()
{
    if (IsIconic())
    {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // The added 1 rounds an odd gap up: a client 37 wide with an icon of 32 gives (37 - 32 +
        // 1) / 2 = 3.
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hWindowIcon);
        return;
    }

    if (m_chart.valid)
        PaintChart();
    ShowResultControls();
    // Recalculate returns before it reaches the safety edge label when the result is invalid, so a
    // warning left from the last success is taken away here.
    if (!m_chart.valid)
        m_labelSafetyEdge.ShowWindow(SW_HIDE);
    else
        WriteDesignatedLegend();
    // Without a chart no CPaintDC was opened above, and an update region that nobody validates
    // brings the paint message back again. The default handling validates it.
    Default();
}

// Each curve is three straight lines from the origin through its points, given as pixel distances
// from the origin. The curves are drawn in the order of the table, so where they cover each other
// the designated one lies on top. The labels beside the curves are placed here as well.
void CProfileDlg::PaintChart()
{
    CPaintDC dc(this);
    CPen axisPen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen en953Pen(PS_SOLID, 2, kEn953Colour);
    CPen maximumPen(PS_SOLID, 2, kMaximumColour);
    CPen designatedPen(PS_SOLID, 2, kDesignatedColour);

    CPen* pOldPen = dc.SelectObject(&axisPen);
    // The upright axis starts 10 below the origin and ends in a tip at 30; its head is 2 to either
    // side and 7 long. The time axis below is built the same way, from 345 to 665.
    dc.MoveTo(kOriginX, 290);
    dc.LineTo(kOriginX, 30);
    dc.LineTo(353, 37);
    dc.LineTo(357, 37);
    dc.LineTo(kOriginX, 30);
    dc.MoveTo(345, kOriginY);
    dc.LineTo(665, kOriginY);
    dc.LineTo(658, 278);
    dc.LineTo(658, 282);
    dc.LineTo(665, kOriginY);

    struct Curve
    {
        const ChartCurve& points;
        CPen& pen;
        CStyledLabel& timeLabel;
        CStyledLabel& speedLabel;
        CStyledLabel& numberLabel;
    };
    const Curve curves[] = {
        {m_chart.en953, en953Pen, m_labelTimeEn953, m_labelSpeedEn953, m_labelNumberEn953},
        {m_chart.maximum, maximumPen, m_labelTimeMaximum, m_labelSpeedMaximum,
         m_labelNumberMaximum},
        {m_chart.designated, designatedPen, m_labelTimeDesignated, m_labelSpeedDesignated,
         m_labelNumberDesignated},
    };
    for (const Curve& curve : curves)
    {
        const ChartCurve& c = curve.points;
        dc.SelectObject(&curve.pen);
        dc.MoveTo(kOriginX, kOriginY);
        dc.LineTo(kOriginX + c.x1, kOriginY - c.y1);
        dc.LineTo(kOriginX + c.x2, kOriginY - c.y2);
        dc.LineTo(kOriginX + c.x3, kOriginY - c.y3);
        // Places derive from the corners. With x3 = 100 the curve ends at 355 + 100 = 455, and the
        // time label spans 450 to 462 below it. The speed label ends at 345, left of the axis,
        // level with the first corner. The number stands 3 to the right of the second corner and
        // just above it.
        curve.timeLabel.MoveWindow(350 + c.x3, 290, 12, 30, TRUE);
        curve.speedLabel.MoveWindow(295, 272 - c.y1, 50, 12, TRUE);
        curve.numberLabel.MoveWindow(358 + c.x2, 265 - c.y2, 12, 12, TRUE);
    }
    // The pens are declared after dc and so destroyed before it; none of them may still be
    // selected at that moment.
    dc.SelectObject(pOldPen);
}

// Works out the visibility afresh in each paint from three conditions: a valid result, a
// designated time that can be met, and a vertical door. The last two include the first, so a
// failed calculation hides the results whatever the buttons say.
void CProfileDlg::ShowResultControls()
{
    const bool valid = m_chart.valid;
    const bool met = valid && m_chart.designatedFeasible;
    const bool vertical = valid && m_btnVertical.GetCheck() > 0;
    auto show = [](CWnd& control, bool condition)
    { control.ShowWindow(condition ? SW_SHOW : SW_HIDE); };
    show(m_labelCannotMove, !valid);
    show(m_labelTimeEn953, valid);
    show(m_labelTimeMaximum, valid);
    show(m_labelTimeDesignated, met);
    show(m_labelSpeedEn953, valid);
    show(m_labelSpeedMaximum, valid);
    show(m_labelSpeedDesignated, met);
    show(m_labelLegendEn953, valid);
    show(m_labelLegendMaximum, valid);
    // Stays when the designated time cannot be met, unlike that profile's time and speed labels:
    // it then carries the warning about it.
    show(m_labelLegendDesignated, valid);
    show(m_staticTimeAxis, valid);
    show(m_staticSpeedAxis, valid);
    show(m_labelNumberMaximum, valid);
    show(m_labelNumberEn953, valid);
    // The legend step shows number label (3) only while the designated time is met; it is set
    // here once, to that final state, because hiding it again after showing it in the same
    // paint would mark the window dirty inside its own paint and paint it again and again.
    show(m_labelNumberDesignated, valid && (met || !WritesDesignatedLegend()));
    show(m_staticBrakeCaption, valid);
    show(m_listBrake, valid);
    show(m_staticSpeedCaption, valid);
    show(m_listSpeed, valid);
    show(m_staticEnergyCaption, valid);
    show(m_listEnergy, valid);
    show(m_staticTimeCaption, valid);
    show(m_listTime, valid);
    // The unit columns belong to their lists: without values they would stand alone.
    for (int nID : {IDC_SPEED_UNITS, IDC_TIME_UNITS, IDC_ENERGY_UNITS, IDC_BRAKE_UNITS})
    {
        if (CWnd* pUnits = GetDlgItem(nID))
            show(*pUnits, valid);
    }
    // Not tied to a valid result, because the force warning can apply to a door that cannot be
    // moved.
    show(m_labelLimitWarnings, m_bLimitWarningShown);
    show(m_staticBrakeUpCaption, vertical);
    show(m_staticBrakeUpUnits, vertical);
    show(m_listBrakeUp, vertical);
}

// Asked by ShowResultControls and by WriteDesignatedLegend, so the number label and the legend
// beside it follow one condition.
bool CProfileDlg::WritesDesignatedLegend() const
{
    return m_language == UiLanguage::German || m_language == UiLanguage::English;
}

void CProfileDlg::WriteDesignatedLegend()
{
    if (!WritesDesignatedLegend())
        return;
    const UiTexts& t = TextsFor(m_language);
    // While it warns that the time is too short, the legend is read as an alert.
    if (m_chart.designatedFeasible)
    {
        // Switched off before the text changes, so the normal legend is not written while the
        // label still counts as an alert.
        m_labelLegendDesignated.SetAccessibleAlert(FALSE);
        m_labelLegendDesignated.SetText(t.designatedLegend);
        m_labelLegendDesignated.FlashText(FALSE, 500);
    }
    else
    {
        m_labelLegendDesignated.SetText(t.designatedTooShort);
        m_labelLegendDesignated.SetAccessibleAlert(TRUE);
        m_labelLegendDesignated.FlashText(TRUE, kBlinkPeriodMs);
    }
}

// The timer is killed before the redraw, which makes it a single extra repaint shortly after the
// start. Left running, it would repaint the whole window every 10 ms.
void CProfileDlg::OnTimer(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    if (nIDEvent != 0)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Default();
}

// The state is not looked at, so the door is calculated and repainted both when the window becomes
// active and when it loses that.
void CProfileDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    Recalculate();
}

void CProfileDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
}

void CProfileDlg::OnCancelMode()
{
    CDialog::OnCancelMode();
}

void CProfileDlg::OnHelpAbout()
{
    CAboutDlg about;
    about.DoModal();
}

// The dialog works on a copy of the form, so cancelling changes nothing here. A chosen model takes
// the path of a click on its button and so also sets the pinion diameter and T max, and marks the
// document if the drive is another one.
void CProfileDlg::OnCompareDrives()
{
    CCompareDrivesDlg compare(ReadForm(), m_language, this);
    if (compare.DoModal() == IDOK && compare.ChosenModel() != nullptr)
        OnModelButton(static_cast<UINT>(compare.ChosenModel()->buttonId));
}

LRESULT CProfileDlg::OnHelp(WPARAM, LPARAM)
{
    OnHelpAbout();
    return TRUE;
}

void CProfileDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of a system command for itself, so they are masked off.
    // IDM_ABOUTBOX therefore has to have those bits clear, or it would not match.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
    {
        OnHelpAbout();
    }
    else
    {
        CDialog::OnSysCommand(nID, lParam);
    }
}

HCURSOR CProfileDlg::OnQueryDragIcon()
{
    return m_hDragIcon;
}

// Gives the member itself, not a copy. A number field without a case here gets null, and
// OnNumberFieldChanged then does not mark the document when it changes.
CString* CProfileDlg::AcceptedText(UINT nID)
{
    switch (static_cast<int>(nID))
    {
    case IDC_PINION_DIAMETER:
        return &m_strPinionDiameter;
    case IDC_LEAF_MASS:
        return &m_strLeafMass;
    case IDC_ROLLING_FRICTION:
        return &m_strRollingFriction;
    case IDC_DESIGNATED_TIME:
        return &m_strDesignatedTime;
    case IDC_TRAVEL:
        return &m_strTravel;
    case IDC_MAX_TORQUE:
        return &m_strMaxTorque;
    case IDC_SECOND_LEAF_MASS:
        return &m_strSecondLeafMass;
    case IDC_STATIC_FRICTION:
        return &m_strStaticFriction;
    default:
        return nullptr;
    }
}

// The handlers report their changes without asking where they come from; the counter tells the
// user's from those of code filling the form. The path is handed on unchanged.
void CProfileDlg::MarkModified()
{
    if (m_nApplying == 0)
        SetDocumentState(m_strPath, true);
}

// The early return saves writing the title again on each further key once the document is marked.
void CProfileDlg::SetDocumentState(const std::string& path, bool bModified)
{
    if (path == m_strPath && bModified == m_bModified)
        return;
    m_strPath = path;
    m_bModified = bModified;
    UpdateTitle();
}

void CProfileDlg::UpdateTitle()
{
    SetWindowText(DocumentTitle(TextsFor(m_language).windowTitle, m_strPath, m_bModified).c_str());
}

int CProfileDlg::ShowMessage(const std::string& text, UINT nType)
{
    const FileTexts& f = FileTextsFor(m_language);
    const MessageBoxButtonTexts texts{f.saveButton, f.dontSaveButton, f.cancelButton, nullptr};
    // The low four bits of nType hold the set of buttons. Only the question about unsaved changes
    // gets its own button texts, where Yes reads as saving and No as not saving; other messages
    // keep the usual ones.
    const bool question = (nType & 0x0F) == MB_YESNOCANCEL;
    return MessageBox(text.c_str(), TextsFor(m_language).windowTitle, nType,
                      question ? &texts : nullptr);
}

// True means the caller may replace the document or close the window. Choosing to save gives true
// only if the file was really written: a cancelled file dialog or a failed write counts like
// Cancel, and the changes stay.
bool CProfileDlg::MayDiscardChanges()
{
    if (!m_bModified)
        return true;
    const FileTexts& f = FileTextsFor(m_language);
    const std::string name = m_strPath.empty() ? std::string(f.untitled) : FileNameOf(m_strPath);
    switch (ShowMessage(SaveChangesQuestion(m_language, name), MB_YESNOCANCEL | MB_ICONWARNING))
    {
    case IDYES:
        return SaveDocument();
    case IDNO:
        return true;
    default:
        return false;
    }
}

// Takes the fields as they stand in the windows. The separator goes along because the texts are
// written with the user's decimal sign.
DoorDocument CProfileDlg::CurrentDocument() const
{
    DoorDocument document;
    document.details = m_details;
    document.door = DoorValuesFromForm(ReadForm(), DecimalSeparator());
    return document;
}

// Path, modified mark and recent list change only after the file is written. On failure the reason
// is shown and the document stays as it was, still modified if it was so before.
bool CProfileDlg::SaveTo(const std::string& path)
{
    std::string reason;
    if (!SaveDoorFile(path, CurrentDocument(), m_language, reason))
    {
        ShowMessage(CannotSaveMessage(m_language, FileNameOf(path), reason), MB_OK | MB_ICONERROR);
        return false;
    }
    SetDocumentState(path, false);
    AddRecentFile(path);
    return true;
}

bool CProfileDlg::SaveDocument()
{
    return m_strPath.empty() ? SaveDocumentAs() : SaveTo(m_strPath);
}

bool CProfileDlg::SaveDocumentAs()
{
    const FileTexts& f = FileTextsFor(m_language);
    // An untitled document is offered the language's word for it with the extension, one with a
    // path its present path.
    const std::string name = m_strPath.empty() ? std::string(f.untitled) + ".wegbild" : m_strPath;
    // The dialog asks before an existing file is replaced, so SaveTo writes without asking again.
    CFileDialog dialog(FALSE, "wegbild", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       f.filter, this);
    dialog.SetTitle(f.saveAsTitle);
    if (dialog.DoModal() != IDOK)
        return false;
    return SaveTo(dialog.GetPathName());
}

// OnInitDialog writes its start texts itself and does not take them from StartUpDoorForm, so a
// changed start value has to be changed in both places.
DoorValues CProfileDlg::DefaultDoor() const
{
    // The start values of OnInitDialog, the model's own pinion and torque.
    return DoorValuesFromForm(StartUpDoorForm(), DecimalSeparator());
}

// The order counts. The drive comes first, since it writes its own pinion and torque and may turn
// the door to horizontal; direction, leaves and field texts of the document then replace that. The
// raised counter keeps the document unmarked, and the hold flag lets the many handlers run with a
// single calculation at the end.
void CProfileDlg::ApplyDocument(const DoorValues& values, const DoorDetails& details)
{
    const DoorForm form = FormFromDoorValues(values, DecimalSeparator());
    ++m_nApplying;
    m_bHoldCalculation = true;
    // Without a model in the document the drive chosen before stays.
    if (form.model != nullptr)
        OnModelButton(static_cast<UINT>(form.model->buttonId));
    if (form.horizontalCheck > 0)
        OnHorizontalDoor();
    else
        OnVerticalDoor();
    if (form.opposingLeavesCheck > 0)
        OnOpposingLeaves();
    else if (form.telescopicCheck > 0)
        OnTelescopicDoor();
    else
        OnSingleLeaf();
    // Each write runs the field's change handler, which takes the text as accepted.
    m_editMaxTorque.SetWindowText(form.maxTorqueText);
    m_editPinionDiameter.SetWindowText(form.pinionDiameterText);
    m_editTravel.SetWindowText(form.travelText);
    m_editLeafMass.SetWindowText(form.leafMassText);
    m_editSecondLeafMass.SetWindowText(form.secondLeafMassText);
    m_editRollingFriction.SetWindowText(form.rollingFrictionText);
    m_editStaticFriction.SetWindowText(form.staticFrictionText);
    m_editDesignatedTime.SetWindowText(form.designatedTimeText);
    ApplyGuard(form.guardCase);
    m_details = details;
    // Released before the call below, which would otherwise return at once and leave the old
    // results on show.
    m_bHoldCalculation = false;
    --m_nApplying;
    Recalculate();
}

// The file is read completely before the window is touched, so one that cannot be read leaves the
// present door in place. Unsaved changes are not asked about here; a caller has to do that first.
bool CProfileDlg::OpenDocument(const std::string& path)
{
    std::string reason;
    const std::optional<DoorDocument> document = LoadDoorFile(path, m_language, reason);
    if (!document)
    {
        ShowMessage(CannotOpenMessage(m_language, FileNameOf(path), reason), MB_OK | MB_ICONERROR);
        return false;
    }
    ApplyDocument(document->door, document->details);
    // Comes after the form is filled, so the document starts out unmodified under its new path.
    SetDocumentState(path, false);
    AddRecentFile(path);
    return true;
}

void CProfileDlg::OnFileNew()
{
    const CFileCommand command(*this);
    if (!MayDiscardChanges())
        return;
    ApplyDocument(DefaultDoor(), DoorDetails{});
    // The empty path makes the document untitled, so the next save asks for a file name.
    SetDocumentState(std::string(), false);
}

void CProfileDlg::OnFileOpen()
{
    const CFileCommand command(*this);
    // Asked before the file dialog opens; answering Cancel ends the command there.
    if (!MayDiscardChanges())
        return;
    const FileTexts& f = FileTextsFor(m_language);
    CFileDialog dialog(TRUE, "wegbild", m_strPath.empty() ? nullptr : m_strPath.c_str(),
                       OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, f.filter, this);
    dialog.SetTitle(f.openTitle);
    if (dialog.DoModal() == IDOK)
        OpenDocument(dialog.GetPathName());
}

void CProfileDlg::OnFileSave()
{
    const CFileCommand command(*this);
    SaveDocument();
}

void CProfileDlg::OnFileSaveAs()
{
    const CFileCommand command(*this);
    SaveDocumentAs();
}

void CProfileDlg::OnFileDetails()
{
    const CFileCommand command(*this);
    CDoorDetailsDlg dialog(m_details, m_language, this);
    // Details confirmed without a difference do not mark the document.
    if (dialog.DoModal() != IDOK || dialog.Details() == m_details)
        return;
    m_details = dialog.Details();
    MarkModified();
}

void CProfileDlg::OnFileQuit()
{
    // Calls this class's OnOK and not the base one, so the menu command asks about unsaved changes
    // as well.
    OnOK();
}

void CProfileDlg::OnRecentFile(UINT nID)
{
    const CFileCommand command(*this);
    // Reverses the numbering of RebuildFileMenu: ID_FILE_MRU_FIRST + 2 is index 2, the third file.
    // The test below catches a number beyond the present list.
    const std::size_t index = nID - ID_FILE_MRU_FIRST;
    if (index >= m_recentFiles.size())
        return;
    // A copy, because saving in MayDiscardChanges reads the recent list again and a reference into
    // it would no longer hold.
    const std::string path = m_recentFiles[index];
    if (!MayDiscardChanges())
        return;
    // An entry whose file is gone is taken from the list and from the stored settings before the
    // message. The door on show stays.
    if (!PathExists(path))
    {
        m_recentFiles = WithoutRecentFile(m_recentFiles, path);
        StoreRecentFiles();
        UpdateFileMenu();
        ShowMessage(RecentFileGoneMessage(m_language, path), MB_OK | MB_ICONWARNING);
        return;
    }
    OpenDocument(path);
}

// The base call, which ends the dialog, runs only once the changes are saved or given up;
// otherwise the window stays open.
void CProfileDlg::OnOK()
{
    const CFileCommand command(*this);
    if (MayDiscardChanges())
        CDialog::OnOK();
}

// Asks the same question as OnOK, so leaving by Escape does not drop changes unasked either.
void CProfileDlg::OnCancel()
{
    const CFileCommand command(*this);
    if (MayDiscardChanges())
        CDialog::OnCancel();
}

// Empty entries are skipped and the rest close up: with File1 and File3 set, the list holds
// indices 0 and 1.
void CProfileDlg::LoadRecentFiles()
{
    m_recentFiles.clear();
    if (CWinApp* pApp = AfxGetApp())
    {
        for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        {
            const CString path =
                pApp->GetProfileString(kRecentFileSection, RecentFileEntry(i).c_str(), "");
            if (!path.empty())
                m_recentFiles.push_back(path);
        }
    }
    UpdateFileMenu();
}

// Writes each possible entry, not just those in use. A null text removes an entry, so a shortened
// list leaves no old paths behind it.
void CProfileDlg::StoreRecentFiles()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        pApp->WriteProfileString(kRecentFileSection, RecentFileEntry(i).c_str(),
                                 i < m_recentFiles.size() ? m_recentFiles[i].c_str() : nullptr);
}

void CProfileDlg::AddRecentFile(const std::string& path)
{
    // Another window of the program may have changed the list since this one read it.
    LoadRecentFiles();
    m_recentFiles = WithRecentFile(m_recentFiles, path);
    StoreRecentFiles();
    UpdateFileMenu();
}

// Stands at the top of a file command and lives until it returns. In the meantime UpdateFileMenu
// just notes that the menu is out of date, so the drop-down is not taken apart while one of its
// commands runs. It is a counter, so with commands inside each other the last to end does the
// rebuilding.
CProfileDlg::CFileCommand::CFileCommand(CProfileDlg& dlg) : m_dlg(dlg)
{
    ++m_dlg.m_nFileCommands;
}

// Early returns of a command come through here too, so a noted rebuild is not lost.
CProfileDlg::CFileCommand::~CFileCommand()
{
    if (--m_dlg.m_nFileCommands == 0 && m_dlg.m_bFileMenuStale)
        m_dlg.RebuildFileMenu();
}

// Outside a command, as during OnInitDialog, the menu is rebuilt at once. AddRecentFile gets here
// twice, which inside a command still means one rebuild.
void CProfileDlg::UpdateFileMenu()
{
    if (m_nFileCommands > 0)
        m_bFileMenuStale = true;
    else
        RebuildFileMenu();
}

void CProfileDlg::RebuildFileMenu()
{
    m_bFileMenuStale = false;
    CMenu* pBar = GetMenu();
    CMenu* pFile = pBar != nullptr ? pBar->GetSubMenu(kFileMenuPosition) : nullptr;
    // Without a menu there is nothing to do, and the note is already cleared, so it is not tried
    // again until the list changes.
    if (pFile == nullptr)
        return;
    // The items keep their texts: the drop-down is made again with the recent files between
    // the report's items and the details, behind a separator of their own while there are
    // any. The report's preview and PDF leave it where the platform has neither.
    struct Kept
    {
        UINT nID;
        CString strText;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < pFile->GetMenuItemCount(); ++i)
    {
        const UINT nID = pFile->GetMenuItemID(i);
        if ((nID == ID_FILE_PRINT_PREVIEW && !AfxCanPrintPreview()) ||
            (nID == ID_FILE_SAVE_PDF && !CanCreatePdfDC()))
            continue;
        // Separators have the number 0 and are left out like the old recent files; both are added
        // again below. The remaining items are copied with their texts, since RemoveAll takes them
        // away.
        if (nID != 0 && (nID < ID_FILE_MRU_FIRST || nID > ID_FILE_MRU_LAST))
        {
            CString text;
            pFile->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            kept.push_back({nID, text});
        }
    }
    pFile->RemoveAll();
    for (const Kept& item : kept)
    {
        // The recent files hang on this item and would be missing without it. Two files give a
        // separator, the two files, a separator and the details; with none the details follow the
        // first separator directly.
        if (item.nID == ID_FILE_DETAILS)
        {
            pFile->AppendMenu(MF_SEPARATOR);
            // The numbers rise from ID_FILE_MRU_FIRST in list order, which OnRecentFile relies on,
            // so kMaxRecentFiles must fit into the range up to ID_FILE_MRU_LAST.
            for (std::size_t i = 0; i < m_recentFiles.size(); ++i)
                pFile->AppendMenu(MF_STRING, ID_FILE_MRU_FIRST + i,
                                  RecentFileMenuText(i, m_recentFiles[i]).c_str());
            if (!m_recentFiles.empty())
                pFile->AppendMenu(MF_SEPARATOR);
        }
        else if (item.nID == ID_FILE_QUIT || item.nID == ID_FILE_PRINT)
            pFile->AppendMenu(MF_SEPARATOR);
        pFile->AppendMenu(MF_STRING, item.nID, item.strText.c_str());
    }
}
