// The platform's dialogs that choose a file to open or a file name to save under.
//
//   CFileDialog dlg(FALSE, "wegbild", "Tür 1.wegbild", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
//                   "Wegbild-Türen (*.wegbild)|*.wegbild|Alle Dateien (*.*)|*.*||", this);
//   dlg.SetTitle("Tür speichern");
//   if (dlg.DoModal() == IDOK)
//       Save(dlg.GetPathName());
//
// Paths are UTF-8 everywhere (the Windows back end converts to and from UTF-16).
#pragma once

#include "WinDefs.h"

class CWnd;

// Flags of the file dialogs. An open dialog always asks for an existing file in an existing
// folder (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST are implied); a save dialog asks before it
// overwrites a file only with OFN_OVERWRITEPROMPT. Neither changes the program's working
// folder, on either back end (OFN_NOCHANGEDIR is implied), so that the chosen folder is not
// held by the program on Windows.
inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

class CFileDialog
{
public:
    // bOpenFileDialog TRUE: an open dialog, FALSE: a save dialog. lpszDefExt (without the dot)
    // is added to a typed name that has no extension; lpszFileName is the initial name, with a
    // folder the initial folder too. lpszFilter is "label|patterns|label|patterns||" with
    // patterns separated by ';' ("*.wegbild" or "*.*"); nullptr or "" shows every file. The
    // dialog is modal over pParentWnd's dialog (nullptr: the main window).
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr,
                         LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;

    // The dialog's caption (nullptr or "": the platform's "Open" / "Save As").
    void SetTitle(LPCTSTR lpszTitle);
    // Runs the dialog: IDOK when the user chose a file (GetPathName gives it), else IDCANCEL.
    virtual INT_PTR DoModal();
    // The chosen file's full path (UTF-8); before DoModal or after Cancel the initial name.
    CString GetPathName() const;
    // The chosen file's name without its folder.
    CString GetFileName() const;
    // The chosen file's extension without the dot ("" for none).
    CString GetFileExt() const;

    DWORD m_dwFlags = 0;

private:
    bool m_bOpen = true;
    CString m_strDefExt;
    CString m_strFilter;
    CString m_strTitle;
    CString m_strPathName;
    CWnd* m_pParentWnd = nullptr;
};
