// The engine alone and the whole chain a keystroke runs, without the window: field texts to
// DoorInputs, CalculateProfiles, DescribeResults, ComputeChartPoints.

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"
#include "DoorForm.h"

#include <benchmark/benchmark.h>

namespace
{
DoorForm StartUpForm()
{
    DoorForm f;
    f.maxTorqueText = "6";
    f.travelText = "500";
    f.pinionDiameterText = "51";
    f.leafMassText = "80";
    f.secondLeafMassText = "80";
    f.rollingFrictionText = "10";
    f.staticFrictionText = "10";
    f.designatedTimeText = "3";
    f.horizontalCheck = 1;
    f.vlm1Check = 1;
    return f;
}

void Calculate(benchmark::State& state)
{
    const DoorInputs in = ReadDoorInputs(StartUpForm());
    for (auto _ : state)
    {
        ProfileResults r = CalculateProfiles(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Calculate)->Name("engine.calculate");

void Recalculation(benchmark::State& state)
{
    const DoorForm form = StartUpForm();
    for (auto _ : state)
    {
        const DoorInputs in = ReadDoorInputs(form);
        const ProfileResults r = CalculateProfiles(in);
        ResultDisplay d = DescribeResults(r, in, UiLanguage::German);
        ChartPoints p = ComputeChartPoints(r);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(Recalculation)->Name("engine.recalculation");
} // namespace

BENCHMARK_MAIN();
