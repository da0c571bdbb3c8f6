#pragma once
// The readable output of wegbild-calc: what the window shows of a door, as text.

#include "DoorCalculation.h"
#include "DoorForm.h"
#include "DriveModel.h"
#include "UiLanguage.h"

#include <string>

// The door data as the window's fields hold them, under the window's captions: a line with
// the door kind and leaves (after modelCaption when it is not null), then one line per field.
// When pinionShown or torqueShown is false that line says the value is each model's own.
std::string FormatDoorData(const DoorForm& form, const char* modelCaption, bool pinionShown,
                           bool torqueShown, UiLanguage language);

// The window's title, the door data, the three profiles in list order with the result lists'
// captions and texts (placeholders included), and the warnings the window would show, in its
// words: the cannot-be-moved text (then no profiles), the safety-edge text and the too-short
// legend of the designated time.
std::string FormatDoorReport(const DoorCalculation& calculation, const DriveModel& model,
                             UiLanguage language);
