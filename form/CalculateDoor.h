#pragma once
// The window's whole recalculation without the window: the fields and buttons read into
// DoorInputs, the profiles, and for a successful calculation the shown texts and the chart.
// The window and wegbild-calc both calculate through it, so neither can answer otherwise
// than the other.

#include "ChartPoints.h"
#include "DoorForm.h"
#include "DoorInputs.h"
#include "ProfileResults.h"
#include "ResultDisplay.h"
#include "UiLanguage.h"

#include <optional>

struct DoorCalculation
{
    DoorInputs inputs;
    ProfileResults results;
    std::optional<ResultDisplay> display; // only when results.valid
    std::optional<ChartPoints> chart;     // only when results.valid
};

// ReadDoorInputs, CalculateProfiles, then DescribeResults in the language and
// ComputeChartPoints when the calculation succeeded. The EN953 profile is planned for the
// energy limit of the form's guard case. Numbers are read under the process's current locale
// (ParseReal), so callers set it as the window does before it shows results. Any form gives a
// result; nothing throws.
DoorCalculation CalculateDoor(const DoorForm& form, UiLanguage language);

// CalculateDoor from inputs already read (energy limit included): CalculateProfiles, then
// for a successful calculation DescribeResults and ComputeChartPoints unless withTexts is
// false, which leaves display and chart empty. Any inputs give a result; nothing throws.
DoorCalculation CalculateFromInputs(const DoorInputs& inputs, UiLanguage language,
                                    bool withTexts = true);
