// The window with the event loop running and its timers firing by themselves, as on the
// user's screen: it comes to rest after every action, paints twice per keystroke, and in the
// too-short state only the legend of curve (3) blinks, blue, 400 ms on and 400 ms off.
// Runs offscreen and on a real X server (xcb under Xvfb).

#include "ProfileWindow.h"

#include "Diagnostics.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace
{
using Clock = std::chrono::steady_clock;

// Counts the Qt paint events of every widget while it lives, but the caret's.
class PaintEventCounter final : public QObject
{
public:
    PaintEventCounter() { qApp->installEventFilter(this); }
    ~PaintEventCounter() override { qApp->removeEventFilter(this); }
    PaintEventCounter(const PaintEventCounter&) = delete;
    PaintEventCounter& operator=(const PaintEventCounter&) = delete;

    std::map<QWidget*, int> m_counts;

    int Total() const
    {
        int n = 0;
        for (const auto& [widget, count] : m_counts)
            n += count;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The text cursor of the field with the focus blinks, as the platform's caret does.
        if (widget == QApplication::focusWidget() && widget->inherits("QLineEdit"))
            return false;
        ++m_counts[widget];
        return false;
    }
};

class WindowEventLoop : public ProfileWindow
{
protected:
    // Lets the event loop run for about ms milliseconds: timers fire, deferred paints happen.
    static void RunLoop(int ms) { QTest::qWait(ms); }

    // Opens the window shown on the screen and lets its start-up (the one-shot redraw timer
    // among it) run out.
    void OpenAndSettle(const char* locale)
    {
        Open(locale);
        QWidget* top = GetQtTopLevel(m_pDlg.get());
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        RunLoop(300);
    }

    QImage OnScreen(int id)
    {
        QWidget* top = GetQtTopLevel(m_pDlg.get());
        QWidget* w = Widget(id);
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        const QPixmap screen = top->screen()->grabWindow(top->winId());
        // The screen may hold more device pixels than logical ones.
        const qreal ratio = screen.devicePixelRatio();
        return screen
            .copy(QRect((QPointF(at) * ratio).toPoint(), (QSizeF(w->size()) * ratio).toSize()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // How far the bluest pixel's blue channel stands above its red and green (255 for pure
    // blue); 0 when no pixel leans to blue.
    static int BluestInk(const QImage& image)
    {
        int best = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                best = std::max(best, c.blue() - std::max(c.red(), c.green()));
            }
        }
        return best > 40 ? best : 0;
    }

    // Pixels that are neither the dialog's face nor blue: ink of any other colour.
    static int CountForeignInk(const QImage& image, QRgb face)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                if ((image.pixel(x, y) & 0xFFFFFF) == (face & 0xFFFFFF))
                    continue;
                // Smoothed edges of blue text mix blue into the face: blue stays the largest
                // channel. Anything else (black text, say) is foreign.
                n += c.blue() >= std::max(c.red(), c.green()) ? 0 : 1;
            }
        }
        return n;
    }

    static std::string Describe(const std::map<QWidget*, int>& counts)
    {
        std::ostringstream out;
        for (const auto& [widget, count] : counts)
        {
            const QRect g = widget->geometry();
            out << widget->metaObject()->className() << " at " << g.x() << "," << g.y() << " "
                << g.width() << "x" << g.height() << ": " << count << "; ";
        }
        return out.str();
    }

    void EnterTooShort() { Retype(IDC_DESIGNATED_TIME, "1"); }
};

struct RestCase
{
    const char* name;
    const char* locale;
    std::function<void(CProfileDlg&)> enter;
};

} // namespace

// Left alone, the window paints nothing: not after start-up, not in any state of the door.
TEST_F(WindowEventLoop, AWindowLeftAlonePaintsNothing)
{
    struct State
    {
        const char* name;
        std::function<void()> enter;
    };
    const State states[] = {
        {"start-up", [] {}},
        {"cannot move", [&] { Retype(IDC_MAX_TORQUE, "1"); }},
        {"vertical door",
         [&]
         {
             Retype(IDC_MAX_TORQUE, "6");
             Click(IDC_RG6);
             Click(IDC_VERTICAL);
         }},
        {"two leaves",
         [&]
         {
             Click(IDC_HORIZONTAL);
             Click(IDC_OPPOSING_LEAVES);
         }},
        {"telescopic door", [&] { Click(IDC_TELESCOPIC); }},
        {"English", [&] { m_pDlg->OnLanguageEnglish(); }},
    };
    OpenAndSettle("de_DE.UTF-8");
    for (const State& state : states)
    {
        SCOPED_TRACE(state.name);
        state.enter();
        RunLoop(200);
        PaintEventCounter counter;
        const long paintsBefore = GetPaintMessageCount(nullptr);
        RunLoop(2000);
        EXPECT_EQ(GetPaintMessageCount(nullptr) - paintsBefore, 0);
        EXPECT_EQ(counter.Total(), 0) << Describe(counter.m_counts);
    }
}

