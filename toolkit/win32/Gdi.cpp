// The drawing primitives on the platform's GDI: each record holds the platform's object or
// context; the records count what is alive and what is selected where, the drawing is GDI's.
#include "Records.h"

#include "Diagnostics.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace
{
// The registry of live drawing objects: a handle is the address of its GdiObject and is good while
// that address is in this set. NewObject puts records in, DeleteObject takes them out; stock and
// foreign records stay, since DeleteObject leaves them alone.
std::unordered_set<GdiObject*>& Objects()
{
    static std::unordered_set<GdiObject*> set;
    return set;
}
// The records of the platform's objects that we did not make, found by their handle.
std::unordered_map<w32::Native, GdiObject*>& Foreign()
{
    static std::unordered_map<w32::Native, GdiObject*> map;
    return map;
}
// The same kind of registry for contexts, filled by BorrowDc, CreateCompatibleDC and BeginPaint
// and emptied by FreeDc.
std::unordered_set<DcCore*>& Contexts()
{
    static std::unordered_set<DcCore*> set;
    return set;
}

// A flag apart from the value, so that any version number, 0 included, can be reported in place of
// the platform's.
bool g_bVersionReported = false;
DWORD g_dwReportedVersion = 0;

// The gate in front of every use of an object handle: it compares addresses and does not read
// through the pointer, so null, foreign values and deleted records all come back as nullptr.
GdiObject* Check(HGDIOBJ hObject)
{
    return hObject != nullptr && Objects().count(hObject) != 0 ? hObject : nullptr;
}
DcCore* CheckDc(HDC hdc)
{
    return hdc != nullptr && Contexts().count(hdc) != 0 ? hdc : nullptr;
}

// Takes the result of a platform call directly, which is why a null handle is an ordinary input:
// the failed creation passes through as nullptr and no record is made. The caller fills in what
// the type needs, such as a pen's width or a bitmap's size.
GdiObject* NewObject(UINT nType, w32::Native handle, bool bStock)
{
    if (handle == nullptr)
        return nullptr;
    auto* object = new GdiObject;
    object->type = nType;
    object->handle = handle;
    object->stock = bStock;
    Objects().insert(object);
    return object;
}

// Maps an OBJ_xxx type to its place in DcCore::selected. Keep the numbers in step with
// SelectAtDpi, which uses 0 and 2, and DpiOfDc, which uses 3.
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

// Converts the four edges, not a width and height: two rectangles that share a logical edge then
// share the device edge too, without a gap or an overlap.
w32::Rect ToNative(const RECT& rc, unsigned dpi)
{
    return w32::Rect{tk::ToDevice(rc.left, dpi), tk::ToDevice(rc.top, dpi),
                     tk::ToDevice(rc.right, dpi), tk::ToDevice(rc.bottom, dpi)};
}

// A logical length at the DPI, halves rounded down, so that a text made at the DPI takes no
// more room than it does at 96 DPI.
long ScaleLength(long n, unsigned dpi)
{
    // Works on the magnitude so that negative em heights round as positive ones do. A height of
    // -11 at 144 DPI is 16.5 pixels: (11 * 144 + 47) / 96 gives 16, and the result is -16. At 96
    // DPI the length comes back unchanged.
    const long magnitude = n < 0 ? -n : n;
    const long scaled = static_cast<long>((static_cast<long long>(magnitude) * dpi + 47) / 96);
    return n < 0 ? -scaled : scaled;
}

// A dialog face's free stand-in runs wider than the face the layout was made for; as on the
// Qt back end, an em height takes ten elevenths of the em, a cell height narrower glyphs,
// narrowed in logical pixels and then made at the DPI, where an em height also takes
// narrower glyphs. Where the platform has the face itself, and at 96 DPI, where the
// platform's own fonts are the ones the layout was made with, the font is made as described.
w32::Native MakeFont(w32::FontSpec spec, unsigned dpi)
{
    w32::FontSpec scaled = spec;
    scaled.height = ScaleLength(spec.height, dpi);
    scaled.width = ScaleLength(spec.width, dpi);
    w32::Native handle = w32::NewFont(scaled);
    if (handle == nullptr || dpi == 96 || spec.width != 0 || spec.height == 0 ||
        !w32::IsStandInFont(handle, spec.face))
        return handle;
    if (spec.height < 0)
    {
        // Ten elevenths, rounded to the nearest, is taken in logical pixels before the scaling:
        // for -11 it is (110 + 5) / 11 = 10, and at 144 DPI the em becomes -15 where the plain
        // scaling gave -16. The lower bound of 1 keeps a tiny font from reaching height 0.
        scaled.height = ScaleLength(-std::max(1L, (-spec.height * 10 + 5) / 11), dpi);
        // The platform rounds every glyph's advance to whole device pixels, where the Qt
        // back end lays texts out in fractions: the stand-in's wide letters ("mm") would
        // outgrow the cells the layout gives them by a pixel per letter.
        if (w32::Native em = w32::NewFont(scaled))
        {
            // The width is measured on a trial font at the reduced height, as the average of the
            // first font would be too wide. An average of 7 gives 7 * 88 / 100 = 6. When the trial
            // font cannot be made, the width stays 0 and the platform chooses it.
            scaled.width = std::max(1L, static_cast<long>(w32::AverageCharWidth(em)) * 88 / 100);
            w32::DeleteObject(em);
        }
    }
    else
        scaled.width = std::max(1L, static_cast<long>(w32::AverageCharWidth(handle)) * 91 / 100);
    w32::Native narrowed = w32::NewFont(scaled);
    // Without the narrowed font the first one still serves; otherwise it is deleted below, so that
    // exactly one handle leaves this function.
    if (narrowed == nullptr)
        return handle;
    w32::DeleteObject(handle);
    return narrowed;
}

// The handles of the object made for other DPIs than its own.
void DeleteScaled(GdiObject* object)
{
    // Frees the handles NativeAtDpi has cached. The object's own handle is not among them;
    // DeleteObject releases that one separately.
    for (auto& [dpi, handle] : object->scaled)
        w32::DeleteObject(handle);
    object->scaled.clear();
}

// After a bitmap of another DPI is selected, the pen and font are selected again at the DPI
// the context now draws at.
void SelectAtDpi(DcCore* dc)
{
    // The DPI comes from the bitmap in slot 3, so SelectObject has to record the new bitmap before
    // it calls this. Selection counts do not change here: the same records stay selected, just
    // through another platform handle.
    const unsigned dpi = tk::DpiOfDc(dc);
    for (int slot : {0, 2})
    {
        GdiObject* object = dc->selected[slot];
        if (object != nullptr && Check(object) != nullptr && object->bScalable)
            w32::SelectObject(dc->handle, tk::NativeAtDpi(object, dpi));
    }
}

void Deselect(DcCore* dc)
{
    for (GdiObject*& object : dc->selected)
    {
        // A slot may still be empty or hold a record that is gone; the count is lowered only for a
        // live one. Without this, DeleteObject would go on refusing objects last used in a freed
        // context.
        if (object != nullptr && Objects().count(object) != 0)
            --object->nSelections;
        object = nullptr;
    }
}

// The selections are given back while the record can still be read, then it leaves the registry,
// then it is deleted together with its wrapper.
void FreeDc(DcCore* dc)
{
    Deselect(dc);
    Contexts().erase(dc);
    delete dc;
}
} // namespace

