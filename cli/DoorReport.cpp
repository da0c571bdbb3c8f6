#include "DoorReport.h"

#include "CalculateDoor.h"
#include "ClosingForce.h"
#include "ComputeResultFigures.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "UiTexts.h"

DoorInputs RequestedDoorInputs(const DoorRequest& request, const DriveModel& model)
{
    DoorInputs inputs = ReadDoorInputs(BuildDoorForm(request, model));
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
    const ProfileResults& r = report.results;
    report.forceLimit = forceLimit;
    report.closingForce = ClosingForce(r, inputs);
    report.forceLimitExceeded = report.closingForce > forceLimit;
    if (r.valid)
    {
        report.figures = ComputeResultFigures(r, inputs);
        report.safetyEdgeAdvised = SafetyEdgeAdvised(inputs.maxTorque, r.movedMass);
    }
    if (detail == ReportDetail::Figures)
        return report;

    const UiTexts& texts = TextsFor(request.language);
    if (!r.valid)
    {
        report.warnings.push_back({"CannotMove", texts.cannotMoveWarning});
        return report;
    }
    if (report.safetyEdgeAdvised)
        report.warnings.push_back({"SafetyEdgeAdvised", texts.safetyEdgeWarning});
    if (!r.designatedFeasible)
        report.warnings.push_back({"DesignatedTimeTooShort", texts.designatedTooShort});
    if (report.forceLimitExceeded)
        report.warnings.push_back({"ClosingForceAboveLimit", ForceLimitWarning(request)});
    return report;
}

DoorReport ReportRequestedDoor(const DoorRequest& request, const DriveModel& model,
                               ReportDetail detail)
{
    return ReportDoor(request, model, RequestedDoorInputs(request, model),
                      RequestedForceLimit(request), detail);
}
