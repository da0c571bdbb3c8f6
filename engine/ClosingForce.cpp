/*
 * Converts a torque into the force at the closing edge; both public functions share one formula
 * and differ only in the torque they pass.
 */
#include "ClosingForce.h"

namespace
{
constexpr double kGravity = 9.81;

double ForceOfTorque(double torque, const ProfileResults& results, const DoorInputs& inputs)
{
    // Torque over radius: 10 Nm on a 0.05 m pinion gives 400 N.
    const double drive = 2.0 * torque / inputs.pinionDiameter;
    if (inputs.doorKind == DoorKind::Vertical)
        return drive + results.movedMass * kGravity;
    return drive;
}
} // namespace

double ClosingForceBound(const ProfileResults& results, const DoorInputs& inputs)
{
    return ForceOfTorque(inputs.maxTorque, results, inputs);
}

double EffectiveClosingForce(const ProfileResults& results, const DoorInputs& inputs)
{
    return ForceOfTorque(results.effectiveTorque, results, inputs);
}