GdiObject* tk::WrapNativeObject(w32::Native hObject, UINT nType)
{
    if (hObject == nullptr)
        return nullptr;
    auto it = Foreign().find(hObject);
    // The same platform handle gives the same record again, so callers can compare the results. A
    // handle found under another type gets a new record, which takes over the entry in the map.
    if (it != Foreign().end() && it->second->type == nType)
        return it->second;
    // Marked as stock because the object is not ours: DeleteObject then reports success without
    // touching it, and the live counts pass over it.
    GdiObject* object = NewObject(nType, hObject, true);
    // The platform makes its stock fonts for the system's DPI.
    if (nType == OBJ_FONT)
        object->dpi = w32::SystemDpi();
    Foreign()[hObject] = object;
    return object;
}

unsigned tk::DpiOf(const WndCore* core)
{
    // Climbs from a control to the dialog that holds it, since the DPI is read from the dialog's
    // record. A null window, or one with no dialog above it, counts as 96.
    while (core != nullptr && core->kind != WndKind::Dialog)
        core = core->parent;
    return core != nullptr ? core->dpi : 96;
}

unsigned tk::DpiOfDc(const DcCore* dc)
{
    GdiObject* bitmap = dc->selected[3];
    // The bitmap's DPI decides because its pixels were laid out for it when it was created. The
    // default bitmap of a memory context is a stock record, so selecting it back returns the
    // context to its own DPI.
    if (dc->memory && bitmap != nullptr && Check(bitmap) != nullptr && !bitmap->stock)
        return bitmap->dpi;
    return dc->dpi;
}

