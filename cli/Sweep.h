#pragma once
// A sweep: the requested door once for every value of one of its numbers, from FROM to TO
// by STEP.

#include "CalculateDoor.h"
#include "DoorRequest.h"

#include <string>
#include <vector>

inline constexpr int kMostSweepRows = 10000;

// Empty when the range gives between 1 and kMostSweepRows values; otherwise why not ("the
// step is zero", "20001 values; at most 10000", too many digits). FROM, TO and STEP are
// decimal numbers already (DecimalArgumentProblem accepted each).
std::string SweepRangeProblem(const SweepRange& range);

// The values from FROM to TO (inclusive when the steps land on it, downward when TO is below
// FROM), each exactly FROM plus a whole number of steps, as decimal texts with "."
// ("80", "82.5"). Meant for ranges SweepRangeProblem accepts; for others it is empty.
std::vector<std::string> SweepValues(const SweepRange& range);

struct SweepRow
{
    std::string value;   // as in SweepValues
    DoorRequest request; // the requested door with this value
    DoorCalculation calculation;
};

// The requested door for each value of request.sweep, with request's model.
std::vector<SweepRow> SweepRows(const DoorRequest& request);
