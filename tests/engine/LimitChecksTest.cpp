/*
 * Pins how a door's closing force and run energies are judged against their limits, and how the
 * warnings word the result. Doors come from the fixtures or from form texts and pass through
 * CalculateProfiles; the results then go to CheckLimits together with the inputs they were
 * calculated from. The force limit is an argument of the check, while the energy limit travels in
 * the inputs, because it also shapes the EN953 profile. The text functions are mostly given
 * figures close to a limit, where rounding could change what the reader concludes. Tests that read
 * formatted numbers set the locale first, since the decimal separator follows it.
 */
#include "LimitChecks.h"

#include "CalculateProfiles.h"
#include "ClosingForce.h"
#include "ComputeResultFigures.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"
#include "EngineFixtures.h"
#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The door with the model's own pinion and T max, as selecting its button writes them.
DoorInputs DoorWith(const DriveModel& model, int mass, int travelMm, double time)
{
    DoorForm form;
    form.model = &model;
    form.pinionDiameterText = model.pinionDiameterText;
    form.maxTorqueText = MaxTorqueText(model);
    form.leafMassText = std::to_string(mass);
    form.secondLeafMassText = "0";
    form.rollingFrictionText = "10";
    form.staticFrictionText = "10";
    form.travelText = std::to_string(travelMm);
    // Only a placeholder for the form. The real time is set as a number after reading, so a
    // fraction such as 1.5 never depends on the decimal separator.
    form.designatedTimeText = "1";
    form.horizontalCheck = 1;
    DoorInputs in = ReadDoorInputs(form);
    in.designatedTime = time;
    return in;
}

TEST(ClosingForceBound, IsFullTmaxAtThePitchCirclePlusTheWeightOfAVerticalDoor)
{
    // Start-up door: 2 × 6 Nm / 0.051 m = 235.29 N; its derated torque gives 148.24 N.
    const DoorInputs horizontal = StartUpDoor();
    const ProfileResults h = CalculateProfiles(horizontal);
    EXPECT_EQ(ClosingForceBound(h, horizontal), 2.0 * 6.0 / 0.051);
    EXPECT_NEAR(ClosingForceBound(h, horizontal), 235.294, 0.001);
    // 148.235 N is 2 × 3.78 Nm / 0.051 m, where 3.78 Nm is 6 Nm × 0.9 × 0.7 and 0.9 is the
    // fixture's torque factor.
    EXPECT_NEAR(EffectiveClosingForce(h, horizontal), 148.235, 0.001);
    // RG-6, vertical, 80 kg: 2 × 75 Nm / 0.073 m + 80 kg × 9.81 m/s² = 2054.79 + 784.8 N.
    const DoorInputs vertical = VerticalDoor();
    const ProfileResults v = CalculateProfiles(vertical);
    EXPECT_NEAR(ClosingForceBound(v, vertical), 2.0 * 75.0 / 0.073 + 80.0 * 9.81, 1e-9);
    // Only the torque is derated, 75 Nm × 1.0 × 0.7 = 52.5 Nm; the weight counts in full in both
    // forces.
    EXPECT_NEAR(EffectiveClosingForce(v, vertical), 2.0 * 52.5 / 0.073 + 80.0 * 9.81, 1e-9);
    // A door that cannot be moved still has its drive's force.
    DoorInputs weak = StartUpDoor();
    weak.maxTorque = 1.0;
    const ProfileResults w = CalculateProfiles(weak);
    ASSERT_FALSE(w.valid);
    EXPECT_NEAR(ClosingForceBound(w, weak), 2.0 / 0.051, 1e-9);
}

