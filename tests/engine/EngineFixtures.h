#pragma once
// The two worked doors that every engine test starts from.

#include "DoorInputs.h"

// "VLM-1", horizontal, one leaf, T max 6 Nm, 51 mm pinion, 80 kg, 10 N + 10 N, 500 mm, 3 s.
inline DoorInputs StartUpDoor()
{
    DoorInputs in;
    in.maxTorque = 6.0;
    in.travel = 0.5;
    in.pinionDiameter = 0.051;
    in.leafMass = 80.0;
    in.rollingFriction = 10.0;
    in.staticFriction = 10.0;
    in.designatedTime = 3.0;
    in.doorKind = DoorKind::Horizontal;
    in.leafArrangement = LeafArrangement::SingleLeaf;
    in.speedLimit = 1.0;
    in.familyTorqueFactor = 0.9;
    return in;
}

// "RG-6", vertical, T max 75 Nm, 73 mm pinion, 80 kg, 10 N + 10 N, 1000 mm, 3 s.
inline DoorInputs VerticalDoor()
{
    DoorInputs in = StartUpDoor();
    in.maxTorque = 75.0;
    in.pinionDiameter = 0.073;
    in.travel = 1.0;
    in.doorKind = DoorKind::Vertical;
    in.speedLimit = 2.0;
    in.familyTorqueFactor = 1.0;
    return in;
}
