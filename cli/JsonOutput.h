#pragma once
// wegbild-calc's JSON: one door, or the survey of every model, under the engine's own names,
// with fixed codes beside the translated texts and the exact figures beside the shown ones.
// The layout is docs/wegbild-calc.schema.json; within one schemaVersion keys are only added.

#include "CalculateDoor.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "Survey.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

inline constexpr int kJsonSchemaVersion = 1;

// The object {schemaVersion, modelId, model, language, inputs, status, statusText, valid,
// designatedFeasible, movedMass, effectiveTorque, acceleration, deceleration, en953Speed,
// maximum, en953, designated, figures, warnings, display, chart}. What a failed calculation
// did not compute is null: designatedFeasible, the profiles, the figures, display and chart
// always, and the accelerations and the EN953 speed unless the door failed only for not
// moving (CannotMove). Moved mass and effective torque are always derived first and always
// present.
nlohmann::ordered_json DoorJson(const DoorRequest& request, const DoorCalculation& calculation,
                                const DriveModel& model);

// An array with one object per model in catalogue order: {schemaVersion, modelId, model,
// accepted, reason, reasonCodes} and then the keys of DoorJson, all of the calculation's
// null for a model that does not accept the door.
nlohmann::ordered_json SurveyJson(const DoorRequest& request, const std::vector<ModelFit>& fits);

// The document as text: keys in insertion order, indented by two spaces, arrays of plain
// values and short objects of plain values on one line, a final newline. Doubles in their
// shortest round-trip form, always with a fraction or an exponent so that they stay doubles;
// doubles that are not finite, which JSON cannot hold, as null.
std::string DumpJson(const nlohmann::ordered_json& document);
