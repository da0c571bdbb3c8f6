#pragma once
// What the window (or the command line) holds of a door: the texts of the eight number fields,
// the check states of the door buttons and the chosen drive model. ReadDoorInputs turns it into
// the engine's inputs, so that the window and the command-line tool read a door the same way.

#include "DoorInputs.h"
#include "DriveModel.h"
#include "GuardCase.h"

#include <string>

struct DoorForm
{
    std::string maxTorqueText;      // field 1017, Nm
    std::string travelText;         // field 1010, mm
    std::string pinionDiameterText; // field 1012, mm
    std::string leafMassText;       // field 1001, kg
    std::string secondLeafMassText; // field 1005, kg
    std::string rollingFrictionText;
    std::string staticFrictionText;
    std::string designatedTimeText;   // field 1013, s
    bool secondLeafMassShown = false; // the second mass counts only while its field is shown

    // Check states as the buttons report them: a button counts as set when above zero.
    int horizontalCheck = 0;     // 1014
    int opposingLeavesCheck = 0; // 1063
    int telescopicCheck = 0;     // 1065
    // The catalogue row of the checked model button; null reads as the default model.
    const DriveModel* model = nullptr;
    // The guard's case: its energy limit plans the EN953 profile.
    GuardCase guardCase = GuardCase::ReopeningDevice;
};

// The window's start-up door: the default model with its own pinion and T max, a horizontal
// door of one leaf, 80 kg for each leaf mass, 10 N of each friction, 500 mm travel, 3 s, the
// guard with a reopening device; numbers in the user's separator (FormatSignificant).
DoorForm StartUpDoorForm();

// Every field parsed with ParseReal (travel and pinion diameter from mm to m), the door kind
// from the horizontal button, the arrangement from the leaf buttons, and the speed limit and
// torque factor from the model's catalogue row, and the energy limit from the guard's case.
DoorInputs ReadDoorInputs(const DoorForm& form);
