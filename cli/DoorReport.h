#pragma once
// One door's report: every figure, flag, warning and text that an output form of wegbild-calc
// shows of one calculated door, computed once. The table, JSON and CSV formatters only render
// it; none of them calculates.

#include "ChartPoints.h"
#include "DoorInputs.h"
#include "DoorRequest.h"
#include "DriveModel.h"
#include "LimitChecks.h"
#include "ProfileResults.h"
#include "ResultDisplay.h"
#include "ResultFigures.h"

#include <optional>
#include <string>
#include <vector>

// How much of a report to build: the texts only where an output form shows them.
enum class ReportDetail
{
    Figures,  // numbers and flags, no texts (CSV)
    Warnings, // and the warnings with their texts (the sweep's JSON)
    Full,     // and the window's result texts and chart (tables, the door's JSON)
};

// A warning the window (or the check against the limits) gives: a fixed code and its text in
// the request's language.
struct ReportWarning
{
    const char* code; // "CannotMove", "SafetyEdgeAdvised", "DesignatedTimeTooShort",
                      // "EnergyAboveLimit", "ClosingForceAboveLimit"
    std::string text;
    std::optional<EnergyExcess> energy; // with "EnergyAboveLimit": the profile and its energy
};

struct DoorReport
{
    const DriveModel* model = nullptr;
    DoorInputs inputs; // with the requested energy limit
    ProfileResults results;
    std::optional<ResultFigures> figures;     // only when results.valid
    double forceLimit = 0.0;                  // N
    double closingForce = 0.0;                // N, the bound of full T max; infinite or NaN for
                                              // absurd doors
    double effectiveClosingForce = 0.0;       // N, of the derated torque
    bool forceLimitExceeded = false;          // a finite closingForce above forceLimit, also for a
                                              // door that cannot be moved
    std::vector<EnergyExcess> energyExcesses; // profiles (2) and (3) above the energy limit
    bool safetyEdgeAdvised = false;           // only when results.valid
    std::vector<ReportWarning> warnings;  // from ReportDetail::Warnings on, in the window's order
    std::optional<ResultDisplay> display; // with ReportDetail::Full, only when results.valid
    std::optional<ChartPoints> chart;     // with ReportDetail::Full, only when results.valid
};

// The inputs of the requested door with model, read as the window reads its fields
// (BuildDoorForm, ReadDoorInputs), with the requested energy limit.
DoorInputs RequestedDoorInputs(const DoorRequest& request, const DriveModel& model);

// The report of the door with these inputs and model, calculated as the window calculates,
// checked against forceLimit; request gives the language and the texts of the limits. Any
// inputs give a report; nothing throws.
DoorReport ReportDoor(const DoorRequest& request, const DriveModel& model, const DoorInputs& inputs,
                      double forceLimit, ReportDetail detail);

// ReportDoor of the requested door with model and the requested limits.
DoorReport ReportRequestedDoor(const DoorRequest& request, const DriveModel& model,
                               ReportDetail detail);
