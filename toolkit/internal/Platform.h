// Internal to the toolkit: the platform seam. The class layer (CWnd, CDialog, the controls, CDC
// and the drawing objects) is written against these window primitives and the drawing
// primitives of WinGdi.h; a back end (toolkit/qt/, toolkit/win32/) implements both on a
// platform. The window tree (the records of what every window has, their binding and the
// tree's queries) is the class layer's own, for every back end. Each function
// is shaped after the platform window function of the same name, so that a back end on the
// real window system can hand it to that function. Every function accepts an invalid handle
// and then does nothing, returning FALSE, 0 or nullptr.
//
// The one call upward is tk::Dispatch (Dispatch.cpp): the back end delivers every message of a
// window through it, as a window system calls a window's procedure.
#pragma once

#if defined(_WIN32) && defined(_WINUSER_)
#error "the platform's window headers must not be included together with the toolkit"
#endif

#include "WinGdi.h"
#include "WinMessages.h"
#include "WinPrint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CDC;
class CGdiObject;
class CMenu;
class CWinApp;
class CWnd;
struct ACCEL;
struct DialogTemplate;
struct WNDCLASS;

namespace tk
{
enum class WndKind
{
    Dialog,
    Button,
    Edit,
    Static,
    ListBox,
};

// ---------------------------------------------------------------------------------------------
// Implemented by the class layer (Dispatch.cpp, WindowTree.cpp).

// Sends the message to the window's object (or its class's default processing); 0 for an
// invalid window.
LRESULT Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The message now handled by this window, for CWnd::Default; false when there is none.
bool CurrentMessage(HWND hWnd, UINT& message, WPARAM& wParam, LPARAM& lParam);
// Sends WM_COMMAND with the control's ID and the code to its parent.
void NotifyParent(HWND hWnd, UINT nCode);
// The object for the window: the bound object, else the toolkit's object of its kind.
CWnd* ObjectOf(HWND hWnd);
// The window's text through WM_GETTEXTLENGTH and WM_GETTEXT.
std::string WindowText(HWND hWnd);

// The window tree (WindowTree.cpp, which internal/WindowTree.h opens to the back ends).
bool IsLiveWindow(HWND hWnd);
WndKind GetWindowKind(HWND hWnd); // WndKind::Static for an invalid window
// The program's object bound to the window, and the toolkit's own object of an unbound window.
CWnd* GetBoundObject(HWND hWnd);
void SetBoundObject(HWND hWnd, CWnd* pWnd);
CWnd* GetOwnObject(HWND hWnd);
void SetOwnObject(HWND hWnd, std::unique_ptr<CWnd> pWnd);
// Keeps destroyed window records allocated while it lives, for code that still touches a
// record after sending it a message.
struct HoldWindows
{
    HoldWindows();
    ~HoldWindows();
    HoldWindows(const HoldWindows&) = delete;
    HoldWindows& operator=(const HoldWindows&) = delete;
};
HWND GetDlgItem(HWND hDlg, int nID);
int GetDlgCtrlID(HWND hWnd);
HWND GetParent(HWND hWnd); // a control's dialog; nullptr for a dialog
HWND GetOwner(HWND hWnd);  // the dialog a dialog was opened over; nullptr for a control
HWND GetDialog(HWND hWnd); // the dialog of a control, or the dialog itself
HICON GetIcon(HWND hWnd, BOOL bBigIcon); // WM_SETICON's icons
// The innermost dialog of a modal run in progress; nullptr outside one.
HWND ActiveModalDialog();
// The accelerator table bound to the dialog (CWnd::SetAccelerators), by its resource ID (0:
// none); false for an invalid window.
bool SetAcceleratorTable(HWND hDlg, UINT nIDResource);
// The table bound to the dialog; empty for none or for a window that is no dialog.
std::span<const ACCEL> AcceleratorsOf(HWND hDlg);
// The entry of the table for the virtual key with the modifiers (FCONTROL | FSHIFT | FALT);
// nullptr when none matches.
const ACCEL* MatchAccelerator(std::span<const ACCEL> table, int nVirtKey, BYTE fModifiers);
// Delivers files dropped on the dialog as WM_DROPFILES with a drop of the paths (UTF-8), and
// lets the drop go once the message is handled.
void DeliverDroppedFiles(HWND hDlg, std::vector<std::string> paths);
// The program's arguments, from the back end's start (see AfxGetArguments).
void SetProgramArguments(std::vector<CString> arguments);

// ---------------------------------------------------------------------------------------------
// Implemented by the back end.

// Message boundaries, from Dispatch: before a message reaches its object, and after it was
// handled, with the number of messages still being handled (0 when back at the event loop).
void BeginMessage();
void EndMessage(int nDepth);

// The class's default processing of the message.
LRESULT DefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A window class the program registers (WindowClasses.cpp keeps the toolkit's list), made known
// to the platform; false when the platform refuses it. Unregistering a class the platform does
// not know does nothing.
bool RegisterPlatformClass(const WNDCLASS& wc);
void UnregisterPlatformClass(const std::string& name);
// Destroys the live window and its children: WM_DESTROY, unbinding, timers, the platform's
// window. The caller makes sure that the window lives.
void DestroyWindow(HWND hWnd);

// Window state.
BOOL ShowWindow(HWND hWnd, int nCmdShow); // returns whether it was visible
BOOL IsWindowVisible(HWND hWnd);
// Returns whether the window was disabled; sends WM_ENABLE on a change.
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsIconic(HWND hWnd);
void SetFocus(HWND hWnd);
HWND GetFocus();
void MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint); // a live one
RECT GetClientRect(HWND hWnd);
RECT GetWindowRect(HWND hWnd); // in screen coordinates, with the frame
DWORD GetStyle(HWND hWnd);
DWORD GetExStyle(HWND hWnd);
// Sets the style bits; FALSE when they do not change.
BOOL SetStyle(HWND hWnd, DWORD dwStyle);
BOOL SetExStyle(HWND hWnd, DWORD dwExStyle);
// Accessibility (see the CWnd and CListBox functions of the same names).
void SetAccessibleName(HWND hWnd, LPCTSTR lpszName);
void SetAccessibleDescription(HWND hWnd, LPCTSTR lpszDescription);
void SetAccessibleLabel(HWND hWnd, HWND hLabel);
void SetAccessibleAlert(HWND hWnd, BOOL bAlert);
void SetRowAccessibleName(HWND hList, int nIndex, LPCTSTR lpszName); // hList: a list box

// Painting (the erase flag of InvalidateRect covers the whole window).
void InvalidateRect(HWND hWnd, BOOL bErase);
void UpdateWindow(HWND hWnd);
BOOL RedrawWindow(HWND hWnd, UINT flags);

// Timers.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse);
BOOL KillTimer(HWND hWnd, UINT_PTR nIDEvent);

// Menus of a dialog.
CMenu* GetSystemMenu(HWND hWnd, BOOL bRevert); // reverted: nullptr
CMenu* GetMenu(HWND hWnd);

// Whether files dropped on the dialog are accepted (WS_EX_ACCEPTFILES, which the caller sets).
void AcceptDroppedFiles(HWND hDlg, bool bAccept);

// Statics.
HICON SetStaticIcon(HWND hWnd, HICON hIcon); // returns the previous icon
HICON GetStaticIcon(HWND hWnd);

// Dialogs. CreateDialogWindow builds the dialog from its template with its controls, binds
// pDialog, sends WM_INITDIALOG and places it (shown unless it is modal and the template says
// so); nullptr without an application or when the dialog was destroyed during WM_INITDIALOG.
HWND CreateDialogWindow(const DialogTemplate& dialogTemplate, HWND hOwner, bool bModal,
                        CWnd* pDialog);
// Runs the modal dialog until it ends, then hands the activation back to its owner.
void RunModalLoop(HWND hDlg);
void EndDialog(HWND hDlg, int nResult);

// The platform's message box, modal over hOwner (a live dialog, or nullptr for none) while it
// runs: the owner is disabled (WM_ENABLE) until the box ends, then enabled and activated again.
// The class layer (CWnd::MessageBox) has checked the type. labels are the buttons' texts in the
// order Yes, No, Cancel, OK ("" for the platform's own). Returns the button the user chose: IDOK,
// IDCANCEL, IDYES or IDNO.
struct MessageBoxRequest
{
    std::string text, caption;
    UINT nType = 0; // MB_OK ... with the icon and the default button
    std::string labels[4];
};
int RunMessageBox(HWND hOwner, const MessageBoxRequest& request);
// The platform's file dialog, modal over hOwner (or nullptr) as a message box. filters are (label,
// patterns separated by ';'); folder is "" for the platform's choice. Returns the chosen path
// (UTF-8), std::nullopt on Cancel.
struct FileDialogRequest
{
    bool bOpen = true;
    std::string title, defExt, fileName, folder;
    DWORD dwFlags = 0;
    std::vector<std::pair<std::string, std::string>> filters;
};
std::optional<std::string> RunFileDialog(HWND hOwner, const FileDialogRequest& request);
// The platform's print dialog, modal over hOwner (or nullptr) as a message box, offering the
// paper nPaper (DMPAPER_xxx) in portrait. Returns IDOK with the chosen printer's context in
// hPrinter (the caller owns it) and its name in strDeviceName, IDCANCEL when the user
// cancelled, or -1 when the platform has no printer to offer (then it showed no dialog).
// A print preview is announced (NotifyPlatformDialogShown) with a request whose bPreview is set.
struct PrintDialogRequest
{
    short nPaper = DMPAPER_A4;
    bool bPreview = false;
};
int RunPrintDialog(HWND hOwner, const PrintDialogRequest& request, HDC& hPrinter,
                   std::string& strDeviceName);
// The platform's print preview (false where it has none, and RunPrintPreview returns -1), modal
// over hOwner: drawPage draws the page on a printer context whose page is begun, as often as
// the preview draws it. IDOK when the user printed from it, IDCANCEL when closed.
bool HasPrintPreview();
int RunPrintPreview(HWND hOwner, const std::string& strTitle, short nPaper,
                    const std::function<void(HDC)>& drawPage);
// Called by the back end from inside the box's or dialog's modal loop once it runs, with the
// platform's dialog (Qt: the QDialog; Win32: its window) and the request it shows (one of the
// three); tells the test
// driver's watcher (TestHooks.h), if any.
void NotifyPlatformDialogShown(void* pPlatformDialog, const MessageBoxRequest* pBox,
                               const FileDialogRequest* pFile,
                               const PrintDialogRequest* pPrint = nullptr);

// Drawing objects: the class layer's wrapper of a handle, owned by the handle's object.
bool IsLiveGdiObject(HGDIOBJ hObject);
// The OBJ_xxx type of the stock object GetStockObject gives for the index (WHITE_BRUSH ...),
// 0 for an index that names none.
UINT StockObjectType(int nIndex);
std::unique_ptr<CGdiObject>* WrapperOf(HGDIOBJ hObject); // nullptr for an invalid handle
bool IsLiveDc(HDC hdc);
bool IsMemoryDc(HDC hdc);
bool IsPrinterDc(HDC hdc); // a printer's or a PDF file's (WinPrint.h), not a metafile's
std::unique_ptr<CDC>* WrapperOf(HDC hdc); // nullptr for an invalid context
// The context's current position in logical pixels, which MoveToEx and LineTo keep (on every
// back end alike); nullptr for an invalid context.
POINT* CurrentPosition(HDC hdc);
// Draws the line from one point to the other with the selected pen, its end point excluded;
// never asked for a line of no length. FALSE for an invalid context.
BOOL DrawLine(HDC hdc, POINT from, POINT to);
bool IsLiveIcon(HICON hIcon);
// An icon of cx × cy pixels from ARGB values, row by row; SetIconPixels gives an icon a new
// picture, which every holder of its handle then shows.
HICON CreateIconFromPixels(int cx, int cy, const std::uint32_t* pArgb);
void SetIconPixels(HICON hIcon, int cx, int cy, const std::uint32_t* pArgb);

// The user's settings store (CWinApp's profile functions): the entry's text, std::nullopt
// when it, its section or the store is missing; writing with a null value removes the entry,
// with a null entry the section. Store, section and entry are never empty here.
std::optional<std::string> ReadProfileValue(const std::string& strKey, const std::string& strApp,
                                            const std::string& strSection,
                                            const std::string& strEntry);
bool WriteProfileValue(const std::string& strKey, const std::string& strApp,
                       const std::string& strSection, const std::string* pEntry,
                       const std::string* pValue);
// The numbers: the registry's own DWORD values on Windows, the file's decimal text elsewhere.
std::optional<UINT> ReadProfileNumber(const std::string& strKey, const std::string& strApp,
                                      const std::string& strSection, const std::string& strEntry);
bool WriteProfileNumber(const std::string& strKey, const std::string& strApp,
                        const std::string& strSection, const std::string& strEntry, int nValue);

// The application: AfxWinMain's platform start and CWinApp::Run's message loop.
int RunApplication(int argc, char** argv, CWinApp* pApp);
// AfxRunWithoutDisplay's platform start: no window system needed (Qt: offscreen).
int RunWithoutDisplay(int argc, char** argv, const std::function<int()>& work);
void RunMessageLoop();
} // namespace tk
