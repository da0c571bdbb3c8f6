// Where a dialog goes on Qt: centred on its owner or the screen, or at its template's position
// from the owner's client area, and never where its title bar cannot be reached.
#include "Resources.h"
#include "Widgets.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QRect tk::CentredGeometry(const QSize& size, const QRect& owner, const QRect& available,
                          const QRect& screen)
{
    // A screen without an active monitor reports an empty available area; its own geometry,
    // or else the origin, still gives a place on the screen.
    QRect area = !owner.isEmpty()       ? owner
                 : !available.isEmpty() ? available
                 : !screen.isEmpty()    ? screen
                                        : QRect(QPoint(0, 0), size);
    QPoint topLeft(area.x() + (area.width() - size.width()) / 2,
                   area.y() + (area.height() - size.height()) / 2);
    // Never above or left of the screen, where the title bar could not be reached.
    const QRect bounds = !available.isEmpty() ? available : !screen.isEmpty() ? screen : area;
    topLeft.setX(std::max(topLeft.x(), bounds.x()));
    topLeft.setY(std::max(topLeft.y(), bounds.y()));
    return QRect(topLeft, size);
}

void tk::PlaceDialog(WndCore* core, const DialogTemplate& t)
{
    QWidget* frame = core->frame;
    frame->adjustSize();
    QWidget* owner = core->owner != nullptr && IsLiveWindow(core->owner)
                         ? static_cast<QWidget*>(core->owner->frame.data())
                         : nullptr;
    const bool bOwnerShown = owner != nullptr && owner->isVisible() && !owner->isMinimized();
    if ((t.x == 0 && t.y == 0) || (t.style & DS_CENTER) != 0)
    {
        QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
        const QRect whole = screen != nullptr ? screen->geometry() : QRect();
        // Centring the client geometry centres the frame too, whatever its margins.
        frame->setGeometry(CentredGeometry(
            frame->size(), bOwnerShown ? owner->frameGeometry() : QRect(), available, whole));
        return;
    }
    QPoint origin = bOwnerShown && core->owner->widget
                        ? core->owner->widget->mapToGlobal(QPoint(0, 0))
                        : QPoint(0, 0);
    frame->move(origin + QPoint(DialogUnitsToPixelsX(t.x), DialogUnitsToPixelsY(t.y)));
}
