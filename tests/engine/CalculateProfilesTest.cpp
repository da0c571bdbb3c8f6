/*
 * Checks the planning of the three door runs (fastest, within the energy limit, in a designated
 * time) against worked figures, and the status that a door without a plan gets. Most tests take a
 * door from the fixtures, change a few inputs, run CalculateProfiles and look at the status before
 * the profiles. PlanTrapezoid and PlanForTime, which plan a single run, are also tested on their
 * own. The last tests push the inputs to extreme values, where a result must either be finite and
 * positive or be refused with all its profiles at zero.
 */
#include "CalculateProfiles.h"

#include "EngineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The expected figures are written to five decimals, so rounding alone can put them off by up to
// half a unit in the fifth place, which is 5e-6.
constexpr double kTolerance = 5e-6;

// The three times count from the start of the run: the end of speeding up, the start of braking
// and the standstill. Equal first and second times mean a triangle, a run without a constant
// phase.
void ExpectProfile(const MotionProfile& p, double accelEnd, double decelStart, double totalTime,
                   double peakSpeed)
{
    EXPECT_NEAR(p.accelEnd, accelEnd, kTolerance);
    EXPECT_NEAR(p.decelStart, decelStart, kTolerance);
    EXPECT_NEAR(p.totalTime, totalTime, kTolerance);
    EXPECT_NEAR(p.peakSpeed, peakSpeed, kTolerance);
}

TEST(CalculateProfiles, StartUpDoor)
{
    const ProfileResults r = CalculateProfiles(StartUpDoor());
    ASSERT_EQ(r.status, CalcStatus::Ok);
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.designatedFeasible);
    EXPECT_EQ(r.movedMass, 80.0);
    // 6 Nm * 0.7 * 0.9, where 0.9 is the torque factor of the drive family.
    EXPECT_NEAR(r.effectiveTorque, 3.78, 1e-12);
    // The drive force is 2 * 3.78 / 0.051 = 148.24 N. Friction of 10 N works against it while
    // speeding up and with it while braking: 138.24 / 80 = 1.728 and 158.24 / 80 = 1.978 m/s².
    EXPECT_NEAR(r.acceleration, 1.72794, kTolerance);
    EXPECT_NEAR(r.deceleration, 1.97794, kTolerance);
    // The speed at which 80 kg carry 10 J: sqrt(2 * 10 / 80) = 0.5 m/s.
    EXPECT_EQ(r.en953Speed, 0.5);
    ExpectProfile(r.en953, 0.28936, 1.01829, 1.27107, 0.5);
    // Triangle: the 1.0 m/s cap would need about 0.542 m.
    ExpectProfile(r.maximum, 0.55577, 0.55577, 1.04130, 0.96034);
    EXPECT_EQ(r.maximum.accelEnd, r.maximum.decelStart);
    ExpectProfile(r.designated, 0.09955, 2.91303, 3.0, 0.17201);
}

TEST(CalculateProfiles, VerticalDoor)
{
    const ProfileResults r = CalculateProfiles(VerticalDoor());
    ASSERT_EQ(r.status, CalcStatus::Ok);
    EXPECT_EQ(r.effectiveTorque, 52.5);
    // Planned for the upward run: the weight of 80 * 9.81 = 784.8 N is subtracted with friction
    // while speeding up and added while braking. That is why braking is more than three times as
    // strong here.
    EXPECT_NEAR(r.acceleration, 8.04445, kTolerance);
    EXPECT_NEAR(r.deceleration, 27.91445, kTolerance);
    ExpectProfile(r.maximum, 0.24862, 0.58849, 0.66013, 2.0);
    EXPECT_NEAR(r.en953.totalTime, 2.04003, kTolerance);
    EXPECT_NEAR(r.designated.peakSpeed, 0.33635, kTolerance);
    EXPECT_NEAR(r.designated.totalTime, 3.0, 1e-9);
}

