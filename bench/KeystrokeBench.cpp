// How long a keystroke in the travel field takes, from the key event to the end of the repaint
// it causes, in the real calculator window and, as the floor, in a bare Qt dialog whose one
// line edit repaints the dialog on every change. Offscreen; the keys alternate a digit and a
// backspace, so the field moves between two valid texts and every keystroke recalculates.
// Usage: keystroke_bench [KEYSTROKES]   (10000 by default)

#include "CProfileDlg.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "QtBridge.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct Figures
{
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

// Milliseconds per keystroke: each is sent whole (press and release) and the event loop is
// then drained of the paints it queued, so a deferred repaint counts with the key that caused it.
std::vector<double> TypeInto(QWidget* field, int nKeys)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QApplication::processEvents();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(nKeys));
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
    return times;
}

Figures Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    auto at = [&](double q)
    {
        const auto i = static_cast<std::size_t>(q * static_cast<double>(times.size() - 1) + 0.5);
        return times[std::min(i, times.size() - 1)];
    };
    return {at(0.50), at(0.99), times.back()};
}

// The floor: a dialog the size of the calculator window with one line edit; every change of
// the edit repaints the whole dialog before the key event returns.
Figures MeasureBareDialog(QSize size, int nWarmUp, int nKeys)
{
    QDialog dialog;
    dialog.resize(size);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(20, 20, 60, 20);
    edit->setMaxLength(5);
    edit->setText("500");
    QObject::connect(edit, &QLineEdit::textChanged, &dialog, [&dialog] { dialog.repaint(); });
    dialog.show();
    QApplication::processEvents();
    TypeInto(edit, nWarmUp);
    return Summarise(TypeInto(edit, nKeys));
}

Figures MeasureProfileWindow(int nWarmUp, int nKeys, QSize& size)
{
    CProfileDlg dlg;
    if (!dlg.CreateModeless())
    {
        std::fprintf(stderr, "keystroke_bench: the calculator window did not open\n");
        std::exit(1);
    }
    QApplication::processEvents();
    size = GetQtTopLevel(&dlg)->size();
    QWidget* travel = GetQtWidget(dlg.GetDlgItem(IDC_TRAVEL));
    TypeInto(travel, nWarmUp);
    const Figures figures = Summarise(TypeInto(travel, nKeys));
    dlg.DestroyWindow();
    QApplication::processEvents();
    return figures;
}
} // namespace

int main(int argc, char** argv)
{
    const int nKeys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10000;
    const int nWarmUp = std::min(nKeys, 200);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    QApplication app(argc, argv);
    InitializeToolkit();
    RegisterProfileResources();

    QSize size;
    const Figures window = MeasureProfileWindow(nWarmUp, nKeys, size);
    const Figures floor = MeasureBareDialog(size, nWarmUp, nKeys);

    std::printf("keystroke.floor_p50: %.3f ms\n", floor.p50);
    std::printf("keystroke.floor_p99: %.3f ms\n", floor.p99);
    std::printf("keystroke.floor_max: %.3f ms\n", floor.max);
    std::printf("keystroke.p50: %.3f ms (%.2fx bare Qt)\n", window.p50, window.p50 / floor.p50);
    std::printf("keystroke.p99: %.3f ms (%.2fx bare Qt)\n", window.p99, window.p99 / floor.p99);
    std::printf("keystroke.max: %.3f ms (%.2fx bare Qt)\n", window.max, window.max / floor.max);
    return 0;
}
