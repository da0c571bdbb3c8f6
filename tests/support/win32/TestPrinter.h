// Printers of the test programs under wine, which has none of its own: wine's PostScript
// driver with a description of a plain PostScript printer, printing into a file.
#pragma once

#include <string>
#include <vector>

namespace native
{
// The printer every test program finds under wine (Win32TestMain.cpp), the default one.
inline constexpr wchar_t kTestPrinter[] = L"Wegbild Test Printer";
// A printer that stands in for a PDF printer in the toolkit's tests, removed after each.
inline constexpr wchar_t kPdfTestPrinter[] = L"Wegbild Test PDF Printer";
// The drivers the test printers use: both are wine's PostScript driver; the second's name says
// that it writes PDF files, as the toolkit tells such a printer.
inline constexpr wchar_t kPostScriptDriver[] = L"Wegbild Test PostScript";
inline constexpr wchar_t kPdfDriver[] = L"Wegbild Test PDF";

// Installs the printer on the driver (installed with it when missing), its output into the
// file at port (a path); an installed one of that name is left as it is. True when it is there.
bool InstallPrinter(const std::wstring& name, const std::wstring& driver, const std::wstring& port);
bool RemovePrinter(const std::wstring& name); // true when it is gone
// kTestPrinter installed, its output into a file in the temporary folder, made the default
// printer, and no kPdfTestPrinter left by a test that ended early (the window would offer its
// PDF files); under wine only (elsewhere false, nothing changed).
bool InstallTestPrinter();
std::vector<std::wstring> PrinterNames();
std::wstring DefaultPrinter(); // "" for none
bool MakeDefaultPrinter(const std::wstring& name);
// Points the printer's output into the file at path (its port).
bool SetPrinterOutput(const std::wstring& name, const std::wstring& path);
} // namespace native
