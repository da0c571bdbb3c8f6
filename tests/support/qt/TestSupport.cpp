/*
 * Clicks and pictures for tests that work on Qt's widgets directly. Each picture function finds
 * the window's widget through GetQtWidget and gives a null image when there is none. The pictures
 * come out as RGB32, which CountPixels can count and SaveScreenshot can write.
 */
#include "TestSupport.h"

#include "QtBridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

void ClickAsTheUser(QWidget* widget)
{
    ClickAsTheUser(widget, widget->rect().center());
}

void ClickAsTheUser(QWidget* widget, QPoint at)
{
    QWidget* top = widget->window();
    // The event goes to the top level's QWindow, so the point must be in that widget's
    // coordinates; the top level needs its window handle by now.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
}

QImage GrabImage(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    return widget != nullptr ? widget->grab().toImage().convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

QImage GrabAt(const CWnd& wnd, double ratio)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return QImage();
    // The 1e-9 absorbs floating-point excess: 100 * 1.1 gives slightly more than 110, which ceil
    // alone would make 111.
    QImage image(static_cast<int>(std::ceil(widget->width() * ratio - 1e-9)),
                 static_cast<int>(std::ceil(widget->height() * ratio - 1e-9)),
                 QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised.
    image.fill(Qt::black);
    image.setDevicePixelRatio(ratio);
    // Afresh: a window that keeps its pixels paints them again only where it is invalid.
    const_cast<CWnd&>(wnd).Invalidate(TRUE);
    widget->render(&image);
    // Back to 1, so that callers measure the picture in device pixels.
    image.setDevicePixelRatio(1.0);
    return image;
}

QImage GrabScreen(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return QImage();
    QWidget* top = widget->window();
    const QPoint pos = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), pos.x(), pos.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int CountPixels(const QImage& image, QRgb rgb)
{
    int count = 0;
    // The masks leave out alpha, so 0xFF102030 matches 0x00102030.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
    return count;
}

void SaveScreenshot(const QImage& image, const char* name)
{
    QDir dir(QStringLiteral(WEGBILD_SCREENSHOT_DIR));
    dir.mkpath(QStringLiteral("."));
    image.save(dir.filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

QStringList EditMenuTexts(QWidget* widget)
{
    QStringList shown;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit == nullptr)
        return shown;
    QMenu* menu = edit->createStandardContextMenu();
    // Qt appends the shortcut after a tab: "&Undo\tCtrl+Z" gives "&Undo", its mnemonic mark kept.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text().section(u'\t', 0, 0);
    // The caller owns the menu that createStandardContextMenu returns.
    delete menu;
    return shown;
}
