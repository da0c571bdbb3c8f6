// Printers, their documents, the user's paper and enhanced metafiles behind Native.h.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <winspool.h>

#include "Native.h"

#include <cstring>

namespace
{
// Wraps the platform's spooler, printer context and enhanced metafile calls behind opaque Native
// handles, wide strings and vectors. A print run takes a context from CreatePrinterDC, which gets
// its settings from PrinterSettings, then goes through StartDocument, StartPage, EndPage and
// EndDoc, or AbortDoc to give up. No state is kept here and that order is not checked, so the
// caller has to track it. A metafile is recorded on the context of NewEnhMetaFile and becomes a
// playable picture in CloseEnhMetaFile.
HDC D(w32::Native h)
{
    return static_cast<HDC>(h);
}
} // namespace

std::vector<w32::PrinterInfo> w32::InstalledPrinters()
{
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD cbNeeded = 0;
    DWORD nCount = 0;
    // The first call has no buffer and is expected to fail; it only reports the bytes needed, and
    // 0 means there is nothing to list.
    EnumPrintersW(kFlags, nullptr, 2, nullptr, 0, &cbNeeded, &nCount);
    std::vector<PrinterInfo> printers;
    if (cbNeeded == 0)
        return printers;
    // PRINTER_INFO_2W holds pointers: the buffer is aligned for them.
    std::vector<std::uintptr_t> buffer(cbNeeded / sizeof(std::uintptr_t) + 1);
    if (!EnumPrintersW(kFlags, nullptr, 2, reinterpret_cast<BYTE*>(buffer.data()),
                       static_cast<DWORD>(buffer.size() * sizeof(std::uintptr_t)), &cbNeeded,
                       &nCount))
        return printers;
    const auto* pInfo = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    for (DWORD i = 0; i < nCount; ++i)
    {
        // The strings lie inside the buffer, so they are copied before it goes; a null pointer
        // becomes an empty string, as std::wstring cannot be built from null.
        auto text = [](const wchar_t* p) { return std::wstring(p != nullptr ? p : L""); };
        printers.push_back(PrinterInfo{text(pInfo[i].pPrinterName), text(pInfo[i].pDriverName),
                                       text(pInfo[i].pPortName)});
    }
    return printers;
}

std::wstring w32::DefaultPrinterName()
{
    DWORD cch = 0;
    GetDefaultPrinterW(nullptr, &cch);
    if (cch == 0)
        return std::wstring();
    std::wstring name(cch, L'\0');
    if (!GetDefaultPrinterW(name.data(), &cch))
        return std::wstring();
    // The reported length counts the terminating zero, which must not stay in the string.
    name.resize(wcslen(name.c_str()));
    return name;
}

