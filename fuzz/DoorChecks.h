#pragma once
// The engine's promises for one door, checked on everything it gives.

#include "DoorInputs.h"
#include "UiLanguage.h"

#include <string>

// Runs CalculateProfiles, then DescribeResults and ComputeChartPoints (on failed results
// too, which they must survive), and stops the run at the first broken promise:
// - the status is one of the four and valid is set exactly for Ok;
// - a valid result has positive, finite total times and peak speeds in every profile it
//   computed, the designated profile exactly when the time is longer than the maximum
//   profile's and all zero otherwise, and an EN953 profile no faster than the maximum one;
// - every text holds only the characters of the formatters, but for the placeholders of an
//   infeasible designated profile; a valid result shows no ERROR;
// - the chart of a valid result has its longest curve ending at x = 300, its highest plateau
//   at y = 240 and every point inside that box.
void CheckDoor(const DoorInputs& inputs, UiLanguage language);

// Every field of the inputs, for reports.
std::string DescribeDoor(const DoorInputs& inputs);
