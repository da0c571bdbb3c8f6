/*
 * Runs the platform's print dialog and preview over a suitable owner window. DoModal stores the
 * chosen context and name, and GetPrinterDC then hands the context over once; what is not taken is
 * deleted by the next DoModal or the destructor. The preview keeps no state and only passes each
 * page context to the caller's function.
 */
#include "CPrintDialogEx.h"

#include "CDC.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Platform.h"

namespace
{
// The dialog a platform dialog is modal over, told to end a menu or capture first as before
// any modal run (as the file dialogs do).
HWND OwnerFor(CWnd* pParentWnd)
{
    CWnd* pOwner = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    HWND hOwner = pOwner != nullptr && tk::IsLiveWindow(pOwner->m_hWnd)
                      ? tk::GetDialog(pOwner->m_hWnd)
                      : tk::ActiveModalDialog();
    if (hOwner != nullptr)
        tk::Dispatch(hOwner, WM_CANCELMODE, 0, 0);
    // Handlers of WM_CANCELMODE may destroy the window, so it is checked again after the dispatch.
    return tk::IsLiveWindow(hOwner) ? hOwner : nullptr;
}
} // namespace

CPrintDialogEx::CPrintDialogEx(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}

CPrintDialogEx::~CPrintDialogEx()
{
    if (m_hPrinterDC != nullptr)
        ::DeleteDC(m_hPrinterDC);
}

INT_PTR CPrintDialogEx::DoModal()
{
    // Earlier results are dropped before the dialog runs, so a cancelled second run cannot leave
    // the first printer behind.
    if (m_hPrinterDC != nullptr)
    {
        ::DeleteDC(m_hPrinterDC);
        m_hPrinterDC = nullptr;
    }
    m_strDeviceName.clear();
    tk::PrintDialogRequest request;
    request.nPaper = GetUserPaperSize();
    HDC hPrinter = nullptr;
    std::string name;
    const int nResult = tk::RunPrintDialog(OwnerFor(m_pParentWnd), request, hPrinter, name);
    if (nResult != IDOK)
    {
        if (hPrinter != nullptr)
            ::DeleteDC(hPrinter);
        // Any result other than IDOK and -1 is reported as a cancel.
        return nResult == -1 ? -1 : IDCANCEL;
    }
    // IDOK without a context counts as a cancel too, so callers seeing IDOK have a context to
    // take.
    if (hPrinter == nullptr)
        return IDCANCEL;
    m_hPrinterDC = hPrinter;
    m_strDeviceName = name;
    return IDOK;
}

HDC CPrintDialogEx::GetPrinterDC()
{
    HDC hDC = m_hPrinterDC;
    m_hPrinterDC = nullptr;
    return hDC;
}

CString CPrintDialogEx::GetDeviceName() const
{
    return m_strDeviceName;
}

BOOL AfxCanPrintPreview()
{
    return tk::HasPrintPreview() ? TRUE : FALSE;
}

INT_PTR AfxPrintPreview(CWnd* pParentWnd, LPCTSTR lpszTitle,
                        const std::function<void(CDC& dc)>& drawPage)
{
    if (!tk::HasPrintPreview())
        return -1;
    const HWND hOwner = OwnerFor(pParentWnd);
    return tk::RunPrintPreview(hOwner, lpszTitle != nullptr ? lpszTitle : "",
                               GetUserPaperSize(),
                               [&drawPage](HDC hDC)
                               {
                                   if (CDC* pDC = CDC::FromHandle(hDC))
                                       drawPage(*pDC);
                               });
}
