/*
 * Edits a copy of the details: OnInitDialog fills the fields from it and OnOK reads them back, so
 * the caller's own object stays as it is until the caller fetches the result. The captions come
 * from the language's table when the dialog opens. Notes have their line ends converted on the way
 * in and on the way out; the other texts pass unchanged.
 */
#include "CDoorDetailsDlg.h"

#include "CDataExchange.h"
#include "FileTexts.h"
#include "ProfileIds.h"

namespace
{
// The multi-line edit holds "\r\n" line ends, the details '\n'.
std::string WithCrLf(const std::string& text)
{
    // The input must hold bare '\n' ends: "a\nb" gives "a\r\nb", but a '\r' already there would be
    // doubled.
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Undoes WithCrLf: "a\r\nb" gives "a\nb", so notes left alone compare equal to those passed in.
std::string WithoutCr(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

std::string TextOf(const CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    return text;
}
} // namespace

CDoorDetailsDlg::CDoorDetailsDlg(const DoorDetails& details, UiLanguage language, CWnd* pParent)
    : CDialog(IDD_DOOR_DETAILS, pParent), m_details(details), m_language(language)
{
}

void CDoorDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DETAILS_PROJECT, m_editProject);
    DDX_Control(pDX, IDC_DETAILS_DOOR, m_editDoor);
    DDX_Control(pDX, IDC_DETAILS_CUSTOMER, m_editCustomer);
    DDX_Control(pDX, IDC_DETAILS_AUTHOR, m_editAuthor);
    DDX_Control(pDX, IDC_DETAILS_CHECKED_BY, m_editCheckedBy);
    DDX_Control(pDX, IDC_DETAILS_NOTES, m_editNotes);
}

BOOL CDoorDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const FileTexts& f = FileTextsFor(m_language);
    SetWindowText(f.detailsTitle);
    const struct
    {
        int nID;
        const char* text;
    } captions[] = {
        {IDC_DETAILS_PROJECT_CAPTION, f.projectCaption},
        {IDC_DETAILS_DOOR_CAPTION, f.doorCaption},
        {IDC_DETAILS_CUSTOMER_CAPTION, f.customerCaption},
        {IDC_DETAILS_AUTHOR_CAPTION, f.authorCaption},
        {IDC_DETAILS_CHECKED_BY_CAPTION, f.checkedByCaption},
        {IDC_DETAILS_NOTES_CAPTION, f.notesCaption},
        {IDOK, f.okButton},
        {IDCANCEL, f.cancelButton},
    };
    // A caption whose control is not on the template is passed over.
    for (const auto& caption : captions)
        if (CWnd* pItem = GetDlgItem(caption.nID))
            pItem->SetWindowText(caption.text);
    m_editProject.SetWindowText(m_details.project.c_str());
    m_editDoor.SetWindowText(m_details.door.c_str());
    m_editCustomer.SetWindowText(m_details.customer.c_str());
    m_editAuthor.SetWindowText(m_details.author.c_str());
    m_editCheckedBy.SetWindowText(m_details.checkedBy.c_str());
    m_editNotes.SetWindowText(WithCrLf(m_details.notes).c_str());
    return TRUE;
}

void CDoorDetailsDlg::OnOK()
{
    m_details.project = TextOf(m_editProject);
    m_details.door = TextOf(m_editDoor);
    m_details.customer = TextOf(m_editCustomer);
    m_details.author = TextOf(m_editAuthor);
    m_details.checkedBy = TextOf(m_editCheckedBy);
    m_details.notes = WithoutCr(TextOf(m_editNotes));
    // Comes after the reads, as it ends the dialog and the texts are taken from its windows.
    CDialog::OnOK();
}
