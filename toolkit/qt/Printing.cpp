// Printing before the platform's printers are wired in: every context is refused, so each
// function fails as WinPrint.h says for a context that is no printer's, and the dialogs say
// that there is no printer (-1).
#include "Platform.h"
#include "WinPrint.h"

int GetDeviceCaps(HDC, int)
{
    return 0;
}
int StartDoc(HDC, const DOCINFO*)
{
    return 0;
}
int StartPage(HDC)
{
    return 0;
}
int EndPage(HDC)
{
    return 0;
}
int EndDoc(HDC)
{
    return 0;
}
int AbortDoc(HDC)
{
    return 0;
}
short GetUserPaperSize()
{
    return DMPAPER_A4;
}
BOOL CanCreatePdfDC()
{
    return FALSE;
}
HDC CreatePdfDC(LPCTSTR, const PdfDocumentInfo&, short)
{
    return nullptr;
}
HDC CreateEnhMetaFile(HDC, LPCTSTR, LPCRECT, LPCTSTR)
{
    return nullptr;
}
HENHMETAFILE CloseEnhMetaFile(HDC)
{
    return nullptr;
}
BOOL PlayEnhMetaFile(HDC, HENHMETAFILE, LPCRECT)
{
    return FALSE;
}
BOOL DeleteEnhMetaFile(HENHMETAFILE)
{
    return FALSE;
}

bool tk::IsPrinterDc(HDC)
{
    return false;
}
int tk::RunPrintDialog(HWND, const PrintDialogRequest&, HDC& hPrinter, std::string&)
{
    hPrinter = nullptr;
    return -1;
}
bool tk::HasPrintPreview()
{
    return false;
}
int tk::RunPrintPreview(HWND, const std::string&, short, const std::function<void(HDC)>&)
{
    return -1;
}
int tk::RunWithoutDisplay(int, char**, const std::function<int()>&)
{
    return 1;
}
