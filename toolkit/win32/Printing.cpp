// Printer contexts on the platform's spooler: their figures, their documents in order, PDF
// files through an installed printer that writes them, and the user's paper.
#include "DeviceContexts.h"

#include "WinPrint.h"

#include <algorithm>
#include <cwctype>

namespace
{
bool InDeviceUnits(const DcCore* dc)
{
    return dc->printer || (dc->metafile && dc->bPrinterReference);
}

// The size of what the context draws on, in logical pixels.
SIZE SurfaceOf(DcCore* dc)
{
    if (dc->metafile)
        return SIZE{dc->nFrameCx, dc->nFrameCy};
    GdiObject* bitmap = dc->selected[3];
    if (dc->memory && bitmap != nullptr && tk::CheckObject(bitmap) != nullptr && !bitmap->stock)
        return SIZE{bitmap->cx, bitmap->cy};
    if (!dc->memory && tk::IsLiveWindow(dc->wnd) && dc->wnd->hwnd != nullptr)
    {
        const w32::Rect rc = w32::GetClientRect(dc->wnd->hwnd);
        return SIZE{tk::LogicalExtent(rc.right - rc.left, dc->dpi),
                    tk::LogicalExtent(rc.bottom - rc.top, dc->dpi)};
    }
    return SIZE{0, 0};
}

// A printer that writes PDF files: its driver says so; one that asks for the file (the
// platform's prompting port) is the one whose file StartDoc names.
std::optional<std::wstring> PdfPrinter()
{
    std::optional<std::wstring> found;
    for (const w32::PrinterInfo& printer : w32::InstalledPrinters())
    {
        std::wstring driver = printer.driver;
        std::transform(driver.begin(), driver.end(), driver.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
        if (driver.find(L"PDF") == std::wstring::npos)
            continue;
        if (printer.port == L"PORTPROMPT:")
            return printer.name;
        if (!found)
            found = printer.name;
    }
    return found;
}

DcCore* CheckPrinter(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr && dc->printer ? dc : nullptr;
}
} // namespace

bool tk::IsPrinterDc(HDC hdc)
{
    return CheckPrinter(hdc) != nullptr;
}

int GetDeviceCaps(HDC hdc, int nIndex)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return 0;
    switch (nIndex)
    {
    case HORZSIZE:
    case VERTSIZE:
    case HORZRES:
    case VERTRES:
    case LOGPIXELSX:
    case LOGPIXELSY:
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        break;
    default:
        return 0;
    }
    // The toolkit's indexes are the platform's.
    if (InDeviceUnits(dc))
        return w32::GetDeviceCaps(dc->handle, nIndex);
    switch (nIndex)
    {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case HORZRES:
        return SurfaceOf(dc).cx;
    case VERTRES:
        return SurfaceOf(dc).cy;
    default:
        return 0;
    }
}

int StartDoc(HDC hdc, const DOCINFO* lpdi)
{
    DcCore* dc = CheckPrinter(hdc);
    if (dc == nullptr)
        return 0;
    if (dc->nDocState != 0)
        return -1;
    std::wstring name;
    if (!dc->strTitle.empty())
        name = dc->strTitle;
    else if (lpdi != nullptr && lpdi->lpszDocName != nullptr)
        name = w32::Wide(lpdi->lpszDocName);
    // A PDF file's context writes its own file; a printer's writes the one asked for.
    std::optional<std::wstring> output;
    if (!dc->strOutput.empty())
        output = dc->strOutput;
    else if (lpdi != nullptr && lpdi->lpszOutput != nullptr && lpdi->lpszOutput[0] != '\0')
        output = w32::AbsolutePath(w32::Wide(lpdi->lpszOutput));
    const int nJob =
        w32::StartDocument(dc->handle, name.empty() ? nullptr : &name, output ? &*output : nullptr);
    if (nJob > 0)
        dc->nDocState = 1;
    return nJob;
}

int StartPage(HDC hdc)
{
    DcCore* dc = CheckPrinter(hdc);
    if (dc == nullptr)
        return 0;
    if (dc->nDocState != 1)
        return -1;
    const int n = w32::StartPage(dc->handle);
    if (n > 0)
        dc->nDocState = 2;
    return n;
}

int EndPage(HDC hdc)
{
    DcCore* dc = CheckPrinter(hdc);
    if (dc == nullptr)
        return 0;
    if (dc->nDocState != 2)
        return -1;
    dc->nDocState = 1;
    return w32::EndPage(dc->handle);
}

int EndDoc(HDC hdc)
{
    DcCore* dc = CheckPrinter(hdc);
    if (dc == nullptr)
        return 0;
    if (dc->nDocState == 0)
        return -1;
    int n = 1;
    if (dc->nDocState == 2)
        n = w32::EndPage(dc->handle);
    // Even after a page the printer refused, the document is ended: it is the printer's now.
    const int nEnd = w32::EndDoc(dc->handle);
    dc->nDocState = 0;
    return n > 0 ? nEnd : n;
}

int AbortDoc(HDC hdc)
{
    DcCore* dc = CheckPrinter(hdc);
    if (dc == nullptr)
        return 0;
    if (dc->nDocState == 0)
        return -1;
    dc->nDocState = 0;
    return w32::AbortDoc(dc->handle);
}

short GetUserPaperSize()
{
    // The locale's paper by the platform's numbering: 1 is US Letter, 9 A4.
    return w32::UserPaperSize() == 1 ? DMPAPER_LETTER : DMPAPER_A4;
}

BOOL CanCreatePdfDC()
{
    return PdfPrinter() ? TRUE : FALSE;
}

HDC CreatePdfDC(LPCTSTR lpszPath, const PdfDocumentInfo& info, short nPaper)
{
    if (lpszPath == nullptr || lpszPath[0] == '\0')
        return nullptr;
    const std::optional<std::wstring> printer = PdfPrinter();
    if (!printer)
        return nullptr;
    if (nPaper != DMPAPER_LETTER)
        nPaper = DMPAPER_A4;
    DcCore* dc = tk::AdoptDc(w32::CreatePrinterDC(*printer, nPaper), 96);
    if (dc == nullptr)
        return nullptr;
    dc->printer = true;
    dc->strOutput = w32::AbsolutePath(w32::Wide(lpszPath));
    dc->strTitle = w32::Wide(info.title.c_str(), static_cast<int>(info.title.size()));
    return dc;
}
