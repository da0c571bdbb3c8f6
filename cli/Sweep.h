#pragma once
// A sweep: the requested door once for every value of one of its numbers, from FROM to TO
// by STEP.

#include "DoorReport.h"
#include "DoorRequest.h"

#include <functional>
#include <string>

inline constexpr int kMostSweepRows = 10000;

// Empty when the range gives between 1 and kMostSweepRows values; otherwise why not ("the
// step is zero", "20001 values; at most 10000", too many digits). FROM, TO and STEP are
// decimal numbers already (DecimalArgumentProblem accepted each).
std::string SweepRangeProblem(const SweepRange& range);

// One row of a sweep, as its formatters see it while the sweep runs.
struct SweepRow
{
    // FROM plus a whole number of steps, as a decimal text with "." ("80", "82.5"); downward
    // when TO is below FROM, TO itself only when the steps land on it.
    const std::string& value;
    double number;              // the value as the window's field reads it (ParseReal)
    const DoorRequest& request; // the requested door with this value
    const DoorReport& report;
};

// Reports the requested door, with request's model, for each value of request.sweep in turn
// and hands each row to each, which returns false to stop the sweep. Only the swept number is
// read afresh per row; the rest of the door is read once.
void ForEachSweepRow(const DoorRequest& request, ReportDetail detail,
                     const std::function<bool(const SweepRow&)>& each);

// The rows of one sweep as its formatters receive them: each call runs the sweep again and
// hands every row to each (until each returns false).
using SweepRun = std::function<void(const std::function<bool(const SweepRow&)>& each)>;
