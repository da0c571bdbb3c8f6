#pragma once
// The profile calculation: pure IEEE double arithmetic, evaluated in the order written, with
// guards that rely on infinities and on comparisons with NaN being false. Any input, NaN,
// infinities and negatives included, ends in one of the statuses; nothing throws or loops.

#include "DoorInputs.h"
#include "ProfileResults.h"

// Moved mass, effective torque, the guards and the three profiles of one door. The EN953
// profile runs at the speed at which the moved mass carries the energy limit, or at the
// drive's speed limit where that is lower. A valid result
// has a positive, finite total time and peak speed in every profile it plans; a door whose
// plans overflow, underflow or cancel into anything else (inputs far beyond any real door)
// is CannotMove, its profiles all zero and designatedFeasible false.
ProfileResults CalculateProfiles(const DoorInputs& inputs);

// The fastest trapezoid with the speed cap v, acceleration a and deceleration b over the
// travel L (m); a triangle when L is too short to reach v.
MotionProfile PlanTrapezoid(double v, double a, double b, double L);

// The slower trapezoid with accelerations a and b that covers L in exactly the time T; only
// meaningful when T exceeds the fastest possible run (otherwise the result holds NaN).
MotionProfile PlanForTime(double T, double a, double b, double L);
