#pragma once
// wegbild-calc's JSON: one door, or the survey of every model, under the engine's own names,
// with the door file it was read from (source: its path as given, null for none),
// with fixed codes beside the translated texts and the exact figures beside the shown ones.
// The layout is docs/wegbild-calc.schema.json; within one schemaVersion keys are only added.

#include "DoorReport.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "Output.h"
#include "Solve.h"
#include "Survey.h"
#include "Sweep.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

inline constexpr int kJsonSchemaVersion = 1;

// The object {schemaVersion, source, modelId, model, language, inputs, status, statusText, valid,
// designatedFeasible, movedMass, effectiveTorque, acceleration, deceleration, en953Speed,
// energyLimit_J, forceLimit_N, closingForce_N, forceLimitExceeded, maximum, en953,
// designated, figures, warnings, display, chart}. What a failed calculation did not compute
// is null: designatedFeasible, the profiles, the figures, display and chart always, and the
// accelerations and the EN953 speed unless the door failed only for not moving (CannotMove).
// Moved mass, effective torque and the closing force are always derived first and present.
// The report must be of ReportDetail::Full.
nlohmann::ordered_json DoorJson(const DoorRequest& request, const DoorReport& report);

// The door object of the heaviest door, with "solution": {mass_kg, atLeast, failure} after
// language: the mass (null when not even 0.1 kg works), whether it is only a lower bound
// (99999 kg, the most the field takes, still works), and why 0.1 kg fails (a status code or
// "DesignatedTimeTooShort"; null otherwise). The door's keys are those at that mass, or at
// 0.1 kg when none works.
nlohmann::ordered_json SolutionJson(const MassSolution& solution);

// An array with one object per swept value: {schemaVersion, source, sweep: {name, value}, modelId,
// language, status, valid, designatedFeasible, energyLimit_J, forceLimit_N, closingForce_N,
// forceLimitExceeded, figures, warnings}, written as DumpJson writes it, one element at a
// time as sweep (ForEachSweepRow with ReportDetail::Warnings or more) hands out the rows.
void WriteSweepJson(const DoorRequest& request, const SweepRun& sweep, Output& out);

// An array with one object per model in catalogue order: {schemaVersion, source, modelId,
// model, accepted, reason, reasonCodes} and then the keys of DoorJson, all of the calculation's
// null for a model that does not accept the door. Reports of ReportDetail::Full.
nlohmann::ordered_json SurveyJson(const DoorRequest& request, const std::vector<ModelFit>& fits);

// The document as text: keys in insertion order, indented by two spaces, arrays of plain
// values and short objects of plain values on one line, a final newline. Doubles in their
// shortest round-trip form, always with a fraction or an exponent so that they stay doubles;
// doubles that are not finite, which JSON cannot hold, as null.
std::string DumpJson(const nlohmann::ordered_json& document);
