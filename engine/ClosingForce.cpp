#include "ClosingForce.h"

namespace
{
constexpr double kGravity = 9.81;
}

double ClosingForce(const ProfileResults& results, const DoorInputs& inputs)
{
    const double drive = 2.0 * results.effectiveTorque / inputs.pinionDiameter;
    if (inputs.doorKind == DoorKind::Vertical)
        return drive + results.movedMass * kGravity;
    return drive;
}
