/*
 * Checks the texts made from a calculated door: the rows of the result lists, the chart labels,
 * the braking caption and the advice on a safety edge. Describe plans the profiles and passes them
 * on together with the inputs, because masses, torque and door kind are needed again for energies
 * and braking. Numbers follow the locale that is set, so tests that compare decimals first open a
 * CLocaleScope, while the language of the caption is an argument of its own.
 */
#include "DescribeResults.h"

#include "CalculateProfiles.h"
#include "EngineFixtures.h"
#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using Rows = std::array<std::string, 3>;

// Uses EXPECT because the ASSERT macros work only in functions that return void. A door that fails
// is therefore reported and still described, so pass in doors that can be calculated.
ResultDisplay Describe(const DoorInputs& in, UiLanguage language = UiLanguage::German)
{
    const ProfileResults r = CalculateProfiles(in);
    EXPECT_TRUE(r.valid);
    return DescribeResults(r, in, language);
}

TEST(DescribeResults, StartUpDoor)
{
    CLocaleScope scope("en_US.UTF-8");
    const ResultDisplay d = Describe(StartUpDoor());
    // List rows run maximum, EN 953, designated; the chart labels below put EN 953 first. Swapping
    // the two orders would still give plausible texts.
    EXPECT_EQ(d.speedRows, (Rows{"960", "500", "172"}));
    EXPECT_EQ(d.timeRows, (Rows{"1.04", "1.27", "3.00"}));
    // Energies are cut off and distances rounded: 36.9 J reads 36, while 40.8 mm reads 41.
    EXPECT_EQ(d.energyRows, (Rows{"36", "10", "1"}));
    EXPECT_EQ(d.brakeRows, (Rows{"150", "41", "5"}));
    // The labels drop trailing zeros, so the designated time is "3" here and "3.00" in its row.
    EXPECT_EQ(d.timeLabels, (Rows{"1.27", "1.04", "3"}));
    EXPECT_EQ(d.speedLabels, (Rows{"500", "960", "172"}));
    EXPECT_EQ(d.brakeCaption, "Bremsweg\nbeidseitig");
    EXPECT_FALSE(d.safetyEdgeAdvised);
}

TEST(DescribeResults, StartUpDoorWithACommaUser)
{
    CLocaleScope scope("de_DE.UTF-8");
    const ResultDisplay d = Describe(StartUpDoor());
    EXPECT_EQ(d.timeRows, (Rows{"1,04", "1,27", "3,00"}));
    EXPECT_EQ(d.timeLabels, (Rows{"1,27", "1,04", "3"}));
}

TEST(DescribeResults, VerticalDoor)
{
    CLocaleScope scope("en_US.UTF-8");
    const ResultDisplay d = Describe(VerticalDoor());
    EXPECT_EQ(d.speedRows, (Rows{"2000", "500", "336"}));
    EXPECT_EQ(d.timeRows, (Rows{"0.66", "2.04", "3.00"}));
    EXPECT_EQ(d.energyRows, (Rows{"160", "10", "4"}));
    // Braking force downward is (75 + 75) / 0.073 + 10 - 784.8, about 1280 N, and upward the
    // weight is added instead, about 2850 N. At 2 m/s with 80 kg that makes 320 / 2560 = 0.125 m
    // and 320 / 5699 = 0.056 m.
    EXPECT_EQ(d.brakeRows, (Rows{"125", "8", "4"}));
    EXPECT_EQ(d.brakeUpRows, (Rows{"56", "4", "2"}));
    EXPECT_EQ(d.brakeCaption, "Bremsweg\nabwärts");
}

TEST(DescribeResults, PlaceholdersWhenTheDesignatedTimeIsTooShort)
{
    CLocaleScope scope("en_US.UTF-8");
    DoorInputs horizontal = StartUpDoor();
    horizontal.designatedTime = 1.0;
    ResultDisplay d = Describe(horizontal);
    // The unit stands in the column beside each list, so every placeholder is the bare dash.
    EXPECT_EQ(d.speedRows[2], "-");
    EXPECT_EQ(d.timeRows[2], "-");
    EXPECT_EQ(d.energyRows[2], "-");
    EXPECT_EQ(d.brakeRows[2], "-");
    // Unlike the rows, the labels of a missing run read "0" and not a dash.
    EXPECT_EQ(d.timeLabels[2], "0");
    EXPECT_EQ(d.speedLabels[2], "0");
    EXPECT_EQ(d.speedRows[0], "960");

    DoorInputs vertical = VerticalDoor();
    // Below the 0.66 s of this door's fastest run; both braking lists must then show the dash.
    vertical.designatedTime = 0.5;
    d = Describe(vertical);
    EXPECT_EQ(d.brakeRows[2], "-");
    EXPECT_EQ(d.brakeUpRows[2], "-");
}

