#pragma once
// The integer chart of one successful calculation, kept by the window between calculations.
// Curve order is EN953, maximum, designated.

#include "ChartCurve.h"

struct ChartPoints
{
    ChartCurve en953;
    ChartCurve maximum;
    ChartCurve designated; // all zero when the designated time is too short
    bool valid = false;
    bool designatedFeasible = false;
};
