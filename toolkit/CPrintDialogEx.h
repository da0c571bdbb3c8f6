// The platform's print dialog, and its print preview where it has one.
//
//   CPrintDialogEx dlg(this);
//   if (dlg.DoModal() == IDOK)
//   {
//       CDC dc;
//       dc.Attach(dlg.GetPrinterDC());
//       DOCINFO info;
//       info.lpszDocName = "Tür 1";
//       if (dc.StartDoc(&info) > 0 && dc.StartPage() > 0)
//       {
//           DrawPage(dc);
//           dc.EndPage();
//           dc.EndDoc();
//       }
//   }
#pragma once

#include "WinPrint.h"

#include <functional>

class CDC;
class CWnd;

class CPrintDialogEx
{
public:
    // The dialog is modal over pParentWnd's dialog (nullptr: the main window), and offers the
    // user's paper (GetUserPaperSize) in portrait, one page, one copy.
    explicit CPrintDialogEx(CWnd* pParentWnd = nullptr);
    CPrintDialogEx(const CPrintDialogEx&) = delete;
    CPrintDialogEx& operator=(const CPrintDialogEx&) = delete;
    virtual ~CPrintDialogEx(); // deletes a printer context nobody took

    // Runs the platform's print dialog (Qt: QPrintDialog, whose printers include a PDF file;
    // Windows: PrintDlgEx). IDOK when the user chose to print (GetPrinterDC then gives the chosen
    // printer's context), IDCANCEL when the user cancelled; -1 when the platform has no printer
    // to offer and showed no dialog (Windows without printers).
    virtual INT_PTR DoModal();
    // After IDOK, the chosen printer's context, which the caller then owns (DeleteDC, or a CDC
    // that takes it with Attach); nullptr before, after anything else, and at a second call.
    HDC GetPrinterDC();
    // The chosen printer's name as the platform shows it ("" before IDOK).
    CString GetDeviceName() const;

private:
    CWnd* m_pParentWnd = nullptr;
    HDC m_hPrinterDC = nullptr;
    CString m_strDeviceName;
};

// TRUE where the platform has a print preview (Qt: QPrintPreviewDialog), FALSE on Windows.
BOOL AfxCanPrintPreview();
// Shows the platform's print preview of one page, modal over pParentWnd's dialog (nullptr:
// the main window), on the user's paper. drawPage draws the page on a printer context whose
// page is begun (it calls no StartDoc, StartPage or EndPage), and is called again whenever the
// preview draws anew; the preview's own Print button prints it through the platform's print
// dialog. IDOK when the user printed from it, IDCANCEL when closed; -1 where there is none.
INT_PTR AfxPrintPreview(CWnd* pParentWnd, LPCTSTR lpszTitle,
                        const std::function<void(CDC& dc)>& drawPage);
