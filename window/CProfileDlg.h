#pragma once
// The calculator window: door data, drive selection, the three speed profiles with their
// results, the chart and the interface language. Runs modally on template 102.
//
// The door is a document: a file (none for a new door), its details, and a mark of unsaved
// changes that every change of a field, a door button, the model, the guard's case or the
// details sets, and that opening, saving and a new door clear. The title shows both. Every
// way that discards the door (New, Open, a recent file, Quit, Enter, Escape, the close box)
// asks first while it has unsaved changes.

#include "CButton.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CStatic.h"
#include "CStyledLabel.h"
#include "CalculateDoor.h"
#include "ChartPoints.h"
#include "DoorFile.h"
#include "DoorForm.h"
#include "SizingReport.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

class CProfileDlg : public CDialog
{
public:
    // Builds the window object on template 102; no window exists until DoModal.
    explicit CProfileDlg(CWnd* pParent = nullptr);
    ~CProfileDlg() override;

    // Recalculates from the controls and shows the results, or the cannot-be-moved state.
    void Recalculate();
    // Writes the captions above the two mass fields by the telescopic button and language.
    void UpdateLeafCaptions(UiLanguage language);

    // What the last calculation left for painting, and the current interface language.
    const ChartPoints& Chart() const { return m_chart; }
    UiLanguage Language() const { return m_language; }
    // The guard's case that the options menu has chosen.
    GuardCase Guard() const { return m_guardCase; }

    // The door's file (UTF-8; empty for a new door), its details and whether it has unsaved
    // changes.
    const std::string& DocumentPath() const { return m_strPath; }
    const DoorDetails& Details() const { return m_details; }
    bool IsModified() const { return m_bModified; }
    // The recent files, the most recent first, as the settings hold them.
    const std::vector<std::string>& RecentFiles() const { return m_recentFiles; }
    // The file that the window opens once it shows, as the command line names it (before
    // DoModal; empty: none). A file that cannot be opened gives the message box of Open and
    // leaves the default door.
    void SetStartFile(const std::string& path) { m_strStartFile = path; }
    // Opens the file without asking first (the command line's, a recent file's): the whole
    // door at once, or, when the file is refused, a message box naming it and the reason and
    // the door as it was. Returns whether it opened.
    bool OpenDocument(const std::string& path);

    // Handlers (also run directly by the start-up and by tests, as a click would).
    void OnModelButton(UINT nID);
    void OnHorizontalDoor();
    void OnVerticalDoor();
    void OnSingleLeaf();
    void OnOpposingLeaves();
    void OnTelescopicDoor();
    void OnNumberFieldChanged(UINT nID);
    void OnLanguageGerman();
    void OnLanguageEnglish();
    void OnGuardReopening();
    void OnGuardNoDevice();
    // The file drop-down. New, Open and Quit ask first while there are unsaved changes; Save
    // goes through Save As while the door has no file.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileDetails();
    void OnFileQuit();
    void OnRecentFile(UINT nID);
    // The sizing report of the door as the fields hold it now, recalculated first: printed
    // through the platform's print dialog, saved as a PDF file through a save dialog, or shown
    // in the platform's preview. None changes the door, its mark or the title; a report that
    // cannot be printed or written gives a message box saying why.
    void OnFilePrint();
    void OnFileSavePdf();
    void OnFilePrintPreview();

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnCancelMode();
    void OnSysCommand(UINT nID, LPARAM lParam);
    // The help drop-down's About item and F1: the About box, as from the system menu.
    void OnHelpAbout();
    LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    // The options drop-down's comparison of the drives: the model of the row chosen there is
    // applied as a click on its button would.
    void OnCompareDrives();
    HCURSOR OnQueryDragIcon();
    // Enter and the quit button (OK), Escape and the close box (Cancel): the window ends once
    // the unsaved changes are saved or given up.
    void OnOK() override;
    void OnCancel() override;

private:
    // Asks whether to save the unsaved changes (none: true at once): true to go on, after a
    // save where chosen; false for Cancel, a Save As cancelled or a save that failed.
    bool MayDiscardChanges();
    // Saves to the door's file, through Save As when it has none; false when cancelled or failed.
    bool SaveDocument();
    // Asks for a file and saves to it; false when cancelled or failed.
    bool SaveDocumentAs();
    // Writes the door to the path; on failure a message box says why and the door stays
    // unsaved. Returns whether it saved.
    bool SaveTo(const std::string& path);
    // Puts the whole door and its details into the window, the calculation once at the end.
    void ApplyDocument(const DoorValues& values, const DoorDetails& details);
    // The door of a new file: the window's start values.
    DoorValues DefaultDoor() const;
    // The door as the window holds it, in numbers.
    DoorDocument CurrentDocument() const;
    // Takes the path and the mark, and writes the title when either changed.
    void SetDocumentState(const std::string& path, bool bModified);
    // A change of the door by the user: marks it unsaved (not while the window applies a door).
    void MarkModified();
    void UpdateTitle();
    // The recent files: read from and written to the settings, shown in the file drop-down.
    void LoadRecentFiles();
    void StoreRecentFiles();
    void AddRecentFile(const std::string& path);
    // Shows the recent files in the file drop-down; during a file command only once it ends.
    void UpdateFileMenu();
    void RebuildFileMenu();
    // Held by each file command: the platform may rebuild the menu bar on every change of the
    // menu, which must not happen under the item that is running the command while a dialog
    // of the command runs its loop.
    class CFileCommand
    {
    public:
        explicit CFileCommand(CProfileDlg& dlg);
        ~CFileCommand();
        CFileCommand(const CFileCommand&) = delete;
        CFileCommand& operator=(const CFileCommand&) = delete;