// Asks the driver three times: for the size, for its defaults, and for the defaults merged with
// the paper. An empty result means the printer could not be opened or gave no usable settings.
std::vector<unsigned char> w32::PrinterSettings(const std::wstring& printer, short nPaper)
{
    std::vector<unsigned char> settings;
    HANDLE hPrinter = nullptr;
    std::wstring name = printer;
    if (!OpenPrinterW(name.data(), &hPrinter, nullptr))
        return settings;
    const LONG cb = DocumentPropertiesW(nullptr, hPrinter, name.data(), nullptr, nullptr, 0);
    // The size covers the driver's private part behind DEVMODEW, so it may exceed the structure; a
    // negative value is an error and fails this test too.
    if (cb >= static_cast<LONG>(sizeof(DEVMODEW)))
    {
        std::vector<unsigned char> defaults(static_cast<std::size_t>(cb));
        auto* pDefaults = reinterpret_cast<DEVMODEW*>(defaults.data());
        if (DocumentPropertiesW(nullptr, hPrinter, name.data(), pDefaults, nullptr,
                                DM_OUT_BUFFER) == IDOK)
        {
            // The driver heeds only the fields whose bits are set in dmFields.
            pDefaults->dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
            pDefaults->dmPaperSize = nPaper;
            pDefaults->dmOrientation = DMORIENT_PORTRAIT;
            // The driver merges the paper into its own settings (its private part too).
            settings.resize(static_cast<std::size_t>(cb));
            if (DocumentPropertiesW(nullptr, hPrinter, name.data(),
                                    reinterpret_cast<DEVMODEW*>(settings.data()), pDefaults,
                                    DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK)
                settings = std::move(defaults);
        }
    }
    ClosePrinter(hPrinter);
    return settings;
}

// Empty settings become nullptr, so the context then has the printer's own defaults. The caller
// owns the context.
w32::Native w32::CreatePrinterDC(const std::wstring& printer, short nPaper)
{
    std::vector<unsigned char> settings = PrinterSettings(printer, nPaper);
    return CreateDCW(L"WINSPOOL", printer.c_str(), nullptr,
                     settings.empty() ? nullptr
                                      : reinterpret_cast<const DEVMODEW*>(settings.data()));
}

int w32::GetDeviceCaps(Native hdc, int nIndex)
{
    // The leading :: reaches the platform's function; the plain name would find this one again.
    return ::GetDeviceCaps(D(hdc), nIndex);
}

int w32::StartDocument(Native hdc, const std::wstring* pName, const std::wstring* pOutput)
{
    DOCINFOW info{};
    info.cbSize = sizeof(info);
    // The structure borrows both strings for the call only. Without an output name the job goes to
    // the printer's port.
    info.lpszDocName = pName != nullptr ? pName->c_str() : nullptr;
    info.lpszOutput = pOutput != nullptr ? pOutput->c_str() : nullptr;
    return ::StartDocW(D(hdc), &info);
}

int w32::StartPage(Native hdc)
{
    return ::StartPage(D(hdc));
}

int w32::EndPage(Native hdc)
{
    return ::EndPage(D(hdc));
}

int w32::EndDoc(Native hdc)
{
    return ::EndDoc(D(hdc));
}

int w32::AbortDoc(Native hdc)
{
    return ::AbortDoc(D(hdc));
}

std::wstring w32::AbsolutePath(const std::wstring& path)
{
    // With no buffer the length includes the terminating zero, on success it does not: C:\a.pdf
    // gives 9 here and 8 below. A result of cch or more means the path no longer fits.
    const DWORD cch = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (cch == 0)
        return path;
    std::wstring full(cch, L'\0');
    const DWORD n = GetFullPathNameW(path.c_str(), cch, full.data(), nullptr);
    if (n == 0 || n >= cch)
        return path;
    full.resize(n);
    return full;
}

unsigned w32::UserPaperSize()
{
    DWORD nPaper = 0;
    // LOCALE_RETURN_NUMBER writes a DWORD in place of text, yet the size is still counted in
    // WCHARs: 4 / 2 = 2. A failure gives 0, which GetUserPaperSize turns into A4.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&nPaper), sizeof(nPaper) / sizeof(WCHAR)) == 0)
        return 0;
    return nPaper;
}

w32::Native w32::NewEnhMetaFile(Native hdcRef, const std::wstring* pFile, const Rect* pFrame,
                                const std::wstring& description)
{
    RECT frame{};
    if (pFrame != nullptr)
        frame = RECT{pFrame->left, pFrame->top, pFrame->right, pFrame->bottom};
    // No file name keeps the recording in memory. The platform reads a description up to two zeros
    // in a row and c_str() supplies just one, so the string has to bring the other.
    return CreateEnhMetaFileW(D(hdcRef), pFile != nullptr ? pFile->c_str() : nullptr,
                              pFrame != nullptr ? &frame : nullptr,
                              description.empty() ? nullptr : description.c_str());
}

// Ends the recording and the context with it; the picture returned is the caller's to free with
// DeleteEnhMetaFile.
w32::Native w32::CloseEnhMetaFile(Native hdc)
{
    return ::CloseEnhMetaFile(D(hdc));
}

bool w32::PlayEnhMetaFile(Native hdc, Native hemf, const Rect& rc)
{
    const RECT r{rc.left, rc.top, rc.right, rc.bottom};
    return ::PlayEnhMetaFile(D(hdc), static_cast<HENHMETAFILE>(hemf), &r) != FALSE;
}

bool w32::DeleteEnhMetaFile(Native hemf)
{
    return ::DeleteEnhMetaFile(static_cast<HENHMETAFILE>(hemf)) != FALSE;
}
