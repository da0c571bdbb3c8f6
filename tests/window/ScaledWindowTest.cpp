// The window on a screen that shows a logical pixel with more device pixels: every text that the
// program draws itself is drawn at the screen's resolution, as the platform draws its buttons.
//
// Bound to the Qt back end: the device pixel ratio comes from QT_SCALE_FACTOR and Qt's
// surfaces; a Win32 program is told its scale by the display settings of the session, which a
// test cannot change for itself.

#include "ProfileWindow.h"

#include <QAccessible>
#include <QImage>
#include <QScreen>

#include <cmath>

namespace
{
// The widget painted afresh onto a surface of the device pixel ratio.
QImage RenderAt(QWidget* widget, double ratio)
{
    QImage image(static_cast<int>(std::ceil(widget->width() * ratio)),
                 static_cast<int>(std::ceil(widget->height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    widget->render(&image);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The device pixel boundary on which a logical coordinate stands.
int Device(int v, double ratio)
{
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

// Blocks of 2 x 2 pixels whose pixels are not all alike. A picture drawn at one device pixel
// per logical pixel and enlarged to a ratio of 2 has none.
int DetailedBlocks(const QImage& image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
    {
        for (int x = 0; x + 1 < image.width(); x += 2)
        {
            const QRgb p = image.pixel(x, y);
            count += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                             image.pixel(x + 1, y + 1) != p
                         ? 1
                         : 0;
        }
    }
    return count;
}

class ScaledWindow : public ProfileWindow
{
protected:
    // The plain statics and the styled labels with a text: the controls the platform does not
    // draw, and their names.
    std::vector<std::pair<QWidget*, QString>> Texts()
    {
        std::vector<std::pair<QWidget*, QString>> texts;
        QWidget* client = GetQtWidget(m_pDlg.get());
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            if (w->isVisible() && accessible != nullptr &&
                accessible->role() == QAccessible::StaticText &&
                !accessible->text(QAccessible::Name).trimmed().isEmpty())
                texts.emplace_back(w, accessible->text(QAccessible::Name));
        }
        return texts;
    }
};

TEST_F(ScaledWindow, EveryTextThatTheProgramDrawsHasTheScreensResolution)
{
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(locale);
        Open(locale);
        const auto texts = Texts();
        // Captions, units, list headings, legends, chart values and the maker's notice.
        EXPECT_GE(texts.size(), 30u);
        for (const auto& [w, name] : texts)
        {
            SCOPED_TRACE(name.toStdString());
            const QImage plain = RenderAt(w, 1.0);
            const QImage sharp = RenderAt(w, 2.0);
            EXPECT_GT(DetailedBlocks(sharp), 0);
            EXPECT_NE(sharp,
                      plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // What the platform grabs at the screen's ratio is that picture too (its size
            // may round the other way).
            const QImage grabbed = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage rendered = RenderAt(w, w->devicePixelRatioF());
            const QRect common = grabbed.rect().intersected(rendered.rect());
            EXPECT_EQ(grabbed.copy(common), rendered.copy(common));
        }
        TearDown();
    }
}

// What the screen holds of each text is its picture at the screen's ratio; on an X server scaled
// by 2 that is the picture with the full detail. (The offscreen platform grabs its screen at one
// pixel per logical pixel, so there the test has nothing to compare at other ratios.)
TEST_F(ScaledWindow, TheScreenShowsEveryTextAtItsRatio)
{
    Open("en_US.UTF-8");
    QWidget* top = GetQtTopLevel(m_pDlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    // The start-up's one-shot redraw has run and the screen holds its last paint.
    QTest::qWait(300);
    const double ratio = top->devicePixelRatioF();
    const QImage screen =
        top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.width() < Device(top->width(), ratio))
        GTEST_SKIP() << "this platform's screen grab holds logical pixels, not device pixels";
    for (const auto& [w, name] : Texts())
    {
        SCOPED_TRACE(name.toStdString());
        const QRect logical(w->mapTo(top, QPoint(0, 0)), w->size());
        // At a fractional ratio the last device row and column are shared with the neighbours.
        const int shared = ratio == std::floor(ratio) ? 0 : 1;
        const QRect device(QPoint(Device(logical.left(), ratio), Device(logical.top(), ratio)),
                           QPoint(Device(logical.right() + 1, ratio) - 1 - shared,
                                  Device(logical.bottom() + 1, ratio) - 1 - shared));
        const QImage shown = screen.copy(device);
        EXPECT_EQ(shown, RenderAt(w, ratio).copy(0, 0, device.width(), device.height()));
        if (ratio >= 2.0)
        {
            EXPECT_GT(DetailedBlocks(shown), 0);
        }
    }
}

// The last device row and column of a static at a fractional ratio are covered by its face in
// part only; on the screen they show its face or its neighbours', never a black line that the
// face's fill left out.
TEST_F(ScaledWindow, NoTextLeavesALineAtItsEdges)
{
    Open("en_US.UTF-8");
    QWidget* top = GetQtTopLevel(m_pDlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    QTest::qWait(300);
    const double ratio = top->devicePixelRatioF();
    // The whole window painted as the screen shows it, every static in its place.
    const QImage screen = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(screen.width(), Device(top->width(), ratio));
    for (const auto& [w, name] : Texts())
    {
        SCOPED_TRACE(name.toStdString());
        const QRect logical(w->mapTo(top, QPoint(0, 0)), w->size());
        const int left = Device(logical.left(), ratio);
        const int top = Device(logical.top(), ratio);
        const int right = Device(logical.right() + 1, ratio) - 1;
        const int bottom = Device(logical.bottom() + 1, ratio) - 1;
        const auto black = [&](int x, int y) { return screen.pixel(x, y) == qRgb(0, 0, 0); };
        int lined = 0;
        for (int x = left; x <= right; ++x)
            lined += black(x, bottom) ? 1 : 0;
        for (int y = top; y <= bottom; ++y)
            lined += black(right, y) ? 1 : 0;
        EXPECT_EQ(lined, 0);
    }
}
} // namespace
