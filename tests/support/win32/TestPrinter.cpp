// The test programs' printers through the platform's spooler.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <winspool.h>

#include "NativeInput.h"
#include "TestPrinter.h"

#include <cstdio>
#include <cstring>

namespace
{
// A plain PostScript printer on A4 and US Letter at 600 dots per inch, with margins of 12 points.
constexpr char kDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "WEGBTEST.PPD"
*Manufacturer: "Wegbild"
*Product: "(Wegbild Test Printer)"
*ModelName: "Wegbild Test Printer"
*ShortNickName: "Wegbild Test Printer"
*NickName: "Wegbild Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*TTRasterizer: Type42
*DefaultResolution: 600dpi
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*ImageableArea Letter/Letter: "12 12 600 780"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
*DefaultFont: Courier
)ppd";
// Used both for the driver's data file entry and for the path the description is written to; the
// two must agree for the driver to find it.
constexpr wchar_t kDescriptionFile[] = L"wegbild-test.ppd";

// Asks the spooler twice: the first call has no buffer and only yields the size needed, the second
// fills the buffer. The name must match exactly, including case.
bool HasDriver(const std::wstring& driver)
{
    DWORD cbNeeded = 0;
    DWORD nCount = 0;
    EnumPrinterDriversW(nullptr, nullptr, 1, nullptr, 0, &cbNeeded, &nCount);
    // Elements of pointer size keep the buffer aligned for the structures read from it. The added
    // element makes up for the division rounding down: with 8-byte elements, 20 bytes needed give
    // 20 / 8 + 1 = 3 elements, 24 bytes.
    std::vector<std::uintptr_t> buffer(cbNeeded / sizeof(std::uintptr_t) + 1);
    if (cbNeeded == 0 ||
        !EnumPrinterDriversW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(buffer.data()),
                             static_cast<DWORD>(buffer.size() * sizeof(std::uintptr_t)), &cbNeeded,
                             &nCount))
        return false;
    const auto* pInfo = reinterpret_cast<const DRIVER_INFO_1W*>(buffer.data());
    for (DWORD i = 0; i < nCount; ++i)
        if (driver == pInfo[i].pName)
            return true;
    return false;
}

// Wine's PostScript driver under the name, reading the printer's description from the
// driver folder's version 3 folder, where the spooler keeps a driver's files.
bool InstallDriver(const std::wstring& driver)
{
    // A driver already registered is taken as it is, and its description file is not written
    // again.
    if (HasDriver(driver))
        return true;
    DRIVER_INFO_3W info{};
    info.cVersion = 3;
    info.pName = const_cast<wchar_t*>(driver.c_str());
    info.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    info.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    info.pDataFile = const_cast<wchar_t*>(kDescriptionFile);
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&info), 0))
        return false;
    wchar_t folder[MAX_PATH] = {};
    DWORD cb = 0;
    // The size is given in bytes, hence sizeof and not the number of characters.
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                    sizeof(folder), &cb))
        return false;
    const std::wstring version = std::wstring(folder) + L"\\3";
    // The result is not looked at because the folder may already exist; if it is really missing,
    // creating the file below fails and reports it.
    CreateDirectoryW(version.c_str(), nullptr);
    const std::wstring path = version + L"\\" + kDescriptionFile;
    HANDLE hFile = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD nWritten = 0;
    // The terminating zero of the string literal is left out, so the file ends with the
    // description's last line.
    const BOOL bWritten =
        WriteFile(hFile, kDescription, sizeof(kDescription) - 1, &nWritten, nullptr);
    CloseHandle(hFile);
    return bWritten != FALSE;
}

// GetTempPathW returns the folder with a trailing backslash, so the name is appended directly.
std::wstring TempFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}
} // namespace

std::vector<std::wstring> native::PrinterNames()
{
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD cbNeeded = 0;
    DWORD nCount = 0;
    EnumPrintersW(kFlags, nullptr, 4, nullptr, 0, &cbNeeded, &nCount);
    std::vector<std::wstring> names;
    std::vector<std::uintptr_t> buffer(cbNeeded / sizeof(std::uintptr_t) + 1);
    // No printers and a failed enumeration both give an empty list.
    if (cbNeeded == 0 || !EnumPrintersW(kFlags, nullptr, 4, reinterpret_cast<BYTE*>(buffer.data()),
                                        static_cast<DWORD>(buffer.size() * sizeof(std::uintptr_t)),
                                        &cbNeeded, &nCount))
        return names;
    const auto* pInfo = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    // The names point into the buffer, which goes away on return, so they are copied into strings.
    for (DWORD i = 0; i < nCount; ++i)
        names.emplace_back(pInfo[i].pPrinterName);
    return names;
}

