/*
 * Finds the heaviest door, then puts its mass back into a copy of the request and reports that
 * door. The other functions turn the outcome, the criterion and the limiting rule into fixed
 * names. The failure name can come from the report's status, so it needs a solution that
 * SolveMaxMass has filled.
 */
#include "Solve.h"

namespace
{
// "1234.5" for 12345 tenths, "0.1" for 1, "80" for 800.
std::string TenthsText(int tenths)
{
    if (tenths % 10 == 0)
        return std::to_string(tenths / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
} // namespace

MassSolution SolveMaxMass(const DoorRequest& request, ReportDetail detail)
{
    const HeaviestDoor door = FindHeaviestDoor(RequestedDoorInputs(request, *request.model),
                                               RequestedForceLimit(request), request.massCriterion);
    MassSolution solution;
    solution.criterion = request.massCriterion;
    solution.outcome = door.outcome;
    solution.limitedBy = door.limitedBy;
    solution.massText = TenthsText(door.massTenths);
    // The door as if its mass had been typed: the same doubles the search judged.
    solution.request = request;
    // The mass must be in place before the report is made, since the report is built from this
    // request.
    solution.request.mass = solution.massText;
    // Cleared so that the stored request describes a door of given mass, not another search.
    solution.request.solveMaxMass = false;
    solution.report = ReportRequestedDoor(solution.request, *request.model, detail);
    return solution;
}

std::string SolutionFailure(const MassSolution& solution)
{
    if (solution.outcome != MassOutcome::None || !solution.limitedBy)
        return {};
    switch (*solution.limitedBy)
    {
    // The rule says only that the door cannot move; the report's status tells why.
    case MassRule::CannotMove:
        return StatusCode(solution.report.results.status);
    case MassRule::DesignatedTime:
        return "DesignatedTimeTooShort";
    case MassRule::Energy:
        return "EnergyAboveLimit";
    case MassRule::ClosingForce:
        break;
    }
    return "ClosingForceAboveLimit";
}

const char* CriterionCode(MassCriterion criterion)
{
    return criterion == MassCriterion::Movable ? "movable" : "withinLimits";
}

const char* MassRuleCode(MassRule rule)
{
    switch (rule)
    {
    case MassRule::CannotMove:
        return "cannotMove";
    case MassRule::DesignatedTime:
        return "designatedTime";
    case MassRule::Energy:
        return "energy";
    case MassRule::ClosingForce:
        break;
    }
    return "closingForce";
}
