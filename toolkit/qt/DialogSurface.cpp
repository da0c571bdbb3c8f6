// A dialog's surface: the picture its paint handler draws into, of which each paint shows
// the exposed part.
#include "Painting.h"
#include "Widgets.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Copies the exposed part of the surface straight into the picture the painter paints on, row
// by row, where that gives the very pixels a drawing of the surface gives: a picture of 32-bit
// opaque pixels at the surface's whole-number ratio, placed on whole device pixels. Returns
// false, having copied nothing, anywhere else.
bool CopyRowsIntoStore(QPainter& painter, const QImage& surface, const QRegion& exposed,
                       const QRect& whole)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || exposed.isEmpty())
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return false;
    auto* store = static_cast<QImage*>(device);
    const QImage::Format format = store->format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        surface.format() != QImage::Format_RGB32)
        return false;
    const QTransform transform = painter.deviceTransform();
    const qreal ratio = surface.devicePixelRatio();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio ||
        transform.m22() != ratio || ratio != std::round(ratio) ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()))
        return false;
    const int nRatio = static_cast<int>(ratio);
    const int dx = static_cast<int>(transform.dx());
    const int dy = static_cast<int>(transform.dy());
    const QRect storeRect = store->rect();
    const QRect surfaceRect = surface.rect();
    for (const QRect& piece : exposed)
    {
        const QRect target = piece & whole;
        if (target.isEmpty())
            continue;
        const QRect source(target.topLeft() * nRatio, target.size() * nRatio);
        if (!surfaceRect.contains(source) || !storeRect.contains(source.translated(dx, dy)))
            return false;
    }
    for (const QRect& piece : exposed)
    {
        const QRect target = piece & whole;
        if (target.isEmpty())
            continue;
        const QRect source(target.topLeft() * nRatio, target.size() * nRatio);
        const std::size_t nBytes = static_cast<std::size_t>(source.width()) * 4;
        for (int y = source.top(); y <= source.bottom(); ++y)
        {
            std::memcpy(store->scanLine(y + dy) + static_cast<std::size_t>(source.left() + dx) * 4,
                        surface.constScanLine(y) + static_cast<std::size_t>(source.left()) * 4,
                        nBytes);
        }
    }
    return true;
}
} // namespace

void tk::FillBackground(QWidget* widget, const QRegion& region)
{
    QPainter painter(widget);
    painter.setClipRegion(region);
    painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
}

void tk::PaintDialog(WndCore* core, const QRegion& exposed)
{
    HoldWindows hold;
    if (!IsLiveWindow(core) || !core->widget || PartIf<DialogRecord>(core) == nullptr)
    {
        if (core != nullptr && IsLiveWindow(core) && core->widget)
            FillBackground(core->widget, exposed);
        return;
    }
    DialogRecord& dialog = Part<DialogRecord>(core);
    QWidget* widget = core->widget;
    const qreal ratio = widget->devicePixelRatioF();
    qreal targetRatio = ratio;
    {
        QPainter probe(widget);
        targetRatio = probe.deviceTransform().m11();
    }
    if (std::abs(targetRatio - ratio) > 1e-6)
    {
        // The window rendered into a picture of another resolution: painted into it afresh,
        // at that resolution, and its surface left as it is.
        FillBackground(widget, exposed);
        dialog.bPaintsDirectly = true;
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
        PaintWidget(core);
        if (IsLiveWindow(core))
            dialog.bPaintsDirectly = false;
        return;
    }
    const QSize size = (QSizeF(widget->size()) * ratio).toSize();
    if (dialog.imgSurface.size() != size || dialog.imgSurface.devicePixelRatio() != ratio)
    {
        // A new surface holds nothing yet: the whole window is painted as on an exposure.
        dialog.imgSurface = QImage(size, QImage::Format_RGB32);
        dialog.imgSurface.setDevicePixelRatio(ratio);
        dialog.imgSurface.fill(widget->palette().color(QPalette::Window));
        dialog.lastPaint.bValid = false;
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
        PaintWidget(core);
    }
    else if (core->bInvalid)
    {
        PaintWidget(core);
    }
    if (!IsLiveWindow(core) || !core->widget)
        return;
    // Only what the window system asked for is copied, each rectangle at the surface's own
    // pixels: a copy of the whole surface per paint is most of a small paint's time.
    QPainter painter(core->widget);
    if (CopyRowsIntoStore(painter, dialog.imgSurface, exposed, widget->rect()))
        return;
    // Drawn at a fractional ratio, the copy may leave out a device pixel at an edge: the
    // window's background goes first, as beneath any widget that is not opaque.
    painter.setClipRegion(exposed.isEmpty() ? QRegion(widget->rect()) : exposed);
    painter.fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect whole = widget->rect();
    for (const QRect& piece : exposed.isEmpty() ? QRegion(whole) : exposed)
    {
        const QRect target = piece & whole;
        if (target.isEmpty())
            continue;
        const QRect source(QPoint(qRound(target.x() * ratio), qRound(target.y() * ratio)),
                           QPoint(qRound((target.right() + 1) * ratio) - 1,
                                  qRound((target.bottom() + 1) * ratio) - 1));
        painter.drawImage(QRectF(target), dialog.imgSurface, QRectF(source));
    }
}

