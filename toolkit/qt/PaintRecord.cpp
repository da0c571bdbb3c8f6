// A dialog's paint kept as its drawing operations: a repeated paint whose operations, clip and
// surface are those of the last paint, starting with a fill of the whole window, draws exactly
// the pixels the surface holds, as every pixel it can touch is filled first and then takes the
// same operations again. Such a paint waits with its operations and draws none of them.
#include "PaintRecord.h"
#include "DeviceContexts.h"

namespace
{
using tk::KeptOp;

// Every pixel the paint can touch is filled before anything else is drawn: the pixels then
// follow from the operations alone, not from what the surface held.
bool StartsWithWholeFill(const tk::PaintRecord& record)
{
    return !record.ops.empty() && record.ops.front().kind == KeptOp::Kind::Fill &&
           record.ops.front().rect.contains(record.whole);
}

// Whether the part `inner` lies within `outer` (an empty region: the whole surface).
bool Within(const QRegion& inner, const QRegion& outer)
{
    if (outer.isEmpty())
        return true;
    return !inner.isEmpty() && (inner == outer || (inner - outer).isEmpty());
}

void DrawAll(QPainter& painter, const tk::PaintRecord& record)
{
    for (const KeptOp& op : record.ops)
        tk::DrawKeptOp(painter, op);
}
} // namespace

void tk::BeginPaintRecord(DcCore* dc, PaintRecord& record, const QRegion& clip, const QRect& whole,
                          const void* surface, bool bDeferred)
{
    record.ops.clear();
    record.clip = clip;
    record.whole = whole;
    record.surface = surface;
    record.bKept = true;
    record.bDeferred = bDeferred && dc->painter != nullptr;
    record.bValid = false;
    dc->record = dc->painter != nullptr ? &record : nullptr;
}

bool tk::KeepOp(DcCore* dc, const KeptOp& op)
{
    if (dc->record == nullptr)
        return false;
    dc->record->ops.push_back(op);
    if (!dc->record->bDeferred)
        DrawKeptOp(*dc->painter, op);
    return true;
}

void tk::NoteUnkeptDrawing(DcCore* dc)
{
    PaintRecord* record = dc->record;
    if (record == nullptr)
        return;
    if (record->bDeferred)
    {
        record->bDeferred = false;
        DrawAll(*dc->painter, *record);
    }
    record->bKept = false;
}

bool tk::EndPaintRecord(DcCore* dc, PaintRecord& last)
{
    PaintRecord* record = dc->record;
    if (record == nullptr)
        return false;
    dc->record = nullptr;
    const bool bFollowsFromOps = record->bKept && StartsWithWholeFill(*record);
    const bool bSame = bFollowsFromOps && last.bValid && record->ops == last.ops &&
                       record->whole == last.whole && record->surface == last.surface &&
                       Within(record->clip, last.clip);
    if (!bSame && record->bDeferred)
        DrawAll(*dc->painter, *record);
    record->bDeferred = false;
    // A paint that drew the same pixels leaves the last one's as they are, over its larger clip.
    if (!bSame)
    {
        last.ops.swap(record->ops);
        last.clip = record->clip;
        last.whole = record->whole;
        last.surface = record->surface;
        last.bKept = record->bKept;
        last.bValid = bFollowsFromOps;
    }
    return bSame;
}

void tk::DrawKeptOp(QPainter& painter, const KeptOp& op)
{
    if (op.kind == KeptOp::Kind::Fill)
    {
        painter.save();
        painter.fillRect(op.rect, ToQColor(op.color));
        painter.restore();
        return;
    }
    QPen pen(ToQColor(op.color));
    pen.setWidth(op.penWidth);
    pen.setStyle(op.penStyle == PS_DASH  ? Qt::DashLine
                 : op.penStyle == PS_DOT ? Qt::DotLine
                                         : Qt::SolidLine);
    // A one-pixel line leaves out its end point; wider pens have round ends and joins.
    pen.setCapStyle(op.penWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // A line changes only the pen of the paint's painter, which it puts back: a chart of many
    // segments costs no saved painter state per segment.
    const QPen previousPen = painter.pen();
    const bool bAntialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.drawLine(op.from, op.to);
    painter.setPen(previousPen);
    if (bAntialiased)
        painter.setRenderHint(QPainter::Antialiasing, true);
}
