#pragma once
// Turns a successful calculation into the texts of the result lists and chart labels, the
// braking caption and the safety-edge flag, with the user's decimal separator.

#include "DoorInputs.h"
#include "ProfileResults.h"
#include "ResultDisplay.h"
#include "UiLanguage.h"

// Meant for results with valid set; other results give texts of whatever their fields hold,
// never a crash. The language matters only for brakeCaption: German for German, English for
// every other value.
ResultDisplay DescribeResults(const ProfileResults& results, const DoorInputs& inputs,
                              UiLanguage language);

// The safety-edge rule alone: true when the moved mass exceeds the limit of T max's class
// (4 Nm: 60 kg, 9: 150, 20: 240, 32: 300, 50: 500, 75: 600 kg; never above 75 Nm or at 0).
bool SafetyEdgeAdvised(double maxTorque, double movedMass);