    private:
        CProfileDlg& m_dlg;
    };
    // What the report is made from: the door as the fields hold it now, its details, file name
    // and the window's language, at this moment.
    ReportSource CurrentReport();
    // The message box over the window, in its language.
    int ShowMessage(const std::string& text, UINT nType);
    // The last accepted text of the number field, or nullptr for another ID.
    CString* AcceptedText(UINT nID);

    void ApplyLanguage(UiLanguage language);
    // Checks the guard's item in the options menu, shows its limits and recalculates.
    void ApplyGuard(GuardCase guard);
    // The names, labels and descriptions that a screen reader reads, in the window's language.
    void UpdateAccessibleNames();
    // The result lists' names and their rows' names, from the values they show.
    void UpdateResultNames();
    // The form from the controls; with bExchanged, the six exchanged fields' texts come from
    // their members, which a data exchange has just read from the fields.
    DoorForm ReadForm(bool bExchanged = false) const;
    // Recalculates from a form read already (see ReadForm).
    void Recalculate(const DoorForm& form);
    CButton* ModelButton(int nID);
    void PaintChart();
    // Sets every result control's visibility once, to its final state of this paint.
    void ShowResultControls();
    // Whether the paint writes the legend of curve (3): only in a known language.
    bool WritesDesignatedLegend() const;
    void WriteDesignatedLegend();

    // Shows the closing-force and energy warnings that the calculation's check gives.
    void ShowLimitWarnings(const DoorCalculation& calculation);

    ChartPoints m_chart;
    bool m_bLimitWarningShown = false;
    UiLanguage m_language = UiLanguage::German;
    GuardCase m_guardCase = GuardCase::ReopeningDevice;
    // The model whose button is checked: model buttons are checked only by OnModelButton.
    const DriveModel* m_pModel = nullptr;