TEST(CalculateProfiles, FailureStatuses)
{
    struct Case
    {
        const char* name;
        DoorInputs inputs;
        CalcStatus status;
    };
    // Takes the door by value, so each change lands on a copy and the rows of the table stay
    // independent of each other.
    auto with = [](DoorInputs in, auto change)
    {
        change(in);
        return in;
    };
    // The rows also fix the order of the checks. A pinion of 0 alone is a missing input, but
    // together with a torque of 0 the door is refused for its friction, so friction is judged
    // first.
    const Case cases[] = {
        {"vertical 100 kg is not held",
         with(VerticalDoor(), [](DoorInputs& in) { in.leafMass = 100.0; }), CalcStatus::CannotMove},
        {"RG-3 cannot lift 100 kg",
         with(VerticalDoor(),
              [](DoorInputs& in)
              {
                  in.leafMass = 100.0;
                  in.maxTorque = 20.0;
              }),
         CalcStatus::CannotMove},
        {"1 Nm against 20 N", with(StartUpDoor(), [](DoorInputs& in) { in.maxTorque = 1.0; }),
         CalcStatus::FrictionTooHigh},
        {"empty T max", with(StartUpDoor(), [](DoorInputs& in) { in.maxTorque = 0.0; }),
         CalcStatus::FrictionTooHigh},
        {"T max 0 without friction",
         with(StartUpDoor(),
              [](DoorInputs& in)
              {
                  // Force and friction are both zero here, so a force that merely equals the
                  // friction must not pass.
                  in.maxTorque = 0.0;
                  in.rollingFriction = 0.0;
                  in.staticFriction = 0.0;
              }),
         CalcStatus::FrictionTooHigh},
        {"T max 0 and pinion 0 is NaN",
         with(StartUpDoor(),
              [](DoorInputs& in)
              {
                  // 0 / 0 gives NaN, and every ordered comparison with NaN is false. The friction
                  // check must be written so that such a force fails it instead of slipping
                  // through.
                  in.maxTorque = 0.0;
                  in.pinionDiameter = 0.0;
              }),
         CalcStatus::FrictionTooHigh},
        {"pinion 0 passes the friction check",
         with(StartUpDoor(), [](DoorInputs& in) { in.pinionDiameter = 0.0; }),
         CalcStatus::MissingInput},
        {"travel 0", with(StartUpDoor(), [](DoorInputs& in) { in.travel = 0.0; }),
         CalcStatus::MissingInput},
        {"mass 0", with(StartUpDoor(), [](DoorInputs& in) { in.leafMass = 0.0; }),
         CalcStatus::MissingInput},
        {"friction above drive force",
         with(StartUpDoor(),
              [](DoorInputs& in)
              {
                  // The negative static friction brings the sum down to 100 N, which lets the door
                  // past the friction check. Rolling friction alone still exceeds the drive force
                  // of about 148 N, so no acceleration is left.
                  in.rollingFriction = 200.0;
                  in.staticFriction = -100.0;
              }),
         CalcStatus::CannotMove},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ProfileResults r = CalculateProfiles(c.inputs);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.valid);
    }
}

TEST(CalculateProfiles, DesignatedTimeTooShort)
{
    DoorInputs in = StartUpDoor();
    in.designatedTime = 1.0;
    ProfileResults r = CalculateProfiles(in);
    ASSERT_TRUE(r.valid);
    EXPECT_FALSE(r.designatedFeasible);
    // An infeasible designated run is zeroed, not left half planned, and the other two runs keep
    // their figures.
    ExpectProfile(r.designated, 0.0, 0.0, 0.0, 0.0);
    ExpectProfile(r.maximum, 0.55577, 0.55577, 1.04130, 0.96034);

    // A time equal to the maximum profile's is too short as well.
    in.designatedTime = r.maximum.totalTime;
    r = CalculateProfiles(in);
    EXPECT_FALSE(r.designatedFeasible);
}

TEST(CalculateProfiles, MovedMassAndEffectiveTorque)
{
    struct Case
    {
        LeafArrangement arrangement;
        double second;
        double movedMass;
    };
    // A single leaf ignores the second mass, opposing leaves add it in full, and a telescopic door
    // adds a quarter of it: 80 + 80 / 4 = 100 kg.
    for (const Case& c : {Case{LeafArrangement::SingleLeaf, 80.0, 80.0},
                          Case{LeafArrangement::OpposingLeaves, 80.0, 160.0},
                          Case{LeafArrangement::Telescopic, 80.0, 100.0}})
    {
        DoorInputs in = StartUpDoor();
        in.maxTorque = 60.0;
        in.leafArrangement = c.arrangement;
        in.secondLeafMass = c.second;
        EXPECT_EQ(CalculateProfiles(in).movedMass, c.movedMass);
    }
    DoorInputs pks1 = StartUpDoor();
    pks1.maxTorque = 3.7;
    // The grouping matters for an exact comparison, because floating-point products can differ in
    // the last bit when their factors are multiplied in another order.
    EXPECT_EQ(CalculateProfiles(pks1).effectiveTorque, (3.7 * 0.7) * 0.9);
    DoorInputs rg = StartUpDoor();
    rg.maxTorque = 20.0;
    rg.familyTorqueFactor = 1.0;
    EXPECT_NEAR(CalculateProfiles(rg).effectiveTorque, 14.0, 1e-12);
}

