#pragma once
// wegbild-calc's CSV: the speed over time of the three profiles, for plotting, and the survey
// of every model, one row each. Numbers in their shortest round-trip form with "." whatever
// the locale; cells that hold a comma, a quote or a line break are quoted (RFC 4180).

#include "DoorRequest.h"
#include "MotionProfile.h"
#include "Output.h"
#include "ProfileResults.h"
#include "Survey.h"
#include "Sweep.h"

#include <string>
#include <vector>

// The speed of profile at time t (s) in m/s: rising linearly to peakSpeed at accelEnd,
// holding until decelStart, falling to 0 at totalTime; 0 before the start and after the end.
double SpeedAt(const MotionProfile& profile, double t);

// The header "t_s,maximum_mm_s,en953_mm_s,designated_mm_s", then one row for each of 201
// evenly spaced times from 0 to the longest total time and for every corner time of the
// profiles (accelEnd, decelStart, totalTime), sorted by time, each time once. The designated
// column is empty when that profile does not exist. Only the header for results that are
// not valid; times that are not finite (an absurd door) are left out.
std::string FormatSpeedCsv(const ProfileResults& results);

// A header row, then one row per model in catalogue order: modelId, the caption in the
// request's language, accepted, the reason codes (joined by ";") and the reason text, the
// status code, designatedFeasible, safetyEdgeAdvised, and travel time (s) and peak speed
// (mm/s) of each profile, the closing force (N) and whether it exceeds the limit. Cells that
// do not apply (a refused model, a door that cannot be moved, a designated time too short)
// are empty. Reports of ReportDetail::Figures or more.
std::string FormatSurveyCsv(const DoorRequest& request, const std::vector<ModelFit>& fits);

// A header row, then one row per swept value: the value as swept (its column named by the
// number and its unit, "mass_kg"), the status code, designatedFeasible, safetyEdgeAdvised,
// peak speed (mm/s), travel time (s), kinetic energy (J) and braking distance (mm) of each
// profile, the closing force (N) and whether it exceeds the limit; each row written as sweep
// (ForEachSweepRow with any detail) hands it out.
void WriteSweepCsv(const DoorRequest& request, const SweepRun& sweep, Output& out);