TEST(CheckLimits, ForceBoundAgainstTheLimitForEveryOutcome)
{
    const DoorInputs door = StartUpDoor();
    const ProfileResults r = CalculateProfiles(door);
    EXPECT_FALSE(CheckLimits(r, door, 250.0).forceLimitExceeded);
    EXPECT_TRUE(CheckLimits(r, door, 150.0).forceLimitExceeded); // the effective 148 N is not
    // The limit is the same expression as the bound, so the two are equal, and a force equal to
    // its limit does not exceed it.
    EXPECT_FALSE(CheckLimits(r, door, 2.0 * 6.0 / 0.051).forceLimitExceeded); // at the bound
    const LimitCheck check = CheckLimits(r, door, 150.0);
    EXPECT_EQ(check.closingForce, ClosingForceBound(r, door));
    EXPECT_EQ(check.effectiveClosingForce, EffectiveClosingForce(r, door));

    DoorInputs weak = door;
    weak.maxTorque = 1.0; // 39 N, cannot move the door
    EXPECT_TRUE(CheckLimits(CalculateProfiles(weak), weak, 30.0).forceLimitExceeded);
    DoorInputs noPinion = door;
    noPinion.pinionDiameter = 0.0; // an infinite bound says nothing of the door
    // IsAboveLimit alone calls infinity above any finite limit, so CheckLimits has to leave this
    // case out itself.
    EXPECT_FALSE(CheckLimits(CalculateProfiles(noPinion), noPinion, 150.0).forceLimitExceeded);
}

