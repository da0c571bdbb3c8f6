// The window on a screen that shows a logical pixel with more device pixels: every text that the
// program draws itself is drawn at the screen's resolution, as the platform draws its buttons.

#include "ProfileWindow.h"

#include <QAccessible>
#include <QImage>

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
};

TEST_F(ScaledWindow, EveryTextThatTheProgramDrawsHasTheScreensResolution)
{
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(locale);
        Open(locale);
        QWidget* client = GetQtWidget(m_pDlg.get());
        ASSERT_NE(client, nullptr);
        // The plain statics and the styled labels, the controls the platform does not draw.
        int texts = 0;
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            if (!w->isVisible() || accessible == nullptr ||
                accessible->role() != QAccessible::StaticText ||
                accessible->text(QAccessible::Name).trimmed().isEmpty())
                continue;
            const QString name = accessible->text(QAccessible::Name);
            SCOPED_TRACE(name.toStdString());
            ++texts;
            const QImage plain = RenderAt(w, 1.0);
            EXPECT_EQ(plain, w->grab().toImage().convertToFormat(QImage::Format_RGB32));
            const QImage sharp = RenderAt(w, 2.0);
            EXPECT_GT(DetailedBlocks(sharp), 0);
            EXPECT_NE(sharp,
                      plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // Captions, units, list headings, legends, chart values and the maker's notice.
        EXPECT_GE(texts, 30);
        TearDown();
    }
}
} // namespace
