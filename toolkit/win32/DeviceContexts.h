// The Win32 back end's drawing objects and device contexts as the drawing files share them.
#pragma once

#include "Records.h"

namespace tk
{
// The live drawing object of a handle (stock and foreign ones too), nullptr for anything else.
GdiObject* CheckObject(HGDIOBJ hObject);
// The live context of a handle (also one the platform lent), nullptr for anything else.
DcCore* CheckDc(HDC hdc);
// A new live context of ours on the platform's context, drawing at the DPI; the caller marks
// its kind (printer, metafile). nullptr for a null handle.
DcCore* AdoptDc(w32::Native hdc, unsigned dpi);
// A new live record of the platform's object: ours to delete unless bStock. nullptr for a null
// handle.
GdiObject* NewObject(UINT nType, w32::Native handle, bool bStock);
// The number of live drawing objects of ours (stock and foreign ones aside) of the OBJ_xxx
// type, of every type with 0.
int LiveObjectCount(UINT nType);
// The platform's font for the logical description at the DPI; nullptr when it makes none.
w32::Native MakeFont(w32::FontSpec spec, unsigned dpi);

// The device rectangle whose edges stand on the boundaries of the logical one's at the DPI.
inline w32::Rect ToNative(const RECT& rc, unsigned dpi)
{
    return w32::Rect{ToDevice(rc.left, dpi), ToDevice(rc.top, dpi), ToDevice(rc.right, dpi),
                     ToDevice(rc.bottom, dpi)};
}
} // namespace tk
