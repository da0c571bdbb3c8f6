#pragma once
// The figures of the result lists as exact doubles, evaluated as the lists evaluate them.

#include "DoorInputs.h"
#include "ProfileResults.h"
#include "ResultFigures.h"

// Meant for valid results; others give figures of whatever their fields hold (infinities and
// NaN included), never a crash. Braking uses the undrated T max through the pinion radius
// plus the rolling friction, with gravity against the upward and with the downward braking
// of a vertical door.
ResultFigures ComputeResultFigures(const ProfileResults& results, const DoorInputs& inputs);
