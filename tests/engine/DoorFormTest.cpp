/*
 * Follows the window's field texts into a calculation. ReadDoorInputs turns texts, check boxes and
 * the chosen catalogue row into numbers in SI units, and CalculateDoor plans and describes the
 * door from them. The tests start from one filled-in form, change single fields and check which
 * inputs and results move and which stay. The limits of the guard cases and the catalogue rows
 * that supply the model's values are checked at the end. Decimal texts depend on the locale, so it
 * is set before they are read or written.
 */
#include "DoorForm.h"

#include "CalculateDoor.h"
#include "DriveCatalogue.h"
#include "LocaleScope.h"

#include <gtest/gtest.h>

namespace
{
// The guard case and the flag that shows the second mass keep their defaults. The second mass has
// a text all the same, which lets the tests tell a hidden field from an empty one.
DoorForm StartUpForm()
{
    DoorForm f;
    f.maxTorqueText = "6";
    f.travelText = "500";
    f.pinionDiameterText = "51";
    f.leafMassText = "80";
    f.secondLeafMassText = "80";
    f.rollingFrictionText = "10";
    f.staticFrictionText = "10";
    f.designatedTimeText = "3";
    f.horizontalCheck = 1;
    f.model = FindDriveModelById("VLM-1");
    return f;
}

TEST(ReadDoorInputs, FieldTextsInSiUnits)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    const DoorInputs in = ReadDoorInputs(StartUpForm());
    EXPECT_EQ(in.maxTorque, 6.0);
    // Written as the same product that the reading uses: 51.0 * 0.001 need not equal the literal
    // 0.051 in the last bit, and the comparison is exact.
    EXPECT_EQ(in.travel, 500.0 * 0.001);
    EXPECT_EQ(in.pinionDiameter, 51.0 * 0.001);
    EXPECT_EQ(in.leafMass, 80.0);
    EXPECT_EQ(in.secondLeafMass, 0.0); // hidden field
    EXPECT_EQ(in.rollingFriction, 10.0);
    EXPECT_EQ(in.staticFriction, 10.0);
    EXPECT_EQ(in.designatedTime, 3.0);
    EXPECT_EQ(in.doorKind, DoorKind::Horizontal);
    EXPECT_EQ(in.leafArrangement, LeafArrangement::SingleLeaf);
    // The speed limit and the torque factor have no field on the form; they come from the row of
    // VLM-1.
    EXPECT_EQ(in.speedLimit, 1.0);
    EXPECT_EQ(in.familyTorqueFactor, 0.9);
}

TEST(ReadDoorInputs, StrayTextAndEmptyFields)
{
    CLocaleScope scope("de_DE.UTF-8", "C");
    DoorForm f = StartUpForm();
    // Reading stops at the first character that does not belong to the number, so this gives 12.
    // An empty field gives 0 and no error; it is the calculation that later refuses such a door.
    f.staticFrictionText = "12a";
    f.maxTorqueText = "";
    f.designatedTimeText = "2,5";
    // The check box is taken as it stands, even though the catalogue marks the door kind of VLM-1
    // as not selectable. Reading does not enforce that rule.
    f.horizontalCheck = 0;
    const DoorInputs in = ReadDoorInputs(f);
    EXPECT_EQ(in.staticFriction, 12.0);
    EXPECT_EQ(in.maxTorque, 0.0);
    EXPECT_EQ(in.designatedTime, 2.5);
    EXPECT_EQ(in.doorKind, DoorKind::Vertical);
}

TEST(ReadDoorInputs, SecondMassCountsOnlyWhileShown)
{
    DoorForm f = StartUpForm();
    // Two conditions act separately: this flag lets the mass count, and the check boxes choose the
    // arrangement. With neither box ticked the door has a single leaf.
    f.secondLeafMassShown = true;
    f.telescopicCheck = 1;
    DoorInputs in = ReadDoorInputs(f);
    EXPECT_EQ(in.secondLeafMass, 80.0);
    EXPECT_EQ(in.leafArrangement, LeafArrangement::Telescopic);
    f.telescopicCheck = 0;
    f.opposingLeavesCheck = 1;
    EXPECT_EQ(ReadDoorInputs(f).leafArrangement, LeafArrangement::OpposingLeaves);
}

