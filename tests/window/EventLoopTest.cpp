// The window with the event loop running and its timers firing by themselves, as on the
// user's screen: it comes to rest after every action, paints twice per keystroke, and in the
// too-short state only the legend of curve (3) blinks, blue, 400 ms on and 400 ms off.
// Runs offscreen and on a real X server (xcb under Xvfb).

#include "ProfileWindow.h"

#include "Diagnostics.h"
#include "WinGdi.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#if !defined(_WIN32)
#include "QtBridge.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#endif

namespace
{
using Clock = std::chrono::steady_clock;

#if !defined(_WIN32)
// On the Qt back end, Qt's own widgets paint apart from the toolkit's paint count: this counts
// the Qt paint events of every widget while it lives, but the caret's.
class QtPaintEventCounter final : public QObject
{
public:
    QtPaintEventCounter() { qApp->installEventFilter(this); }
    ~QtPaintEventCounter() override { qApp->removeEventFilter(this); }
    QtPaintEventCounter(const QtPaintEventCounter&) = delete;
    QtPaintEventCounter& operator=(const QtPaintEventCounter&) = delete;

    std::map<QWidget*, int> m_counts;

    int Total() const
    {
        int n = 0;
        for (const auto& [widget, count] : m_counts)
            n += count;
        return n;
    }
    std::set<QWidget*> Painted() const
    {
        std::set<QWidget*> painted;
        for (const auto& [widget, count] : m_counts)
            painted.insert(widget);
        return painted;
    }
    std::string Describe() const
    {
        std::ostringstream out;
        for (const auto& [widget, count] : m_counts)
        {
            const QRect g = widget->geometry();
            out << widget->metaObject()->className() << " at " << g.x() << "," << g.y() << " "
                << g.width() << "x" << g.height() << ": " << count << "; ";
        }
        return out.str();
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
#endif

int Red(std::uint32_t p)
{
    return static_cast<int>(p >> 16) & 0xFF;
}
int Green(std::uint32_t p)
{
    return static_cast<int>(p >> 8) & 0xFF;
}
int Blue(std::uint32_t p)
{
    return static_cast<int>(p) & 0xFF;
}

class WindowEventLoop : public ProfileWindow
{
protected:
    // Lets the event loop run for ms milliseconds: timers fire, deferred paints happen.
    static void RunLoop(int ms) { RunEventLoopFor(ms); }

    // Opens the window shown on the screen and lets its start-up (the one-shot redraw timer
    // among it) run out.
    void OpenAndSettle(const char* locale)
    {
        Open(locale);
        if (IsSkipped() || HasFatalFailure())
            return;
        RunLoop(300);
    }

    // How far the bluest pixel's blue channel stands above its red and green (255 for pure
    // blue); 0 when no pixel leans to blue.
    static int BluestInk(const Pixels& image)
    {
        int best = 0;
        for (std::uint32_t p : image.rgb)
            best = std::max(best, Blue(p) - std::max(Red(p), Green(p)));
        return best > 40 ? best : 0;
    }

    // Pixels that are neither the dialog's face nor blue: ink of any other colour.
    static int CountForeignInk(const Pixels& image, std::uint32_t face)
    {
        int n = 0;
        for (std::uint32_t p : image.rgb)
        {
            if (p == face)
                continue;
            // Smoothed edges of blue text mix blue into the face: blue stays the largest
            // channel. Anything else (black text, say) is foreign.
            n += Blue(p) >= std::max(Red(p), Green(p)) ? 0 : 1;
        }
        return n;
    }

    // The dialog's face colour as 0xRRGGBB.
    static std::uint32_t Face()
    {
        const COLORREF c = GetSysColor(COLOR_BTNFACE);
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    }

    void EnterTooShort() { Retype(IDC_DESIGNATED_TIME, "1"); }

    // The legend's paint messages in 2.4 s of blinking, three cycles: on Qt one per phase. The
    // platform's static control on Win32 draws its new, empty text at once, outside a paint
    // message, so there only the lit phases count.
    static int MinimumBlinkPaints() { return IsWin32BackEnd() ? 3 : 4; }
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
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const State& state : states)
    {
        SCOPED_TRACE(state.name);
        state.enter();
        RunLoop(200);
#if !defined(_WIN32)
        QtPaintEventCounter counter;
#endif
        const long paintsBefore = GetPaintMessageCount(nullptr);
        RunLoop(2000);
        EXPECT_EQ(GetPaintMessageCount(nullptr) - paintsBefore, 0);
#if !defined(_WIN32)
        EXPECT_EQ(counter.Total(), 0) << counter.Describe();
#endif
    }
}

// A digit typed into a field recalculates once and redraws the whole window twice: the
// window's paint handler runs exactly twice and nothing paints it again afterwards.
TEST_F(WindowEventLoop, AKeystrokeRunsThePaintHandlerTwice)
{
    struct Stroke
    {
        const char* name;
        int field;
        const char* typed; // nullptr: Backspace
    };
    const Stroke strokes[] = {
        {"travel digit", IDC_TRAVEL, "0"},
        {"travel digit removed", IDC_TRAVEL, nullptr},
        {"mass digit", IDC_LEAF_MASS, "5"},
        {"time to the too-short state", IDC_DESIGNATED_TIME, nullptr},
        {"time back from it", IDC_DESIGNATED_TIME, "4"},
        {"torque digit", IDC_MAX_TORQUE, "1"},
    };
    OpenAndSettle("en_US.UTF-8");
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const Stroke& k : strokes)
    {
        SCOPED_TRACE(k.name);
        CWnd& field = Item(k.field);
        PressKey(field, Key::End);
        RunLoop(100);
        const std::string textBefore = Text(k.field);
        const long before = GetPaintMessageCount(m_pDlg->m_hWnd);
        if (k.typed != nullptr)
            TypeKeys(field, k.typed);
        else
            PressKey(field, Key::Backspace);
        RunLoop(300);
        ASSERT_NE(Text(k.field), textBefore) << "the keystroke did not reach the field";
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
    int run = 0;
    for (const RestCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // On Windows the other user locale's cases run in that locale's program run.
        if (!CanOpenFor(c.locale))
            continue;
        ++run;
        OpenAndSettle(c.locale);
        if (HasFatalFailure())
            return;
        EnterTooShort();
        c.enter(*m_pDlg);
        RunLoop(100);
        const std::uint32_t face = Face();
        CWnd& legend = Item(IDC_LEGEND_DESIGNATED);
        EXPECT_EQ(GetTimerPeriod(legend.m_hWnd, 1), 400u);

#if !defined(_WIN32)
        QtPaintEventCounter counter;
#endif
        const long dialogPaints = GetPaintMessageCount(m_pDlg->m_hWnd);
        const long legendPaints = GetPaintMessageCount(legend.m_hWnd);
        const long allPaints = GetPaintMessageCount(nullptr);
        // Samples the legend on the screen every 25 ms for 2.4 s; notes when it changes.
        std::vector<std::pair<bool, Clock::time_point>> phases;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2400);
        while (Clock::now() < end)
        {
            const Pixels shown = GrabShown(legend);
            ASSERT_FALSE(shown.IsEmpty());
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
        EXPECT_GE(blinkPaints, MinimumBlinkPaints());
        EXPECT_LE(blinkPaints, 8);
#if !defined(_WIN32)
        EXPECT_EQ(counter.Painted(), (std::set<QWidget*>{GetQtWidget(&legend)}))
            << counter.Describe();
#endif
        SaveScreenshot(Grab(*m_pDlg), (std::string("blink-") + c.locale).c_str());
        TearDown();
    }
    EXPECT_GT(run, 0);
}

// Between the blinks the program waits for its timer instead of spinning: over 2.4 s of the
// running loop it uses a small part of the processor.
TEST_F(WindowEventLoop, TheBlinkingLegendLeavesTheProcessorIdle)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    EnterTooShort();
    RunLoop(300);
    ASSERT_EQ(GetTimerPeriod(Item(IDC_LEGEND_DESIGNATED).m_hWnd, 1), 400u);
    const long legendPaints = GetPaintMessageCount(Item(IDC_LEGEND_DESIGNATED).m_hWnd);
    const double before = ProcessorSeconds();
    RunLoop(2400);
    const double used = ProcessorSeconds() - before;
    EXPECT_GE(GetPaintMessageCount(Item(IDC_LEGEND_DESIGNATED).m_hWnd) - legendPaints,
              MinimumBlinkPaints())
        << "the legend did not blink";
    EXPECT_LT(used, 0.5) << "the program used " << used << " s of the processor in 2.4 s";
}

// The start-up's one-shot timer 17 fires by itself about 10 ms after opening, redraws the
// window and is gone: nothing repaints the window after it.
TEST_F(WindowEventLoop, TheOneShotRedrawTimerFiresOnceByItself)
{
    UseUserLocale("en_US.UTF-8");
    if (IsSkipped())
        return;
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
