#pragma once
// The eleven drive models, in the order of their buttons on screen within each family
// (RG, then VLM, then PKS).

#include "DriveModel.h"

#include <span>
#include <string>
#include <string_view>

inline constexpr int kDriveModelCount = 11;

// The model that the window starts with and that wegbild-calc takes when none is named.
inline constexpr const char* kDefaultDriveModelId = "VLM-1";

// All rows, RG models first.
std::span<const DriveModel> DriveCatalogue();

// The row with this fixed id ("RGe-1", "RG-2" ... "PKS-3", exactly as written); nullptr for
// any other text.
const DriveModel* FindDriveModelById(std::string_view id);

// The row of kDefaultDriveModelId, VLM-1.
const DriveModel& DefaultDriveModel();

// The row of the model button with this control ID; nullptr for any other ID.
const DriveModel* FindDriveModel(int buttonId);

// The T max text that selecting the model writes, built now with the user's decimal
// separator ("9.8" or "9,8").
std::string MaxTorqueText(const DriveModel& model);
