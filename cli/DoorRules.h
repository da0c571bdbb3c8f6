#pragma once
// The catalogue's and the window's rules about which doors a request may describe. The window
// enforces them by disabling buttons and making fields read-only; the command line names the
// flag that breaks one.

#include "CalcRequest.h"
#include "DriveModel.h"

#include <string>
#include <vector>

enum class ModelRule
{
    FixedPinionDiameter, // the model's pinion field is read-only
    FixedMaxTorque,      // the model's T max field is read-only
    HorizontalDoorOnly,  // the model disables the door-kind buttons, the door is horizontal
};

// One rule of a model that the request breaks, with the flag and value that break it.
struct RuleBreach
{
    ModelRule rule;
    std::string flag;
    std::string value;
};

// The rules of model that the request breaks, in the order pinion, torque, door kind; empty
// when the model accepts the door.
std::vector<RuleBreach> ModelRuleBreaches(const CalcRequest& request, const DriveModel& model);

// A usage-error message for a breach ("--pinion 60: the pinion diameter of PKS 3 is fixed
// at 57 mm"), in English like every message of the command line.
std::string BreachMessage(const RuleBreach& breach, const DriveModel& model);

// Rules that hold for every model: a vertical door has one leaf, and a second mass needs a
// second leaf. Empty when the request keeps them, else the message naming flag and value.
std::string DoorRuleProblem(const CalcRequest& request);