// The platform handle to draw with at a DPI. It is made from the stored description on first need
// and kept in the object's map, so later selections at that DPI reuse it. The handle belongs to
// the object; callers must not delete it.
w32::Native tk::NativeAtDpi(GdiObject* object, unsigned dpi)
{
    if (!object->bScalable || object->dpi == dpi || dpi == 0)
        return object->handle;
    auto it = object->scaled.find(dpi);
    if (it != object->scaled.end())
        return it->second;
    w32::Native handle = nullptr;
    if (object->type == OBJ_PEN)
    {
        // A pen of width 0 is one pixel wide by GDI's rule, so it is scaled as 1 and grows with
        // the DPI like a pen of width 1.
        const int width = object->penWidth < 1 ? 1 : object->penWidth;
        handle = w32::CreatePen(object->penStyle, ToDevice(width, dpi), object->penColor);
    }
    else if (object->type == OBJ_FONT)
    {
        handle = MakeFont(object->font, dpi);
    }
    // Falls back to the handle at the object's own DPI. The failure is not cached, so the next
    // call tries again.
    if (handle == nullptr)
        return object->handle;
    object->scaled[dpi] = handle;
    return handle;
}

w32::Native tk::NativeOfObject(HGDIOBJ hObject)
{
    // A system colour brush value ((HBRUSH)(COLOR_xxx + 1)) is the platform's as it is.
    const auto value = reinterpret_cast<std::uintptr_t>(hObject);
    // Has to come before Check, which would look the small number up as a record and find none.
    // COLOR_WINDOW, 5, for example arrives as 6 and goes to the platform as 6.
    if (value != 0 && value <= 64)
        return reinterpret_cast<w32::Native>(value);
    GdiObject* object = Check(hObject);
    return object != nullptr ? object->handle : nullptr;
}

// For a context the platform owns and lends. The record gives it an HDC that the drawing functions
// accept; the mark keeps it out of the counts, and DeleteDC refuses it since it is not a memory
// context.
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

void tk::ReturnDc(DcCore* dc)
{
    // A record already freed, or null, is passed over. The platform's context is not released
    // here.
    if (CheckDc(dc) != nullptr)
        FreeDc(dc);
}

w32::Native tk::NativeOfDc(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? dc->handle : nullptr;
}

bool tk::IsLiveGdiObject(HGDIOBJ hObject)
{
    return Check(hObject) != nullptr;
}

// Returns where the record keeps its wrapper, so that the caller can create it there. The address
// is good until DeleteObject deletes the record.
std::unique_ptr<CGdiObject>* tk::WrapperOf(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    return object != nullptr ? &object->pWrapper : nullptr;
}

bool tk::IsLiveDc(HDC hdc)
{
    return CheckDc(hdc) != nullptr;
}

bool tk::IsMemoryDc(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && dc->memory;
}

