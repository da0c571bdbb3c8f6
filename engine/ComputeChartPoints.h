#pragma once
// Scales a successful calculation so that the longest run ends at x = 300 and the highest
// peak lies at y = 240.

#include "ChartPoints.h"
#include "ProfileResults.h"

// Copies valid and designatedFeasible from the results. Meant for valid results; others give
// coordinates of whatever their fields hold (non-finite products round to 0), never a crash.
// Times and speeds so small that 300 / longest or 240 / highest overflows are scaled by their
// ratio to the largest instead, so the chart keeps its proportions.
ChartPoints ComputeChartPoints(const ProfileResults& results);
