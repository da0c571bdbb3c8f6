/*
 * Turns the texts and button states of a DoorForm into DoorInputs in SI units. The texts go
 * through ParseReal, and the buttons choose the door kind, the leaf arrangement and the two
 * drive-model limits.
 */
#include "DoorForm.h"

#include "NumberText.h"

DoorInputs ReadDoorInputs(const DoorForm& form)
{
    DoorInputs in;
    in.maxTorque = ParseReal(form.maxTorqueText);
    in.travel = ParseReal(form.travelText) * 0.001;
    in.pinionDiameter = ParseReal(form.pinionDiameterText) * 0.001;
    in.leafMass = ParseReal(form.leafMassText);
    // Text left in the field while it is not shown must not add to the mass.
    in.secondLeafMass = form.secondLeafMassShown ? ParseReal(form.secondLeafMassText) : 0.0;
    in.rollingFriction = ParseReal(form.rollingFrictionText);
    in.staticFriction = ParseReal(form.staticFrictionText);
    in.designatedTime = ParseReal(form.designatedTimeText);
    in.doorKind = form.horizontalCheck > 0 ? DoorKind::Horizontal : DoorKind::Vertical;
    // With both buttons set, opposing leaves win.
    if (form.opposingLeavesCheck > 0)
        in.leafArrangement = LeafArrangement::OpposingLeaves;
    else if (form.telescopicCheck > 0)
        in.leafArrangement = LeafArrangement::Telescopic;
    else
        in.leafArrangement = LeafArrangement::SingleLeaf;

    // Only one model button is ever set; the order of tests is the rule for any other case.
    if (form.pks1Check > 0 || form.pks2Check > 0)
    {
        in.familyTorqueFactor = 0.9;
        in.speedLimit = 1.0;
    }
    else if (form.pks3Check > 0)
    {
        in.familyTorqueFactor = 0.9;
        in.speedLimit = 0.5;
    }
    else if (form.vlm1Check > 0 || form.vlm2Check > 0)
    {
        in.familyTorqueFactor = 0.9;
        in.speedLimit = 1.0;
    }
    else
    {
        // The pairs in these branches repeat speedLimit and familyTorqueFactor of the catalogue
        // rows; change both places together. No PKS or VLM button set means the RG values.
        in.familyTorqueFactor = 1.0;
        in.speedLimit = 2.0;
    }
    return in;
}
