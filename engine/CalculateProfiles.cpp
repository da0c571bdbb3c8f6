#include "CalculateProfiles.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kGravity = 9.81;

double MovedMass(const DoorInputs& in)
{
    switch (in.leafArrangement)
    {
    case LeafArrangement::OpposingLeaves:
        return in.secondLeafMass + in.leafMass;
    case LeafArrangement::Telescopic:
        // The geared-down leaf moves a quarter of the kinetic energy of the direct one.
        return in.secondLeafMass * 0.25 + in.leafMass;
    case LeafArrangement::SingleLeaf:
        break;
    }
    return in.leafMass;
}

ProfileResults Failed(ProfileResults results, CalcStatus status)
{
    results.status = status;
    results.valid = false;
    return results;
}

// What the window can show and chart: a run that takes a while and gets somewhere.
bool Showable(const MotionProfile& p)
{
    return std::isfinite(p.totalTime) && p.totalTime > 0.0 && std::isfinite(p.peakSpeed) &&
           p.peakSpeed > 0.0;
}
} // namespace

MotionProfile PlanTrapezoid(double v, double a, double b, double L)
{
    double t1 = v / a;
    double t3 = v / b;
    const double s1 = t1 * v * 0.5;
    const double s3 = t3 * v * 0.5;
    double t2 = 0.0;
    double peak = v;
    if (s3 + s1 > L)
    {
        t1 = std::sqrt((b * L + b * L) / ((b + a) * a));
        peak = t1 * a;
        t3 = peak / b;
        t2 = 0.0;
    }
    else
    {
        t2 = ((L - s1) - s3) / v;
        peak = v;
    }
    MotionProfile profile;
    profile.accelEnd = t1;
    profile.decelStart = t2 + t1;
    profile.totalTime = (t3 + t2) + t1;
    profile.peakSpeed = peak;
    return profile;
}

MotionProfile PlanForTime(double T, double a, double b, double L)
{
    const double t1 = (T - std::sqrt(T * T - (L + L) / a - (L + L) / b)) / (a / b + 1.0);
    const double v = t1 * a;
    const double t3 = v / b;
    const double s1 = v * t1 * 0.5;
    const double s3 = v * t3 * 0.5;
    const double t2 = ((L - s1) - s3) / v;
    MotionProfile profile;
    profile.accelEnd = t1;
    profile.decelStart = t2 + t1;
    profile.totalTime = (t3 + t2) + t1;
    profile.peakSpeed = v;
    return profile;
}

ProfileResults CalculateProfiles(const DoorInputs& in)
{
    ProfileResults r;
    const double m = MovedMass(in);
    const double T = in.maxTorque;
    const double Te = (T * 0.7) * in.familyTorqueFactor;
    const double d = in.pinionDiameter;
    const double L = in.travel;
    const double Fr = in.rollingFriction;
    const double Fs = in.staticFriction;
    r.movedMass = m;
    r.effectiveTorque = Te;

    // Written as "not greater" so that a NaN quotient (T = 0, d = 0) fails the check.
    if (!(T / d > Fs + Fr))
        return Failed(r, CalcStatus::FrictionTooHigh);
    if (!(Te > 0.0) || !(L > 0.0) || !(m > 0.0) || !(d > 0.0))
        return Failed(r, CalcStatus::MissingInput);

    // The speed v with m v² / 2 = the energy limit; for 10 J this is sqrt(20 / m) exactly.
    r.en953Speed = std::sqrt((in.energyLimit + in.energyLimit) / m);
    const double F = Te / (d * 0.5);
    if (in.doorKind == DoorKind::Vertical)
    {
        r.acceleration = ((F - Fr) - m * kGravity) / m;
        r.deceleration = ((m * kGravity + F) + Fr) / m;
    }
    else
    {
        r.acceleration = (F - Fr) / m;
        r.deceleration = (F + Fr) / m;
    }
    if (!(r.acceleration > 0.0) || !(r.deceleration > 0.0))
        return Failed(r, CalcStatus::CannotMove);
    // 60 % of the effective torque must exceed the weight's torque at the pinion.
    if (in.doorKind == DoorKind::Vertical && !(Te * 0.6 > m * d * 4.905))
        return Failed(r, CalcStatus::CannotMove);

    // The fastest run within the energy limit is no faster than the fastest run there is: a
    // light door reaches the drive's speed limit before the energy limit, and then its EN953
    // profile is the maximum profile.
    r.en953 =
        PlanTrapezoid(std::min(r.en953Speed, in.speedLimit), r.acceleration, r.deceleration, L);
    r.maximum = PlanTrapezoid(in.speedLimit, r.acceleration, r.deceleration, L);
    if (in.designatedTime > r.maximum.totalTime)
    {
        r.designatedFeasible = true;
        r.designated = PlanForTime(in.designatedTime, r.acceleration, r.deceleration, L);
    }
    else
    {
        r.designatedFeasible = false;
        r.designated = MotionProfile{};
    }
    // Doors far outside any real one pass every guard above and still overflow, underflow or
    // cancel in the plans: a travel of 1e297 m with a mass of 1e300 kg takes an infinite
    // time, a drive 1e300 times too strong for its door plans the designated run at speed 0.
    // Such a door cannot be calculated; its plans are dropped as for any other failure.
    if (!Showable(r.en953) || !Showable(r.maximum) ||
        (r.designatedFeasible && !Showable(r.designated)))
    {
        r.en953 = r.maximum = r.designated = MotionProfile{};
        r.designatedFeasible = false;
        return Failed(r, CalcStatus::CannotMove);
    }
    r.status = CalcStatus::Ok;
    r.valid = true;
    return r;
}
