// The figures of a series of keystroke times: median, 99th percentile and maximum.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

struct Figures
{
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

// The figures of the times (nearest rank); all zero for no times.
inline Figures Summarise(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    auto at = [&](double q)
    {
        const auto i = static_cast<std::size_t>(q * static_cast<double>(times.size() - 1) + 0.5);
        return times[std::min(i, times.size() - 1)];
    };
    return {at(0.50), at(0.99), times.back()};
}