std::unique_ptr<CDC>* tk::WrapperOf(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? &dc->pWrapper : nullptr;
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor)
{
    // Takes the styles 0 to 5, solid through null; PS_INSIDEFRAME, which is 6, is refused.
    if (nStyle < PS_SOLID || nStyle > PS_NULL)
        return nullptr;
    GdiObject* pen = NewObject(OBJ_PEN, w32::CreatePen(nStyle, nWidth, crColor), false);
    if (pen != nullptr)
    {
        // The description is kept because NativeAtDpi builds the pen for other DPIs from it. The
        // width stays in logical pixels.
        pen->penStyle = nStyle;
        pen->penWidth = nWidth;
        pen->penColor = crColor;
        pen->bScalable = true;
    }
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    // A solid brush has no length to scale, so the one handle serves at each DPI.
    return NewObject(OBJ_BRUSH, w32::CreateSolidBrush(crColor), false);
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return nullptr;
    // One byte longer than the name field, so that a name filling all of LF_FACESIZE still ends in
    // a zero.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lplf->lfFaceName, LF_FACESIZE);
    const w32::FontSpec spec{lplf->lfHeight,         lplf->lfWidth,         lplf->lfEscapement,
                             lplf->lfOrientation,    lplf->lfWeight,        lplf->lfItalic,
                             lplf->lfUnderline,      lplf->lfStrikeOut,     lplf->lfCharSet,
                             lplf->lfOutPrecision,   lplf->lfClipPrecision, lplf->lfQuality,
                             lplf->lfPitchAndFamily, w32::Wide(face)};
    GdiObject* font = NewObject(OBJ_FONT, MakeFont(spec, 96), false);
    if (font != nullptr)
    {
        // The description is stored as the caller gave it, before any narrowing: GetObject hands
        // it back, and NativeAtDpi scales from it and not from a result already rounded.
        font->font = spec;
        font->bScalable = true;
    }
    return font;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    constexpr int kMaxSide = 16384;
    // The limit is tested on the logical sides first, so only bounded numbers are scaled, and on
    // the device sides after that, because a bitmap for a higher DPI has more pixels than was
    // asked for.
    if ((hdc != nullptr && CheckDc(hdc) == nullptr) || cx < 1 || cy < 1 || cx > kMaxSide ||
        cy > kMaxSide)
        return nullptr;
    const unsigned dpi = hdc != nullptr ? tk::DpiOfDc(hdc) : 96;
    const int width = tk::DeviceExtent(cx, dpi);
    const int height = tk::DeviceExtent(cy, dpi);
    if (width > kMaxSide || height > kMaxSide)
        return nullptr;
    GdiObject* bitmap = NewObject(OBJ_BITMAP, w32::CreateBitmap32(width, height), false);
    if (bitmap != nullptr)
    {
        // The record remembers its DPI and its logical size. DpiOfDc uses the first once the
        // bitmap is selected, GetObject reports the second.
        bitmap->dpi = dpi;
        bitmap->cx = cx;
        bitmap->cy = cy;
    }
    return bitmap;
}

HDC CreateCompatibleDC(HDC hdc)
{
    w32::Native native = w32::CreateCompatibleDC(tk::NativeOfDc(hdc));
    if (native == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = native;
    dc->memory = true;
    // Follows the source context as it draws now, so a context made from a memory context takes
    // the DPI of the bitmap selected there. Without a live source it is 96.
    dc->dpi = CheckDc(hdc) != nullptr ? tk::DpiOfDc(hdc) : 96;
    Contexts().insert(dc);
    return dc;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    if (object == nullptr)
        return FALSE;
    if (object->stock)
        return TRUE;
    // An object still selected somewhere is kept and FALSE returned; the caller has to select
    // another one in its place, or free the context, and then ask again.
    if (object->nSelections > 0)
        return FALSE;
    DeleteScaled(object);
    w32::DeleteObject(object->handle);
    Objects().erase(object);
    delete object;
    return TRUE;
}

BOOL DeleteDC(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    // Only contexts from CreateCompatibleDC are deleted here; those of a paint end in EndPaint and
    // borrowed ones in ReturnDc.
    if (dc == nullptr || !dc->memory)
        return FALSE;
    w32::DeleteDC(dc->handle);
    FreeDc(dc);
    return TRUE;
}

// The switch supplies the record's type, which the index alone does not carry, and limits the call
// to the listed indexes; others give nullptr. Asking again for the same index finds the same
// record through WrapNativeObject.
HGDIOBJ GetStockObject(int nIndex)
{
    UINT nType = 0;
    switch (nIndex)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
        nType = OBJ_BRUSH;
        break;
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        nType = OBJ_PEN;
        break;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        nType = OBJ_FONT;
        break;
    default:
        return nullptr;
    }
    return tk::WrapNativeObject(w32::GetStockObject(nIndex), nType);
}