// A digit typed into a field recalculates once and redraws the whole window twice: the
// window's paint handler runs exactly twice and nothing paints it again afterwards.
TEST_F(WindowEventLoop, AKeystrokeRunsThePaintHandlerTwice)
{
    struct Key
    {
        const char* name;
        int field;
        Qt::Key key;
    };
    const Key keys[] = {
        {"travel digit", IDC_TRAVEL, Qt::Key_0},
        {"travel digit removed", IDC_TRAVEL, Qt::Key_Backspace},
        {"mass digit", IDC_LEAF_MASS, Qt::Key_5},
        {"time to the too-short state", IDC_DESIGNATED_TIME, Qt::Key_Backspace},
        {"time back from it", IDC_DESIGNATED_TIME, Qt::Key_4},
        {"torque digit", IDC_MAX_TORQUE, Qt::Key_1},
    };
    OpenAndSettle("en_US.UTF-8");
    for (const Key& k : keys)
    {
        SCOPED_TRACE(k.name);
        QWidget* field = Widget(k.field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        RunLoop(100);
        const long before = GetPaintMessageCount(m_pDlg->m_hWnd);
        QTest::keyClick(field, k.key);
        RunLoop(300);
        EXPECT_EQ(GetPaintMessageCount(m_pDlg->m_hWnd) - before, 2);
    }
}

// In the too-short state the legend of curve (3) is blue for 400 ms and blank for 400 ms,
// by its own timer, in either language and after a switch; nothing else paints meanwhile.
TEST_F(WindowEventLoop, TheTooShortLegendBlinksBlueAndOnlyItPaints)
{
    const RestCase cases[] = {
        {"German", "de_DE.UTF-8", [](CProfileDlg&) {}},
        {"English", "en_US.UTF-8", [](CProfileDlg&) {}},
        {"German after a switch to English", "de_DE.UTF-8",
         [](CProfileDlg& dlg) { dlg.OnLanguageEnglish(); }},
        {"English after a switch to German", "en_US.UTF-8",
         [](CProfileDlg& dlg) { dlg.OnLanguageGerman(); }},
    };
    for (const RestCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenAndSettle(c.locale);
        EnterTooShort();
        c.enter(*m_pDlg);
        RunLoop(100);
        const QRgb face = GetQtWidget(m_pDlg.get())->palette().color(QPalette::Window).rgb();
        CWnd& legend = Item(IDC_LEGEND_DESIGNATED);
        EXPECT_EQ(GetTimerPeriod(legend.m_hWnd, 1), 400u);

        PaintEventCounter counter;
        const long dialogPaints = GetPaintMessageCount(m_pDlg->m_hWnd);
        const long legendPaints = GetPaintMessageCount(legend.m_hWnd);
        const long allPaints = GetPaintMessageCount(nullptr);
        // Samples the legend on the screen every 25 ms for 2.4 s; notes when it changes.
        std::vector<std::pair<bool, Clock::time_point>> phases;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2400);
        while (Clock::now() < end)
        {
            const QImage shown = OnScreen(IDC_LEGEND_DESIGNATED);
            const int blue = BluestInk(shown);
            const bool lit = blue > 0;
            // Lit, the text is drawn in (0, 0, 255), smoothed; never in another colour.
            if (lit)
            {
                EXPECT_GE(blue, 200) << "the legend's ink is not blue";
            }
            EXPECT_EQ(CountForeignInk(shown, face), 0) << "the legend shows ink that is not blue";
            if (phases.empty() || phases.back().first != lit)
                phases.emplace_back(lit, Clock::now());
            RunLoop(25);
        }
        // At least four changes; every phase between two changes lasts about 400 ms. The
        // bounds leave room for a busy machine, not for a timer restarted at every paint.
        ASSERT_GE(phases.size(), 5u);
        for (std::size_t i = 1; i + 1 < phases.size(); ++i)
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                phases[i + 1].second - phases[i].second)
                                .count();
            EXPECT_GE(ms, 250) << "phase " << i;
            EXPECT_LE(ms, 800) << "phase " << i;
        }
        EXPECT_EQ(GetPaintMessageCount(m_pDlg->m_hWnd), dialogPaints) << "the dialog painted";
        const long blinkPaints = GetPaintMessageCount(legend.m_hWnd) - legendPaints;
        EXPECT_EQ(GetPaintMessageCount(nullptr) - allPaints, blinkPaints)
            << "another window painted";
        EXPECT_LE(blinkPaints, 8);
        std::set<QWidget*> painted;
        for (const auto& [widget, count] : counter.m_counts)
            painted.insert(widget);
        EXPECT_EQ(painted, (std::set<QWidget*>{Widget(IDC_LEGEND_DESIGNATED)}))
            << Describe(counter.m_counts);
        SaveScreenshot(GrabScreen(*m_pDlg), (std::string("blink-") + c.locale).c_str());
        TearDown();
    }
}

// The start-up's one-shot timer 17 fires by itself about 10 ms after opening, redraws the
// window and is gone: nothing repaints the window after it.
TEST_F(WindowEventLoop, TheOneShotRedrawTimerFiresOnceByItself)
{
    setenv("LC_ALL", "en_US.UTF-8", 1);
    std::setlocale(LC_ALL, "C");
    RegisterProfileResources();
    m_pDlg = std::make_unique<CProfileDlg>();
    ASSERT_TRUE(m_pDlg->CreateModeless());
    EXPECT_EQ(GetTimerPeriod(m_pDlg->m_hWnd, 17), 10u);
    const long before = GetPaintMessageCount(m_pDlg->m_hWnd);
    RunLoop(300);
    EXPECT_EQ(GetTimerPeriod(m_pDlg->m_hWnd, 17), 0u);
    EXPECT_GT(GetPaintMessageCount(m_pDlg->m_hWnd), before);
    const long settled = GetPaintMessageCount(m_pDlg->m_hWnd);
    RunLoop(1000);
    EXPECT_EQ(GetPaintMessageCount(m_pDlg->m_hWnd), settled);
}
