#pragma once
// Drive models by the names an engineer types: the captions of the model buttons in either
// language, ignoring case, spaces and dashes.

#include "DriveModel.h"
#include "UiLanguage.h"

#include <string>
#include <string_view>

// The catalogue row named by name: "VLM-1", "vlm1", "PKS 3", "pks3", the English "TRK 3",
// either half of "RG-2 / RGe-2" or the whole caption. nullptr for an unknown name.
const DriveModel* FindDriveModelByName(std::string_view name);

// The model's button caption in the language (English for every value but German).
const char* ModelCaption(const DriveModel& model, UiLanguage language);

// Every caption of the catalogue in the language, in catalogue order, joined by ", ".
std::string ModelCaptionList(UiLanguage language);
