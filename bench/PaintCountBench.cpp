// What the real calculator window paints with the event loop running, offscreen: the runs of
// its paint handler per keystroke in the travel field, and the paints of any window per
// second while it is left alone, in the start-up state and in the too-short state (the
// designated closing time retyped as "1"), where the legend of curve (3) blinks.
// Usage: paint_count_bench [SECONDS]   (the idle periods, 3 s by default)

#include "CProfileDlg.h"
#include "Diagnostics.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
// Paints of every window per second over that many milliseconds of the running event loop.
double PaintsPerSecond(int ms)
{
    const long before = GetPaintMessageCount(nullptr);
    QTest::qWait(ms);
    return static_cast<double>(GetPaintMessageCount(nullptr) - before) * 1000.0 / ms;
}
} // namespace

int main(int argc, char** argv)
{
    const int idleMs = 1000 * (argc > 1 ? std::max(1, std::atoi(argv[1])) : 3);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    QApplication app(argc, argv);
    InitializeToolkit();
    RegisterProfileResources();

    CProfileDlg dlg;
    if (!dlg.CreateModeless() || !QTest::qWaitForWindowExposed(GetQtTopLevel(&dlg)))
    {
        std::fprintf(stderr, "paint_count_bench: the calculator window did not open\n");
        return 1;
    }
    // The start-up ends with the one-shot redraw about 10 ms after the window opens.
    QTest::qWait(300);
    const double idle = PaintsPerSecond(idleMs);

    // Digits and backspaces, the event loop running after each until the window is at rest.
    constexpr int kKeys = 40;
    QWidget* travel = GetQtWidget(dlg.GetDlgItem(IDC_TRAVEL));
    travel->setFocus();
    QTest::keyClick(travel, Qt::Key_End);
    QTest::qWait(100);
    const long before = GetPaintMessageCount(dlg.m_hWnd);
    for (int i = 0; i < kKeys; ++i)
    {
        QTest::keyClick(travel, i % 2 == 0 ? Qt::Key_1 : Qt::Key_Backspace);
        QTest::qWait(50);
    }
    const double perKey = static_cast<double>(GetPaintMessageCount(dlg.m_hWnd) - before) / kKeys;

    std::printf("keystroke.paints_per_key: %.3g\n", perKey);
    std::printf("idle.paints_per_s: %.3g\n", idle);
    std::fflush(stdout);

    QWidget* time = GetQtWidget(dlg.GetDlgItem(IDC_DESIGNATED_TIME));
    time->setFocus();
    QTest::keyClick(time, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(time, Qt::Key_Delete);
    QTest::keyClick(time, Qt::Key_1);
    QTest::qWait(300);
    if (GetTimerPeriod(dlg.GetDlgItem(IDC_LEGEND_DESIGNATED)->m_hWnd, 1) == 0)
    {
        std::fprintf(stderr, "paint_count_bench: the legend of curve (3) does not blink\n");
        return 1;
    }
    std::printf("idle.blink_paints_per_s: %.3g\n", PaintsPerSecond(idleMs));
    dlg.DestroyWindow();
    return 0;
}
