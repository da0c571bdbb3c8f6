/*
 * Samples speed profiles that rise, hold and fall in straight lines, and writes one CSV row for
 * each instant. The instants are every profile's corners plus an even grid up to the longest total
 * time, so no peak is cut off between grid points. A profile that has ended reads 0 while longer
 * ones go on.
 */
#include "SpeedCsv.h"

#include "RoundTripText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kGridSteps = 200; // 201 rows from 0 to the longest total time

std::string SpeedCell(const MotionProfile& profile, double t)
{
    const double mmPerSecond = SpeedAt(profile, t) * 1000.0;
    return std::isfinite(mmPerSecond) ? RoundTripText(mmPerSecond) : std::string();
}
} // namespace

double SpeedAt(const MotionProfile& p, double t)
{
    // The negated comparisons also send NaN to 0. Past them t lies strictly inside the run, so
    // neither divisor below can be zero.
    if (!(t > 0.0) || !(t < p.totalTime))
        return 0.0;
    if (t <= p.accelEnd)
        return p.peakSpeed * t / p.accelEnd;
    if (t <= p.decelStart)
        return p.peakSpeed;
    // With peak 0.5, decelStart 3 and totalTime 4, t = 3.5 gives 0.25.
    return p.peakSpeed * (p.totalTime - t) / (p.totalTime - p.decelStart);
}

std::string FormatSpeedCsv(const ProfileResults& r)
{
    std::string out = "t_s,maximum_mm_s,en953_mm_s,designated_mm_s\n";
    if (!r.valid)
        return out;

    std::vector<const MotionProfile*> profiles = {&r.maximum, &r.en953};
    if (r.designatedFeasible)
        profiles.push_back(&r.designated);

    double longest = 0.0;
    std::vector<double> times;
    for (const MotionProfile* p : profiles)
    {
        for (const double corner : {p->accelEnd, p->decelStart, p->totalTime})
            times.push_back(corner);
        longest = std::max(longest, p->totalTime);
    }
    if (std::isfinite(longest))
    {
        for (int i = 0; i <= kGridSteps; ++i)
            times.push_back(longest * static_cast<double>(i) / kGridSteps);
    }
    // Sorting needs a strict order, which NaN would break.
    std::erase_if(times, [](double t) { return !std::isfinite(t); });
    std::sort(times.begin(), times.end());
    // Only exactly equal times merge, such as a corner that falls on a grid point.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    for (const double t : times)
    {
        out += RoundTripText(t);
        out += ',';
        out += SpeedCell(r.maximum, t);
        out += ',';
        out += SpeedCell(r.en953, t);
        out += ',';
        if (r.designatedFeasible)
            out += SpeedCell(r.designated, t);
        out += '\n';
    }
    return out;
}
