// The one calculation that the window and the command-line tool share, the exact figures
// behind the result lists, the default drive and the first interface language.

#include "CalculateDoor.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "ComputeResultFigures.h"
#include "DescribeResults.h"
#include "DriveCatalogue.h"
#include "EngineFixtures.h"
#include "InterfaceLanguage.h"
#include "LocaleScope.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// The texts stand as typed into the fields, lengths in millimetres. The vertical flag switches
// three things together: the travel (1000 or 500 mm), the horizontal check box and the drive
// model. The second leaf mass is filled in, but its field is not marked as shown, so it must not
// count in these doors.
DoorForm Form(const char* torque, const char* pinion, const char* mass, bool vertical,
              const char* time)
{
    DoorForm f;
    f.maxTorqueText = torque;
    f.travelText = vertical ? "1000" : "500";
    f.pinionDiameterText = pinion;
    f.leafMassText = mass;
    f.secondLeafMassText = "80";
    f.rollingFrictionText = "10";
    f.staticFrictionText = "10";
    f.designatedTimeText = time;
    f.horizontalCheck = vertical ? 0 : 1;
    f.model = FindDriveModelById(vertical ? "RG-2" : "VLM-1");
    return f;
}

// Compares without a tolerance: both profiles come from the same inputs through the same
// arithmetic, so even a difference in the last digit means that the two paths have parted.
void ExpectSameProfile(const MotionProfile& a, const MotionProfile& b)
{
    EXPECT_EQ(a.accelEnd, b.accelEnd);
    EXPECT_EQ(a.decelStart, b.decelStart);
    EXPECT_EQ(a.totalTime, b.totalTime);
    EXPECT_EQ(a.peakSpeed, b.peakSpeed);
}

// Redoes by hand what CalculateDoor does in one call (read the form, plan the profiles, then make
// the texts and the chart from them) and compares what comes out of each step.
TEST(CalculateDoor, IsTheFourStepsOfTheRecalculation)
{
    // The vertical case needs a locale with a decimal comma, or its "2,5" would not be read as 2.5
    // s.
    CLocaleScope scope("de_DE.UTF-8", "de_DE.UTF-8");
    struct Case
    {
        const char* name;
        DoorForm form;
        UiLanguage language;
    };
    // One second is less than the fastest run of the start-up door, about 1.04 s. That door still
    // belongs here: it lacks its third profile, but the result as a whole stays valid and has
    // texts and a chart.
    const Case cases[] = {
        {"start-up", Form("6", "51", "80", false, "3"), UiLanguage::German},
        {"too short", Form("6", "51", "80", false, "1"), UiLanguage::English},
        {"vertical", Form("75", "73", "80", true, "2,5"), UiLanguage::English},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const DoorCalculation calculation = CalculateDoor(c.form, c.language);
        const DoorInputs in = ReadDoorInputs(c.form);
        const ProfileResults r = CalculateProfiles(in);
        EXPECT_EQ(calculation.inputs.designatedTime, in.designatedTime);
        EXPECT_EQ(calculation.inputs.doorKind, in.doorKind);
        ASSERT_TRUE(calculation.results.valid);
        ExpectSameProfile(calculation.results.maximum, r.maximum);
        ExpectSameProfile(calculation.results.en953, r.en953);
        ExpectSameProfile(calculation.results.designated, r.designated);
        // Has to be an ASSERT, because the lines below dereference the optional; an EXPECT would
        // carry on into an empty one. The same goes for the chart further down.
        ASSERT_TRUE(calculation.display);
        const ResultDisplay d = DescribeResults(r, in, c.language);
        EXPECT_EQ(calculation.display->timeRows, d.timeRows);
        EXPECT_EQ(calculation.display->brakeRows, d.brakeRows);
        EXPECT_EQ(calculation.display->brakeUpRows, d.brakeUpRows);
        EXPECT_EQ(calculation.display->brakeCaption, d.brakeCaption);
        ASSERT_TRUE(calculation.chart);
        const ChartPoints chart = ComputeChartPoints(r);
        EXPECT_EQ(calculation.chart->maximum.x3, chart.maximum.x3);
        EXPECT_EQ(calculation.chart->en953.y1, chart.en953.y1);
        EXPECT_EQ(calculation.chart->designated.x2, chart.designated.x2);
    }
}

