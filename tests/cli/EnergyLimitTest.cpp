// --energy-limit 10 and --force-limit 150 are the defaults: giving them changes no byte of
// any output, so the window's 10 J and today's figures stay as they are.

#include "RunTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
struct DefaultCase
{
    const char* name;
    std::vector<std::string> args;
};

// Test names instead of bytes in the listing.
void PrintTo(const DefaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultLimitsTest : public ::testing::TestWithParam<DefaultCase>
{
};

TEST_P(DefaultLimitsTest, GivingTheDefaultsChangesNothing)
{
    const DefaultCase& c = GetParam();
    for (const char* locale : {"LC_ALL=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"})
    {
        SCOPED_TRACE(locale);
        const ToolRun plain = RunTool(c.args, {locale});
        std::vector<std::string> given = c.args;
        given.insert(given.end(), {"--energy-limit", "10", "--force-limit", "150"});
        const ToolRun defaults = RunTool(given, {locale});
        EXPECT_EQ(defaults.status, plain.status);
        EXPECT_EQ(defaults.out, plain.out);
        EXPECT_EQ(defaults.err, plain.err);
        ASSERT_FALSE(plain.out.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DefaultLimitsTest,
    ::testing::Values(DefaultCase{"Table", {}}, DefaultCase{"Json", {"--json"}},
                      DefaultCase{"Csv", {"--csv", "--time", "1.5"}},
                      DefaultCase{
                          "VerticalJson",
                          {"--model", "RG-6", "--door", "vertical", "--travel", "1000", "--json"}},
                      DefaultCase{"LightDoorJson", {"--model", "RG-6", "--mass", "2", "--json"}},
                      DefaultCase{"SurveyJson", {"--all-models", "--json", "--leaves", "opposing"}},
                      DefaultCase{"SurveyCsv", {"--all-models", "--csv"}},
                      DefaultCase{"CannotMove", {"--torque", "1", "--json"}}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

// The energy warning of the designated run, as machine-read output names it: its profile and
// both energies as numbers beside the code and text, in the door's JSON and a sweep's rows.
TEST(EnergyWarningJson, NamesTheProfileAndBothEnergies)
{
    const std::vector<std::string> door = {"--model",  "RG-4", "--mass", "200",
                                           "--travel", "1500", "--time", "1.5"};
    std::vector<std::string> json = door;
    json.push_back("--json");
    const ToolRun run = RunEnglish(json);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const double energy = j.at("figures").at("designated").at("kineticEnergy_J").get<double>();
    EXPECT_GT(energy, 215.0);
    std::vector<std::string> codes;
    for (const nlohmann::json& warning : j.at("warnings"))
    {
        codes.push_back(warning.at("code").get<std::string>());
        if (warning.at("code") != "EnergyAboveLimit")
        {
            EXPECT_FALSE(warning.contains("profile"));
            continue;
        }
        EXPECT_EQ(warning.at("profile"), "designated");
        EXPECT_EQ(warning.at("energy_J").get<double>(), energy);
        EXPECT_EQ(warning.at("limit_J").get<double>(), 10.0);
        EXPECT_EQ(warning.at("text"),
                  "Energy of (3) 215 J above 10 J:\nthe designated time must be longer!");
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"EnergyAboveLimit", "ClosingForceAboveLimit"}));

    // 2 × 32 Nm / 0.073 m is the bound; the derated torque's force stands beside it.
    EXPECT_EQ(j.at("closingForce_N").get<double>(), 2.0 * 32.0 / 0.073);
    EXPECT_EQ(j.at("effectiveClosingForce_N").get<double>(),
              2.0 * j.at("effectiveTorque").get<double>() / 0.073);

    // A limit above the run's energy takes the warning away; the sweep's rows carry it alike.
    std::vector<std::string> high = json;
    high.insert(high.end(), {"--energy-limit", "216"});
    const nlohmann::json above = nlohmann::json::parse(RunEnglish(high).out);
    for (const nlohmann::json& warning : above.at("warnings"))
        EXPECT_NE(warning.at("code"), "EnergyAboveLimit");
    std::vector<std::string> sweep = json;
    sweep.insert(sweep.end(), {"--sweep", "energy-limit=200:220:10"});
    const ToolRun swept = RunEnglish(sweep);
    ASSERT_EQ(swept.status, 0) << swept.err;
    const nlohmann::json rows = nlohmann::json::parse(swept.out);
    ASSERT_EQ(rows.size(), 3u);
    for (const nlohmann::json& row : rows)
    {
        const double limit = row.at("energyLimit_J").get<double>();
        bool warned = false;
        for (const nlohmann::json& warning : row.at("warnings"))
        {
            if (warning.at("code") != "EnergyAboveLimit")
                continue;
            warned = true;
            EXPECT_EQ(warning.at("energy_J").get<double>(), energy);
            EXPECT_EQ(warning.at("limit_J").get<double>(), limit);
        }
        EXPECT_EQ(warned, energy > limit) << limit;
    }
}
} // namespace
