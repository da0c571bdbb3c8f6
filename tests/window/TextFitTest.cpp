// Every text of every control fits its control, in German and English, in every state that
// shows it: drawn on a control enlarged by far, its ink covers no more than the control's own
// size, so at the real size nothing is cut off.
//
// Bound to the Qt back end: it resizes Qt's widgets and measures with their font metrics and
// style. Under Win32 the dialog font's base units, which the layout was made for, are checked
// by the Windows dialog-font tests.

#include "ProfileWindow.h"

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <sstream>

namespace
{
// The bounding box of every pixel that differs clearly from the face colour.
QRect InkBox(const QImage& image, const QColor& face)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            const int diff = std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) +
                             std::abs(c.blue() - face.blue());
            if (diff > 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class TextFit : public ProfileWindow
{
protected:
    // The controls that show a text of their own and are shown now: statics and styled labels
    // by their ink; buttons and group boxes, which Qt draws, by the advance of their caption
    // in the font they draw it with and the room their frame or indicator leaves.
    std::vector<std::string> Overflows()
    {
        std::vector<std::string> found;
        QWidget* client = GetQtWidget(m_pDlg.get());
        const QColor face = client->palette().color(QPalette::Window);
        for (QObject* child : client->children())
        {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || !w->isVisible())
                continue;
            const QString kind = QString::fromLatin1(w->metaObject()->className());
            if (kind.contains(QLatin1String("Edit")) || kind.contains(QLatin1String("List")))
                continue;
            const QRect original = w->geometry();
            QSize needed;
            if (auto* button = qobject_cast<QPushButton*>(w))
            {
                // The caption with the frame's margin of four pixels on either side.
                needed = QSize(button->fontMetrics().horizontalAdvance(button->text()) + 8,
                               button->fontMetrics().height());
            }
            else if (auto* radio = qobject_cast<QRadioButton*>(w))
            {
                // The text beside the platform's indicator (whose look is the style's).
                const QStyle* style = radio->style();
                needed = QSize(
                    style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                        radio->fontMetrics().horizontalAdvance(radio->text()),
                    radio->fontMetrics().height());
            }
            else if (auto* group = qobject_cast<QGroupBox*>(w))
            {
                // The caption stands in the top line, six pixels in, with two on either side.
                needed = QSize(group->fontMetrics().horizontalAdvance(group->title()) + 10,
                               group->fontMetrics().height());
            }
            else
            {
                // Drawn much larger, so a text that is cut off or wraps shows in full.
                w->resize(original.width() + 400, original.height() + 80);
                const QImage image = w->grab().toImage();
                w->setGeometry(original);
                needed = InkBox(image, face).size();
            }
            if (needed.width() > original.width() || needed.height() > original.height())
            {
                std::ostringstream out;
                out << kind.toStdString() << " at " << original.x() << "," << original.y() << " "
                    << original.width() << "x" << original.height() << " needs " << needed.width()
                    << "x" << needed.height() << ": '" << w->accessibleName().toStdString() << "'";
                found.push_back(out.str());
            }
        }
        return found;
    }
};

} // namespace

TEST_F(TextFit, EveryTextFitsItsControlInBothLanguages)
{
    struct State
    {
        const char* name;
        std::function<void()> enter;
    };
    const State states[] = {
        {"start-up", [] {}},
        {"two leaves", [&] { Click(IDC_OPPOSING_LEAVES); }},
        {"telescopic door", [&] { Click(IDC_TELESCOPIC); }},
        {"safety edge (RGe-1)", [&] { Click(IDC_RGE1); }},
        {"vertical door", [&] { Click(IDC_VERTICAL); }},
        {"too short", [&] { Retype(IDC_DESIGNATED_TIME, "1"); }},
        {"cannot move", [&] { Retype(IDC_MAX_TORQUE, "1"); }},
        {"no reopening device", [&] { ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE); }},
        {"force and energy warnings",
         [&]
         {
             Click(IDC_RG4);
             Retype(IDC_LEAF_MASS, "200");
             Retype(IDC_TRAVEL, "1500");
             Retype(IDC_DESIGNATED_TIME, "2");
         }},
        {"and with a reopening device", [&] { ChooseMenuItem(*m_pDlg, ID_GUARD_REOPENING); }},
    };
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8"})
    {
        Open(locale);
        for (const State& state : states)
        {
            SCOPED_TRACE(std::string(locale) + ", " + state.name);
            state.enter();
            // A blinking legend is measured in its lit phase: the label paints its stored text.
            EXPECT_EQ(Overflows(), std::vector<std::string>{});
        }
        TearDown();
    }
}
