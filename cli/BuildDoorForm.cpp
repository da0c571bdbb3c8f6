/*
 * Fills a DoorForm with the texts and button states that a request and a drive model give. Number
 * texts pass through FieldOr, which prefers the request's value to a start-up text; the checks
 * follow from the door kind, the leaves and the model's button.
 */
#include "BuildDoorForm.h"

#include "DecimalArgument.h"
#include "DriveCatalogue.h"
#include "NumberText.h"

#include <string>

namespace
{
constexpr int kChecked = 1;

std::string FieldOr(const std::optional<std::string>& given, std::string startUp)
{
    // A given number is brought into the field's form here; startUp is used as it stands, so
    // callers pass it ready for the field.
    return given ? FieldText(*given) : startUp;
}
} // namespace

DoorForm BuildDoorForm(const CalcRequest& request, const DriveModel& model)
{
    DoorForm form;
    form.pinionDiameterText = FieldOr(request.pinion, model.pinionDiameterText);
    form.maxTorqueText = FieldOr(request.torque, MaxTorqueText(model));
    form.leafMassText = FieldOr(request.mass, "80");
    form.secondLeafMassText = FieldOr(request.mass2, "80");
    form.rollingFrictionText = FieldOr(request.rollingFriction, "10");
    form.staticFrictionText = FieldOr(request.staticFriction, "10");
    form.travelText = FieldOr(request.travel, "500");
    form.designatedTimeText = FieldOr(request.time, FormatSignificant(3.0, 2));

    form.horizontalCheck = RequestedDoorKind(request) == DoorKind::Horizontal ? kChecked : 0;
    const LeafArrangement leaves = RequestedLeafArrangement(request);
    form.opposingLeavesCheck = leaves == LeafArrangement::OpposingLeaves ? kChecked : 0;
    form.telescopicCheck = leaves == LeafArrangement::Telescopic ? kChecked : 0;
    // Two leaves of either arrangement show the second mass; a single leaf hides it.
    form.secondLeafMassShown = leaves != LeafArrangement::SingleLeaf;

    // At most one model check is set, so two models can't appear selected together.
    switch (model.buttonId)
    {
    case 1028:
        form.pks1Check = kChecked;
        break;
    case 1029:
        form.pks2Check = kChecked;
        break;
    case 1032:
        form.pks3Check = kChecked;
        break;
    case 1075:
        form.vlm1Check = kChecked;
        break;
    case 1076:
        form.vlm2Check = kChecked;
        break;
    default: // an RG model: none of the buttons that ReadDoorInputs tests
        break;
    }
    return form;
}
