// The heaviest door against a scan of every mass from 0.1 kg to 99999 kg: the masses that
// pass are exactly those up to the answer (which is what makes halving the range sound), and
// the rule named is the one the next tenth breaks. The scan judges each door from the
// engine's own figures, independently of the search.

#include "HeaviestDoor.h"

#include "CalculateProfiles.h"
#include "ClosingForce.h"
#include "ComputeResultFigures.h"
#include "DriveCatalogue.h"
#include "EngineFixtures.h"
#include "GuardLimits.h"
#include "LimitChecks.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace
{
// What the scan expects of one door: the first rule it breaks, in the order named.
std::optional<MassRule> ScannedRule(const DoorInputs& in, double forceLimit,
                                    MassCriterion criterion)
{
    const ProfileResults r = CalculateProfiles(in);
    if (r.status != CalcStatus::Ok)
        return MassRule::CannotMove;
    if (!r.designatedFeasible)
        return MassRule::DesignatedTime;
    if (criterion == MassCriterion::Movable)
        return std::nullopt;
    const ResultFigures figures = ComputeResultFigures(r, in);
    if (!figures.designated || IsAboveLimit(figures.designated->kineticEnergy, in.energyLimit))
        return MassRule::Energy;
    if (IsAboveLimit(ClosingForceBound(r, in), forceLimit))
        return MassRule::ClosingForce;
    return std::nullopt;
}

struct ScanCase
{
    const char* name;
    DoorInputs inputs;
    double forceLimit;
    MassCriterion criterion;
    MassOutcome outcome;
    std::optional<MassRule> limitedBy;
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

DoorInputs WithLimits(DoorInputs in, double energyLimit)
{
    in.energyLimit = energyLimit;
    return in;
}

// With a safety edge, on a drive weak enough to press with less than 150 N.
DoorInputs WithSafetyEdge(DoorInputs in)
{
    in.maxTorque = 3.5;
    return in;
}

// Without a safety edge, on a drive weak enough to press with less than 75 N.
DoorInputs WithoutSafetyEdge(DoorInputs in)
{
    in.maxTorque = 1.8;
    return WithLimits(in, kEnergyLimitWithoutSafetyEdge);
}

// The start-up door with another designated time.
DoorInputs StartUpDoorIn(double seconds)
{
    DoorInputs in = StartUpDoor();
    in.designatedTime = seconds;
    return in;
}

// A vertical door with a weak drive on a small pinion: its weight soon adds up to the force
// limit, before the drive fails to hold it.
DoorInputs WeakVerticalDoor()
{
    DoorInputs in = VerticalDoor();
    in.maxTorque = 2.8;
    in.pinionDiameter = 0.04;
    in.rollingFriction = 1.0;
    in.staticFriction = 1.0;
    in.designatedTime = 20.0;
    return in;
}

// A vertical door held by a strong drive, closing slowly: the drive's holding bounds it.
DoorInputs SlowVerticalDoor()
{
    DoorInputs in = VerticalDoor();
    in.designatedTime = 600.0;
    in.travel = 0.01;
    return in;
}

// A small drive that moves any mass the field takes over 10 mm in a minute.
DoorInputs CrawlingDoor()
{
    DoorInputs in = StartUpDoor();
    in.maxTorque = 1.0;
    in.pinionDiameter = 0.05;
    in.rollingFriction = 1.0;
    in.staticFriction = 1.0;
    in.travel = 0.01;
    in.designatedTime = 60.0;
    return in;
}

DoorInputs OpposingLeaves()
{
    DoorInputs in = StartUpDoor();
    in.leafArrangement = LeafArrangement::OpposingLeaves;
    in.secondLeafMass = 30.0;
    return in;
}

constexpr double kForce = kForceLimitWithSafetyEdge;
constexpr double kLowForce = kForceLimitWithoutSafetyEdge;
constexpr MassCriterion kWithin = MassCriterion::WithinLimits;
constexpr MassCriterion kMovable = MassCriterion::Movable;

const ScanCase kCases[] = {
    {"StartUpDoorByEnergy", WithSafetyEdge(StartUpDoor()), kForce, kWithin, MassOutcome::Found,
     MassRule::Energy},
    {"StartUpDoorWithoutEdgeByEnergy", WithoutSafetyEdge(StartUpDoorIn(6.0)), kLowForce, kWithin,
     MassOutcome::Found, MassRule::Energy},
    {"StartUpDoorMovable", StartUpDoor(), kForce, kMovable, MassOutcome::Found,
     MassRule::DesignatedTime},
    {"ShortTimeByDesignatedTime", WithLimits(WithSafetyEdge(StartUpDoorIn(1.0)), 1000.0), kForce,
     kWithin, MassOutcome::Found, MassRule::DesignatedTime},
    {"TwoLeavesByEnergy", WithoutSafetyEdge(OpposingLeaves()), kLowForce, kWithin,
     MassOutcome::Found, MassRule::Energy},
    {"WeakVerticalByClosingForce", WeakVerticalDoor(), kForce, kWithin, MassOutcome::Found,
     MassRule::ClosingForce},
    {"SlowVerticalByHolding", WithLimits(SlowVerticalDoor(), 1000.0), 1e6, kWithin,
     MassOutcome::Found, MassRule::CannotMove},
    {"SlowVerticalMovable", SlowVerticalDoor(), kForce, kMovable, MassOutcome::Found,
     MassRule::CannotMove},
    {"CrawlingDoorAtLeast", WithLimits(CrawlingDoor(), kEnergyLimitWithoutSafetyEdge), kLowForce,
     kWithin, MassOutcome::AtLeast, std::nullopt},
    // A horizontal door's force bound does not depend on its mass: none passes.
    {"StartUpDriveByClosingForce", StartUpDoor(), kForce, kWithin, MassOutcome::None,
     MassRule::ClosingForce},
    {"TooShortForAnyMass", StartUpDoorIn(0.1), kForce, kWithin, MassOutcome::None,
     MassRule::DesignatedTime},
};

struct Scan
{
    int heaviest = 0;                     // the largest passing mass in tenths, 0 for none
    int firstBrokenAfterPassing = 0;      // the first mass that breaks a rule after a passing one
    std::optional<MassRule> boundingRule; // the rule it breaks
    int passesAfterFailing = 0;           // the first mass that passes after one that failed
};

// Every mass from 0.1 kg to the largest, judged by ScannedRule.
Scan ScanEveryMass(DoorInputs in, double forceLimit, MassCriterion criterion)
{
    Scan scan;
    for (int tenths = 1; tenths <= kLargestMassTenths; ++tenths)
    {
        in.leafMass = tenths / 10.0;
        const std::optional<MassRule> rule = ScannedRule(in, forceLimit, criterion);
        if (!rule)
        {
            if (scan.firstBrokenAfterPassing != 0 && scan.passesAfterFailing == 0)
                scan.passesAfterFailing = tenths;
            scan.heaviest = tenths;
        }
        else if (scan.heaviest == tenths - 1 && scan.firstBrokenAfterPassing == 0)
        {
            scan.firstBrokenAfterPassing = tenths;
            scan.boundingRule = rule;
        }
    }
    return scan;
}

class HeaviestDoorScan : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(HeaviestDoorScan, PassesUpToTheAnswerAndBreaksTheNamedRuleAfter)
{
    const ScanCase& c = GetParam();
    const HeaviestDoor door = FindHeaviestDoor(c.inputs, c.forceLimit, c.criterion);
    EXPECT_EQ(door.outcome, c.outcome);
    EXPECT_EQ(door.limitedBy, c.limitedBy);

    const Scan scan = ScanEveryMass(c.inputs, c.forceLimit, c.criterion);
    ASSERT_EQ(scan.passesAfterFailing, 0) << "after failing at " << scan.firstBrokenAfterPassing;
    const int heaviest = scan.heaviest;
    const std::optional<MassRule> boundingRule = scan.boundingRule;
    DoorInputs in = c.inputs;
    switch (c.outcome)
    {
    case MassOutcome::Found:
        EXPECT_GT(heaviest, 1);
        EXPECT_LT(heaviest, kLargestMassTenths);
        EXPECT_EQ(door.massTenths, heaviest);
        EXPECT_EQ(door.limitedBy, boundingRule);
        break;
    case MassOutcome::AtLeast:
        EXPECT_EQ(heaviest, kLargestMassTenths);
        EXPECT_EQ(door.massTenths, kLargestMassTenths);
        break;
    case MassOutcome::None:
        EXPECT_EQ(heaviest, 0);
        EXPECT_EQ(door.massTenths, 1);
        EXPECT_EQ(door.limitedBy, boundingRule);
        break;
    }
    in.leafMass = MassOfTenths(door.massTenths);
    EXPECT_EQ(door.inputs.leafMass, in.leafMass);
    EXPECT_EQ(door.inputs.designatedTime, c.inputs.designatedTime);
    EXPECT_EQ(door.inputs.secondLeafMass, c.inputs.secondLeafMass);
}

INSTANTIATE_TEST_SUITE_P(Doors, HeaviestDoorScan, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info)
                         { return std::string(info.param.name); });

// Every drive of the catalogue, with its own pinion, T max, speed limit and torque factor, on a
// vertical door where it takes one: a guard without a safety edge whose force is limited on
// the machine, so that the energy, the time or the holding bounds the mass.
TEST(HeaviestDoor, EveryDriveModelAgreesWithTheScan)
{
    for (const DriveModel& model : DriveCatalogue())
    {
        SCOPED_TRACE(model.id);
        DoorInputs in = WithLimits(StartUpDoor(), kEnergyLimitWithoutSafetyEdge);
        in.pinionDiameter = ParseReal(model.pinionDiameterText, '.') * 0.001;
        in.maxTorque = model.maxTorqueLiteral != nullptr ? ParseReal(model.maxTorqueLiteral, '.')
                                                         : model.maxTorqueValue;
        in.speedLimit = model.speedLimit;
        in.familyTorqueFactor = model.familyTorqueFactor;
        if (model.doorKindSelectable)
        {
            in.doorKind = DoorKind::Vertical;
            in.travel = 1.0;
            in.designatedTime = 6.0;
        }
        constexpr double kLimitedOnTheMachine = 1e9;
        const HeaviestDoor door = FindHeaviestDoor(in, kLimitedOnTheMachine, kWithin);
        const Scan scan = ScanEveryMass(in, kLimitedOnTheMachine, kWithin);
        ASSERT_EQ(scan.passesAfterFailing, 0)
            << "after failing at " << scan.firstBrokenAfterPassing;
        ASSERT_EQ(door.outcome, MassOutcome::Found);
        EXPECT_EQ(door.massTenths, scan.heaviest);
        EXPECT_EQ(door.limitedBy, scan.boundingRule);
    }
}

TEST(HeaviestDoor, EveryMassIsTheDoubleTheWindowReadsFromItsText)
{
    for (int tenths = 1; tenths <= kLargestMassTenths; ++tenths)
    {
        const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        ASSERT_EQ(MassOfTenths(tenths), ParseReal(text, '.')) << text;
    }
}
} // namespace
