#include "ComputeChartPoints.h"

#include "NumberText.h"

#include <algorithm>

namespace
{
ChartCurve Scale(const MotionProfile& p, double timeScale, double speedScale)
{
    ChartCurve c;
    c.x1 = RoundHalfUp(p.accelEnd * timeScale);
    c.y1 = RoundHalfUp(p.peakSpeed * speedScale);
    c.x2 = RoundHalfUp(p.decelStart * timeScale);
    c.y2 = RoundHalfUp(p.peakSpeed * speedScale);
    c.x3 = RoundHalfUp(p.totalTime * timeScale);
    c.y3 = RoundHalfUp(0.0);
    return c;
}
} // namespace

ChartPoints ComputeChartPoints(const ProfileResults& r)
{
    const double longest =
        std::max({r.en953.totalTime, r.maximum.totalTime, r.designated.totalTime});
    const double highest =
        std::max({r.en953.peakSpeed, r.maximum.peakSpeed, r.designated.peakSpeed});
    const double timeScale = 300.0 / longest;
    const double speedScale = 240.0 / highest;

    ChartPoints points;
    points.en953 = Scale(r.en953, timeScale, speedScale);
    points.maximum = Scale(r.maximum, timeScale, speedScale);
    points.designated = Scale(r.designated, timeScale, speedScale);
    points.valid = r.valid;
    points.designatedFeasible = r.designatedFeasible;
    return points;
}
