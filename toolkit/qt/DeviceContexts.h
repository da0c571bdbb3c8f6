// The Qt back end's device contexts as the drawing files share them.
#pragma once

#include "PaintRecord.h"
#include "Records.h"

#include <QPainter>

#include <cmath>

namespace tk
{
// The live context of a handle, nullptr for anything else.
DcCore* CheckDc(HDC h);
// The device pixels per logical pixel that the context draws at: its bitmap's for a memory
// context with a bitmap of its own, else the context's.
double RatioOf(const DcCore* dc);
// The device pixel boundary on which a logical coordinate stands.
inline int ToDevice(int v, double ratio);
// The pixels that a logical length takes at the ratio, whole pixels covering it.
inline int DeviceExtent(int n, double ratio);
// Runs f with a painter on the context's surface. A paint context that draws nothing, or a
// memory context without pixels, still counts as success: the platform clips such drawing
// silently.
template <class F> void WithPainter(DcCore* dc, F&& f);
// Draws a line of the pen on a printer context, smooth as the printer draws it.
BOOL DrawPrinterLine(DcCore* dc, POINT from, POINT to);
} // namespace tk

inline int tk::ToDevice(int v, double ratio)
{
    if (ratio == 1.0)
        return v;
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

inline int tk::DeviceExtent(int n, double ratio)
{
    if (ratio == 1.0)
        return n;
    // The small allowance keeps a product that is whole in exact arithmetic from growing.
    return static_cast<int>(std::ceil(n * ratio - 1e-9));
}

template <class F> void tk::WithPainter(DcCore* dc, F&& f)
{
    if (dc->memory)
    {
        if (dc->bitmap == nullptr || dc->bitmap->image.isNull())
            return;
        QPainter painter(&dc->bitmap->image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        f(painter);
        return;
    }
    if (dc->painter == nullptr)
        return;
    // A paint that keeps its operations no longer tells its pixels by them.
    if (dc->record != nullptr)
        NoteUnkeptDrawing(dc);
    dc->painter->save();
    f(*dc->painter);
    dc->painter->restore();
}