TEST(ReadDoorInputs, ModelParametersComeFromTheCatalogueRow)
{
    struct Case
    {
        const char* id;
        double factor;
        double limit;
    };
    const Case cases[] = {
        {"RGe-1", 1.0, 2.0}, {"RG-2", 1.0, 2.0},  {"RG-3", 1.0, 2.0},  {"RG-4", 1.0, 2.0},
        {"RG-5", 1.0, 2.0},  {"RG-6", 1.0, 2.0},  {"VLM-1", 0.9, 1.0}, {"VLM-2", 0.9, 1.0},
        {"PKS-1", 0.9, 1.0}, {"PKS-2", 0.9, 1.0}, {"PKS-3", 0.9, 0.5},
    };
    // A row added to the catalogue fails here until its factor and limit are entered in the table.
    ASSERT_EQ(std::size(cases), DriveCatalogue().size());
    for (const Case& c : cases)
    {
        DoorForm f = StartUpForm();
        f.model = FindDriveModelById(c.id);
        // Without this check an unknown id could go unnoticed: a null model reads the default row,
        // whose 0.9 and 1.0 are also the expected values of VLM-2, PKS-1 and PKS-2.
        ASSERT_NE(f.model, nullptr) << c.id;
        const DoorInputs in = ReadDoorInputs(f);
        EXPECT_EQ(in.familyTorqueFactor, c.factor) << c.id;
        EXPECT_EQ(in.speedLimit, c.limit) << c.id;
    }
    // No model: the window before its start-up selection reads the default model.
    DoorForm none = StartUpForm();
    none.model = nullptr;
    EXPECT_EQ(ReadDoorInputs(none).speedLimit, DefaultDriveModel().speedLimit);
    EXPECT_EQ(ReadDoorInputs(none).familyTorqueFactor, DefaultDriveModel().familyTorqueFactor);
}

// A row of its own, otherwise VLM-1: the calculation follows the row it is given, not the
// model's name or family.
TEST(CalculateDoor, FollowsTheSpeedLimitAndTorqueFactorOfTheRow)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    DoorForm f = StartUpForm();
    f.travelText = "3000"; // long enough to reach the speed cap
    // Long enough for the slowed door as well: 3 m at 0.25 m/s take a little over 12 s.
    f.designatedTimeText = "20";
    const DoorCalculation vlm1 = CalculateDoor(f, UiLanguage::English);
    ASSERT_TRUE(vlm1.results.valid);
    EXPECT_EQ(vlm1.results.maximum.peakSpeed, 1.0);

    // The form merely points to its row, so this copy must live until the last calculation that
    // uses it. Changing a copy also leaves the shared catalogue as it is for other tests.
    DriveModel slower = *f.model;
    slower.speedLimit = 0.25;
    f.model = &slower;
    const DoorCalculation capped = CalculateDoor(f, UiLanguage::English);
    ASSERT_TRUE(capped.results.valid);
    EXPECT_EQ(capped.inputs.speedLimit, 0.25);
    EXPECT_EQ(capped.results.maximum.peakSpeed, 0.25);
    EXPECT_GT(capped.results.maximum.totalTime, vlm1.results.maximum.totalTime);

    // Fetched from the catalogue again, because the form now points to the slowed row and its
    // limit would be carried over.
    DriveModel weaker = *FindDriveModelById("VLM-1");
    weaker.familyTorqueFactor = 0.45;
    f.model = &weaker;
    const DoorCalculation derated = CalculateDoor(f, UiLanguage::English);
    EXPECT_EQ(derated.inputs.familyTorqueFactor, 0.45);
    // Can be exact: 0.45 is stored as precisely half of the stored 0.9, and halving a factor
    // halves the rounded product.
    EXPECT_EQ(derated.results.effectiveTorque, vlm1.results.effectiveTorque / 2.0);
    EXPECT_LT(derated.results.acceleration, vlm1.results.acceleration);
}

// The guard's case plans the EN953 profile for its energy and leaves the others alone; the
// default case is the calculation as it was without a case.
TEST(CalculateDoor, GuardCasePlansTheEn953ProfileForItsEnergy)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    DoorForm f = StartUpForm();
    // Calculated before the guard case is set, so it uses the default, which allows 10 J.
    const DoorCalculation reopening = CalculateDoor(f, UiLanguage::English);
    f.guardCase = GuardCase::NoDevice;
    const DoorCalculation without = CalculateDoor(f, UiLanguage::English);
    ASSERT_TRUE(reopening.results.valid);
    ASSERT_TRUE(without.results.valid);
    EXPECT_EQ(reopening.inputs.energyLimit, 10.0);
    EXPECT_EQ(without.inputs.energyLimit, 4.0);
    const double mass = reopening.results.movedMass;
    // Turns the speed back into energy. With 80 kg the speeds are 0.5 m/s for 10 J and about 0.316
    // m/s for 4 J.
    EXPECT_NEAR(mass * reopening.results.en953Speed * reopening.results.en953Speed / 2, 10.0, 1e-9);
    EXPECT_NEAR(mass * without.results.en953Speed * without.results.en953Speed / 2, 4.0, 1e-9);
    EXPECT_LT(without.results.en953.peakSpeed, reopening.results.en953.peakSpeed);
    // The guard's energy bounds the EN 953 run alone, so the fastest and the designated run must
    // come out identical to the last bit.
    EXPECT_EQ(without.results.maximum.peakSpeed, reopening.results.maximum.peakSpeed);
    EXPECT_EQ(without.results.designated.totalTime, reopening.results.designated.totalTime);
    EXPECT_EQ(without.display->energyRows[1], "4");
    EXPECT_EQ(reopening.display->energyRows[1], "10");
}

