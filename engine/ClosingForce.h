#pragma once
// The closing force of a door: what its drive can press the closing edge with.

#include "DoorInputs.h"
#include "ProfileResults.h"

// The upper bound of the closing force in N: the drive's full T max at the pinion's pitch
// circle, 2 × maxTorque / pinionDiameter, not derated, for a vertical door, which closes
// downward, plus the weight of the moved mass (m × 9.81). Friction is left out, so the edge
// can press with no more than this; a measurement on the machine is what confirms it. Reads
// movedMass from results, which every calculation derives first, failed ones included; a
// pinion of 0 gives an infinity, a NaN input a NaN.
double ClosingForceBound(const ProfileResults& results, const DoorInputs& inputs);

// The same with the derated effective torque in place of T max: the force the calculation's
// profiles are planned with, below the bound whenever the torque factor is below 1. Reads
// effectiveTorque and movedMass from results; the same infinities and NaN as the bound.
double EffectiveClosingForce(const ProfileResults& results, const DoorInputs& inputs);