TEST(DescribeResults, BrakeCaptionByDoorKindAndLanguage)
{
    EXPECT_EQ(Describe(StartUpDoor(), UiLanguage::English).brakeCaption, "Breaking\nDistance");
    EXPECT_EQ(Describe(VerticalDoor(), UiLanguage::English).brakeCaption,
              "Breaking dist.\ndownward");
    EXPECT_EQ(Describe(VerticalDoor(), UiLanguage::German).brakeCaption, "Bremsweg\nabwärts");
}

TEST(DescribeResults, EnergyIsTruncatedButTheLimitReadsWhole)
{
    // With 20.1 kg the product (v² m) / 2 evaluates a hair below 10 J (and the EN 953 speed,
    // about 0.9975 m/s, stays below the drive's 1 m/s): the row shows the limit it carries.
    DoorInputs in = StartUpDoor();
    in.leafMass = 20.1;
    in.travel = 3.0;
    EXPECT_EQ(Describe(in).energyRows[1], "10");
    // A true 9.9 J is truncated: the energy limit of 9.9 J carried exactly by profile (2).
    in.energyLimit = 9.9;
    EXPECT_EQ(Describe(in).energyRows[1], "9");
}

TEST(DescribeResults, TelescopicDoorShowsWhatOneLeafOfTheMovedMassShows)
{
    // 100 kg direct and 100 kg geared down count 125 kg for energies, braking and warning.
    DoorInputs telescopic = StartUpDoor();
    telescopic.maxTorque = 4.0;
    telescopic.leafMass = 100.0;
    telescopic.secondLeafMass = 100.0;
    telescopic.leafArrangement = LeafArrangement::Telescopic;
    // Copied from the telescopic door, so the two differ in nothing but how the 125 kg come about.
    DoorInputs single = telescopic;
    single.leafMass = 125.0;
    single.secondLeafMass = 0.0;
    single.leafArrangement = LeafArrangement::SingleLeaf;
    const ResultDisplay a = Describe(telescopic);
    const ResultDisplay b = Describe(single);
    EXPECT_EQ(a.energyRows, b.energyRows);
    EXPECT_EQ(a.brakeRows, b.brakeRows);
    EXPECT_EQ(a.speedRows, b.speedRows);
    EXPECT_TRUE(a.safetyEdgeAdvised);
}

TEST(SafetyEdgeAdvised, TorqueClasses)
{
    struct Case
    {
        double torque;
        double mass;
        bool advised;
    };
    // A mass equal to the limit of its class is not yet advised: 150 kg at 9 Nm passes, 151 kg
    // does not. A torque between two classes counts in the next higher one, so 4.1 Nm is no longer
    // held to 60 kg. Torques of 0 and 80 Nm get no advice even at 1e6 kg.
    const Case cases[] = {
        {4.0, 60.0, false},  {4.0, 60.5, true},    {4.1, 60.5, false},   {9.0, 150.0, false},
        {9.0, 151.0, true},  {20.0, 241.0, true},  {32.0, 300.0, false}, {32.0, 301.0, true},
        {50.0, 501.0, true}, {75.0, 600.0, false}, {75.0, 601.0, true},  {80.0, 1e6, false},
        {0.0, 1e6, false},   {3.7, 61.0, true},    {6.0, 150.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafetyEdgeAdvised(c.torque, c.mass), c.advised)
            << c.torque << " Nm, " << c.mass << " kg";
}

TEST(DescribeResults, SafetyEdgeUsesTheMovedMass)
{
    DoorInputs in = StartUpDoor();
    in.maxTorque = 9.0;
    in.familyTorqueFactor = 1.0;
    // Neither leaf alone exceeds the 150 kg of the 9 Nm class; only their sum of 151 kg does.
    in.leafMass = 76.0;
    in.secondLeafMass = 75.0;
    in.leafArrangement = LeafArrangement::OpposingLeaves;
    EXPECT_TRUE(Describe(in).safetyEdgeAdvised); // 151 kg
    in.secondLeafMass = 74.0;
    EXPECT_FALSE(Describe(in).safetyEdgeAdvised); // 150 kg
}
} // namespace
