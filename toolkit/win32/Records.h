// The Win32 back end: the records behind the toolkit's handles, each holding the platform's
// handle, and the helpers its sources share.
#pragma once

#include "Native.h"
#include "Platform.h"
#include "WindowTree.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CMenu.h"
#include "CWnd.h"
#include "DialogTemplate.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A window as the Win32 back end shows it: the class layer's node with the platform's window
// and what the platform does not keep for us.
struct WndCore : tk::WindowNode
{
    w32::Native hwnd = nullptr; // nullptr until a modal dialog runs, and once destroyed
    // A dialog's control that had the focus last (also the one WM_NEXTDLGCTL chose before the
    // dialog showed), which the focus goes back to when the dialog gets it.
    WndCore* pLastFocus = nullptr;
    const DialogTemplate* pTemplate = nullptr; // a dialog's
    std::vector<std::uint16_t> nativeTemplate; // its DLGTEMPLATE
    bool bModal = false;
    bool bEnded = false;
    int nResult = 0;
    HICON hStaticIcon = nullptr;
    std::unique_ptr<CMenu> pSysMenu;
    std::unique_ptr<CMenu> pMenuBar;
    std::map<UINT_PTR, UINT> timers; // ID -> period
    std::string accessibleName;
    // Accessibility: the description given, whether the window is an alert and the text it
    // announced last, the row names given to a list (by index).
    std::string accessibleDescription;
    bool bAlert = false;
    std::string strAnnounced;
    std::vector<std::string> rowNames;
    unsigned dpi = 96; // a dialog's: the dots per inch it is shown at (its controls share it)
    RECT rcLogical{0, 0, 0, 0}; // a control's place in logical pixels, once it has one
    bool bHasLogicalRect = false;
    HFONT hScaledFont = nullptr; // the dialog font made for a changed DPI, ours
};

struct GdiObject
{
    UINT type = 0; // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP
    w32::Native handle = nullptr;
    bool stock = false; // not ours: stock objects and those the platform made (never deleted)
    int nSelections = 0;
    std::unique_ptr<CGdiObject> pWrapper;
    // The dots per inch the handle was made for: a bitmap's device pixels, a pen's or a font's
    // size. Pens and fonts we made keep their logical description and have a handle made for
    // every other DPI they are selected at.
    unsigned dpi = 96;
    int cx = 0, cy = 0; // a bitmap's logical size
    int penStyle = 0, penWidth = 0;
    COLORREF penColor = 0;
    w32::FontSpec font{};
    bool bScalable = false;
    std::map<unsigned, w32::Native> scaled;
};

struct DcCore
{
    w32::Native handle = nullptr;
    bool memory = false;
    bool borrowed = false; // a context the platform lent for one message
    WndCore* wnd = nullptr;
    void* paintToken = nullptr;
    GdiObject* selected[4] = {nullptr, nullptr, nullptr, nullptr}; // pen, brush, font, bitmap
    std::unique_ptr<CDC> pWrapper;
    unsigned dpi = 96;        // of its window, or of the context it was made compatible with
    POINT pos{0, 0};          // the current position in logical pixels
    unsigned selectedDpi = 0; // the DPI of the pen and font handles selected now
    // A printer's context (also a PDF file's), drawn in its device units at dpi 96: its
    // document's state (0 none, 1 begun, 2 a page open), and for a PDF file the file StartDoc
    // writes and its title.
    bool printer = false;
    int nDocState = 0;
    std::wstring strOutput, strTitle;
    // A context recording an enhanced metafile: whether it records at a printer's resolution
    // (in its device units, as a printer context) and its frame in logical pixels (0: none).
    bool metafile = false;
    bool bPrinterReference = false;
    int nFrameCx = 0, nFrameCy = 0;
};

// A recorded picture (CloseEnhMetaFile's), holding the platform's enhanced metafile.
struct MetaFileObject
{
    w32::Native handle = nullptr;
};

struct IconObject
{
    w32::Native handle = nullptr;
};

