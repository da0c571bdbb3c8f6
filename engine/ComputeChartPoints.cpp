#include "ComputeChartPoints.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
// One axis of the chart: the largest value lands on span pixels.
struct Axis
{
    double largest;
    double span;
    double scale; // span / largest
};

Axis MakeAxis(double largest, double span)
{
    return Axis{largest, span, span / largest};
}

// The scale overflows for a largest value below span / DBL_MAX (about 1e-306: a run of a
// door far outside any real one); the chart shows only proportions, so such values are
// scaled by their ratio to the largest instead.
int Pixel(double value, const Axis& axis)
{
    return RoundHalfUp(std::isfinite(axis.scale) ? value * axis.scale
                                                 : (value / axis.largest) * axis.span);
}

ChartCurve Scale(const MotionProfile& p, const Axis& time, const Axis& speed)
{
    ChartCurve c;
    c.x1 = Pixel(p.accelEnd, time);
    c.y1 = Pixel(p.peakSpeed, speed);
    c.x2 = Pixel(p.decelStart, time);
    c.y2 = Pixel(p.peakSpeed, speed);
    c.x3 = Pixel(p.totalTime, time);
    c.y3 = RoundHalfUp(0.0);
    return c;
}
} // namespace

ChartPoints ComputeChartPoints(const ProfileResults& r)
{
    const Axis time =
        MakeAxis(std::max({r.en953.totalTime, r.maximum.totalTime, r.designated.totalTime}), 300.0);
    const Axis speed =
        MakeAxis(std::max({r.en953.peakSpeed, r.maximum.peakSpeed, r.designated.peakSpeed}), 240.0);

    ChartPoints points;
    points.en953 = Scale(r.en953, time, speed);
    points.maximum = Scale(r.maximum, time, speed);
    points.designated = Scale(r.designated, time, speed);
    points.valid = r.valid;
    points.designatedFeasible = r.designatedFeasible;
    return points;
}
