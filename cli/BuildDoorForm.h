#pragma once
// The window's fields and buttons for a request and a model, as the window would hold them
// after the user had selected the model, the door kind and the leaves and typed the values.

#include "CalcRequest.h"
#include "DoorForm.h"
#include "DriveModel.h"

// Start-up texts for every number not given (80 kg and 80 kg, 500 mm, 10 N and 10 N, 3 s)
// and the model's pinion and T max texts unless given; given numbers in the field's form
// (user separator). The second mass counts only with two leaves. Meant for requests that
// keep the model's and the door's rules (ModelRuleBreaches, DoorRuleProblem); for others the
// form simply holds what was asked.
DoorForm BuildDoorForm(const CalcRequest& request, const DriveModel& model);
