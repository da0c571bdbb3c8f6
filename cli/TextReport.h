#pragma once
// The readable output of wegbild-calc: what the window shows of a door, as text, and the
// survey of every model as a table.

#include "CalculateDoor.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "Survey.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

// The window's title, the door data under the window's captions, the three profiles in list
// order with the result lists' captions and texts (placeholders included), and the warnings
// the window would show, in its words: the cannot-be-moved text (then no profiles), the
// safety-edge text and the too-short legend of the designated time.
std::string FormatDoorReport(const DoorRequest& request, const DoorCalculation& calculation,
                             const DriveModel& model);

// The window's title, the door data (pinion and T max as each model's own unless given),
// then one row per model: caption, accepted (else why not), movable, the maximum profile's
// time and peak speed, the EN953 profile's time as the lists show them, whether the
// designated time is met and whether the safety-edge warning shows.
std::string FormatSurveyTable(const DoorRequest& request, const std::vector<ModelFit>& fits);