HBRUSH GetSysColorBrush(int nIndex)
{
    return tk::WrapNativeObject(w32::GetSysColorBrush(nIndex), OBJ_BRUSH);
}

int GetObject(HGDIOBJ hObject, int cb, void* pv)
{
    GdiObject* object = Check(hObject);
    if (object == nullptr)
        return 0;
    // Pens, brushes and bitmaps have the platform's layout; a font's face is UTF-8 here.
    union
    {
        LOGPEN pen;
        LOGBRUSH brush;
        BITMAP bitmap;
        LOGFONT font;
    } description{};
    int size = 0;
    switch (object->type)
    {
    case OBJ_PEN:
        size = sizeof(LOGPEN);
        break;
    case OBJ_BRUSH:
        size = sizeof(LOGBRUSH);
        break;
    case OBJ_BITMAP:
        size = sizeof(BITMAP);
        break;
    case OBJ_FONT:
        size = sizeof(LOGFONT);
        break;
    default:
        return 0;
    }
    // A null buffer asks for the size alone, which the caller can then allocate.
    if (pv == nullptr)
        return size;
    if (object->type == OBJ_FONT)
    {
        // In logical pixels: our fonts as described, the platform's taken from its DPI.
        w32::FontSpec spec = object->font;
        if (!object->bScalable)
        {
            if (!w32::GetFont(object->handle, spec))
                return 0;
            spec.height = tk::ToLogical(static_cast<int>(spec.height), object->dpi);
            spec.width = tk::ToLogical(static_cast<int>(spec.width), object->dpi);
        }
        LOGFONT& lf = description.font;
        lf.lfHeight = static_cast<LONG>(spec.height);
        lf.lfWidth = static_cast<LONG>(spec.width);
        lf.lfEscapement = static_cast<LONG>(spec.escapement);
        lf.lfOrientation = static_cast<LONG>(spec.orientation);
        lf.lfWeight = static_cast<LONG>(spec.weight);
        lf.lfItalic = spec.italic;
        lf.lfUnderline = spec.underline;
        lf.lfStrikeOut = spec.strikeOut;
        lf.lfCharSet = spec.charSet;
        lf.lfOutPrecision = spec.outPrecision;
        lf.lfClipPrecision = spec.clipPrecision;
        lf.lfQuality = spec.quality;
        lf.lfPitchAndFamily = spec.pitchAndFamily;
        const std::string face = w32::Utf8(spec.face.c_str());
        std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    }
    else if (w32::DescribeObject(object->handle, size, &description) == 0)
        return 0;
    if (object->type == OBJ_BITMAP)
    {
        // The pixels are not handed out. For our own bitmaps the size is the logical one the
        // program asked for, not that of the larger device bitmap, and the row length follows at
        // four bytes a pixel: a width of 10 gives 40.
        description.bitmap.bmBits = nullptr;
        if (!object->stock)
        {
            description.bitmap.bmWidth = object->cx;
            description.bitmap.bmHeight = object->cy;
            description.bitmap.bmWidthBytes = object->cx * 4;
        }
    }
    // A buffer smaller than the structure gets its first cb bytes, a larger one just the
    // structure; the count copied is returned. A cb of 0 or less copies nothing.
    const int n = cb < size ? cb : size;
    if (n <= 0)
        return 0;
    std::memcpy(pv, &description, static_cast<std::size_t>(n));
    return n;
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    return object != nullptr ? object->type : 0;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DcCore* dc = CheckDc(hdc);
    GdiObject* object = Check(hObject);
    if (dc == nullptr || object == nullptr)
        return nullptr;
    const int slot = SlotOf(object->type);
    if (slot < 0)
        return nullptr;
    // A bitmap needs a memory context, and it can sit in one context at a time, which the
    // selection count enforces. Selecting it once more where it already is remains allowed.
    if (object->type == OBJ_BITMAP &&
        (!dc->memory || (object->nSelections > 0 && dc->selected[slot] != object)))
        return nullptr;
    // Bitmaps go in by their own handle, because they set the DPI; pens and fonts by the handle
    // for the DPI in force. Records and counts change only after the platform has accepted the
    // selection.
    w32::Native previous = w32::SelectObject(
        dc->handle,
        object->type == OBJ_BITMAP ? object->handle : tk::NativeAtDpi(object, tk::DpiOfDc(dc)));
    if (previous == nullptr)
        return nullptr;
    // The platform's previous handle may be one made for another DPI, so the record in the slot is
    // the answer when there is one. An empty slot means the context still held a default of the
    // platform's, which is wrapped.
    GdiObject* previousObject = dc->selected[slot] != nullptr && Check(dc->selected[slot])
                                    ? dc->selected[slot]
                                    : tk::WrapNativeObject(previous, object->type);
    // Lowering the old count before raising the new one leaves the count unchanged when an object
    // replaces itself.
    if (dc->selected[slot] != nullptr && Check(dc->selected[slot]))
        --dc->selected[slot]->nSelections;
    dc->selected[slot] = object;
    ++object->nSelections;
    if (object->type == OBJ_BITMAP)
        SelectAtDpi(dc);
    return previousObject;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType)
{
    DcCore* dc = CheckDc(hdc);
    const int slot = SlotOf(uObjectType);
    if (dc == nullptr || slot < 0)
        return nullptr;
    // The slot is asked first, as the platform would answer with a scaled handle that has no
    // record of its own. Only a context still holding its defaults goes on to the platform.
    if (dc->selected[slot] != nullptr && Check(dc->selected[slot]))
        return dc->selected[slot];
    return tk::WrapNativeObject(w32::GetCurrentObject(dc->handle, uObjectType), uObjectType);
}

