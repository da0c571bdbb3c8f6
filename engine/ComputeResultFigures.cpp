/*
 * Derives speed, time, energy and braking distance from each planned profile, using the moved mass
 * already in the results. A designated run that is not feasible keeps its default figures.
 */
#include "ComputeResultFigures.h"

#include <cmath>

namespace
{
constexpr double kGravity = 9.81;

// v² / (2 F / m) in mm, evaluated as written.
double BrakingDistance(double v, double m, double force)
{
    // 100 kg at 0.5 m/s against 500 N gives 25 / 1000 * 1000 = 25 mm.
    return (std::pow(v, 2.0) * m) / (force + force) * 1000.0;
}

ProfileFigures Figures(const MotionProfile& p, const DoorInputs& in, double m)
{
    const double v = p.peakSpeed;
    const double T = in.maxTorque;
    const double d = in.pinionDiameter;
    const double Fr = in.rollingFriction;
    ProfileFigures f;
    f.peakSpeed = v * 1000.0;
    f.travelTime = p.totalTime;
    f.kineticEnergy = (std::pow(v, 2.0) * m) * 0.5;
    if (in.doorKind == DoorKind::Vertical)
    {
        // Weight works against the drive when braking downward and helps it upward, so this
        // distance is the longer one.
        f.brakingDistance = BrakingDistance(v, m, ((T + T) / d + Fr) - m * kGravity);
        f.brakingDistanceUp = BrakingDistance(v, m, ((T + T) / d + m * kGravity) + Fr);
    }
    else
    {
        f.brakingDistance = BrakingDistance(v, m, (T + T) / d + Fr);
    }
    return f;
}
} // namespace

ResultFigures ComputeResultFigures(const ProfileResults& r, const DoorInputs& in)
{
    ResultFigures figures;
    figures.maximum = Figures(r.maximum, in, r.movedMass);
    figures.en953 = Figures(r.en953, in, r.movedMass);
    if (r.designatedFeasible)
        figures.designated = Figures(r.designated, in, r.movedMass);
    return figures;
}