bool tk::SurfaceServes(WndCore* core)
{
    const auto* dialog = PartIf<DialogRecord>(core);
    if (dialog == nullptr || core->widget == nullptr || dialog->bPaintsDirectly ||
        dialog->imgSurface.isNull())
        return false;
    // At a fractional ratio the logical rectangles of a copy meet on device pixels that either
    // may take, so the last copy decides them: it is made as before.
    const qreal ratio = core->widget->devicePixelRatioF();
    if (ratio != std::round(ratio))
        return false;
    return dialog->imgSurface.size() == (QSizeF(core->widget->size()) * ratio).toSize() &&
           dialog->imgSurface.devicePixelRatio() == ratio;
}

namespace
{
// The parts of the surface, in device pixels, that a paint of the window's invalid part can
// touch: the paint's painter is clipped to that part, and at the whole-number ratios the
// surface serves at, each of its rectangles covers whole device pixels.
QRegion PixelsOfPaint(const WndCore* core, const QImage& surface)
{
    const QRect whole = surface.rect();
    if (!core->bPartlyInvalid)
        return QRegion(whole);
    const int nRatio = static_cast<int>(std::lround(surface.devicePixelRatio()));
    if (nRatio == 1)
        return core->rgnInvalid & whole;
    QRegion pixels;
    for (const QRect& piece : core->rgnInvalid)
        pixels += QRect(piece.topLeft() * nRatio, piece.size() * nRatio) & whole;
    return pixels;
}

// Copies the given pixels of one picture into another of the same size and format, row by
// row of each rectangle.
void CopyPixels(const QImage& from, QImage& to, const QRegion& pixels)
{
    const qsizetype nLine = from.bytesPerLine();
    const uchar* source = from.constBits();
    uchar* target = to.bits();
    for (const QRect& piece : pixels)
    {
        const std::size_t nOffset = static_cast<std::size_t>(piece.left()) * 4;
        const std::size_t nBytes = static_cast<std::size_t>(piece.width()) * 4;
        for (int y = piece.top(); y <= piece.bottom(); ++y)
            std::memcpy(target + y * nLine + nOffset, source + y * nLine + nOffset, nBytes);
    }
}

// Whether the given pixels of two pictures of the same size and format are the same.
bool SamePixels(const QImage& one, const QImage& other, const QRegion& pixels)
{
    const qsizetype nLine = one.bytesPerLine();
    const uchar* first = one.constBits();
    const uchar* second = other.constBits();
    for (const QRect& piece : pixels)
    {
        const std::size_t nOffset = static_cast<std::size_t>(piece.left()) * 4;
        const std::size_t nBytes = static_cast<std::size_t>(piece.width()) * 4;
        for (int y = piece.top(); y <= piece.bottom(); ++y)
        {
            if (std::memcmp(first + y * nLine + nOffset, second + y * nLine + nOffset, nBytes) != 0)
                return false;
        }
    }
    return true;
}
} // namespace

bool tk::RepaintSurfaceUnchanged(WndCore* core)
{
    DialogRecord& dialog = Part<DialogRecord>(core);
    const QImage& surface = dialog.imgSurface;
    if (dialog.lastPaint.bValid)
    {
        // The last paint is known by its operations: this one keeps its own waiting, and draws
        // them only where they turn out to differ (PaintRecord.h), so no pixel is copied or
        // compared. A paint that draws nothing leaves every pixel as it was.
        const uchar* bitsBefore = surface.constBits();
        dialog.bDeferPaint = true;
        dialog.bPaintSame = true;
        PaintWidget(core);
        if (!IsLiveWindow(core))
            return true;
        DialogRecord& after = Part<DialogRecord>(core);
        after.bDeferPaint = false;
        return after.imgSurface.constBits() == bitsBefore && after.bPaintSame;
    }
    const QRegion pixels = PixelsOfPaint(core, surface);
    if (dialog.imgBefore.size() != surface.size() || dialog.imgBefore.format() != surface.format())
        dialog.imgBefore = QImage(surface.size(), surface.format());
    CopyPixels(surface, dialog.imgBefore, pixels);
    const uchar* bitsBefore = surface.constBits();
    PaintWidget(core);
    if (!IsLiveWindow(core))
        return true;
    // A surface made anew or detached by the paint is another picture.
    const QImage& after = Part<DialogRecord>(core).imgSurface;
    if (after.constBits() != bitsBefore || after.size() != dialog.imgBefore.size())
        return false;
    return SamePixels(dialog.imgBefore, after, pixels);
}
