// A dialog's paint into its surface kept as the drawing operations it made, so that a paint
// repeated with nothing changed can be told to draw the same pixels without drawing them.
#pragma once

#include "WinGdi.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <vector>

class QPainter;
struct DcCore;

namespace tk
{
// One drawing operation whose pixels follow from its values alone: a fill of a rectangle in a
// solid colour, or a line of a pen.
struct KeptOp
{
    enum class Kind
    {
        Fill,
        Line
    };
    Kind kind = Kind::Fill;
    QRect rect;      // Fill
    QPoint from, to; // Line
    COLORREF color = 0;
    int penWidth = 0; // Line
    int penStyle = 0; // Line
    bool operator==(const KeptOp&) const = default;
};

// The operations of one paint into a dialog's surface, in order.
struct PaintRecord
{
    std::vector<KeptOp> ops;
    QRegion clip;                  // the paint's clip; empty for the whole surface
    QRect whole;                   // the window's rectangle
    const void* surface = nullptr; // the surface's pixels it drew on
    bool bKept = true;             // every drawing of the paint is among the operations
    bool bDeferred = false;        // the operations wait: nothing is drawn until they must be
    bool bValid = false;           // it describes the surface's last paint
};

// Starts keeping the operations of a paint context drawing on a dialog's surface; with
// bDeferred they are kept only, and drawn when a drawing that is not kept comes or the paint
// ends unlike the last one.
void BeginPaintRecord(DcCore* dc, PaintRecord& record, const QRegion& clip, const QRect& whole,
                      const void* surface, bool bDeferred);
// Keeps an operation of a paint context that keeps its operations and draws it unless they
// wait; false, with nothing done, for a context that keeps none.
bool KeepOp(DcCore* dc, const KeptOp& op);
// A drawing of a context that is not kept: the operations waiting are drawn first, and the
// record no longer tells the paint's pixels. Nothing for a context that keeps none.
void NoteUnkeptDrawing(DcCore* dc);
// Ends the record of the context's paint, before its painter ends, against the surface's last
// paint `last`: true where the paint drew (or, waiting, would have drawn) exactly the pixels
// the surface holds, with nothing drawn if it waited; otherwise what waits is drawn now.
// `last` then describes this paint. Nothing, and false, for a context that keeps none.
bool EndPaintRecord(DcCore* dc, PaintRecord& last);
// Draws an operation as the context functions draw it.
void DrawKeptOp(QPainter& painter, const KeptOp& op);
} // namespace tk
