#pragma once
// Every input of one calculation, in SI units. Filled afresh from the window's fields and
// buttons (or the command line) at every recalculation; holds no defaults of its own but the
// energy limit of the EN953 profile, which the window never changes.

#include "GuardLimits.h"

enum class DoorKind
{
    Horizontal,
    Vertical,
};

enum class LeafArrangement
{
    SingleLeaf,
    OpposingLeaves,
    Telescopic,
};

struct DoorInputs
{
    double maxTorque = 0.0;       // T max, Nm, as typed
    double travel = 0.0;          // m (typed in mm)
    double pinionDiameter = 0.0;  // m (typed in mm)
    double leafMass = 0.0;        // kg
    double secondLeafMass = 0.0;  // kg; 0 unless two opposing leaves or a telescopic door
    double rollingFriction = 0.0; // N
    double staticFriction = 0.0;  // N
    double designatedTime = 0.0;  // s
    DoorKind doorKind = DoorKind::Horizontal;
    LeafArrangement leafArrangement = LeafArrangement::SingleLeaf;
    double speedLimit = 0.0;         // m/s, of the selected drive model
    double familyTorqueFactor = 0.0; // second derating factor of T max, of the selected model
    double energyLimit = kEnergyLimitWithSafetyEdge; // J that the EN953 profile may carry
};
