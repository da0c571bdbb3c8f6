/*
 * Builds the start-up door as field texts and button states, and turns any form into the engine's
 * inputs. The start-up values are stored as text, so they pass through the same parsing as typed
 * ones. The form only points at its drive model, which must outlive it.
 */
#include "DoorForm.h"

#include "DriveCatalogue.h"
#include "NumberText.h"

DoorForm StartUpDoorForm()
{
    DoorForm form;
    const DriveModel& model = DefaultDriveModel();
    form.model = &model;
    form.maxTorqueText = MaxTorqueText(model);
    form.pinionDiameterText = model.pinionDiameterText;
    form.leafMassText = "80";
    form.secondLeafMassText = "80";
    form.rollingFrictionText = "10";
    form.staticFrictionText = "10";
    form.travelText = "500";
    form.designatedTimeText = FormatSignificant(3.0, 2);
    form.horizontalCheck = 1;
    form.guardCase = GuardCase::ReopeningDevice;
    return form;
}

DoorInputs ReadDoorInputs(const DoorForm& form)
{
    DoorInputs in;
    const std::string separator = DecimalSeparator(); // one reading for all eight fields
    auto parse = [&separator](const std::string& text) { return ParseReal(text, separator); };
    in.maxTorque = parse(form.maxTorqueText);
    // Millimetres to metres: "500" becomes 0.5.
    in.travel = parse(form.travelText) * 0.001;
    in.pinionDiameter = parse(form.pinionDiameterText) * 0.001;
    in.leafMass = parse(form.leafMassText);
    // A hidden field may still hold text, such as the start-up "80", which must not count.
    in.secondLeafMass = form.secondLeafMassShown ? parse(form.secondLeafMassText) : 0.0;
    in.rollingFriction = parse(form.rollingFrictionText);
    in.staticFriction = parse(form.staticFrictionText);
    in.designatedTime = parse(form.designatedTimeText);
    in.doorKind = form.horizontalCheck > 0 ? DoorKind::Horizontal : DoorKind::Vertical;
    // Opposing leaves win when both buttons are set.
    if (form.opposingLeavesCheck > 0)
        in.leafArrangement = LeafArrangement::OpposingLeaves;
    else if (form.telescopicCheck > 0)
        in.leafArrangement = LeafArrangement::Telescopic;
    else
        in.leafArrangement = LeafArrangement::SingleLeaf;

    // Pinion and T max are not taken from here: their texts count, even where they differ from the
    // model's.
    const DriveModel& model = form.model != nullptr ? *form.model : DefaultDriveModel();
    in.familyTorqueFactor = model.familyTorqueFactor;
    in.speedLimit = model.speedLimit;
    in.energyLimit = EnergyLimitOf(form.guardCase);
    return in;
}