TEST(GuardCase, LimitsAndTheirLine)
{
    CLocaleScope scope("de_DE.UTF-8", "C");
    struct Case
    {
        GuardCase guard;
        UiLanguage language;
        double energy;
        double force;
        const char* line;
    };
    // The last row passes numbers cast to the enums: guard case 7 gets the 10 J and 150 N of the
    // reopening device, and the text comes out in English.
    const Case cases[] = {
        {GuardCase::ReopeningDevice, UiLanguage::German, 10, 150, "Grenzen: 10 J, 150 N"},
        {GuardCase::NoDevice, UiLanguage::German, 4, 75, "Grenzen: 4 J, 75 N"},
        {GuardCase::ReopeningDevice, UiLanguage::English, 10, 150, "Limits: 10 J, 150 N"},
        {GuardCase::NoDevice, UiLanguage::English, 4, 75, "Limits: 4 J, 75 N"},
        {static_cast<GuardCase>(7), static_cast<UiLanguage>(0), 10, 150, "Limits: 10 J, 150 N"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(EnergyLimitOf(c.guard), c.energy);
        EXPECT_EQ(ForceLimitOf(c.guard), c.force);
        EXPECT_EQ(LimitsText(c.guard, c.language), c.line);
    }
}

TEST(DriveCatalogue, RowsAndFormattedTorques)
{
    // Here the id is the button number that FindDriveModel takes, not the text id such as "VLM-1"
    // that FindDriveModelById takes.
    struct Case
    {
        int id;
        const char* english;
        const char* pinion;
        const char* torquePoint;
        const char* torqueComma;
        bool readOnly;
        bool doorKindSelectable;
        double limit;
    };
    // A sample of 8 of the 11 rows. The English captions of the last three say TRK where the
    // German ones say PKS, so a caption must not serve as a key.
    const Case cases[] = {
        {1004, "RGe-1", "51", "4", "4", false, true, 2.0},
        {1000, "RG-2 / RGe-2", "51", "9", "9", false, true, 2.0},
        {1009, "RG-6", "73", "75", "75", false, true, 2.0},
        {1075, "VLM-1", "51", "6", "6", false, false, 1.0},
        {1076, "VLM-2", "51", "9.8", "9,8", false, false, 1.0},
        {1028, "TRK 1", "57", "3.7", "3,7", true, false, 1.0},
        {1029, "TRK 2", "56", "10", "10", true, false, 1.0},
        {1032, "TRK 3", "48", "18", "18", true, false, 0.5},
    };
    ASSERT_EQ(DriveCatalogue().size(), 11u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english);
        const DriveModel* model = FindDriveModel(c.id);
        ASSERT_NE(model, nullptr);
        EXPECT_STREQ(model->captionEnglish, c.english);
        EXPECT_STREQ(model->pinionDiameterText, c.pinion);
        EXPECT_EQ(model->fieldsReadOnly, c.readOnly);
        EXPECT_EQ(model->doorKindSelectable, c.doorKindSelectable);
        EXPECT_EQ(model->speedLimit, c.limit);
        {
            // Each block ends its locale scope before the next begins, so the same row is
            // formatted once with a point and once with a comma. Whole torques such as 75 read
            // alike in both.
            CLocaleScope point("en_US.UTF-8");
            EXPECT_EQ(MaxTorqueText(*model), c.torquePoint);
        }
        {
            CLocaleScope comma("de_DE.UTF-8");
            EXPECT_EQ(MaxTorqueText(*model), c.torqueComma);
        }
    }
    // A number without a row gives null, so callers have to check before they use the result.
    EXPECT_EQ(FindDriveModel(1031), nullptr);
    EXPECT_STREQ(FindDriveModel(1032)->captionGerman, "PKS 3");
}
} // namespace
