#pragma once
// The comparison of the drives on template 103: every drive model of the catalogue with the
// window's door, a row each, in the window's language. Choosing a row (Enter, a double click
// or Apply) ends it with IDOK and that model; Escape, Cancel and the close box end it with
// IDCANCEL and no model.

#include "CDialog.h"
#include "CListBox.h"
#include "CStatic.h"

#include "DoorForm.h"
#include "DriveComparison.h"
#include "UiLanguage.h"

#include <vector>

class CCompareDrivesDlg : public CDialog
{
public:
    // The door as the window holds it (its guard's case giving the limits) and its language;
    // the rows are calculated when the dialog opens. The form's model starts chosen.
    CCompareDrivesDlg(const DoorForm& form, UiLanguage language, CWnd* pParent = nullptr);

    // The model of the chosen row once the dialog has ended with IDOK; nullptr before and
    // after any other end.
    const DriveModel* ChosenModel() const { return m_pChosen; }
    // The rows as calculated when the dialog opened, in catalogue order.
    const std::vector<DriveComparisonRow>& Rows() const { return m_rows; }

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Takes the chosen row's model; without a chosen row the dialog stays open.
    void OnOK() override;
    void OnRowDoubleClicked();

private:
    DoorForm m_form;
    UiLanguage m_language;
    std::vector<DriveComparisonRow> m_rows;
    const DriveModel* m_pChosen = nullptr;

    CStatic m_staticCaption;
    CStatic m_staticLimits;
    CListBox m_listHeading;
    CListBox m_listDrives;
};
