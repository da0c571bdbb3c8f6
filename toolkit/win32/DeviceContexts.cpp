// Device contexts on the platform's GDI: memory contexts, those of a paint and those the
// platform lends for one message; each record counts what is selected into it.
#include "DeviceContexts.h"

#include "TestHooks.h"

#include <unordered_set>

namespace
{
// The registry of live contexts: an HDC here is the address of its DcCore, and it counts as live
// just while that address is in this set. Code that makes a record inserts it, and FreeDc takes it
// out again before the delete.
std::unordered_set<DcCore*>& Contexts()
{
    static std::unordered_set<DcCore*> set;
    return set;
}

// The index into DcCore::selected for an OBJ_xxx type, or -1 for a type that has no slot, which
// SelectObject and GetCurrentObject answer with nullptr. The numbers are also used directly:
// SelectAtDpi walks slots 0 and 2, DpiOfDc reads slot 3.
int SlotOf(UINT nType)
{
    switch (nType)
    {
    case OBJ_PEN:
        return 0;
    case OBJ_BRUSH:
        return 1;
    case OBJ_FONT:
        return 2;
    case OBJ_BITMAP:
        return 3;
    default:
        return -1;
    }
}

// After a bitmap of another DPI is selected, the pen and font are selected again at the DPI
// the context now draws at.
void SelectAtDpi(DcCore* dc)
{
    const unsigned dpi = tk::DpiOfDc(dc);
    for (int slot : {0, 2})
    {
        GdiObject* object = dc->selected[slot];
        if (object != nullptr && tk::CheckObject(object) != nullptr && object->bScalable)
            w32::SelectObject(dc->handle, tk::NativeAtDpi(object, dpi));
    }
}

// Gives back the counts that SelectObject took, so that the objects can be deleted once the
// context is gone. The loop variable is a reference because each slot is cleared as well; a record
// that is no longer live is not read.
void Deselect(DcCore* dc)
{
    for (GdiObject*& object : dc->selected)
    {
        if (tk::CheckObject(object) != nullptr)
            --object->nSelections;
        object = nullptr;
    }
}

// Ends the record only. The platform's context is the caller's matter: DeleteDC and EndPaint
// release it before they come here, ReturnDc leaves it to its lender.
void FreeDc(DcCore* dc)
{
    Deselect(dc);
    Contexts().erase(dc);
    delete dc;
}
} // namespace

// Looks the address up without reading through it, so the question can be put for a handle whose
// record is already deleted.
DcCore* tk::CheckDc(HDC hdc)
{
    return hdc != nullptr && Contexts().count(hdc) != 0 ? hdc : nullptr;
}

unsigned tk::DpiOf(const WndCore* core)
{
    const WndCore* dialog = GetDialog(const_cast<WndCore*>(core));
    return dialog != nullptr ? dialog->dpi : 96;
}

// A memory context draws at the DPI of the bitmap selected into it: one made from a 144 DPI window
// but holding a 96 DPI bitmap answers 96. With the platform's own bitmap, or none recorded, the
// context's own DPI counts.
unsigned tk::DpiOfDc(const DcCore* dc)
{
    GdiObject* bitmap = dc->selected[3];
    if (dc->memory && bitmap != nullptr && tk::CheckObject(bitmap) != nullptr && !bitmap->stock)
        return bitmap->dpi;
    return dc->dpi;
}

