/*
 * Drives real widgets through Qt's event loop and reads back what they painted. RunModal queues
 * the test's steps before it enters the modal loop, so that they run inside it. The grabbed
 * pictures are RGB32 images, which CountPixels and SaveScreenshot take.
 */
#include "TestSupport.h"

#include "QtBridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive)
{
    // The timers' context: neither may fire once this run has returned, when dlg may be gone.
    QObject scope;
    QTimer::singleShot(0, &scope,
                       [&dlg, &scope, drive]
                       {
                           QWidget* top = GetQtTopLevel(&dlg);
                           if (top != nullptr)
                               (void)QTest::qWaitForWindowExposed(top);
                           drive();
                           // The three seconds count from drive's return, so a long drive is not
                           // cut short.
                           QTimer::singleShot(3000, &scope,
                                              [&dlg]
                                              {
                                                  if (dlg.m_hWnd != nullptr)
                                                      dlg.EndDialog(-2);
                                              });
                       });
    return dlg.DoModal();
}

void ClickAsTheUser(QWidget* widget)
{
    QWidget* top = widget->window();
    const QPoint pos = widget->mapTo(top, widget->rect().center());
    // The click goes to the native window, so the point is in its coordinates: an 80 x 20 button
    // at (100, 50) is clicked at (139, 59).
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, pos);
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!cond())
    {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; the sleep keeps the loop from
        // spinning.
        QTest::qSleep(1);
    }
    return true;
}

QImage Grab(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    return widget != nullptr ? widget->grab().toImage().convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

QImage GrabScreen(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return QImage();
    QWidget* top = widget->window();
    const QPoint pos = widget->mapTo(top, QPoint(0, 0));
    // Grabs by the top level's id and an offset, since asking a child for winId would make it a
    // native window.
    return top->screen()
        ->grabWindow(top->winId(), pos.x(), pos.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int CountPixels(const QImage& image, QRgb rgb)
{
    int count = 0;
    // The top byte is masked off on both sides, so 0xFFFF0000 and 0x00FF0000 count as the same
    // red.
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
