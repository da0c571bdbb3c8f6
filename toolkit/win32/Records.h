// The Win32 back end: the records behind the toolkit's handles, each holding the platform's
// handle, and the helpers its sources share.
#pragma once

#include "Native.h"
#include "Platform.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CMenu.h"
#include "CWnd.h"
#include "DialogTemplate.h"

#include <map>
#include <memory>
#include <vector>

struct WndCore
{
    tk::WndKind kind = tk::WndKind::Static;
    w32::Native hwnd = nullptr; // nullptr until a modal dialog runs, and once destroyed
    WndCore* parent = nullptr;  // a control's dialog
    // A dialog's control that had the focus last (also the one WM_NEXTDLGCTL chose before the
    // dialog showed), which the focus goes back to when the dialog gets it.
    WndCore* pLastFocus = nullptr;
    WndCore* owner = nullptr; // the dialog a dialog was opened over
    std::vector<WndCore*> children;
    int id = 0;
    CWnd* pWnd = nullptr;
    std::unique_ptr<CWnd> pOwnWnd;
    const DialogTemplate* pTemplate = nullptr; // a dialog's
    std::vector<std::uint16_t> nativeTemplate; // its DLGTEMPLATE
    bool bModal = false;
    bool bEnded = false;
    int nResult = 0;
    HFONT hFont = nullptr;
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    HICON hStaticIcon = nullptr;
    std::unique_ptr<CMenu> pSysMenu;
    std::unique_ptr<CMenu> pMenuBar;
    std::map<UINT_PTR, UINT> timers; // ID -> period
    std::string accessibleName;
    long nPaints = 0;
};

struct GdiObject
{
    UINT type = 0; // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP
    w32::Native handle = nullptr;
    bool stock = false; // not ours: stock objects and those the platform made (never deleted)
    int nSelections = 0;
    std::unique_ptr<CGdiObject> pWrapper;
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
};

struct IconObject
{
    w32::Native handle = nullptr;
};

namespace tk
{
inline w32::Native NativeOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->hwnd : nullptr;
}
WndCore* RecordOfNative(w32::Native hWnd);
WndCore* CreateWindowCore(WndKind kind, WndCore* parent);
// Lets the record of a window go that has no platform window (any more).
void DiscardWindow(WndCore* core);
std::vector<WndCore*>& ModalStack();

// Drawing objects and contexts the platform made, wrapped for one message or for good.
GdiObject* WrapNativeObject(w32::Native hObject, UINT nType);
w32::Native NativeOfObject(HGDIOBJ hObject); // also a system colour brush value
DcCore* BorrowDc(w32::Native hdc);
void ReturnDc(DcCore* dc);
w32::Native NativeOfDc(HDC hdc);
HICON WrapNativeIcon(w32::Native hIcon);
w32::Native NativeOfIcon(HICON hIcon);

// The platform's MF_ flags are the toolkit's.
std::vector<w32::MenuItem> MenuItemsOf(const CMenu& menu, std::size_t first);
} // namespace tk