// The borrowed mark keeps the record out of the live counts and makes EndPaint refuse it. Pair
// each call with ReturnDc, which drops the record and leaves the platform's context alone.
DcCore* tk::BorrowDc(w32::Native hdc, unsigned dpi)
{
    if (hdc == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = hdc;
    dc->borrowed = true;
    dc->dpi = dpi;
    Contexts().insert(dc);
    return dc;
}

DcCore* tk::AdoptDc(w32::Native hdc, unsigned dpi)
{
    if (hdc == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = hdc;
    dc->dpi = dpi;
    Contexts().insert(dc);
    return dc;
}

void tk::ReturnDc(DcCore* dc)
{
    if (tk::CheckDc(dc) != nullptr)
        FreeDc(dc);
}

w32::Native tk::NativeOfDc(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? dc->handle : nullptr;
}

bool tk::IsLiveDc(HDC hdc)
{
    return tk::CheckDc(hdc) != nullptr;
}

bool tk::IsMemoryDc(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr && dc->memory;
}

// Gives the address of the record's own pointer, so a caller can fill it in place; the wrapper and
// this address last until FreeDc deletes the record.
std::unique_ptr<CDC>* tk::WrapperOf(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? &dc->pWrapper : nullptr;
}

POINT* tk::CurrentPosition(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? &dc->pos : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    constexpr int kMaxSide = 16384;
    // No context at all is allowed and means 96 DPI, but a handle that is not live is refused. The
    // sides are tested here in logical pixels and again below, since scaling can carry them past
    // the limit.
    if ((hdc != nullptr && tk::CheckDc(hdc) == nullptr) || cx < 1 || cy < 1 || cx > kMaxSide ||
        cy > kMaxSide)
        return nullptr;
    const unsigned dpi = hdc != nullptr ? tk::DpiOfDc(hdc) : 96;
    const int width = tk::DeviceExtent(cx, dpi);
    const int height = tk::DeviceExtent(cy, dpi);
    if (width > kMaxSide || height > kMaxSide)
        return nullptr;
    GdiObject* bitmap = tk::NewObject(OBJ_BITMAP, w32::CreateBitmap32(width, height), false);
    if (bitmap != nullptr)
    {
        bitmap->dpi = dpi;
        bitmap->cx = cx;
        bitmap->cy = cy;
    }
    return bitmap;
}

HDC CreateCompatibleDC(HDC hdc)
{
    // A null handle reaches the platform as null, which gives a context compatible with the
    // screen; its DPI is then taken as 96.
    w32::Native native = w32::CreateCompatibleDC(tk::NativeOfDc(hdc));
    if (native == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = native;
    dc->memory = true;
    dc->dpi = tk::CheckDc(hdc) != nullptr ? tk::DpiOfDc(hdc) : 96;
    Contexts().insert(dc);
    return dc;
}

BOOL DeleteDC(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !(dc->memory || dc->printer || dc->metafile))
        return FALSE;
    // Closing the recording also ends the platform's context, so this branch must not go on to
    // DeleteDC; just the record is left to free.
    if (dc->metafile)
    {
        // The recording is dropped: only CloseEnhMetaFile gives its picture.
        w32::DeleteEnhMetaFile(w32::CloseEnhMetaFile(dc->handle));
        FreeDc(dc);
        return TRUE;
    }
    // A document never ended is dropped, not sent half made.
    if (dc->printer && dc->nDocState != 0)
        w32::AbortDoc(dc->handle);
    w32::DeleteDC(dc->handle);
    FreeDc(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DcCore* dc = tk::CheckDc(hdc);
    GdiObject* object = tk::CheckObject(hObject);
    if (dc == nullptr || object == nullptr)
        return nullptr;
    const int slot = SlotOf(object->type);
    if (slot < 0)
        return nullptr;
    // GDI takes bitmaps in memory contexts alone, and each in one context at a time. Selecting the
    // bitmap that this context already holds is let through.
    if (object->type == OBJ_BITMAP &&
        (!dc->memory || (object->nSelections > 0 && dc->selected[slot] != object)))
        return nullptr;
    w32::Native previous = w32::SelectObject(
        dc->handle,
        object->type == OBJ_BITMAP ? object->handle : tk::NativeAtDpi(object, tk::DpiOfDc(dc)));
    if (previous == nullptr)
        return nullptr;
    // Must be worked out before the slot is overwritten. On the first selection the slot is empty,
    // and the platform's default object gets a record, so the caller has something to select back.
    GdiObject* previousObject = dc->selected[slot] != nullptr && tk::CheckObject(dc->selected[slot])
                                    ? dc->selected[slot]
                                    : tk::WrapNativeObject(previous, object->type);
    if (dc->selected[slot] != nullptr && tk::CheckObject(dc->selected[slot]))
        --dc->selected[slot]->nSelections;
    dc->selected[slot] = object;
    ++object->nSelections;
    // Runs after the slot is set, because DpiOfDc reads the new bitmap's DPI from there.
    if (object->type == OBJ_BITMAP)
        SelectAtDpi(dc);
    return previousObject;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType)
{
    DcCore* dc = tk::CheckDc(hdc);
    const int slot = SlotOf(uObjectType);
    if (dc == nullptr || slot < 0)
        return nullptr;
    if (dc->selected[slot] != nullptr && tk::CheckObject(dc->selected[slot]))
        return dc->selected[slot];
    return tk::WrapNativeObject(w32::GetCurrentObject(dc->handle, uObjectType), uObjectType);
}

int SetBkMode(HDC hdc, int nMode)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? w32::SetBkMode(dc->handle, nMode) : 0;
}
int GetBkMode(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? w32::GetBkMode(dc->handle) : 0;
}
COLORREF SetTextColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? w32::SetTextColor(dc->handle, cr) : CLR_INVALID;
}
COLORREF GetTextColor(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? w32::GetTextColor(dc->handle) : CLR_INVALID;
}
COLORREF SetBkColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? w32::SetBkColor(dc->handle, cr) : CLR_INVALID;
}

