/*
 * Checks a request against one model's restrictions and against the rules for all doors, and words
 * the outcome for the command line. ModelRuleBreaches returns data that BreachMessage turns into
 * text, while DoorRuleProblem returns its text directly.
 */
#include "DoorRules.h"

#include "DriveCatalogue.h"

std::vector<RuleBreach> ModelRuleBreaches(const CalcRequest& request, const DriveModel& model)
{
    std::vector<RuleBreach> breaches;
    // Tests whether the flag was given, not whether its value differs from the model's fixed one.
    if (model.fieldsReadOnly && request.pinion)
        breaches.push_back({ModelRule::FixedPinionDiameter, "--pinion", *request.pinion});
    if (model.fieldsReadOnly && request.torque)
        breaches.push_back({ModelRule::FixedMaxTorque, "--torque", *request.torque});
    if (!model.doorKindSelectable && RequestedDoorKind(request) == DoorKind::Vertical)
        breaches.push_back({ModelRule::HorizontalDoorOnly, "--door", request.doorKindGiven});
    return breaches;
}

// Pass the same model that produced the breach, since the caption and the fixed values in the text
// are read from it, not from the breach.
std::string BreachMessage(const RuleBreach& breach, const DriveModel& model)
{
    const std::string name = model.captionGerman;
    std::string reason;
    switch (breach.rule)
    {
    case ModelRule::FixedPinionDiameter:
        reason = "the pinion diameter of " + name + " is fixed at " + model.pinionDiameterText +
                 " mm; leave out --pinion";
        break;
    case ModelRule::FixedMaxTorque:
        reason =
            "T max of " + name + " is fixed at " + MaxTorqueText(model) + " Nm; leave out --torque";
        break;
    case ModelRule::HorizontalDoorOnly:
        reason = name + " moves horizontal doors only; choose an RG model for a vertical door";
        break;
    }
    return breach.flag + " " + breach.value + ": " + reason;
}

std::string DoorRuleProblem(const CalcRequest& request)
{
    const LeafArrangement leaves = RequestedLeafArrangement(request);
    // This check comes first and returns, so a vertical door with two leaves is told about
    // --leaves even when --mass2 was given too.
    if (RequestedDoorKind(request) == DoorKind::Vertical && leaves != LeafArrangement::SingleLeaf)
        return "--leaves " + request.leafArrangementGiven + ": a vertical door has a single leaf";
    if (request.mass2 && leaves == LeafArrangement::SingleLeaf)
        return "--mass2 " + *request.mass2 +
               ": a single leaf has no second mass; give --leaves opposing or telescopic";
    return {};
}
