// How long a keystroke in the travel field takes under wine, from the key's messages to the
// end of the paints they cause: in the calculator window of the toolkit's Win32 back end and
// in its floor, the plain dialog of the platform that does the same work per key with the
// platform's own calls (WineFloorDialog.cpp). Both get their keys the same way, posted to the
// thread's queue and handled through the dialog manager; the keys alternate a digit and a
// backspace, so the field moves between two valid texts and every keystroke recalculates. The
// two take turns in blocks of keys, so that a change of the machine's speed meets both alike.
// Usage: wine keystroke_wine_bench.exe [KEYSTROKES]   (400 each by default)

#include "CProfileDlg.h"
#include "KeyFigures.h"
#include "ProfileIds.h"
#include "ProfileResources.h"
#include "Win32Bridge.h"
#include "WineFloor.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
} // namespace

int main(int argc, char** argv)
{
    const int nKeys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 400;
    InitializeToolkit();
    RegisterProfileResources();

    CProfileDlg dlg;
    if (!dlg.CreateModeless())
    {
        std::fprintf(stderr, "keystroke_wine_bench: the calculator window did not open\n");
        return 1;
    }
    void* const hFloor = CreateFloorDialog();
    if (hFloor == nullptr)
    {
        std::fprintf(stderr, "keystroke_wine_bench: the floor dialog did not open\n");
        return 1;
    }
    // Both open centred, one over the other; side by side each paints all of itself.
    PlaceWindow(GetWin32Window(&dlg), 0, 0);
    PlaceWindow(hFloor, 800, 0);
    void* const fields[] = {GetWin32Window(dlg.GetDlgItem(IDC_TRAVEL)), GetFloorTravelField()};
    constexpr int kSubjects = 2;
    constexpr int kBlocks = 20;
    std::vector<double> times[kSubjects];
    std::vector<double> warmUp;
    for (void* field : fields)
        TypeIntoNative(field, std::min(nKeys, 100), warmUp);
    for (int block = 0; block < kBlocks; ++block)
    {
        // Blocks of an even number of keys end each on the text they began with.
        const int nBlockKeys = std::max(2, (nKeys / kBlocks) & ~1);
        for (int i = 0; i < kSubjects; ++i)
            TypeIntoNative(fields[i], nBlockKeys, times[i]);
    }
    const Figures window = Summarise(times[0]);
    const Figures floor = Summarise(times[1]);
    dlg.DestroyWindow();
    // The window sets the user's locale; the figures keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    std::printf("keystroke.wine.floor_p50_ms: %.3f ms\n", floor.p50);
    std::printf("keystroke.wine.floor_p99_ms: %.3f ms\n", floor.p99);
    std::printf("keystroke.wine.p50_ms: %.3f ms (%.2fx floor)\n", window.p50,
                window.p50 / floor.p50);
    std::printf("keystroke.wine.p99_ms: %.3f ms (%.2fx floor)\n", window.p99,
                window.p99 / floor.p99);
    std::printf("keystroke.wine.max_ms: %.3f ms\n", window.max);
    return 0;
}
