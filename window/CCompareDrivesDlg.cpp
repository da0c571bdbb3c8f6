/*
 * Opening the dialog calculates the rows once from its own copy of the door. From then on a row's
 * index in the list has to equal its index in m_rows: OnInitDialog adds the rows in that order and
 * OnOK turns the selection back into a model by it, so the list must not sort. The heading is a
 * second list box with the same tab stops, which puts its columns over those of the drives.
 */
#include "CCompareDrivesDlg.h"

#include "AccessibleTexts.h"
#include "CDataExchange.h"
#include "MessageMap.h"
#include "ProfileIds.h"

#include "DriveCatalogue.h"
#include "UiTexts.h"

#include <array>
#include <string>

namespace
{
// Where each column after the model's starts, in dialog units from a row's start: wide
// enough for the German headings, which are the longer ones.
constexpr std::array<int, 12> kTabStops{56, 88, 120, 156, 184, 212, 240, 264, 288, 312, 344, 376};

// The tab goes before each cell but the first: three cells give two tabs, no cells an empty row.
std::string Joined(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += (i == 0 ? "" : "\t") + cells[i];
    return row;
}
} // namespace

CCompareDrivesDlg::CCompareDrivesDlg(const DoorForm& form, UiLanguage language, CWnd* pParent)
    : CDialog(IDD_COMPARE_DRIVES, pParent), m_form(form), m_language(language)
{
}

const MessageMap* CCompareDrivesDlg::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Notify<LBN_DBLCLK, IDC_COMPARE_LIST, &CCompareDrivesDlg::OnRowDoubleClicked>(),
    };
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

void CCompareDrivesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPARE_CAPTION, m_staticCaption);
    DDX_Control(pDX, IDC_COMPARE_HEADING, m_listHeading);
    DDX_Control(pDX, IDC_COMPARE_LIST, m_listDrives);
    DDX_Control(pDX, IDC_COMPARE_LIMITS, m_staticLimits);
}

BOOL CCompareDrivesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const DriveComparisonTexts texts = ComparisonHeadings(m_language, m_form.guardCase);
    SetWindowText(texts.title);
    m_staticCaption.SetWindowText(texts.listCaption);
    m_staticLimits.SetWindowText(texts.limits.c_str());
    GetDlgItem(IDOK)->SetWindowText(texts.applyButton);
    GetDlgItem(IDCANCEL)->SetWindowText(texts.cancelButton);

    for (CListBox* list : {&m_listHeading, &m_listDrives})
        list->SetTabStops(static_cast<int>(kTabStops.size()), kTabStops.data());
    m_listHeading.AddString(Joined(texts.headingTop).c_str());
    m_listHeading.AddString(Joined(texts.headingBottom).c_str());
    m_listHeading.SetAccessibleName(texts.headingName);
    m_listDrives.SetAccessibleName(WithoutColon(WithoutMnemonic(texts.listCaption)).c_str());
    m_listDrives.SetAccessibleLabel(&m_staticCaption);

    m_rows = CompareDrives(m_form, m_language);
    // Models are compared by address, so the form has to point at the same objects as the rows.
    // Without a model the default drive is looked for, and if no row matches, the selection stays
    // on index 0.
    const DriveModel* current = m_form.model != nullptr ? m_form.model : &DefaultDriveModel();
    int nCurrent = 0;
    for (const DriveComparisonRow& row : m_rows)
    {
        const int nRow = m_listDrives.AddString(Joined(ComparisonCells(row, m_language)).c_str());
        m_listDrives.SetRowAccessibleName(nRow, ComparisonRowName(row, m_language).c_str());
        if (row.model == current)
            nCurrent = nRow;
    }
    m_listDrives.SetCurSel(nCurrent);
    GotoDlgCtrl(&m_listDrives);
    // FALSE keeps the focus just given to the list.
    return FALSE;
}

void CCompareDrivesDlg::OnOK()
{
    const int nRow = m_listDrives.GetCurSel();
    // Without a selection the index is negative, and the dialog stays open.
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size()))
        return;
    m_pChosen = m_rows[static_cast<std::size_t>(nRow)].model;
    EndDialog(IDOK);
}

void CCompareDrivesDlg::OnRowDoubleClicked()
{
    OnOK();
}
