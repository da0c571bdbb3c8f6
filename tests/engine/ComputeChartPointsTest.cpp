#include "ComputeChartPoints.h"

#include "CalculateProfiles.h"
#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
std::array<int, 6> Corners(const ChartCurve& c)
{
    return {c.x1, c.y1, c.x2, c.y2, c.x3, c.y3};
}

using Six = std::array<int, 6>;

TEST(ComputeChartPoints, StartUpDoor)
{
    const ChartPoints p = ComputeChartPoints(CalculateProfiles(StartUpDoor()));
    EXPECT_TRUE(p.valid);
    EXPECT_TRUE(p.designatedFeasible);
    EXPECT_EQ(Corners(p.en953), (Six{29, 125, 102, 125, 127, 0}));
    EXPECT_EQ(Corners(p.maximum), (Six{56, 240, 56, 240, 104, 0}));
    EXPECT_EQ(Corners(p.designated), (Six{10, 43, 291, 43, 300, 0}));
}

TEST(ComputeChartPoints, DesignatedTimeTooShort)
{
    DoorInputs in = StartUpDoor();
    in.designatedTime = 1.0;
    const ChartPoints p = ComputeChartPoints(CalculateProfiles(in));
    EXPECT_FALSE(p.designatedFeasible);
    EXPECT_EQ(Corners(p.en953), (Six{68, 125, 240, 125, 300, 0}));
    EXPECT_EQ(Corners(p.maximum), (Six{131, 240, 131, 240, 246, 0}));
    EXPECT_EQ(Corners(p.designated), (Six{0, 0, 0, 0, 0, 0}));
}

TEST(ComputeChartPoints, LightDoorLaysTheEn953CurveOnTheMaximumCurve)
{
    // The EN 953 speed lies above the drive's limit, so both runs are the same run.
    DoorInputs in = StartUpDoor();
    in.leafMass = 10.0;
    in.maxTorque = 60.0;
    in.travel = 3.0;
    const ChartPoints p = ComputeChartPoints(CalculateProfiles(in));
    EXPECT_EQ(Corners(p.en953), Corners(p.maximum));
    EXPECT_EQ(p.en953.y1, 240);
}

TEST(ComputeChartPoints, OnlyProportionsCountEvenWhereTheScaleOverflows)
{
    // Runs of about 1e-307 s at about 1e-307 m/s make 300 / longest and 240 / highest
    // infinite; the chart of the start-up door shrunk so far is still the start-up chart.
    ProfileResults r = CalculateProfiles(StartUpDoor());
    for (MotionProfile* p : {&r.en953, &r.maximum, &r.designated})
    {
        for (double* field : {&p->accelEnd, &p->decelStart, &p->totalTime, &p->peakSpeed})
            *field = std::ldexp(*field, -1020); // exact: powers of two only move the exponent
    }
    ASSERT_TRUE(std::isinf(300.0 / r.designated.totalTime));
    ASSERT_TRUE(std::isinf(240.0 / r.maximum.peakSpeed));
    const ChartPoints p = ComputeChartPoints(r);
    EXPECT_EQ(Corners(p.en953), (Six{29, 125, 102, 125, 127, 0}));
    EXPECT_EQ(Corners(p.maximum), (Six{56, 240, 56, 240, 104, 0}));
    EXPECT_EQ(Corners(p.designated), (Six{10, 43, 291, 43, 300, 0}));
}

TEST(ComputeChartPoints, HalfPixelsRoundUp)
{
    // Peak 1 and 0.5 m/s; a designated time of 6 s puts the EN953 standstill at a known
    // fraction: build the results by hand to land on exact halves.
    ProfileResults r;
    r.valid = true;
    r.designatedFeasible = true;
    r.maximum = {0.5, 0.5, 1.0, 1.0};
    r.en953 = {0.25, 1.0, 1.25, 0.5};
    r.designated = {1.0, 3.0, 4.0, 0.25};
    // timeScale 75, speedScale 240: 0.25 s -> 18.75, 0.5 s -> 37.5 -> 38, 0.25 m/s -> 60.
    const ChartPoints p = ComputeChartPoints(r);
    EXPECT_EQ(p.maximum.x1, 38);
    EXPECT_EQ(p.en953.x1, 19);
    EXPECT_EQ(p.en953.y1, 120);
    EXPECT_EQ(p.designated.x3, 300);
    EXPECT_EQ(p.maximum.y1, 240);
}
} // namespace
