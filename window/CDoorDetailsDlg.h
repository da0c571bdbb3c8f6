#pragma once
// The door's details on template 104: project, door (its tag or position), customer, author,
// checker and notes of several lines, in the window's language. OK (or Enter outside the
// notes) takes the texts; Escape, Cancel and the close box leave the details as they were.

#include "CDialog.h"
#include "CEdit.h"
#include "CStatic.h"

#include "DoorFile.h"
#include "UiLanguage.h"

class CDoorDetailsDlg : public CDialog
{
public:
    // The details the fields start with; the notes' '\n' show as line breaks.
    CDoorDetailsDlg(const DoorDetails& details, UiLanguage language, CWnd* pParent = nullptr);

    // The details as the fields held them when the dialog ended with IDOK (notes with '\n'
    // line ends); those it was given after any other end.
    const DoorDetails& Details() const { return m_details; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Reads the fields into the details, then ends with IDOK.
    void OnOK() override;

private:
    DoorDetails m_details;
    UiLanguage m_language;

    CEdit m_editProject;
    CEdit m_editDoor;
    CEdit m_editCustomer;
    CEdit m_editAuthor;
    CEdit m_editCheckedBy;
    CEdit m_editNotes;
};
