// A dialog's surface: the picture its paint handler draws into, of which each paint shows
// the exposed part.
#include "Painting.h"
#include "Widgets.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

void tk::PaintDialog(WndCore* core, const QRegion& exposed)
{
    HoldWindows hold;
    if (!IsLiveWindow(core) || !core->widget || PartIf<DialogRecord>(core) == nullptr)
        return;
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