namespace tk
{
// Logical pixels are those of a 96-DPI screen; a window at another DPI shows each with
// dpi / 96 device pixels. A logical coordinate stands on the device pixel boundary
// floor(v * dpi / 96 + 0.5), the boundary the Qt back end puts it on at the same ratio.
inline int ToDevice(int v, unsigned dpi)
{
    if (dpi == 96)
        return v;
    return static_cast<int>(std::floor(v * (dpi / 96.0) + 0.5));
}
// The nearest logical coordinate of a device coordinate.
inline int ToLogical(int v, unsigned dpi)
{
    if (dpi == 96)
        return v;
    return static_cast<int>(std::floor(v * (96.0 / dpi) + 0.5));
}
// The logical length that covers a device length.
inline int LogicalExtent(int n, unsigned dpi)
{
    if (dpi == 96)
        return n;
    return static_cast<int>(std::ceil(n * (96.0 / dpi) - 1e-9));
}
// The device length that covers a logical length.
inline int DeviceExtent(int n, unsigned dpi)
{
    if (dpi == 96)
        return n;
    return static_cast<int>(std::ceil(n * (dpi / 96.0) - 1e-9));
}
// The DPI of the window's dialog (96 without one).
unsigned DpiOf(const WndCore* core);
// The DPI a context draws at: its bitmap's for a memory context with a bitmap of its own.
unsigned DpiOfDc(const DcCore* dc);
// Shows the dialog at a new DPI: in the platform's suggested rectangle (a RECT* as lParam, none
// for 0), its controls at their logical places and in its font made for that DPI, redrawn.
void ChangeDpi(WndCore* dialog, unsigned dpi, std::intptr_t lParam);
// Moves the control to its logical rectangle at its dialog's DPI.
void PlaceAtDpi(WndCore* core, bool bRepaint);
// The platform's pen or font for the object at the DPI; the object's own handle otherwise.
w32::Native NativeAtDpi(GdiObject* object, unsigned dpi);

// What a kind of window is to the Win32 back end, stated once in the kind's own file (the
// dialog's in DialogWindow.cpp, each control's in its control file) and found by KindOf.
struct KindTraits
{
    std::uint16_t nClassOrdinal; // a control's predefined class of the platform, by ordinal
    // The kind's own delivery of a platform message to the toolkit, ahead of the common one;
    // std::nullopt for the common delivery. nullptr for none.
    std::optional<w32::Lp> (*pfnDeliver)(WndCore* core, w32::Native hWnd, unsigned message,
                                         w32::Wp wParam, w32::Lp lParam);
    // The kind's part of the default processing, ahead of the common one that hands the message
    // to the platform's class; std::nullopt to go on with that. nullptr for none.
    std::optional<LRESULT> (*pfnProc)(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam);
    bool bTopLevel; // a top-level window (a dialog), not a control inside one
};
extern const KindTraits kDialogKind;
extern const KindTraits kButtonKind;
extern const KindTraits kEditKind;
extern const KindTraits kStaticKind;
extern const KindTraits kListBoxKind;
const KindTraits& KindOf(WndKind kind);
inline const KindTraits& KindOf(const WndCore* core)
{
    return KindOf(core->kind);
}
// A BN_CLICKED of the radio button taking the focus now, which the keyboard did not give it
// (ButtonControl.cpp): the platform's click is no choice of the user's.
bool DropsFocusClick(WndCore* from, w32::Wp wParam);
// The window over which a message box or file dialog runs now (CommonDialogs.cpp), whose
// WM_CANCELMODE the class layer has sent already; nullptr for none.
WndCore* CommonDialogOwner();
// The platform window's text, as UTF-8.
std::string NativeText(w32::Native hWnd);

inline w32::Native NativeOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->hwnd : nullptr;
}
WndCore* RecordOfNative(w32::Native hWnd);
WndCore* CreateWindowCore(WndKind kind, WndCore* parent);
// Lets the record of a window go that has no platform window (any more).
void DiscardWindow(WndCore* core);

// Drawing objects and contexts the platform made, wrapped for one message or for good.
GdiObject* WrapNativeObject(w32::Native hObject, UINT nType);
w32::Native NativeOfObject(HGDIOBJ hObject); // also a system colour brush value
DcCore* BorrowDc(w32::Native hdc, unsigned dpi = 96);
void ReturnDc(DcCore* dc);
w32::Native NativeOfDc(HDC hdc);
HICON WrapNativeIcon(w32::Native hIcon);
w32::Native NativeOfIcon(HICON hIcon);
// The platform's STM_SETICON, which gives a static its icon.
constexpr UINT kStmSetIcon = 0x0170;

// The platform's MF_ flags are the toolkit's.
std::vector<w32::MenuItem> MenuItemsOf(const CMenu& menu, std::size_t first);
// Gives a dialog whose platform window has just been made the system menu and the menu bar of
// its template, each kept in step with the platform's.
void InitDialogMenus(WndCore* dialog, const DialogTemplate& t);
} // namespace tk