    // Bound controls, in the order of the data exchange.
    CStatic m_staticBrakeUpUnits;           // 1077
    CStatic m_staticLimits;                 // 1078
    CStyledLabel m_labelLimitWarnings;      // 1079
    CButton m_btnVlm1;                      // 1075
    CButton m_btnVlm2;                      // 1076
    CStatic m_staticSecondLeafUnit;         // 1074
    CStatic m_staticStaticFrictionCaption;  // 1071
    CStatic m_staticSecondLeafCaption;      // 1073
    CStatic m_staticFirstLeafCaption;       // 1072
    CButton m_btnOpposingLeaves;            // 1063
    CButton m_btnTelescopic;                // 1065
    CButton m_btnSingleLeaf;                // 1062
    CEdit m_editStaticFriction;             // 1070
    CEdit m_editSecondLeafMass;             // 1005
    CListBox m_listTime;                    // 1068
    CStatic m_staticTimeCaption;            // 1069
    CListBox m_listEnergy;                  // 1066
    CStatic m_staticSpeedCaption;           // 1061
    CStatic m_staticEnergyCaption;          // 1067
    CStatic m_staticBrakeUpCaption;         // 1064
    CStatic m_staticBrakeCaption;           // 1057
    CListBox m_listSpeed;                   // 1051
    CListBox m_listBrakeUp;                 // 1053
    CListBox m_listBrake;                   // 1052
    CStyledLabel m_labelNumberDesignated;   // 1050
    CStyledLabel m_labelNumberEn953;        // 1049
    CStyledLabel m_labelNumberMaximum;      // 1042
    CButton m_btnRge1;                      // 1004
    CStyledLabel m_labelSafetyEdge;         // 1003
    CButton m_btnOk;                        // IDOK
    CStatic m_staticDesignatedTimeCaption;  // 1039
    CStatic m_staticRollingFrictionCaption; // 1037
    CStatic m_staticTravelCaption;          // 1036
    CStatic m_staticLeafMassCaption;        // 1035
    CStatic m_staticPinionDiameterCaption;  // 1038
    CButton m_btnRgGroup;                   // 1033
    CButton m_btnDoorDataGroup;             // 1034
    CButton m_btnPks2;                      // 1029
    CButton m_btnPks3;                      // 1032
    CButton m_btnPks1;                      // 1028
    CStatic m_staticSpeedAxis;              // 1026
    CStatic m_staticTimeAxis;               // 1027
    CStyledLabel m_labelLegendDesignated;   // 1025
    CStyledLabel m_labelLegendMaximum;      // 1024
    CStyledLabel m_labelLegendEn953;        // 1023
    CStyledLabel m_labelSpeedDesignated;    // 1019
    CStyledLabel m_labelSpeedMaximum;       // 1018
    CStyledLabel m_labelSpeedEn953;         // 1016
    CStyledLabel m_labelTimeDesignated;     // 1022
    CStyledLabel m_labelTimeMaximum;        // 1021
    CStyledLabel m_labelTimeEn953;          // 1020
    CStyledLabel m_labelCannotMove;         // 1002
    CEdit m_editMaxTorque;                  // 1017
    CEdit m_editDesignatedTime;             // 1013
    CButton m_btnRg6;                       // 1009
    CButton m_btnVertical;                  // 1015
    CButton m_btnRg2;                       // 1000
    CButton m_btnRg5;                       // 1008
    CButton m_btnRg4;                       // 1007
    CButton m_btnRg3;                       // 1006
    CButton m_btnHorizontal;                // 1014
    CEdit m_editTravel;                     // 1010
    CEdit m_editRollingFriction;            // 1011
    CEdit m_editLeafMass;                   // 1001
    CEdit m_editPinionDiameter;             // 1012

    // Last accepted texts of the six exchanged fields.
    CString m_strPinionDiameter;
    CString m_strLeafMass;
    CString m_strRollingFriction;
    CString m_strDesignatedTime;
    CString m_strTravel;
    CString m_strMaxTorque;
    // Last accepted texts of the second mass and the static friction, which the data exchange
    // does not move: a rejected character is taken back there as well.
    CString m_strSecondLeafMass;
    CString m_strStaticFriction;

    // The door's document (see the class comment).
    std::string m_strPath;
    DoorDetails m_details;
    bool m_bModified = false;
    std::vector<std::string> m_recentFiles;
    std::string m_strStartFile;
    int m_nFileCommands = 0;       // file commands running (see CFileCommand)
    bool m_bFileMenuStale = false; // the recent files changed during one
    // Above zero while the window puts a door into its controls itself: no change is the
    // user's. While a whole door goes in, the calculation waits for its end.
    int m_nApplying = 0;
    bool m_bHoldCalculation = false;

    HICON m_hDragIcon = nullptr;
    HICON m_hWindowIcon = nullptr;
};