TEST(CalculateDoor, AFailedDoorHasNeitherTextsNorChart)
{
    CLocaleScope scope("en_US.UTF-8", "en_US.UTF-8");
    // With 1 Nm the drive is too weak for the two frictions of 10 N each, so planning ends with a
    // status. Callers must test the display and the chart before they dereference them.
    const DoorCalculation calculation =
        CalculateDoor(Form("1", "51", "80", false, "3"), UiLanguage::English);
    EXPECT_FALSE(calculation.results.valid);
    EXPECT_EQ(calculation.results.status, CalcStatus::FrictionTooHigh);
    EXPECT_FALSE(calculation.display);
    EXPECT_FALSE(calculation.chart);
}

// From inputs already read the same calculation; without texts the same numbers.
TEST(CalculateDoor, FromInputsIsTheSameCalculation)
{
    CLocaleScope scope("de_DE.UTF-8", "de_DE.UTF-8");
    DoorForm form = Form("75", "73", "80", true, "2,5");
    // This case lowers the energy limit from 10 J to 4 J. CalculateFromInputs is not given the
    // form, so the limit has to travel inside DoorInputs; the EN 953 speed then falls from 0.5 m/s
    // to sqrt(2 * 4 / 80), about 0.316 m/s.
    form.guardCase = GuardCase::NoDevice;
    const DoorCalculation whole = CalculateDoor(form, UiLanguage::German);
    const DoorInputs in = ReadDoorInputs(form);
    for (const bool withTexts : {true, false})
    {
        SCOPED_TRACE(withTexts);
        const DoorCalculation c = CalculateFromInputs(in, UiLanguage::German, withTexts);
        ASSERT_TRUE(c.results.valid);
        EXPECT_EQ(c.inputs.energyLimit, 4.0);
        ExpectSameProfile(c.results.en953, whole.results.en953);
        ExpectSameProfile(c.results.designated, whole.results.designated);
        // The one flag governs both optionals, while the profiles checked above do not depend on
        // it.
        EXPECT_EQ(c.display.has_value(), withTexts);
        EXPECT_EQ(c.chart.has_value(), withTexts);
        if (withTexts)
        {
            EXPECT_EQ(c.display->speedRows, whole.display->speedRows);
            EXPECT_EQ(c.display->brakeUpRows, whole.display->brakeUpRows);
            EXPECT_EQ(c.chart->en953.x3, whole.chart->en953.x3);
        }
    }
}

TEST(ComputeResultFigures, AreTheQuantitiesTheListsRound)
{
    CLocaleScope scope("en_US.UTF-8");
    // The worked examples: 960, 500, 172 mm/s; 36, 10, 1 J; 150, 41, 5 mm; and for the
    // vertical door the braking distances 125, 8, 4 mm down and 56, 4, 2 mm up.
    const DoorInputs horizontal = StartUpDoor();
    const ProfileResults h = CalculateProfiles(horizontal);
    const ResultFigures fh = ComputeResultFigures(h, horizontal);
    // Exact, since the figure is the speed in m/s times 1000 with no rounding; rounding belongs to
    // the texts.
    EXPECT_EQ(fh.maximum.peakSpeed, h.maximum.peakSpeed * 1000.0);
    EXPECT_NEAR(fh.maximum.peakSpeed, 960.34, 0.01);
    EXPECT_EQ(fh.en953.travelTime, h.en953.totalTime);
    // 80 kg at 0.5 m/s carry 0.5 * 80 * 0.25 = 10 J, the energy limit itself.
    EXPECT_NEAR(fh.en953.kineticEnergy, 10.0, 1e-12);
    EXPECT_NEAR(fh.maximum.kineticEnergy, 0.5 * 80.0 * 0.96034 * 0.96034, 0.01);
    ASSERT_TRUE(fh.designated);
    EXPECT_NEAR(fh.designated->travelTime, 3.0, 1e-12);
    // Fb = (6 + 6) / 0.051 + 10 N; v² m / 2 Fb.
    const double fb = 12.0 / 0.051 + 10.0;
    // Braking counts the full 6 Nm, not the reduced 3.78 Nm that accelerates the door. With fb at
    // about 245.3 N this gives 0.96034² * 80 / 490.6 = 0.1504 m, the 150 mm of the list.
    EXPECT_NEAR(fh.maximum.brakingDistance,
                h.maximum.peakSpeed * h.maximum.peakSpeed * 80.0 / (2.0 * fb) * 1000.0, 1e-9);
    EXPECT_FALSE(fh.maximum.brakingDistanceUp);

    const DoorInputs vertical = VerticalDoor();
    const ProfileResults v = CalculateProfiles(vertical);
    const ResultFigures fv = ComputeResultFigures(v, vertical);
    const ResultDisplay d = DescribeResults(v, vertical, UiLanguage::English);
    ASSERT_TRUE(fv.designated);
    // The last pointer leads into the optional inside fv, so the ASSERT above must come first and
    // fv must outlive the loop. The order is that of the list rows.
    const ProfileFigures* rows[3] = {&fv.maximum, &fv.en953, &*fv.designated};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]->brakingDistanceUp);
        EXPECT_EQ(d.speedRows[i], FormatInteger(RoundHalfUp(rows[i]->peakSpeed)));
        EXPECT_EQ(d.timeRows[i], FormatFixed(rows[i]->travelTime, 2));
        // Energies are cut off, not rounded: the designated run at 0.336 m/s carries about 4.5 J
        // and reads 4.
        EXPECT_EQ(d.energyRows[i], FormatInteger(static_cast<int>(rows[i]->kineticEnergy)));
        EXPECT_EQ(d.brakeRows[i], FormatInteger(RoundHalfUp(rows[i]->brakingDistance)));
        EXPECT_EQ(d.brakeUpRows[i], FormatInteger(RoundHalfUp(*rows[i]->brakingDistanceUp)));
        // Gravity brakes the upward run and drives the downward one.
        EXPECT_LT(*rows[i]->brakingDistanceUp, rows[i]->brakingDistance);
    }
}