// Registers the printer after its driver, which the spooler must know first. A printer that
// already has the name counts as success whatever its driver and port are; SetPrinterOutput can
// change the port later.
bool native::InstallPrinter(const std::wstring& name, const std::wstring& driver,
                            const std::wstring& port)
{
    for (const std::wstring& installed : PrinterNames())
        if (installed == name)
            return true;
    if (!InstallDriver(driver))
        return false;
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<wchar_t*>(name.c_str());
    info.pPortName = const_cast<wchar_t*>(port.c_str());
    info.pDriverName = const_cast<wchar_t*>(driver.c_str());
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE hPrinter = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (hPrinter == nullptr)
        return false;
    // Closes only the handle; the printer stays installed.
    ClosePrinter(hPrinter);
    return true;
}

// A printer that cannot be opened counts as removed, so callers need not check first whether it
// exists.
bool native::RemovePrinter(const std::wstring& name)
{
    HANDLE hPrinter = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(const_cast<wchar_t*>(name.c_str()), &hPrinter, &access))
        return true;
    const BOOL bDeleted = DeletePrinter(hPrinter);
    // DeletePrinter does not close the handle, so this is needed whether or not it succeeded.
    ClosePrinter(hPrinter);
    return bDeleted != FALSE;
}

// Works on wine only; elsewhere it returns false before touching any printer. Each step runs only
// if the one before succeeded: the PDF printer goes, the PostScript printer comes with a file in
// the temporary folder as its port, and that printer becomes the default.
bool native::InstallTestPrinter()
{
    if (!IsWine() || !RemovePrinter(kPdfTestPrinter))
        return false;
    if (!InstallPrinter(kTestPrinter, kPostScriptDriver, TempFile(L"wegbild-test-printer.ps")))
        return false;
    // The default is set only when it is another printer.
    return DefaultPrinter() == kTestPrinter || MakeDefaultPrinter(kTestPrinter);
}

std::wstring native::DefaultPrinter()
{
    wchar_t name[256] = {};
    // Counted in characters with the terminating zero; a longer name makes the call fail and gives
    // an empty string, as having no default printer does.
    DWORD cch = 256;
    return GetDefaultPrinterW(name, &cch) ? std::wstring(name) : std::wstring();
}

bool native::MakeDefaultPrinter(const std::wstring& name)
{
    return SetDefaultPrinterW(name.c_str()) != FALSE;
}

// Redirects the printer by making the path its port. SetPrinterW takes the whole level 2 record,
// so the present one is read first and written back with only the port and the security descriptor
// replaced.
bool native::SetPrinterOutput(const std::wstring& name, const std::wstring& path)
{
    HANDLE hPrinter = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(const_cast<wchar_t*>(name.c_str()), &hPrinter, &access))
        return false;
    DWORD cbNeeded = 0;
    GetPrinterW(hPrinter, 2, nullptr, 0, &cbNeeded);
    std::vector<std::uintptr_t> buffer(cbNeeded / sizeof(std::uintptr_t) + 1);
    bool bSet = false;
    if (cbNeeded != 0 &&
        GetPrinterW(hPrinter, 2, reinterpret_cast<BYTE*>(buffer.data()),
                    static_cast<DWORD>(buffer.size() * sizeof(std::uintptr_t)), &cbNeeded))
    {
        auto* pInfo = reinterpret_cast<PRINTER_INFO_2W*>(buffer.data());
        // The record takes a pointer to writable characters, so the path is copied; the copy must
        // live until SetPrinterW returns.
        std::wstring port = path;
        pInfo->pPortName = port.data();
        // A null descriptor leaves the printer's security as it is.
        pInfo->pSecurityDescriptor = nullptr;
        bSet = SetPrinterW(hPrinter, 2, reinterpret_cast<BYTE*>(pInfo), 0) != FALSE;
    }
    ClosePrinter(hPrinter);
    return bSet;
}
