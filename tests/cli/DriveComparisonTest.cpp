// The window's comparison of the drives answers as wegbild-calc --all-models and --solve do:
// for the same door every model moves it or not alike, with the same exact figures, closing
// force, shown texts and heaviest door; a model the tool refuses for a vertical door is the
// one the comparison marks.

#include "RunTool.h"

#include "DriveCatalogue.h"
#include "DriveComparison.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <clocale>

namespace
{
using Json = nlohmann::json;

struct ComparedDoor
{
    const char* name;
    std::vector<std::string> args; // the door for the tool
    DoorForm form;                 // the same door as the window's fields hold it
};

void PrintTo(const ComparedDoor& c, std::ostream* os)
{
    *os << c.name;
}

DoorForm Form(const char* mass, const char* travel, const char* time, int horizontal = 1,
              int opposing = 0, const char* mass2 = "80")
{
    DoorForm form;
    form.leafMassText = mass;
    form.secondLeafMassText = mass2;
    form.secondLeafMassShown = opposing != 0;
    form.travelText = travel;
    form.rollingFrictionText = "10";
    form.staticFrictionText = "10";
    form.designatedTimeText = time;
    form.horizontalCheck = horizontal;
    form.opposingLeavesCheck = opposing;
    // The fields of pinion and T max hold another model's, which each row replaces.
    form.pinionDiameterText = "99";
    form.maxTorqueText = "1";
    form.model = &DefaultDriveModel();
    return form;
}

DoorForm WithoutDevice(DoorForm form)
{
    form.guardCase = GuardCase::NoDevice;
    return form;
}

class DriveComparisonTest : public ::testing::TestWithParam<ComparedDoor>
{
protected:
    // The comparison reads the fields under the process's locale, as the window does once it
    // has set the user's; the fields here have the point.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

void ExpectFigures(const Json& json, const ProfileFigures& figures)
{
    EXPECT_EQ(json.at("peakSpeed_mm_s").get<double>(), figures.peakSpeed);
    EXPECT_EQ(json.at("travelTime_s").get<double>(), figures.travelTime);
    EXPECT_EQ(json.at("kineticEnergy_J").get<double>(), figures.kineticEnergy);
}

TEST_P(DriveComparisonTest, EveryRowAgreesWithTheToolsSurvey)
{
    const ComparedDoor& c = GetParam();
    std::vector<std::string> args = c.args;
    for (const char* flag : {"--all-models", "--json", "--lang", "en"})
        args.emplace_back(flag);
    const ToolRun run = RunEnglish(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json fits = Json::parse(run.out);
    const std::vector<DriveComparisonRow> rows = CompareDrives(c.form, UiLanguage::English);
    ASSERT_EQ(fits.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const DriveComparisonRow& row = rows[i];
        const Json& fit = fits[i];
        SCOPED_TRACE(row.model->id);
        ASSERT_EQ(fit.at("modelId"), row.model->id);
        EXPECT_EQ(fit.at("accepted").get<bool>(), !row.horizontalOnly);
        const std::vector<std::string> cells = ComparisonCells(row, UiLanguage::English);
        if (row.horizontalOnly)
        {
            EXPECT_EQ(fit.at("reasonCodes"), Json::array({"HorizontalDoorOnly"}));
            EXPECT_EQ(cells.size(), 2u);
            continue;
        }
        const bool valid = fit.at("valid").get<bool>();
        ASSERT_EQ(valid, row.calculation.results.valid);
        if (!valid)
        {
            ASSERT_EQ(cells.size(), 13u);
            EXPECT_EQ(cells[1], "no");
            continue;
        }
        // Kept exactly when the tool warns of neither energy nor force.
        const bool warned =
            std::any_of(fit.at("warnings").begin(), fit.at("warnings").end(),
                        [](const Json& w)
                        {
                            const std::string code = w.at("code");
                            return code == "ClosingForceAboveLimit" || code == "EnergyAboveLimit";
                        });
        EXPECT_EQ(cells[3], warned ? "no" : "yes");
        EXPECT_EQ(fit.at("closingForce_N").get<double>(), row.limits.closingForce);
        EXPECT_EQ(fit.at("designatedFeasible").get<bool>(),
                  row.calculation.results.designatedFeasible);
        ASSERT_TRUE(row.figures);
        ExpectFigures(fit.at("figures").at("maximum"), row.figures->maximum);
        ExpectFigures(fit.at("figures").at("en953"), row.figures->en953);
        if (row.figures->designated)
            ExpectFigures(fit.at("figures").at("designated"), *row.figures->designated);
        else
            EXPECT_TRUE(fit.at("figures").at("designated").is_null());
        // The cells are the texts the tool shows of the same door.
        const Json& display = fit.at("display");
        ASSERT_EQ(cells.size(), 13u);
        for (int p = 0; p < 3; ++p)
        {
            EXPECT_EQ(cells[4 + p], display.at("speedRows")[p].get<std::string>());
            EXPECT_EQ(cells[7 + p], display.at("timeRows")[p].get<std::string>());
        }
        EXPECT_EQ(cells[10], display.at("energyRows")[2].get<std::string>());
        EXPECT_EQ(cells[2], row.calculation.results.designatedFeasible ? "yes" : "no");
    }
}

// The heaviest door a row names is one its own comparison keeps, and 0.1 kg more is not: the
// mass typed into the form as the row shows it.
TEST_P(DriveComparisonTest, HeaviestDoorIsTheLastMassTheComparisonKeeps)
{
    const ComparedDoor& c = GetParam();
    const std::vector<DriveComparisonRow> rows = CompareDrives(c.form, UiLanguage::English);
    int nFound = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(rows[i].model->id);
        if (rows[i].horizontalOnly || rows[i].heaviest.outcome != MassOutcome::Found)
            continue;
        ++nFound;
        const std::string shown = ComparisonCells(rows[i], UiLanguage::English).back();
        const int tenths = rows[i].heaviest.massTenths;
        for (const int t : {tenths, tenths + 1})
        {
            DoorForm heavier = c.form;
            heavier.leafMassText =
                t == tenths ? shown : std::to_string(t / 10) + "." + std::to_string(t % 10);
            const std::vector<std::string> cells = ComparisonCells(
                CompareDrives(heavier, UiLanguage::English)[i], UiLanguage::English);
            const bool kept = cells[1] == "yes" && cells[2] == "yes" && cells[3] == "yes";
            EXPECT_EQ(kept, t == tenths) << heavier.leafMassText;
        }
    }
    if (std::string(c.name) == "StartUpDoor")
    {
        EXPECT_GT(nFound, 0);
    }
}

// The heaviest door of each row is the one wegbild-calc --solve max-mass finds for that model.
TEST_P(DriveComparisonTest, HeaviestDoorIsTheOneTheToolSolvesFor)
{
    const ComparedDoor& c = GetParam();
    std::vector<std::string> door;
    for (std::size_t i = 0; i < c.args.size(); ++i)
    {
        if (c.args[i] == "--mass") // the mass is what the tool solves for
            ++i;
        else
            door.push_back(c.args[i]);
    }
    for (const DriveComparisonRow& row : CompareDrives(c.form, UiLanguage::English))
    {
        SCOPED_TRACE(row.model->id);
        if (row.horizontalOnly)
            continue;
        std::vector<std::string> args = door;
        for (const char* flag : {"--model", row.model->id, "--solve", "max-mass", "--json"})
            args.emplace_back(flag);
        const ToolRun run = RunEnglish(args);
        // Exit 1 says that not even 0.1 kg works.
        ASSERT_EQ(run.status, row.heaviest.outcome == MassOutcome::None ? 1 : 0) << run.err;
        const Json solution = Json::parse(run.out).at("solution");
        EXPECT_EQ(solution.at("atLeast").get<bool>(), row.heaviest.outcome == MassOutcome::AtLeast);
        if (row.heaviest.outcome == MassOutcome::None)
            EXPECT_TRUE(solution.at("mass_kg").is_null()) << solution;
        else
            EXPECT_EQ(solution.at("mass_kg").get<double>(), MassOfTenths(row.heaviest.massTenths));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DriveComparisonTest,
    ::testing::Values(ComparedDoor{"HeavyFastDoor",
                                   {"--mass", "200", "--travel", "1500", "--time", "1.5"},
                                   Form("200", "1500", "1.5")},
                      ComparedDoor{"StartUpDoor", {}, Form("80", "500", "3")},
                      ComparedDoor{"OpposingLeaves",
                                   {"--leaves", "opposing", "--mass", "60", "--mass2", "45.5",
                                    "--travel", "2200", "--time", "2.5"},
                                   Form("60", "2200", "2.5", 1, 1, "45.5")},
                      ComparedDoor{
                          "VerticalDoor",
                          {"--door", "vertical", "--mass", "12", "--travel", "700", "--time", "2"},
                          Form("12", "700", "2", 0)},
                      ComparedDoor{"WithoutReopeningDevice",
                                   {"--energy-limit", "4", "--force-limit", "75", "--mass", "30",
                                    "--travel", "900", "--time", "2.5"},
                                   WithoutDevice(Form("30", "900", "2.5"))},
                      ComparedDoor{"TooHeavyForMost",
                                   {"--mass", "3000", "--travel", "400", "--time", "0.5"},
                                   Form("3000", "400", "0.5")}));
} // namespace
