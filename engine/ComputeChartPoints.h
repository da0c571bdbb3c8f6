#pragma once
// Scales a successful calculation so that the longest run ends at x = 300 and the highest
// peak lies at y = 240.

#include "ChartPoints.h"
#include "ProfileResults.h"

// Copies valid and designatedFeasible from the results. Meant for valid results; others give
// coordinates of whatever their fields hold (non-finite products round to 0), never a crash.
ChartPoints ComputeChartPoints(const ProfileResults& results);
