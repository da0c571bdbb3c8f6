// --solve max-mass: the heaviest first leaf, checked against the engine at the answer and at
// 0.1 kg more, and its two other outcomes: at least the largest mass, and none at all.

#include "RunTool.h"

#include "CalculateProfiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using Json = nlohmann::json;

// The door that the tool calculated, read back from its JSON inputs (bit for bit).
DoorInputs InputsOf(const Json& j)
{
    DoorInputs in;
    in.maxTorque = j.at("maxTorque").get<double>();
    in.travel = j.at("travel").get<double>();
    in.pinionDiameter = j.at("pinionDiameter").get<double>();
    in.leafMass = j.at("leafMass").get<double>();
    in.secondLeafMass = j.at("secondLeafMass").get<double>();
    in.rollingFriction = j.at("rollingFriction").get<double>();
    in.staticFriction = j.at("staticFriction").get<double>();
    in.designatedTime = j.at("designatedTime").get<double>();
    in.doorKind = j.at("doorKind") == "Vertical" ? DoorKind::Vertical : DoorKind::Horizontal;
    in.leafArrangement = j.at("leafArrangement") == "OpposingLeaves"
                             ? LeafArrangement::OpposingLeaves
                         : j.at("leafArrangement") == "Telescopic" ? LeafArrangement::Telescopic
                                                                   : LeafArrangement::SingleLeaf;
    in.speedLimit = j.at("speedLimit").get<double>();
    in.familyTorqueFactor = j.at("familyTorqueFactor").get<double>();
    return in;
}

bool Works(const DoorInputs& in)
{
    const ProfileResults r = CalculateProfiles(in);
    return r.valid && r.designatedFeasible;
}

struct SolveCase
{
    const char* name;
    std::vector<std::string> args;
};

// Test names instead of bytes in the listing.
void PrintTo(const SolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolveTest : public ::testing::TestWithParam<SolveCase>
{
};

// Each door limited by something else: the designated time, a vertical door's holding, a
// small drive, two leaves and a geared-down one.
TEST_P(SolveTest, TheHeaviestMassWorksAndATenthMoreDoesNot)
{
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--solve", "max-mass", "--json"});
    const ToolRun run = RunEnglish(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json j = Json::parse(run.out);
    const Json& solution = j.at("solution");
    EXPECT_FALSE(solution.at("atLeast").get<bool>());
    EXPECT_TRUE(solution.at("failure").is_null());
    const double mass = solution.at("mass_kg").get<double>();
    const double tenths = std::round(mass * 10.0);
    EXPECT_EQ(mass, tenths / 10.0) << "not a whole multiple of 0.1 kg";

    // The door of the answer is the door the tool shows.
    DoorInputs in = InputsOf(j.at("inputs"));
    in.energyLimit = j.at("energyLimit_J").get<double>();
    EXPECT_EQ(in.leafMass, mass);
    EXPECT_TRUE(j.at("valid").get<bool>());
    EXPECT_TRUE(j.at("designatedFeasible").get<bool>());
    EXPECT_TRUE(Works(in)) << mass << " kg";
    in.leafMass = (tenths + 1.0) / 10.0;
    EXPECT_FALSE(Works(in)) << in.leafMass << " kg";
}

INSTANTIATE_TEST_SUITE_P(
    Doors, SolveTest,
    ::testing::Values(
        SolveCase{"StartUpDoor", {}},
        SolveCase{"ShortDesignatedTime", {"--model", "RG-3", "--time", "1.2"}},
        SolveCase{"VerticalDoorHeldByItsDrive",
                  {"--model", "RG-6", "--door", "vertical", "--travel", "1000", "--time", "30"}},
        SolveCase{"SmallDrive", {"--model", "PKS 1", "--time", "8"}},
        SolveCase{"TwoLeaves", {"--leaves", "opposing", "--mass2", "120", "--model", "RG-4"}},
        SolveCase{"TelescopicDoor", {"--leaves", "telescopic", "--mass2", "60.5"}}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(SolveOutcomes, AtLeastTheLargestMassTheFieldTakes)
{
    // 1000 Nm on a 50 mm pinion and a minute to close: 99999 kg still works.
    const ToolRun json = RunEnglish({"--model", "RG-6", "--torque", "1000", "--pinion", "50",
                                     "--time", "60", "--solve", "max-mass", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json j = Json::parse(json.out);
    EXPECT_TRUE(j.at("solution").at("atLeast").get<bool>());
    EXPECT_EQ(j.at("solution").at("mass_kg").get<double>(), 99999.0);
    EXPECT_EQ(j.at("inputs").at("leafMass").get<double>(), 99999.0);

    const ToolRun table = RunGerman({"--model", "RG-6", "--torque", "1000", "--pinion", "50",
                                     "--time", "60", "--solve", "max-mass"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(Lines(table.out).at(0), "Schwerster erster Türflügel: mindestens 99999 kg, so viel, "
                                      "wie das Massenfeld fasst");
    EXPECT_NE(table.out.find("Bewegte Masse:             99999 kg"), std::string::npos)
        << table.out;
}

TEST(SolveOutcomes, NoneWhenEvenATenthOfAKilogramFails)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        const char* failure;
        const char* headline;
    };
    const Case cases[] = {
        {"friction",
         {"--torque", "1"},
         "FrictionTooHigh",
         "No first leaf of 0.1 kg or more: even with 0.1 kg the door cannot be moved."},
        {"time",
         {"--time", "0.1"},
         "DesignatedTimeTooShort",
         "No first leaf of 0.1 kg or more: even with 0.1 kg the designated time is too short."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--solve", "max-mass"});
        const ToolRun table = RunEnglish(args);
        EXPECT_EQ(table.status, 1);
        EXPECT_EQ(Lines(table.out).at(0), c.headline);
        EXPECT_NE(table.out.find("Moved mass:                0.1 kg"), std::string::npos)
            << table.out;

        args.push_back("--json");
        const ToolRun json = RunEnglish(args);
        EXPECT_EQ(json.status, 1);
        const Json j = Json::parse(json.out);
        EXPECT_TRUE(j.at("solution").at("mass_kg").is_null());
        EXPECT_EQ(j.at("solution").at("failure"), c.failure);
        EXPECT_EQ(j.at("inputs").at("leafMass").get<double>(), 0.1);
    }
}

TEST(SolveOutcomes, TheTableNamesTheMassAndShowsTheDoorAtIt)
{
    const ToolRun solved = RunGerman({"--model", "RG-3", "--time", "2", "--solve", "max-mass"});
    ASSERT_EQ(solved.status, 0) << solved.err;
    const std::vector<std::string> lines = Lines(solved.out);
    ASSERT_GE(lines.size(), 3u);
    const std::string prefix = "Schwerster erster Türflügel: ";
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    const std::string mass = lines[0].substr(prefix.size()); // "766,6 kg"
    EXPECT_EQ(lines[1], "");
    // The rest is the report of that door, as the tool gives it for the mass itself.
    const ToolRun alone =
        RunGerman({"--model", "RG-3", "--time", "2", "--mass", mass.substr(0, mass.size() - 3)});
    EXPECT_EQ(solved.out.substr(lines[0].size() + 2), alone.out);
}
} // namespace
