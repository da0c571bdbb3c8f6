#pragma once
// One door with every drive model of the catalogue: which drive fits it.

#include "CalcRequest.h"
#include "DoorCalculation.h"
#include "DoorRules.h"
#include "DriveModel.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct ModelFit
{
    const DriveModel* model = nullptr;
    std::vector<RuleBreach> breaches;           // empty when the model accepts the door
    std::optional<DoorCalculation> calculation; // only when the model accepts the door
};

// The request's door with each model in catalogue order, each with its own pinion and
// T max unless given. The request's model is ignored; the door's own rules
// (DoorRuleProblem) are the caller's to check first.
std::vector<ModelFit> SurveyModels(const CalcRequest& request);

// Why a model does not accept the door, in the language ("fixed pinion (57 mm); horizontal
// door only"); empty when it does.
std::string RejectionReason(const ModelFit& fit, UiLanguage language);

// The window's title, the door data, then one row per model: caption, accepted (else why
// not), movable, the maximum profile's time and peak speed, the EN953 profile's time as the
// lists show them, whether the designated time is met and whether the safety-edge warning
// shows.
std::string FormatSurveyTable(const std::vector<ModelFit>& fits, const CalcRequest& request);

// An array with one object per model: {model, accepted, reason} followed by the keys of
// DoorCalculationJson, all of them null for a model that does not accept the door.
nlohmann::ordered_json SurveyJson(const std::vector<ModelFit>& fits, UiLanguage language);
