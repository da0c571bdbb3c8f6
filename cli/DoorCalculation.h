#pragma once
// One door calculated exactly as the window's recalculation does it: the fields read into
// DoorInputs, the profiles, and on success the shown texts and the chart.

#include "ChartPoints.h"
#include "DoorForm.h"
#include "DoorInputs.h"
#include "ProfileResults.h"
#include "ResultDisplay.h"
#include "UiLanguage.h"

#include <optional>

struct DoorCalculation
{
    DoorForm form; // the field texts and check states as the window would hold them
    DoorInputs inputs;
    ProfileResults results;
    std::optional<ResultDisplay> display; // only when results.valid
    std::optional<ChartPoints> chart;     // only when results.valid
};

// ReadDoorInputs, CalculateProfiles, then DescribeResults and ComputeChartPoints when the
// calculation succeeded. Numbers are read under the process's current locale, so the caller
// sets it to the user's first, as the window does before it shows its results.
DoorCalculation CalculateDoor(const DoorForm& form, UiLanguage language);
