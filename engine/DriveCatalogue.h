#pragma once
// The eleven drive models, in the order of their buttons on screen within each family
// (RG, then VLM, then PKS).

#include "DriveModel.h"

#include <span>
#include <string>

inline constexpr int kDriveModelCount = 11;

// All rows, RG models first.
std::span<const DriveModel> DriveCatalogue();

// The row of the model button with this control ID; nullptr for any other ID.
const DriveModel* FindDriveModel(int buttonId);

// The T max text that selecting the model writes, built now with the user's decimal
// separator ("9.8" or "9,8").
std::string MaxTorqueText(const DriveModel& model);
