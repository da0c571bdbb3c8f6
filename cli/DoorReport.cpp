/*
 * Builds the report of one door in stages: calculate, check against the limits, add figures for a
 * valid result, then collect the warnings. The inputs carry the energy limit, whereas the force
 * limit travels as a separate argument. The requested detail decides how far the stages run.
 */
#include "DoorReport.h"

#include "CalculateDoor.h"
#include "ComputeResultFigures.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "LimitChecks.h"
#include "UiTexts.h"

DoorInputs RequestedDoorInputs(const DoorRequest& request, const DriveModel& model)
{
    DoorInputs inputs = ReadDoorInputs(BuildDoorForm(request, model));
    // Must be set before ReportDoor runs, which takes the limit from the inputs for both the check
    // and the warning text.
    inputs.energyLimit = RequestedEnergyLimit(request);
    return inputs;
}

DoorReport ReportDoor(const DoorRequest& request, const DriveModel& model, const DoorInputs& inputs,
                      double forceLimit, ReportDetail detail)
{
    // The window's own calculation, its texts only where the report shows them.
    DoorCalculation calculation =
        CalculateFromInputs(inputs, request.language, detail == ReportDetail::Full);
    DoorReport report;
    report.model = &model;
    report.inputs = calculation.inputs;
    report.results = calculation.results;
    report.display = std::move(calculation.display);
    report.chart = std::move(calculation.chart);
    // Refers to the report's own copy, so moving parts out of calculation does not affect it.
    const ProfileResults& r = report.results;
    report.forceLimit = forceLimit;
    // Runs outside the validity test below, so the closing forces are filled in for a failed
    // calculation too.
    const LimitCheck limits = CheckLimits(r, inputs, forceLimit);
    report.closingForce = limits.closingForce;
    report.effectiveClosingForce = limits.effectiveClosingForce;
    report.forceLimitExceeded = limits.forceLimitExceeded;
    report.energyExcesses = limits.energyExcesses;
    if (r.valid)
    {
        report.figures = ComputeResultFigures(r, inputs);
        report.safetyEdgeAdvised = SafetyEdgeAdvised(inputs.maxTorque, r.movedMass);
    }
    // Leaves before any text is looked up; warnings stays empty even when the flags above are set.
    if (detail == ReportDetail::Figures)
        return report;

    const UiLanguage language = request.language;
    const UiTexts& texts = TextsFor(language);
    if (!r.valid)
    {
        // Every failed status gets this one code, MissingInput and FrictionTooHigh included;
        // results.status still tells them apart.
        report.warnings.push_back({"CannotMove", texts.cannotMoveWarning, {}});
    }
    else
    {
        if (report.safetyEdgeAdvised)
            report.warnings.push_back({"SafetyEdgeAdvised", texts.safetyEdgeWarning, {}});
        if (!r.designatedFeasible)
            report.warnings.push_back({"DesignatedTimeTooShort", texts.designatedTooShort, {}});
        // One warning per excess: two profiles above the limit give two entries with the same
        // code, told apart by the attached excess.
        for (const EnergyExcess& excess : report.energyExcesses)
            report.warnings.push_back({"EnergyAboveLimit",
                                       EnergyWarningText(language, excess, inputs.energyLimit),
                                       excess});
    }
    // A stalled drive presses with the same torque, so the bound holds for a door that
    // cannot be moved too.
    if (report.forceLimitExceeded)
        report.warnings.push_back(
            {"ClosingForceAboveLimit", ClosingForceWarningText(language, forceLimit), {}});
    return report;
}

DoorReport ReportRequestedDoor(const DoorRequest& request, const DriveModel& model,
                               ReportDetail detail)
{
    return ReportDoor(request, model, RequestedDoorInputs(request, model),
                      RequestedForceLimit(request), detail);
}
