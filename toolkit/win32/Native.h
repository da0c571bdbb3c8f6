// The Win32 back end's boundary between the toolkit's records and the platform's API.
//
// The toolkit's handles (HWND, HDC, HGDIOBJ, ...) and structures (RECT, LOGFONT, ...) share
// their names with the platform's, so no source can see both. The files that implement the
// seam see the toolkit's; Native*.cpp see only <windows.h> and this header, which speaks in
// plain types: a platform handle is a void*, a text that crosses is UTF-16.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace w32
{
using Native = void*; // an HWND, HDC, HGDIOBJ, HICON or HMENU of the platform
using Wp = std::uintptr_t;
using Lp = std::intptr_t;

struct Rect
{
    int left, top, right, bottom;
};

std::wstring Wide(const char* text, int length = -1); // UTF-8 to UTF-16; nullptr gives ""
std::string Utf8(const wchar_t* text, int length = -1);

// ---------------------------------------------------------------------------------------------
// Calls up into the back end's records (WindowRecord.cpp, DialogWindow.cpp).

// A message of a subclassed window; the record is the one given to Subclass.
Lp Deliver(void* record, Native hWnd, unsigned message, Wp wParam, Lp lParam);
// The window's last message (WM_NCDESTROY): the platform's window is gone.
void Detached(void* record);
// WM_INITDIALOG of a dialog made by CreateDialogFrom or RunDialogFrom.
Lp InitDialog(void* record, Native hDlg, Native hFocus);

// ---------------------------------------------------------------------------------------------
// The platform's message box and file dialogs (NativeDialogs.cpp). onShown is called once from
// inside the box's or dialog's modal loop, after it was activated, with its window.

using ShownFn = void (*)(Native hBox, void* pContext);
// MessageBoxW over hOwner; labels (Yes, No, Cancel, OK; "" keeps the platform's) replace the
// buttons' texts before the box shows.
int MessageBoxOver(Native hOwner, const std::wstring& text, const std::wstring& caption,
                   unsigned nType, const std::wstring (&labels)[4], ShownFn onShown,
                   void* pContext);
struct FileDialogSpec
{
    bool bOpen = true;
    std::wstring title, defExt, fileName, folder;
    std::wstring filter; // "label\0patterns\0...\0\0", empty for none
    std::uint32_t flags = 0;
};
// GetOpenFileNameW / GetSaveFileNameW over hOwner; false on Cancel (or a failure), else the
// chosen path in path.
bool FileDialogOver(Native hOwner, const FileDialogSpec& spec, std::wstring& path, ShownFn onShown,
                    void* pContext);

// PrintDlgExW over hOwner, offering the printer named (the default one for "") on paper nPaper
// (DMPAPER_xxx) in portrait, one page: 1 when the user chose to print (hdc is then the chosen
// printer's context, device its name), 0 when cancelled, -1 when it showed nothing (no
// printer, or the platform refused).
int PrintDialogOver(Native hOwner, const std::wstring& printer, short nPaper, ShownFn onShown,
                    void* pContext, Native& hdc, std::wstring& device);

// ---------------------------------------------------------------------------------------------
// Printers and recorded pictures (NativePrinting.cpp).

struct PrinterInfo
{
    std::wstring name, driver, port;
};
std::vector<PrinterInfo> InstalledPrinters(); // local and connected ones
std::wstring DefaultPrinterName();            // "" for none
// The named printer's settings (a DEVMODEW) with paper nPaper in portrait; empty when the
// printer cannot be read.
std::vector<unsigned char> PrinterSettings(const std::wstring& printer, short nPaper);
// A context of the named printer on paper nPaper in portrait; nullptr when it makes none.
Native CreatePrinterDC(const std::wstring& printer, short nPaper);
int GetDeviceCaps(Native hdc, int nIndex); // the platform's own indexes
// StartDocW with the document's name and the file its output goes into (nullptr: none).
int StartDocument(Native hdc, const std::wstring* pName, const std::wstring* pOutput);
int StartPage(Native hdc);
int EndPage(Native hdc);
int EndDoc(Native hdc);
int AbortDoc(Native hdc);
// The path made absolute against the working folder (the spooler writing a printer's output
// file runs elsewhere); the path itself when it cannot be.
std::wstring AbsolutePath(const std::wstring& path);
// LOCALE_IPAPERSIZE of the user's locale, 0 when it cannot be read.
unsigned UserPaperSize();
// CreateEnhMetaFileW: pFrame in 0.01 mm, description "app\0picture\0\0" style (empty: none).
Native NewEnhMetaFile(Native hdcRef, const std::wstring* pFile, const Rect* pFrame,
                      const std::wstring& description);
Native CloseEnhMetaFile(Native hdc);
bool PlayEnhMetaFile(Native hdc, Native hemf, const Rect& rc);
bool DeleteEnhMetaFile(Native hemf);

// ---------------------------------------------------------------------------------------------
// Windows (Native.cpp).

Native Instance();
// Routes the window's messages through Deliver until it is destroyed; CallOriginal is the
// processing it had before.
void Subclass(Native hWnd, void* record);
Lp CallOriginal(Native hWnd, unsigned message, Wp wParam, Lp lParam);
void* RecordOf(Native hWnd); // the record given to Subclass, nullptr for another window
Lp SendW(Native hWnd, unsigned message, Wp wParam, Lp lParam);

// Dialogs from an in-memory dialog template (the platform's DLGTEMPLATE layout).
Native CreateDialogFrom(const std::vector<std::uint16_t>& dialogTemplate, Native hOwner,
                        void* record);
Lp RunDialogFrom(const std::vector<std::uint16_t>& dialogTemplate, Native hOwner, void* record);
bool EndDialog(Native hDlg, Lp nResult);
std::vector<Native> Children(Native hWnd); // in creation order
bool DestroyWindow(Native hWnd);
void RunMessageLoop();
void InitControls();
// An accelerator table's entry in the platform's ACCEL layout.
struct Accel
{
    unsigned char fVirt;
    unsigned short key;
    unsigned short cmd;
};
// A key message of a window of the dialog, translated by the platform's accelerator
// translation with the table (made once for each table): true when it sent the dialog the
// command (not for a disabled item of its menu bar, which swallows the key all the same).
bool TranslateAccelerators(Native hDlg, const std::vector<Accel>& table, Native hWnd,
                           unsigned message, Wp wParam, Lp lParam);

bool ShowWindow(Native hWnd, int nCmdShow);
bool IsWindowVisible(Native hWnd);
bool EnableWindow(Native hWnd, bool bEnable); // returns whether it was disabled
bool IsIconic(Native hWnd);
void SetFocus(Native hWnd);
Native GetFocus();
void MoveWindow(Native hWnd, int x, int y, int cx, int cy, bool bRepaint);
Rect GetClientRect(Native hWnd);
Rect GetWindowRect(Native hWnd);
std::uint32_t GetStyle(Native hWnd, bool bExtended);
void SetStyle(Native hWnd, bool bExtended, std::uint32_t dwStyle);
void InvalidateRect(Native hWnd, bool bErase);
void UpdateWindow(Native hWnd);
bool RedrawWindow(Native hWnd, unsigned flags);
std::uintptr_t SetTimer(Native hWnd, std::uintptr_t nID, unsigned nElapse);
bool KillTimer(Native hWnd, std::uintptr_t nID);
bool TrackMouseEvent(Native hWnd, std::uint32_t dwFlags, std::uint32_t dwHoverTime);
short GetKeyState(int nVirtKey);
// The first character of the decimal symbol of the user's regional settings ('.' when unreadable).
wchar_t UserDecimalSeparator();
Native LoadArrowCursor();
Native SetCursor(Native hCursor);
std::intptr_t ShellOpen(Native hWnd, const std::wstring& target);
bool RegisterWindowClass(const std::wstring& name, unsigned style, Native hCursor, Lp background);
bool UnregisterWindowClass(const std::wstring& name);
// The window's size for a client area of cx x cy pixels, with or without a menu bar.
void SizeForClient(Native hWnd, int cx, int cy);
// The dots per inch the window is shown at (the system's where the platform has no
// per-window value); 96 for an invalid window.
unsigned DpiOfWindow(Native hWnd);
// The system's dots per inch, at which the stock objects are made.
unsigned SystemDpi();

// Accessibility (NativeAccessibility.cpp). The annotations give the platform's accessibility a
// property of the window's client object (child 0) or of one of its items (child n, from 1);
// an empty text takes it back. False where the platform offers no such annotation.
enum class AccessibleText
{
    Name,
    Description,
};
bool Annotate(Native hWnd, long child, AccessibleText what, const std::wstring& text);
inline bool AnnotateName(Native hWnd, const std::wstring& name)
{
    return Annotate(hWnd, 0, AccessibleText::Name, name);
}
// The client object's role: an alert, or (false) the platform's own.
bool AnnotateAlertRole(Native hWnd, bool bAlert);
// Takes back every annotation of the client object and of its items 1 to nItems.
void ClearAnnotations(Native hWnd, long nItems);
// Tells assistive technology that the client object (child 0) or an item changed its name, or
// that the window is an alert with news.
void NotifyNameChange(Native hWnd, long child);
void NotifyAlert(Native hWnd);

// Menus: a menu bar of command items and drop-downs, the system menu beyond its standard
// entries.
struct MenuItem
{
    unsigned nFlags; // the platform's MF_ flags; MF_POPUP for a drop-down
    unsigned nID;
    std::wstring text;
    std::vector<MenuItem> popup; // the drop-down's items
};
void SetMenuBar(Native hWnd, const std::vector<MenuItem>& items);
void SetSystemMenuExtras(Native hWnd, const std::vector<MenuItem>& items);

// The user's settings and the program's arguments (NativeSettings.cpp). A path is a key below
// HKEY_CURRENT_USER ("Software\\Wegbild\\wegbild\\Recent File List"). Reading gives
// std::nullopt for a missing key or value or one of another type; writing a null value removes
// it (true when it is gone); DeleteRegistryKey removes a key without subkeys.
std::optional<std::wstring> ReadRegistryString(const std::wstring& path, const std::wstring& name);
std::optional<std::uint32_t> ReadRegistryDword(const std::wstring& path, const std::wstring& name);
bool WriteRegistryString(const std::wstring& path, const std::wstring& name,
                         const std::wstring* pValue);
bool WriteRegistryDword(const std::wstring& path, const std::wstring& name, std::uint32_t nValue);
bool DeleteRegistryKey(const std::wstring& path);
// The files of a platform drop (WM_DROPFILES), which it lets go; whether the window takes drops.
std::vector<std::wstring> TakeDroppedFiles(Native hDrop);
void AcceptDroppedFiles(Native hWnd, bool bAccept);
// The program's arguments from the UTF-16 command line, the program's name left out.
std::vector<std::string> CommandLineArguments();

// ---------------------------------------------------------------------------------------------
// Drawing (NativeGdi.cpp). The toolkit's LOGFONT, LOGPEN, LOGBRUSH and BITMAP have the
// platform's layout but for the face name, so these copy fields one by one.

struct FontSpec
{
    long height, width, escapement, orientation, weight;
    unsigned char italic, underline, strikeOut, charSet, outPrecision, clipPrecision, quality,
        pitchAndFamily;
    std::wstring face;
};
Native CreatePen(int nStyle, int nWidth, std::uint32_t color);
Native CreateSolidBrush(std::uint32_t color);
Native NewFont(const FontSpec& spec);
// Whether the platform serves the font's face by another face than the one named: a dialog
// face ("MS Sans Serif", "MS Shell Dlg", ...) by a free stand-in where it lacks the face.
bool IsStandInFont(Native hFont, const std::wstring& face);
// The font's average character width in device pixels.
int AverageCharWidth(Native hFont);
Native CreateBitmap32(int cx, int cy); // a 32-bit top-down section, black
Native CreateCompatibleDC(Native hdc);
bool DeleteObject(Native hObject);
bool DeleteDC(Native hdc);
Native GetStockObject(int nIndex);
Native GetSysColorBrush(int nIndex);
Native GetCurrentObject(Native hdc, unsigned nType);
Native SelectObject(Native hdc, Native hObject);
// The object's description in the platform's layout (a LOGFONTW for a font).
int DescribeObject(Native hObject, int cb, void* pv);
bool GetFont(Native hFont, FontSpec& spec);
int SetBkMode(Native hdc, int nMode);
int GetBkMode(Native hdc);
std::uint32_t SetTextColor(Native hdc, std::uint32_t color);
std::uint32_t GetTextColor(Native hdc);
std::uint32_t SetBkColor(Native hdc, std::uint32_t color);
bool MoveToEx(Native hdc, int x, int y, int* px, int* py);
bool LineTo(Native hdc, int x, int y);
int FillRect(Native hdc, const Rect& rc, Native hBrush);
bool GetTextExtent(Native hdc, const std::wstring& text, int& cx, int& cy);
int DrawTextWide(Native hdc, const std::wstring& text, Rect& rc, unsigned format);
bool TextOutWide(Native hdc, int x, int y, const std::wstring& text);
bool BitBlt(Native hdcDest, int x, int y, int cx, int cy, Native hdcSrc, int x1, int y1,
            std::uint32_t rop);
bool PlgBlt(Native hdcDest, const int* pPoints, Native hdcSrc, int xSrc, int ySrc, int cx, int cy);
// A copy scaled onto the target rectangle, each target pixel the source pixel under it.
bool StretchBlt(Native hdcDest, int x, int y, int cx, int cy, Native hdcSrc, int x1, int y1,
                int cx1, int cy1);
std::uint32_t GetPixel(Native hdc, int x, int y);
std::uint32_t SetPixel(Native hdc, int x, int y, std::uint32_t color);
bool DrawEdge(Native hdc, Rect& rc, unsigned edge, unsigned flags);
bool DrawIcon(Native hdc, int x, int y, Native hIcon);
// BeginPaint: the context and the painted rectangle; the token goes back to EndPaint.
Native BeginPaint(Native hWnd, Rect& rcPaint, bool& bErase, void*& token);
void EndPaint(Native hWnd, void* token);
std::uint32_t GetSysColor(int nIndex);
int GetSystemMetrics(int nIndex);
// The platform's version; under wine with the high bit set, as a platform without PlgBlt.
std::uint32_t GetVersion();
Native CreateIcon(int cx, int cy, const std::uint32_t* pArgb);
void DestroyIcon(Native hIcon);
} // namespace w32
