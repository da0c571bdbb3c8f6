#pragma once
// The heaviest door: the largest first-leaf mass with which the requested door stays within
// the limits (or, asked for, merely moves and meets its designated time), and the door at it.

#include "DoorReport.h"
#include "DoorRequest.h"
#include "HeaviestDoor.h"

#include <string>

struct MassSolution
{
    MassCriterion criterion = MassCriterion::WithinLimits;
    MassOutcome outcome = MassOutcome::None;
    std::optional<MassRule> limitedBy; // the rule that bounds the mass; empty for AtLeast
    std::string massText;              // the mass in kg, with ".": the answer ("123.4", "80"),
                                       // "99999" for AtLeast, "0.1" for None
    DoorRequest request;               // the request with that mass
    DoorReport report;                 // the door with that mass
};

// FindHeaviestDoor for the requested door (request.mass ignored) with the request's
// criterion and limits, and the door found reported in detail as the tool reports a door
// given with that mass.
MassSolution SolveMaxMass(const DoorRequest& request, ReportDetail detail);

// Why not even 0.1 kg counts for an outcome of None: the door's status code when it cannot
// be moved ("CannotMove", "FrictionTooHigh", ...), else "DesignatedTimeTooShort",
// "EnergyAboveLimit" or "ClosingForceAboveLimit"; empty for the other outcomes.
std::string SolutionFailure(const MassSolution& solution);

// The fixed names of the criterion and the rules in machine-read output: "withinLimits",
// "movable"; "cannotMove", "designatedTime", "energy", "closingForce".
const char* CriterionCode(MassCriterion criterion);
const char* MassRuleCode(MassRule rule);