// For a handle that is not live, the mode functions return 0 and the colour functions below
// CLR_INVALID, the values GDI uses for failure.
int SetBkMode(HDC hdc, int nMode)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetBkMode(dc->handle, nMode) : 0;
}
int GetBkMode(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::GetBkMode(dc->handle) : 0;
}
COLORREF SetTextColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetTextColor(dc->handle, cr) : CLR_INVALID;
}
COLORREF GetTextColor(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::GetTextColor(dc->handle) : CLR_INVALID;
}
COLORREF SetBkColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetBkColor(dc->handle, cr) : CLR_INVALID;
}

// The program lays itself out in logical pixels; a context draws at the DPI of its window or
// its bitmap.
double GetDevicePixelRatio(HDC hdc)
{
    // Divides by 96.0 so that the fraction survives: 144 DPI gives 1.5. A ratio of 0.0 means that
    // the handle is not live.
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? tk::DpiOfDc(dc) / 96.0 : 0.0;
}
BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c)
{
    DcCore* dc = CheckDc(hdc);
    // A null array is accepted when there are no points to convert; the call then succeeds and
    // changes nothing.
    if (dc == nullptr || (lpPoints == nullptr && c > 0))
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    for (int i = 0; i < c; ++i)
        lpPoints[i] = POINT{tk::ToDevice(lpPoints[i].x, dpi), tk::ToDevice(lpPoints[i].y, dpi)};
    return TRUE;
}

// The position is kept in logical pixels in the record, and lpPrevious is answered from there, so
// it returns exactly what was set, with no rounding through device pixels. A failed move leaves it
// as it was.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    if (!w32::MoveToEx(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), nullptr, nullptr))
        return FALSE;
    if (lpPrevious != nullptr)
        *lpPrevious = dc->pos;
    dc->pos = POINT{x, y};
    return TRUE;
}
BOOL LineTo(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    const POINT from = dc->pos;
    dc->pos = POINT{x, y};
    // The platform's wide pens leave a dot for a line of no length; the toolkit's draw nothing.
    if (from.x == x && from.y == y)
        return w32::MoveToEx(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), nullptr,
                             nullptr)
                   ? TRUE
                   : FALSE;
    // The start is set anew from the logical position for each line. The device position the
    // platform remembers may belong to another DPI if a different bitmap has been selected since.
    w32::MoveToEx(dc->handle, tk::ToDevice(from.x, dpi), tk::ToDevice(from.y, dpi), nullptr,
                  nullptr);
    return w32::LineTo(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi)) ? TRUE : FALSE;
}