// The program lays itself out in logical pixels; a context draws at the DPI of its window or
// its bitmap.
double GetDevicePixelRatio(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? tk::DpiOfDc(dc) / 96.0 : 0.0;
}
BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || (lpPoints == nullptr && c > 0))
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    for (int i = 0; i < c; ++i)
        lpPoints[i] = POINT{tk::ToDevice(lpPoints[i].x, dpi), tk::ToDevice(lpPoints[i].y, dpi)};
    return TRUE;
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint)
{
    if (!tk::IsLiveWindow(hWnd) || hWnd->hwnd == nullptr || lpPaint == nullptr)
        return nullptr;
    w32::Rect rc{0, 0, 0, 0};
    bool bErase = false;
    void* token = nullptr;
    w32::Native native = w32::BeginPaint(hWnd->hwnd, rc, bErase, token);
    if (native == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = native;
    dc->wnd = hWnd;
    dc->paintToken = token;
    dc->dpi = tk::DpiOf(hWnd);
    Contexts().insert(dc);
    lpPaint->hdc = dc;
    lpPaint->fErase = bErase ? TRUE : FALSE;
    // The logical pixels that cover the device pixels to paint.
    const unsigned dpi = dc->dpi;
    // Left and top go one logical pixel further out at other DPIs, so that rounding cannot cut off
    // a device pixel; the steps below bring a resulting -1 back to 0.
    lpPaint->rcPaint = RECT{tk::ToLogical(rc.left, dpi) - (dpi != 96 ? 1 : 0),
                            tk::ToLogical(rc.top, dpi) - (dpi != 96 ? 1 : 0),
                            tk::LogicalExtent(rc.right, dpi), tk::LogicalExtent(rc.bottom, dpi)};
    if (lpPaint->rcPaint.left < 0)
        lpPaint->rcPaint.left = 0;
    if (lpPaint->rcPaint.top < 0)
        lpPaint->rcPaint.top = 0;
    return dc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr)
        return FALSE;
    DcCore* dc = tk::CheckDc(lpPaint->hdc);
    // Just a context from BeginPaint for this same window ends here; memory contexts go to
    // DeleteDC, borrowed ones to ReturnDc.
    if (dc == nullptr || dc->memory || dc->borrowed || dc->wnd != hWnd)
        return FALSE;
    // The window may have been destroyed during the paint; the record is freed all the same.
    if (tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr)
        w32::EndPaint(hWnd->hwnd, dc->paintToken);
    FreeDc(dc);
    return TRUE;
}

int tk::GetLiveGdiObjectCount()
{
    int n = tk::LiveObjectCount(0);
    for (DcCore* dc : Contexts())
        n += dc->borrowed ? 0 : 1;
    return n;
}

int tk::GetLiveGdiObjectCount(UINT nObjectType)
{
    if (nObjectType != OBJ_DC && nObjectType != OBJ_MEMDC)
        return tk::LiveObjectCount(nObjectType);
    int n = 0;
    // Of our own contexts, OBJ_MEMDC counts the memory ones and OBJ_DC all the rest, those of a
    // paint included.
    for (DcCore* dc : Contexts())
        n += !dc->borrowed && dc->memory == (nObjectType == OBJ_MEMDC) ? 1 : 0;
    return n;
}