// At 10 a unit in the last place is about 1.8e-15. One unit and four units above still count as
// the limit, while 1e-12, over five hundred units, is above it. A NaN on either side is never
// above, and infinity is.
TEST(IsAboveLimit, AFewUnitsInTheLastPlaceAreTheLimitItself)
{
    const struct
    {
        double figure;
        double limit;
        bool above;
    } cases[] = {
        {10.0, 10.0, false},
        {std::nextafter(10.0, 11.0), 10.0, false},
        {10.0 + 4 * (std::nextafter(10.0, 11.0) - 10.0), 10.0, false},
        {10.0 + 1e-12, 10.0, true},
        {10.5, 10.0, true},
        {9.9, 10.0, false},
        {4.000000000000001, 4.0, false},
        {4.01, 4.0, true},
        {kInf, 10.0, true},
        {kNaN, 10.0, false},
        {10.0, kNaN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAboveLimit(c.figure, c.limit), c.above) << c.figure << " vs " << c.limit;
}

// An energy planned to be 10 J can come out as 9.999999999999998, which plain truncation would
// show as 9. Only such rounding error is lifted to the whole number: 9.99999 still shows 9. NaN
// shows 0, and a value too large for an int stops at INT_MAX, since converting it directly would
// be undefined.
TEST(ShownWholeJoules, TruncatesExceptWithinRoundingOfAWholeNumber)
{
    const struct
    {
        double energy;
        int shown;
    } cases[] = {
        {9.999999999999998, 10},
        {3.9999999999999996, 4},
        {10.000000000000002, 10},
        {9.9, 9},
        {9.99999, 9},
        {36.7, 36},
        {0.0, 0},
        {kNaN, 0},
        {1e300, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownWholeJoules(c.energy), c.shown) << c.energy;
}

TEST(CheckLimits, DesignatedProfileAboveTheEnergyLimitIsWarnedAtExactlyTheLimitNot)
{
    const DoorInputs door = DoorWith(*FindDriveModelById("RG-4"), 200, 1500, 1.5);
    const ProfileResults r = CalculateProfiles(door);
    ASSERT_TRUE(r.valid && r.designatedFeasible);
    // The huge force limit keeps the closing force out of the test.
    const LimitCheck ten = CheckLimits(r, door, 1e9);
    ASSERT_EQ(ten.energyExcesses.size(), 1u);
    EXPECT_EQ(ten.energyExcesses[0].profile, LimitedProfile::Designated);
    // 1.5 m in 1.5 s needs a peak of about 1.47 m/s, and half of 200 kg × 1.47² is about 215 J.
    EXPECT_NEAR(ten.energyExcesses[0].energy, 215.0, 1.0);
    EXPECT_TRUE(ten.maximumAboveEnergyLimit);

    // The same run against a limit equal to its energy, then one a hair below it.
    const double energy = ComputeResultFigures(r, door).designated->kineticEnergy;
    DoorInputs atLimit = door;
    atLimit.energyLimit = energy;
    // The profiles are calculated again because the limit is one of their inputs; results made
    // with the old limit would not belong to these inputs.
    const ProfileResults rAt = CalculateProfiles(atLimit);
    EXPECT_TRUE(CheckLimits(rAt, atLimit, 1e9).energyExcesses.empty());
    DoorInputs belowLimit = door;
    // About 2e-7 J below the run's energy, tiny but far outside the rounding that IsAboveLimit
    // forgives.
    belowLimit.energyLimit = energy * (1.0 - 1e-9);
    const ProfileResults rBelow = CalculateProfiles(belowLimit);
    const LimitCheck below = CheckLimits(rBelow, belowLimit, 1e9);
    ASSERT_EQ(below.energyExcesses.size(), 1u);
    EXPECT_EQ(below.energyExcesses[0].profile, LimitedProfile::Designated);

    // An infeasible designated time has no run (3) to warn about; (1) alone is never warned.
    DoorInputs tooShort = door;
    tooShort.designatedTime = 0.1;
    const ProfileResults rShort = CalculateProfiles(tooShort);
    ASSERT_TRUE(rShort.valid);
    ASSERT_FALSE(rShort.designatedFeasible);
    const LimitCheck shortCheck = CheckLimits(rShort, tooShort, 1e9);
    // The maximum profile only sets this flag and gets no entry in the list, so the list stays
    // empty without a designated run.
    EXPECT_TRUE(shortCheck.maximumAboveEnergyLimit);
    EXPECT_TRUE(shortCheck.energyExcesses.empty());

    DoorInputs weak = door;
    weak.maxTorque = 1.0;
    EXPECT_TRUE(CheckLimits(CalculateProfiles(weak), weak, 1e9).energyExcesses.empty());
}

// Over many doors of every model, the EN953 row reads the limit exactly when the profile
// reaches the speed planned for it, and profile (2) is never warned about.
TEST(ShownWholeJoules, En953RowReadsTheLimitOverASweepOfMasses)
{
    CLocaleScope scope("en_US.UTF-8");
    for (const double limit : {10.0, 4.0})
    {
        const std::string expected = limit == 10.0 ? "10" : "4";
        int atLimit = 0;
        for (const DriveModel& model : DriveCatalogue())
        {
            for (int mass = 1; mass <= 400; ++mass)
            {
                DoorInputs in = DoorWith(model, mass, 2000, 20.0);
                in.energyLimit = limit;
                const ProfileResults r = CalculateProfiles(in);
                if (!r.valid)
                    continue;
                for (const EnergyExcess& excess : CheckLimits(r, in, 1e9).energyExcesses)
                    EXPECT_NE(excess.profile, LimitedProfile::En953) << model.id << " " << mass;
                // The comparison is exact because an uncapped run takes over the planned speed
                // unchanged. A 1 kg door at 10 J would need 4.47 m/s, so light doors tend to be
                // skipped here.
                if (r.en953.peakSpeed != r.en953Speed)
                    continue; // capped by the drive's speed or a short travel
                ++atLimit;
                EXPECT_EQ(DescribeResults(r, in, UiLanguage::English).energyRows[1], expected)
                    << model.id << " " << mass << " kg at " << limit << " J";
            }
        }
        // Without this count, a change that made the loop skip each door would let the test pass
        // with nothing checked.
        EXPECT_GT(atLimit, 1000) << "the sweep must reach the limit often";
    }
}

TEST(LimitTexts, WarningsInBothLanguages)
{
    CLocaleScope scope("en_US.UTF-8");
    EXPECT_EQ(ClosingForceWarningText(UiLanguage::English, 75.0),
              "Closing force above 75 N:\nthe closing force must be limited!");
    EXPECT_EQ(ClosingForceWarningText(UiLanguage::German, 148.5),
              "Schliesskraft über 148.5 N:\ndie Schliesskraft muss begrenzt werden!");
    const EnergyExcess designated{LimitedProfile::Designated, 215.7};
    EXPECT_EQ(EnergyWarningText(UiLanguage::English, designated, 10.0),
              "Energy of (3) 215 J above 10 J:\nthe designated time must be longer!");
    EXPECT_EQ(EnergyWarningText(UiLanguage::German, designated, 7.5),
              "Energie von (3) 215 J über 7.5 J:\ndie vorgegebene Zeit muss länger sein!");
    // Cut to whole joules this would read 4 J above 4 J, so a decimal is added. The advice depends
    // on the profile: slower movement for (2), a longer time for (3).
    EXPECT_EQ(EnergyWarningText(UiLanguage::English, {LimitedProfile::En953, 4.5}, 4.0),
              "Energy of (2) 4.5 J above 4 J:\nthe door must move more slowly!");
}

// A figure gains decimals until it stands on the right side of its limit. 150.04 would round to
// 150 and then 150.0, so it needs two. 150.6 must not become 151 beside 150.7, but 149.7 may read
// 150, because equal to the limit is not above it. One unit in the last place over 75 still reads
// 75.
TEST(LimitTexts, FiguresNeverReadOnTheWrongSideOfTheirLimit)
{
    CLocaleScope scope("en_US.UTF-8");
    const struct
    {
        double figure;
        double limit;
        const char* text;
    } forces[] = {
        {148.235, 150.0, "148"},
        {235.294, 150.0, "235"},
        {150.2, 150.0, "150.2"},
        {150.04, 150.0, "150.04"},
        {150.0, 150.0, "150"},
        {149.7, 150.0, "150"},
        {150.6, 150.7, "150.6"},
        {150.66, 150.7, "150.7"},
        {1e12, 150.0, "1000000000000"},
        {0.4, 75.0, "0.4"},
        {75.000000000000014, 75.0, "75"},
    };
    for (const auto& c : forces)
        EXPECT_EQ(FigureBesideLimit(c.figure, c.limit), c.text) << c.figure;
    EXPECT_EQ(FigureBesideLimit(kInf, 150.0), "ERROR");

    // Energies truncate like the lists before they gain decimals.
    const struct
    {
        double energy;
        double limit;
        const char* shown;
    } energies[] = {
        {10.96, 10.0, "10.9"},
        {10.04, 10.0, "10.04"},
        {4.5, 4.0, "4.5"},
        {11.9, 10.0, "11"},
    };
    // 10.96 is cut to 10, which is not above 10, and then to 10.9, which is; rounding would give
    // 11. 11.9 already reads above the limit as 11.
    for (const auto& c : energies)
    {
        const std::string text =
            EnergyWarningText(UiLanguage::English, {LimitedProfile::Designated, c.energy}, c.limit);
        EXPECT_EQ(text.substr(0, text.find(" J")), std::string("Energy of (3) ") + c.shown);
    }
}

TEST(LimitTexts, UsersSeparator)
{
    CLocaleScope scope("de_DE.UTF-8");
    EXPECT_EQ(ClosingForceWarningText(UiLanguage::German, 148.5),
              "Schliesskraft über 148,5 N:\ndie Schliesskraft muss begrenzt werden!");
    EXPECT_EQ(FigureBesideLimit(150.2, 150.0), "150,2");
    // 7.55 needs both decimals: 7 would read below the limit and 7,5 equal to it.
    EXPECT_EQ(EnergyWarningText(UiLanguage::German, {LimitedProfile::Designated, 7.55}, 7.5),
              "Energie von (3) 7,55 J über 7,5 J:\ndie vorgegebene Zeit muss länger sein!");
}
} // namespace