TEST(CalculateProfiles, LightDoorRunsItsEn953ProfileAtTheDrivesSpeedLimit)
{
    // The EN 953 speed, sqrt(2) m/s, lies above the 1 m/s cap: the fastest run within the
    // energy limit is then the fastest run there is, not a faster one the drive cannot make.
    DoorInputs in = StartUpDoor();
    in.leafMass = 10.0;
    in.maxTorque = 60.0;
    in.travel = 3.0;
    const ProfileResults r = CalculateProfiles(in);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.en953Speed, std::sqrt(2.0)); // still the speed that carries 10 J
    EXPECT_EQ(r.maximum.peakSpeed, 1.0);
    EXPECT_EQ(r.en953.peakSpeed, 1.0);
    EXPECT_EQ(r.en953.accelEnd, r.maximum.accelEnd);
    EXPECT_EQ(r.en953.decelStart, r.maximum.decelStart);
    EXPECT_EQ(r.en953.totalTime, r.maximum.totalTime);
}

TEST(CalculateProfiles, En953SpeedAtTheSpeedLimitIsTheSameRunEitherWay)
{
    // PKS 3 with 80 kg: sqrt(20 / 80) = 0.5 m/s is exactly the drive's limit.
    DoorInputs in = StartUpDoor();
    in.maxTorque = 18.0;
    in.pinionDiameter = 0.048;
    in.speedLimit = 0.5;
    const ProfileResults r = CalculateProfiles(in);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.en953Speed, 0.5);
    EXPECT_EQ(r.en953.totalTime, r.maximum.totalTime);
    // A gram lighter, the EN 953 speed lies above the limit and the run stays the same.
    in.leafMass = 79.999;
    const ProfileResults lighter = CalculateProfiles(in);
    EXPECT_GT(lighter.en953Speed, 0.5);
    EXPECT_EQ(lighter.en953.peakSpeed, 0.5);
    EXPECT_EQ(lighter.en953.totalTime, lighter.maximum.totalTime);
}

TEST(PlanTrapezoid, ExactFitIsATrapezoidWithoutConstantPhase)
{
    const double v = 0.3, a = 0.7, b = 1.9;
    // The distance needed to reach v and to brake from it again, so nothing is left over for
    // constant speed. This is the border between the trapezoid and the triangle.
    const double L = (v / b) * v * 0.5 + (v / a) * v * 0.5;
    const MotionProfile p = PlanTrapezoid(v, a, b, L);
    // The trapezoid keeps the cap itself; the triangle formula would recompute it.
    EXPECT_EQ(p.peakSpeed, v);
    EXPECT_EQ(p.accelEnd, v / a);
    // Repeats the subtraction step by step: the remaining distance may come out as a tiny rounding
    // residue instead of 0, and an exact comparison has to carry the same residue.
    EXPECT_EQ(p.decelStart, p.accelEnd + ((L - (v / a) * v * 0.5) - (v / b) * v * 0.5) / v);
}

TEST(PlanForTime, CoversTheTravelInTheGivenTime)
{
    // The arguments are time, acceleration, deceleration and travel. The root is sqrt(25 - 2 * 1.5
    // / 2 - 2 * 1.5 / 3) = sqrt(22.5), which leads to a peak speed of about 0.308 m/s.
    const MotionProfile p = PlanForTime(5.0, 2.0, 3.0, 1.5);
    EXPECT_NEAR(p.totalTime, 5.0, 1e-12);
    // Area under the speed curve is the travel.
    const double covered = p.peakSpeed * (p.decelStart - p.accelEnd) +
                           0.5 * p.peakSpeed * (p.accelEnd + (p.totalTime - p.decelStart));
    EXPECT_NEAR(covered, 1.5, 1e-12);
    EXPECT_NEAR(p.accelEnd * 2.0, p.peakSpeed, 1e-12);
}

