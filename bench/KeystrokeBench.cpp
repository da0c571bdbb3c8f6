// How long a keystroke in the travel field takes, from the key event to the end of the repaint
// it causes: in the real calculator window; in its floor, the plain Qt copy of the window,
// once repainting twice at once as the window is specified to and once letting Qt paint once;
// and, for information, in a bare Qt dialog whose one line edit repaints the dialog. Offscreen;
// the keys alternate a digit and a backspace, so the field moves between two valid texts and
// every keystroke recalculates. The four take turns in blocks of a hundred keys or so, so that
// a change of the machine's speed meets all of them alike. Then, for the window alone, the
// messages its objects handle and the paints of any window per keystroke. Offscreen unless
// QT_QPA_PLATFORM names another platform; the figures of another one are named after it
// (keystroke.xcb.p50 on an X server).
// Usage: keystroke_bench [KEYSTROKES [SUBJECT]]   (5000 each by default)
// SUBJECT (window, floor, paint-once or bare) types the keystrokes into that one alone and
// prints its figures only, for a profiler's run (callgrind, perf) of one of them.

#include "CProfileDlg.h"
#include "Diagnostics.h"
#include "KeyFigures.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "ProfileWindowCopy.h"
#include "QtBridge.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Milliseconds per keystroke: each is sent whole (press and release) and the event loop is
// then drained of the paints it queued, so a deferred repaint counts with the key that caused it.
void TypeInto(QWidget* field, int nKeys, std::vector<double>& times)
{
    field->window()->activateWindow();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QApplication::processEvents();
    for (int i = 0; i < nKeys; ++i)
    {
        const bool bDigit = i % 2 == 0;
        const auto key =
            bDigit ? static_cast<Qt::Key>(Qt::Key_0 + (i / 2) % 10) : Qt::Key_Backspace;
        const Clock::time_point start = Clock::now();
        QTest::keyClick(field, key, Qt::NoModifier);
        QApplication::processEvents();
        const Clock::time_point end = Clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}

// "keystroke." offscreen, "keystroke.<platform>." on another platform.
std::string g_prefix = "keystroke.";

void Print(const char* name, const Figures& f)
{
    std::printf("%s%s_p50: %.3f ms\n", g_prefix.c_str(), name, f.p50);
    std::printf("%s%s_p99: %.3f ms\n", g_prefix.c_str(), name, f.p99);
    std::printf("%s%s_max: %.3f ms\n", g_prefix.c_str(), name, f.max);
}
} // namespace

int main(int argc, char** argv)
{
    const int nKeys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 5000;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != "offscreen")
        g_prefix += QGuiApplication::platformName().toStdString() + ".";
    InitializeToolkit();
    RegisterProfileResources();

    CProfileDlg dlg;
    if (!dlg.CreateModeless())
    {
        std::fprintf(stderr, "keystroke_bench: the calculator window did not open\n");
        return 1;
    }
    QApplication::processEvents();
    CProfileWindowCopy twice(CopyRedraw::TwiceAtOnce);
    CProfileWindowCopy once(CopyRedraw::OnceByQt);
    twice.show();
    once.show();

    // The bare dialog: the size of the calculator window with one line edit; every change of
    // the edit repaints the whole dialog before the key event returns.
    QDialog bare;
    bare.resize(GetQtTopLevel(&dlg)->size());
    auto* edit = new QLineEdit(&bare);
    edit->setGeometry(20, 20, 60, 20);
    edit->setMaxLength(5);
    edit->setText("500");
    QObject::connect(edit, &QLineEdit::textChanged, &bare, [&bare] { bare.repaint(); });
    bare.show();
    QApplication::processEvents();

    QWidget* const fields[] = {GetQtWidget(dlg.GetDlgItem(IDC_TRAVEL)), twice.Control(IDC_TRAVEL),
                               once.Control(IDC_TRAVEL), edit};
    constexpr int kSubjects = 4;
    if (argc > 2)
    {
        static const char* const kNames[kSubjects] = {"window", "floor", "paint-once", "bare"};
        const auto* name = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](const char* n) { return std::string(n) == argv[2]; });
        if (name == std::end(kNames))
        {
            std::fprintf(stderr, "keystroke_bench: no subject %s\n", argv[2]);
            return 2;
        }
        std::vector<double> alone;
        QWidget* field = fields[name - std::begin(kNames)];
        TypeInto(field, std::min(nKeys, 200), alone);
        alone.clear();
        TypeInto(field, nKeys & ~1, alone);
        Print(*name, Summarise(alone));
        dlg.DestroyWindow();
        return 0;
    }
    constexpr int kBlocks = 50;
    const int nWarmUp = std::min(nKeys, 200);
    std::vector<double> times[kSubjects];
    std::vector<double> warmUp;
    for (QWidget* field : fields)
        TypeInto(field, nWarmUp, warmUp);
    for (int block = 0; block < kBlocks; ++block)
    {
        // Blocks of an even number of keys end each on the text they began with.
        const int nBlockKeys = std::max(2, (nKeys / kBlocks) & ~1);
        for (int i = 0; i < kSubjects; ++i)
            TypeInto(fields[i], nBlockKeys, times[i]);
    }
    // What one keystroke costs the toolkit: the messages handed to the window's objects and the
    // paints of any window, the deferred ones included.
    constexpr int kCountedKeys = 200;
    std::vector<double> counted;
    const long nMessagesBefore = GetDispatchedMessageCount();
    const long nPaintsBefore = GetPaintMessageCount(nullptr);
    TypeInto(fields[0], kCountedKeys, counted);
    const double messages =
        static_cast<double>(GetDispatchedMessageCount() - nMessagesBefore) / kCountedKeys;
    const double paints =
        static_cast<double>(GetPaintMessageCount(nullptr) - nPaintsBefore) / kCountedKeys;

    const Figures window = Summarise(times[0]);
    const Figures floor = Summarise(times[1]);
    const Figures paintOnce = Summarise(times[2]);
    const Figures bareDialog = Summarise(times[3]);
    dlg.DestroyWindow();

    Print("window_floor", floor);
    Print("window_floor_paint_once", paintOnce);
    Print("floor", bareDialog);
    const char* p = g_prefix.c_str();
    std::printf("%sp50: %.3f ms (%.2fx window-floor)\n", p, window.p50, window.p50 / floor.p50);
    std::printf("%sp50_vs_paint_once: %.2f x\n", p, window.p50 / paintOnce.p50);
    std::printf("%sp99: %.3f ms\n", p, window.p99);
    std::printf("%smax: %.3f ms\n", p, window.max);
    std::printf("%smessages: %.1f\n", p, messages);
    std::printf("%spaints: %.1f\n", p, paints);
    return 0;
}
