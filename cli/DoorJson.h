#pragma once
// One calculated door as JSON, under the engine's own names.

#include "DoorCalculation.h"

#include <nlohmann/json.hpp>

// The object {inputs, status, valid, designatedFeasible, movedMass, effectiveTorque,
// acceleration, deceleration, en953Speed, maximum, en953, designated, display, chart}.
// What a failed calculation did not compute is null: designatedFeasible, the profiles,
// display and chart always, and the accelerations and the EN953 speed unless the door
// failed only for not moving (CannotMove). Moved mass and effective torque are always
// derived first and always present.
nlohmann::ordered_json DoorCalculationJson(const DoorCalculation& calculation);

// The same keys, every one null: a door that was not calculated at all.
nlohmann::ordered_json NullDoorCalculationJson();

// "Ok", "MissingInput", "CannotMove" or "FrictionTooHigh".
const char* CalcStatusName(CalcStatus status);
