// Pens, brushes, fonts and bitmaps on the platform's GDI: each record holds the platform's
// object, and ours keep their logical description to be made again at another DPI.
#include "DeviceContexts.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Holds the address of each record that NewObject made and DeleteObject has not yet freed.
// CheckObject relies on this set, so a record must enter it when made and leave it before its
// memory goes.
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

// The handles of the object made for other DPIs than its own.
void DeleteScaled(GdiObject* object)
{
    // Only the extra handles are freed here. The object's own handle is not in this map, because
    // NativeAtDpi returns it before reaching the cache when the DPI matches.
    for (auto& [dpi, handle] : object->scaled)
        w32::DeleteObject(handle);
    object->scaled.clear();
}
} // namespace

// The pointer is looked up by its value and not dereferenced, so null, a deleted object or an
// arbitrary number gives null without a read through it.
GdiObject* tk::CheckObject(HGDIOBJ hObject)
{
    return hObject != nullptr && Objects().count(hObject) != 0 ? hObject : nullptr;
}

GdiObject* tk::NewObject(UINT nType, w32::Native handle, bool bStock)
{
    // A failed platform call passes straight through as null, so callers can hand over a creation
    // result unchecked and test only the record.
    if (handle == nullptr)
        return nullptr;
    auto* object = new GdiObject;
    object->type = nType;
    object->handle = handle;
    object->stock = bStock;
    Objects().insert(object);
    return object;
}

// A type of 0 counts all types. Stock records are left out, and so are wrapped platform objects,
// which are marked stock too.
int tk::LiveObjectCount(UINT nType)
{
    int n = 0;
    for (GdiObject* object : Objects())
        n += !object->stock && (nType == 0 || object->type == nType) ? 1 : 0;
    return n;
}

GdiObject* tk::WrapNativeObject(w32::Native hObject, UINT nType)
{
    if (hObject == nullptr)
        return nullptr;
    auto it = Foreign().find(hObject);
    // A known handle gives back the same record, so repeated calls yield equal pointers. The type
    // must match as well, otherwise a new record takes the entry.
    if (it != Foreign().end() && it->second->type == nType)
        return it->second;
    // Marked as stock because the platform owns the handle: DeleteObject then reports success but
    // leaves both handle and record alone.
    GdiObject* object = tk::NewObject(nType, hObject, true);
    // The platform makes its stock fonts for the system's DPI.
    if (nType == OBJ_FONT)
        object->dpi = w32::SystemDpi();
    Foreign()[hObject] = object;
    return object;
}

// Returns a handle for drawing at the given DPI, made on first use and kept in the object's cache.
// The object still owns it, so callers must not delete it, and it dies with the object.
w32::Native tk::NativeAtDpi(GdiObject* object, unsigned dpi)
{
    // Only pens and fonts created here are scalable. Everything else, and a DPI of 0, gets the
    // object's own handle.
    if (!object->bScalable || object->dpi == dpi || dpi == 0)
        return object->handle;
    auto it = object->scaled.find(dpi);
    if (it != object->scaled.end())
        return it->second;
    w32::Native handle = nullptr;
    if (object->type == OBJ_PEN)
    {
        // Widths below 1 count as one logical pixel before scaling, so a pen of width 0 scales
        // like a pen of width 1.
        const int width = object->penWidth < 1 ? 1 : object->penWidth;
        handle = w32::CreatePen(object->penStyle, ToDevice(width, dpi), object->penColor);
    }
    else if (object->type == OBJ_FONT)
    {
        handle = tk::MakeFont(object->font, dpi);
    }
    // A failure falls back to the object's own handle and is not cached, so the next call tries
    // again.
    if (handle == nullptr)
        return object->handle;
    object->scaled[dpi] = handle;
    return handle;
}

w32::Native tk::NativeOfObject(HGDIOBJ hObject)
{
    // A system colour brush value ((HBRUSH)(COLOR_xxx + 1)) is the platform's as it is.
    const auto value = reinterpret_cast<std::uintptr_t>(hObject);
    // This must come before CheckObject, which would turn such a value into null. For example,
    // COLOR_WINDOW + 1 is 6 and is passed on as 6.
    if (value != 0 && value <= 64)
        return reinterpret_cast<w32::Native>(value);
    GdiObject* object = tk::CheckObject(hObject);
    return object != nullptr ? object->handle : nullptr;
}

bool tk::IsLiveGdiObject(HGDIOBJ hObject)
{
    return tk::CheckObject(hObject) != nullptr;
}