int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr)
{
    DcCore* dc = CheckDc(hdc);
    w32::Native brush = tk::NativeOfObject(hbr);
    if (dc == nullptr || lprc == nullptr || brush == nullptr)
        return 0;
    // The brush may be a record or a system colour value, both resolved by NativeOfObject above.
    return w32::FillRect(dc->handle, ToNative(*lprc, tk::DpiOfDc(dc)), brush);
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || psizl == nullptr)
        return FALSE;
    // Start at zero, because psizl is filled from them whatever the platform's call returns.
    int cx = 0;
    int cy = 0;
    const bool bDone = w32::GetTextExtent(dc->handle, w32::Wide(lpString, c), cx, cy);
    // Whole logical pixels that hold the text drawn at the device's resolution.
    const unsigned dpi = tk::DpiOfDc(dc);
    *psizl = SIZE{tk::LogicalExtent(cx, dpi), tk::LogicalExtent(cy, dpi)};
    return bDone ? TRUE : FALSE;
}

int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    const unsigned dpi = tk::DpiOfDc(dc);
    w32::Rect rc = ToNative(*lprc, dpi);
    const int height = w32::DrawTextWide(dc->handle, w32::Wide(lpchText, cchText), rc, format);
    // Only the measured size is carried back, added to the caller's own left and top; converting
    // the device edges directly could shift the corner by rounding.
    if ((format & DT_CALCRECT) != 0)
    {
        lprc->right = lprc->left + tk::LogicalExtent(rc.right - rc.left, dpi);
        lprc->bottom = lprc->top + tk::LogicalExtent(rc.bottom - rc.top, dpi);
    }
    return tk::LogicalExtent(height, dpi);
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    // Just the origin needs converting: the selected font is already the one for this DPI.
    return w32::TextOutWide(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi),
                            w32::Wide(lpString, c))
               ? TRUE
               : FALSE;
}

BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    DcCore* dest = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    // The source must be a memory context and the operation a plain copy; negative sizes, which
    // GDI would take as mirroring, are refused.
    if (dest == nullptr || src == nullptr || !src->memory || rop != SRCCOPY || cx < 0 || cy < 0)
        return FALSE;
    const unsigned rd = tk::DpiOfDc(dest);
    const unsigned rs = tk::DpiOfDc(src);
    const int left = tk::ToDevice(x, rd);
    const int top = tk::ToDevice(y, rd);
    const int sx = tk::ToDevice(x1, rs);
    const int sy = tk::ToDevice(y1, rs);
    // The device pixels of the source rectangle, exactly what was drawn into it.
    const int sw = tk::ToDevice(x1 + cx, rs) - sx;
    // Sizes are differences of converted edges, so tiles copied side by side take up neighbouring
    // source pixels with none lost or doubled by rounding.
    const int sh = tk::ToDevice(y1 + cy, rs) - sy;
    // With different DPIs the picture is stretched between the destination's own converted edges.
    // With equal ones it is copied pixel for pixel, which keeps it sharp.
    if (rs != rd)
        return w32::StretchBlt(dest->handle, left, top, tk::ToDevice(x + cx, rd) - left,
                               tk::ToDevice(y + cy, rd) - top, src->handle, sx, sy, sw, sh)
                   ? TRUE
                   : FALSE;
    return w32::BitBlt(dest->handle, left, top, sw, sh, src->handle, sx, sy, rop) ? TRUE : FALSE;
}

BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int, int)
{
    DcCore* dest = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !src->memory || lpPoint == nullptr ||
        hbmMask != nullptr)
        return FALSE;
    // Corners and source on device pixel boundaries: a quarter turn maps pixels one to one.
    const unsigned rd = tk::DpiOfDc(dest);
    const unsigned rs = tk::DpiOfDc(src);
    int corners[6];
    for (int i = 0; i < 3; ++i)
    {
        // The platform's call takes the three corners as x, y pairs in one row: point 2 lands in
        // places 4 and 5.
        corners[2 * i] = tk::ToDevice(lpPoint[i].x, rd);
        corners[2 * i + 1] = tk::ToDevice(lpPoint[i].y, rd);
    }
    const int sx = tk::ToDevice(xSrc, rs);
    const int sy = tk::ToDevice(ySrc, rs);
    return w32::PlgBlt(dest->handle, corners, src->handle, sx, sy,
                       tk::ToDevice(xSrc + width, rs) - sx, tk::ToDevice(ySrc + height, rs) - sy)
               ? TRUE
               : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    // Reads memory contexts only. Here x and y are device pixels, passed on without conversion,
    // unlike the coordinates of the drawing calls above; SetPixel does the same.
    return dc != nullptr && dc->memory ? w32::GetPixel(dc->handle, x, y) : CLR_INVALID;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && dc->memory ? w32::SetPixel(dc->handle, x, y, cr) : CLR_INVALID;
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || qrc == nullptr)
        return FALSE;
    w32::Rect rc = ToNative(*qrc, tk::DpiOfDc(dc));
    return w32::DrawEdge(dc->handle, rc, edge, grfFlags) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    DcCore* dc = CheckDc(hdc);
    w32::Native icon = tk::NativeOfIcon(hIcon);
    if (dc == nullptr || icon == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    return w32::DrawIcon(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), icon) ? TRUE
                                                                                       : FALSE;
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint)
{
    if (!tk::IsLiveWindow(hWnd) || hWnd->hwnd == nullptr || lpPaint == nullptr)
        return nullptr;
    // The platform fills in the device rectangle, the erase flag and a token; the token is kept in
    // the record, since EndPaint has to hand it back.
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
    // Widened by one logical pixel at the left and top when the DPI is not 96, so that rounding
    // leaves no device pixel unpainted. At the window's edge this would give -1, which is cut back
    // to 0.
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
    DcCore* dc = CheckDc(lpPaint->hdc);
    // The context must stem from BeginPaint on this very window; any other is left untouched.
    if (dc == nullptr || dc->memory || dc->borrowed || dc->wnd != hWnd)
        return FALSE;
    // A handler may destroy its window while painting. The platform's call is then left out, but
    // the record is still freed so that the counts come out even.
    if (tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr)
        w32::EndPaint(hWnd->hwnd, dc->paintToken);
    FreeDc(dc);
    return TRUE;
}

COLORREF GetSysColor(int nIndex)
{
    return w32::GetSysColor(nIndex);
}

int GetSystemMetrics(int nIndex)
{
    // The platform gives a DPI-aware program its metrics at the system's DPI.
    return tk::ToLogical(w32::GetSystemMetrics(nIndex), w32::SystemDpi());
}

DWORD GetVersion()
{
    return g_bVersionReported ? g_dwReportedVersion : w32::GetVersion();
}

void SetReportedVersion(DWORD dwVersion)
{
    g_bVersionReported = true;
    g_dwReportedVersion = dwVersion;
}

void ResetReportedVersion()
{
    // Clearing the flag is enough: GetVersion does not look at the stored value without it.
    g_bVersionReported = false;
}

// Counts records, not platform handles: a font cached for three DPIs is one object. Stock, foreign
// and borrowed ones are left out, so a program that frees all it made comes back to its starting
// number.
int GetLiveGdiObjectCount()
{
    int n = 0;
    for (GdiObject* object : Objects())
        n += object->stock ? 0 : 1;
    for (DcCore* dc : Contexts())
        n += dc->borrowed ? 0 : 1;
    return n;
}

int GetLiveGdiObjectCount(UINT nObjectType)
{
    int n = 0;
    // Contexts live in their own registry, so their two types are counted there: OBJ_MEMDC the
    // memory contexts, OBJ_DC the others that are not borrowed.
    if (nObjectType == OBJ_DC || nObjectType == OBJ_MEMDC)
    {
        for (DcCore* dc : Contexts())
            n += !dc->borrowed && dc->memory == (nObjectType == OBJ_MEMDC) ? 1 : 0;
        return n;
    }
    for (GdiObject* object : Objects())
        n += !object->stock && object->type == nObjectType ? 1 : 0;
    return n;
}
