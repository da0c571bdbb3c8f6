#pragma once
// The closing force of a door: what its drive can press the closing edge with.

#include "DoorInputs.h"
#include "ProfileResults.h"

// The force of the effective torque at the pinion's pitch circle, 2 × effectiveTorque /
// pinionDiameter, in N; for a vertical door, which closes downward, plus the weight of the
// moved mass (m × 9.81). Friction is left out, so this bounds what the edge presses with from
// above. Reads effectiveTorque and movedMass from results, which every calculation derives
// first, failed ones included; a pinion of 0 gives an infinity.
double ClosingForce(const ProfileResults& results, const DoorInputs& inputs);
