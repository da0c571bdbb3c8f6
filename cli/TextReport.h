#pragma once
// The readable output of wegbild-calc: what the window shows of a door, as text, the survey
// of every model, the heaviest door and the sweep as tables.

#include "DoorReport.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "Output.h"
#include "Solve.h"
#include "Survey.h"
#include "Sweep.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

// The window's title, the door file it came from (if any), the door data under the window's
// captions with the two limits, the
// three profiles in list order with the result lists' captions and texts (placeholders
// included), the closing force and its limit, and the warnings the window would show, in its
// words: the cannot-be-moved text (then no profiles), the safety-edge text and the too-short
// legend of the designated time; then the closing-force warning when the force exceeds the
// limit.
// The report must be of ReportDetail::Full.
std::string FormatDoorReport(const DoorRequest& request, const DoorReport& report);

// A line with the heaviest first-leaf mass ("at least" the largest the field takes, or why
// not even 0.1 kg works), then the door report at that mass (at 0.1 kg when none works);
// the solution's report of ReportDetail::Full.
std::string FormatSolution(const MassSolution& solution);

// The window's title, the door data (pinion and T max as each model's own unless given),
// then one row per model: caption, accepted (else why not), movable, the maximum profile's
// time and peak speed, the EN953 profile's time as the lists show them, whether the
// designated time is met and whether the safety-edge warning shows. Reports of
// ReportDetail::Full.
std::string FormatSurveyTable(const DoorRequest& request, const std::vector<ModelFit>& fits);

// The window's title, the door data with the swept number as its range, then one row per
// value: the value, peak speed, time and energy of each profile as the lists show them, the
// closing force, and remarks (cannot be moved, designated time too short, safety edge,
// force above the limit). sweep runs the rows (ForEachSweepRow with ReportDetail::Full); it
// runs twice, once for the columns' widths and once to write the rows, so that no row is kept.
void WriteSweepTable(const DoorRequest& request, const SweepRun& sweep, Output& out);
