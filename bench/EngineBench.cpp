// The engine alone and the whole chain a keystroke runs, without the window: field texts to
// DoorInputs, CalculateProfiles, DescribeResults, ComputeChartPoints.

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
// The fields are filled as text, not numbers, so that turning text into values belongs to the
// measured chain. Both benchmarks use this one form, which keeps their figures comparable.
DoorForm StartUpForm()
{
    DoorForm f;
    f.maxTorqueText = std::string("6");
    f.travelText = std::string("500");
    f.pinionDiameterText = std::string("51");
    f.leafMassText = std::string("80");
    f.secondLeafMassText = std::string("80");
    f.rollingFrictionText = std::string("10");
    f.staticFrictionText = std::string("10");
    f.designatedTimeText = std::string("3");
    f.horizontalCheck = 1;
    f.model = &DefaultDriveModel();
    return f;
}

void Calculate(benchmark::State& state)
{
    // The fields are read once, before the loop, so only CalculateProfiles is timed.
    const DoorInputs in = ReadDoorInputs(StartUpForm());
    for (auto _ : state)
    {
        ProfileResults r = CalculateProfiles(in);
        // Without this the compiler could drop the calculation, since nothing else uses its
        // result.
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Calculate)->Name("engine.calculate");

void Recalculation(benchmark::State& state)
{
    const DoorForm form = StartUpForm();
    for (auto _ : state)
    {
        // Parsing sits inside the loop here: a keystroke pays for reading all the fields again,
        // not only for the calculation.
        const DoorInputs in = ReadDoorInputs(form);
        const ProfileResults r = CalculateProfiles(in);
        ResultDisplay d = DescribeResults(r, in, UiLanguage::German);
        ChartPoints p = ComputeChartPoints(r);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(Recalculation)->Name("engine.recalculation");

// Prints each figure as one line, `NAME_ns: VALUE ns`, and Google Benchmark's own table on
// standard error.
class CFigureReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            // With repetitions the library also reports aggregates such as mean and median; only
            // plain iteration runs are printed.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name() + "_ns";
            // Time per iteration in the benchmark's own unit. Neither benchmark sets a unit, so
            // the library's default, nanoseconds, holds; calling Unit() on one would make the
            // printed "ns" wrong.
            const double ns = run.GetAdjustedRealTime();
            std::printf("%s: %.1f ns\n", name.c_str(), ns);
        }
        std::fflush(stdout);
    }
};
} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the flags it knows out of argv, so whatever is left for the next check is
    // unknown and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CFigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