TEST(ComputeResultFigures, NoDesignatedFiguresWhenTheTimeIsTooShort)
{
    DoorInputs in = StartUpDoor();
    // Below the 1.04 s of the fastest run, so the third set of figures is absent while the other
    // two remain.
    in.designatedTime = 1.0;
    const ResultFigures f = ComputeResultFigures(CalculateProfiles(in), in);
    EXPECT_FALSE(f.designated);
    EXPECT_GT(f.maximum.peakSpeed, 0.0);
}

TEST(DriveCatalogue, FixedIdsAndTheDefaultModel)
{
    const char* ids[] = {"RGe-1", "RG-2",  "RG-3",  "RG-4",  "RG-5", "RG-6",
                         "VLM-1", "VLM-2", "PKS-1", "PKS-2", "PKS-3"};
    // Stops the test on a different row count, since the loop below would otherwise index past the
    // end of the catalogue.
    ASSERT_EQ(DriveCatalogue().size(), std::size(ids));
    for (std::size_t i = 0; i < std::size(ids); ++i)
    {
        EXPECT_STREQ(DriveCatalogue()[i].id, ids[i]);
        // Compares addresses: the lookup hands out the catalogue's own row, not a copy.
        EXPECT_EQ(FindDriveModelById(ids[i]), &DriveCatalogue()[i]);
    }
    EXPECT_EQ(FindDriveModelById("PKS 3"), nullptr); // a caption, not an id
    EXPECT_EQ(FindDriveModelById("vlm-1"), nullptr);
    EXPECT_EQ(DefaultDriveModel().buttonId, 1075);
    EXPECT_STREQ(DefaultDriveModel().captionGerman, "VLM-1");
}

// The names cover the POSIX form, with a code set or a modifier, and the Windows form with the
// language written out. Everything else here, a null name included, falls back to English.
TEST(InterfaceLanguage, GermanOnlyForAGermanLocale)
{
    EXPECT_EQ(InterfaceLanguageFor("de_DE.UTF-8"), UiLanguage::German);
    EXPECT_EQ(InterfaceLanguageFor("de_AT@euro"), UiLanguage::German);
    EXPECT_EQ(InterfaceLanguageFor("German_Germany.1252"), UiLanguage::German);
    EXPECT_EQ(InterfaceLanguageFor("en_US.UTF-8"), UiLanguage::English);
    EXPECT_EQ(InterfaceLanguageFor("C"), UiLanguage::English);
    EXPECT_EQ(InterfaceLanguageFor(nullptr), UiLanguage::English);
}
} // namespace