// Gives the address of the slot inside the record, so a caller can fill or read it in place. It is
// valid only until DeleteObject frees the record.
std::unique_ptr<CGdiObject>* tk::WrapperOf(HGDIOBJ hObject)
{
    GdiObject* object = tk::CheckObject(hObject);
    return object != nullptr ? &object->pWrapper : nullptr;
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor)
{
    // Only the styles from PS_SOLID to PS_NULL are accepted; PS_INSIDEFRAME, the next value, gives
    // null.
    if (nStyle < PS_SOLID || nStyle > PS_NULL)
        return nullptr;
    GdiObject* pen = tk::NewObject(OBJ_PEN, w32::CreatePen(nStyle, nWidth, crColor), false);
    if (pen != nullptr)
    {
        // NativeAtDpi rebuilds the pen from these values, so they stay as the caller gave them,
        // unscaled.
        pen->penStyle = nStyle;
        pen->penWidth = nWidth;
        pen->penColor = crColor;
        pen->bScalable = true;
    }
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    return tk::NewObject(OBJ_BRUSH, w32::CreateSolidBrush(crColor), false);
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return nullptr;
    // One byte longer than the field and zeroed, so a face name that fills all LF_FACESIZE bytes
    // still ends in a zero.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lplf->lfFaceName, LF_FACESIZE);
    const w32::FontSpec spec{lplf->lfHeight,         lplf->lfWidth,         lplf->lfEscapement,
                             lplf->lfOrientation,    lplf->lfWeight,        lplf->lfItalic,
                             lplf->lfUnderline,      lplf->lfStrikeOut,     lplf->lfCharSet,
                             lplf->lfOutPrecision,   lplf->lfClipPrecision, lplf->lfQuality,
                             lplf->lfPitchAndFamily, w32::Wide(face)};
    // The first handle is made for 96 DPI; NativeAtDpi makes others from the stored spec when
    // asked.
    GdiObject* font = tk::NewObject(OBJ_FONT, tk::MakeFont(spec, 96), false);
    if (font != nullptr)
    {
        font->font = spec;
        font->bScalable = true;
    }
    return font;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    GdiObject* object = tk::CheckObject(hObject);
    if (object == nullptr)
        return FALSE;
    if (object->stock)
        return TRUE;
    // An object still selected is refused and left whole; the caller has to select it out and
    // delete it again.
    if (object->nSelections > 0)
        return FALSE;
    DeleteScaled(object);
    w32::DeleteObject(object->handle);
    // Taken out of the set before the delete, which also destroys the wrapper held in pWrapper, so
    // a check made meanwhile no longer finds the object.
    Objects().erase(object);
    delete object;
    return TRUE;
}

HGDIOBJ GetStockObject(int nIndex)
{
    const UINT nType = tk::StockObjectType(nIndex);
    // A type of 0 means the index is not a known stock object, and the platform is not asked for
    // it.
    return nType != 0 ? tk::WrapNativeObject(w32::GetStockObject(nIndex), nType) : nullptr;
}

HBRUSH GetSysColorBrush(int nIndex)
{
    return tk::WrapNativeObject(w32::GetSysColorBrush(nIndex), OBJ_BRUSH);
}

int GetObject(HGDIOBJ hObject, int cb, void* pv)
{
    GdiObject* object = tk::CheckObject(hObject);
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
    // A null buffer asks for the size alone, whatever cb says.
    if (pv == nullptr)
        return size;
    if (object->type == OBJ_FONT)
    {
        // In logical pixels: our fonts as described, the platform's taken from its DPI.
        w32::FontSpec spec = object->font;
        // Fonts not created here have no stored spec, so it is read from the handle and its height
        // and width are converted from the record's DPI to logical pixels.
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
        // The platform's pixel pointer is not passed on. For our own bitmaps the size comes from
        // the record, at 4 bytes a pixel: a width of 10 gives 40 bytes a row.
        description.bitmap.bmBits = nullptr;
        if (!object->stock)
        {
            description.bitmap.bmWidth = object->cx;
            description.bitmap.bmHeight = object->cy;
            description.bitmap.bmWidthBytes = object->cx * 4;
        }
    }
    // A short buffer gets only the first cb bytes, a long one no more than the structure, and a cb
    // of zero or less gives 0. The result is the number of bytes copied.
    const int n = cb < size ? cb : size;
    if (n <= 0)
        return 0;
    std::memcpy(pv, &description, static_cast<std::size_t>(n));
    return n;
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    GdiObject* object = tk::CheckObject(hObject);
    return object != nullptr ? object->type : 0;
}