TEST(CalculateProfiles, DoorsWhosePlansOverflowCannotBeCalculated)
{
    // Each passes every guard of the inputs, and its plans then overflow, underflow or cancel
    // into a time or speed that no list or chart could show.
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, because none of the lambdas in the table captures
        // anything.
        void (*change)(DoorInputs&);
        bool valid;
    };
    const Case cases[] = {
        // The triangle's (b + a) * a underflows to 0: an infinite time at an infinite peak.
        {"mass 1e300 kg", [](DoorInputs& in) { in.leafMass = 1e300; }, false},
        // T * T - 2L / a - 2L / b is T * T: the designated run at speed 0 takes forever.
        {"T max 1e300 Nm", [](DoorInputs& in) { in.maxTorque = 1e300; }, false},
        {"T max 1e300 Nm with a time too short for profile (3)",
         [](DoorInputs& in)
         {
             in.maxTorque = 1e300;
             // No time is left for the designated run, so it is never planned and cannot spoil the
             // other two, which are sound.
             in.designatedTime = 0.0;
         },
         true},
        // The second-mass field keeps a rejected minus sign, so the window can get here.
        {"a second leaf of almost minus the first",
         [](DoorInputs& in)
         {
             in.leafArrangement = LeafArrangement::OpposingLeaves;
             // Leaves a moved mass of about 1.4e-14 kg and an acceleration near 1e16 m/s². The
             // terms 2L / a and 2L / b are then too small to change T * T = 9, and the designated
             // speed cancels to 0.
             in.secondLeafMass = -79.99999999999999;
         },
         false},
        {"travel 1e297 m takes long, but finitely long", [](DoorInputs& in) { in.travel = 1e297; },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DoorInputs in = StartUpDoor();
        c.change(in);
        const ProfileResults r = CalculateProfiles(in);
        EXPECT_EQ(r.valid, c.valid);
        if (!c.valid)
        {
            EXPECT_EQ(r.status, CalcStatus::CannotMove);
            EXPECT_FALSE(r.designatedFeasible);
            for (const MotionProfile& p : {r.maximum, r.en953, r.designated})
                ExpectProfile(p, 0.0, 0.0, 0.0, 0.0);
            continue;
        }
        // The designated run is left out on purpose: in both valid cases its time is too short, so
        // its profile is all zeros.
        for (const MotionProfile& p : {r.maximum, r.en953})
        {
            EXPECT_TRUE(std::isfinite(p.totalTime) && p.totalTime > 0.0);
            EXPECT_TRUE(std::isfinite(p.peakSpeed) && p.peakSpeed > 0.0);
        }
    }
}

// Changes one field at a time, for 2 doors * 10 fields * 7 values = 140 runs. No figures are
// checked, just that each run ends in one of the accepted statuses and that the valid flag agrees
// with it.
TEST(CalculateProfiles, AnyDoubleEndsInAStatus)
{
    // 1e308 overflows as soon as it is doubled, and 1e-308 already lies below the smallest normal
    // double, so both ends of the range are covered besides NaN and the infinities.
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               -1.0,
                               0.0,
                               1e308,
                               1e-308};
    // Pointers to members let one loop reach each field by name. A new numeric input has to be
    // added here to be covered.
    double DoorInputs::*fields[] = {&DoorInputs::maxTorque,      &DoorInputs::travel,
                                    &DoorInputs::pinionDiameter, &DoorInputs::leafMass,
                                    &DoorInputs::secondLeafMass, &DoorInputs::rollingFriction,
                                    &DoorInputs::staticFriction, &DoorInputs::designatedTime,
                                    &DoorInputs::speedLimit,     &DoorInputs::familyTorqueFactor};
    for (const DoorInputs& door : {StartUpDoor(), VerticalDoor()})
    {
        for (auto field : fields)
        {
            for (const double value : specials)
            {
                DoorInputs in = door;
                // With a single leaf the second mass would not count, and the special values put
                // into it would have no effect.
                in.leafArrangement = LeafArrangement::Telescopic;
                in.*field = value;
                const ProfileResults r = CalculateProfiles(in);
                const int status = static_cast<int>(r.status);
                EXPECT_TRUE(status == 0 || status == 1 || status == 2 || status == 5);
                EXPECT_EQ(r.valid, r.status == CalcStatus::Ok);
            }
        }
    }
}
} // namespace
