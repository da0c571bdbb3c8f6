#pragma once
// One door with every drive model of the catalogue: which drive fits it.

#include "DoorReport.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "UiLanguage.h"

#include <optional>
#include <string>
#include <vector>

struct ModelFit
{
    const DriveModel* model = nullptr;
    std::vector<RuleBreach> breaches; // empty when the model accepts the door
    std::optional<DoorReport> report; // only when the model accepts the door
};

// The request's door with each model in catalogue order, each with its own pinion and
// T max unless given, reported in detail. The request's model is ignored; the door's own
// rules (DoorRuleProblem) are the caller's to check first.
std::vector<ModelFit> SurveyModels(const DoorRequest& request, ReportDetail detail);

// How a reason writes the model's fixed figures: with the user's decimal separator, as the
// window and the table do, or with "." for the machine-read outputs (CSV, JSON).
enum class ReasonNumbers
{
    UserSeparator,
    Point,
};

// Why a model does not accept the door, in the language ("fixed pinion (57 mm); fixed T max
// (3.7 Nm)"); empty when it does.
std::string RejectionReason(const ModelFit& fit, UiLanguage language, ReasonNumbers numbers);

// The fixed name of a rule, the same in every language: "FixedPinionDiameter",
// "FixedMaxTorque" or "HorizontalDoorOnly".
const char* RuleCode(ModelRule rule);
