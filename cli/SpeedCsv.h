#pragma once
// The speed over time of the three profiles, as CSV for plotting.

#include "MotionProfile.h"
#include "ProfileResults.h"

#include <string>

// The speed of profile at time t (s) in m/s: rising linearly to peakSpeed at accelEnd,
// holding until decelStart, falling to 0 at totalTime; 0 before the start and after the end.
double SpeedAt(const MotionProfile& profile, double t);

// The header "t_s,maximum_mm_s,en953_mm_s,designated_mm_s", then one row for each of 201
// evenly spaced times from 0 to the longest total time and for every corner time of the
// profiles (accelEnd, decelStart, totalTime), sorted by time, each time once. Numbers in the
// shortest round-trip form with "."; the designated column is empty when that profile does
// not exist. Only the header for results that are not valid; times that are not finite
// (an absurd door) are left out.
std::string FormatSpeedCsv(const ProfileResults& results);
