// --solve max-mass and max-mass-movable: the heaviest first leaf, checked at the answer and at
// 0.1 kg more against the engine and against the tool's own door of that mass, and the two
// other outcomes: at least the largest mass, and none at all.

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
    // Any other text falls through to Horizontal here and to SingleLeaf below, so a new kind in
    // the tool's JSON needs its own case.
    in.doorKind = j.at("doorKind") == "Vertical" ? DoorKind::Vertical : DoorKind::Horizontal;
    in.leafArrangement = j.at("leafArrangement") == "OpposingLeaves"
                             ? LeafArrangement::OpposingLeaves
                         : j.at("leafArrangement") == "Telescopic" ? LeafArrangement::Telescopic
                                                                   : LeafArrangement::SingleLeaf;
    in.speedLimit = j.at("speedLimit").get<double>();
    in.familyTorqueFactor = j.at("familyTorqueFactor").get<double>();
    return in;
}

// Asks the engine for two flags only: that the door can be moved at all, and that it can keep the
// designated time. Warnings about energy and closing force are not looked at here; BreaksRule
// reads those from the tool's JSON.
bool Works(const DoorInputs& in)
{
    const ProfileResults r = CalculateProfiles(in);
    return r.valid && r.designatedFeasible;
}

// False for an empty list of warnings; a document without the member makes at() throw, which fails
// the test.
bool HasWarning(const Json& door, const char* code)
{
    for (const Json& warning : door.at("warnings"))
    {
        if (warning.at("code") == code)
            return true;
    }
    return false;
}

// Whether the tool's door breaks the rule that the solution names ("energy", ...).
bool BreaksRule(const Json& door, const std::string& rule)
{
    if (rule == "cannotMove")
        return !door.at("valid").get<bool>();
    // The door must be valid here, so that one which cannot be moved at all is not also counted as
    // short of time.
    if (rule == "designatedTime")
        return door.at("valid").get<bool>() && !door.at("designatedFeasible").get<bool>();
    if (rule == "energy")
        return HasWarning(door, "EnergyAboveLimit");
    // The closing force needs both the flag and the warning, so the two places in the document
    // have to agree. A rule name unknown to this function gives false and so fails the caller's
    // expectation.
    return rule == "closingForce" && door.at("forceLimitExceeded").get<bool>() &&
           HasWarning(door, "ClosingForceAboveLimit");
}

// "123.4" for the mass of 1234 tenths.
std::string MassArgument(double tenths)
{
    // Whole tenths are split by integer division, because std::to_string of a double would always
    // write six decimals. The mass must not be negative, since quotient and remainder would each
    // bring a minus sign.
    const long whole = std::lround(tenths);
    return std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

// One door and the question put to it. A case that gives only name and args asks for
// max-mass-movable, and its limitedBy stays null and unread. A case for max-mass must set
// limitedBy, because the test then compares the tool's text with it.
struct SolveCase
{
    const char* name;
    std::vector<std::string> args;
    const char* target = "max-mass-movable";
    const char* limitedBy = nullptr; // expected of a door within the limits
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
    const SolveCase& c = GetParam();
    // Made a std::string first, since == on two character pointers would compare addresses and not
    // texts.
    const bool withinLimits = std::string(c.target) == "max-mass";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--solve", c.target, "--json"});
    const ToolRun run = RunEnglish(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json j = Json::parse(run.out);
    const Json& solution = j.at("solution");
    EXPECT_FALSE(solution.at("atLeast").get<bool>());
    EXPECT_TRUE(solution.at("failure").is_null());
    const double mass = solution.at("mass_kg").get<double>();
    // The comparison below is exact on purpose. Dividing a whole number by 10.0 gives the double
    // nearest to the decimal, so 7666 / 10.0 is the same value as 766.6, and a mass with leftover
    // digits from the search would differ.
    const double tenths = std::round(mass * 10.0);
    EXPECT_EQ(mass, tenths / 10.0) << "not a whole multiple of 0.1 kg";

    // The door of the answer is the door the tool shows.
    DoorInputs in = InputsOf(j.at("inputs"));
    // InputsOf leaves the energy limit alone, because the document holds it outside inputs; it is
    // added here so that the engine works with the same limit as the tool.
    in.energyLimit = j.at("energyLimit_J").get<double>();
    EXPECT_EQ(in.leafMass, mass);
    EXPECT_TRUE(j.at("valid").get<bool>());
    EXPECT_TRUE(j.at("designatedFeasible").get<bool>());
    EXPECT_TRUE(Works(in)) << mass << " kg";
    EXPECT_EQ(solution.at("criterion"), withinLimits ? "withinLimits" : "movable");
    const std::string limitedBy = solution.at("limitedBy").get<std::string>();
    // Only max-mass promises to keep the limits. The heaviest movable door may exceed them, so
    // there neither the warnings nor the rule's name are compared at this point.
    if (withinLimits)
    {
        EXPECT_EQ(limitedBy, c.limitedBy);
        EXPECT_FALSE(j.at("forceLimitExceeded").get<bool>());
        EXPECT_FALSE(HasWarning(j, "EnergyAboveLimit"));
        EXPECT_FALSE(HasWarning(j, "ClosingForceAboveLimit"));
    }
    // One is added in tenths and the division done once, so that 1234 becomes exactly the double
    // for 123.5; adding 0.1 to the mass could land just beside it.
    in.leafMass = (tenths + 1.0) / 10.0;
    // For max-mass the heavier door may still work in the engine and merely exceed a limit, so
    // that target is judged by the tool's own report below.
    if (!withinLimits)
    {
        EXPECT_FALSE(Works(in)) << in.leafMass << " kg";
    }

    // The tool's own door 0.1 kg heavier breaks the rule named, and says so.
    std::vector<std::string> heavier = c.args;
    // The case's own arguments are kept, limits included, and only the mass is given instead of
    // solved for.
    heavier.insert(heavier.end(), {"--mass", MassArgument(tenths + 1.0), "--json"});
    const ToolRun next = RunEnglish(heavier);
    // The exit status is not compared, since the heavier door may be one that cannot be moved; its
    // JSON is needed either way, and parse throws if there is none.
    const Json nextDoor = Json::parse(next.out);
    EXPECT_TRUE(BreaksRule(nextDoor, limitedBy)) << limitedBy << " at " << in.leafMass << " kg";
}

// The max-mass cases together name each of the four rules that BreaksRule knows. Some raise a
// limit so that another rule is met first: 1000 J in ByDesignatedTime leaves the time as the
// bound. The case names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Doors, SolveTest,
    ::testing::Values(
        SolveCase{"StartUpDoor", {}},
        SolveCase{"ShortDesignatedTime", {"--model", "RG-3", "--time", "1.2"}},
        SolveCase{"VerticalDoorHeldByItsDrive",
                  {"--model", "RG-6", "--door", "vertical", "--travel", "1000", "--time", "30"}},
        SolveCase{"SmallDrive", {"--model", "PKS 1", "--time", "8"}},
        SolveCase{"TwoLeaves", {"--leaves", "opposing", "--mass2", "120", "--model", "RG-4"}},
        SolveCase{"TelescopicDoor", {"--leaves", "telescopic", "--mass2", "60.5"}},
        // Within the limits: a drive weak enough to press with less than the force limit.
        SolveCase{"ByEnergy", {"--torque", "3.5"}, "max-mass", "energy"},
        SolveCase{"ByEnergyWithoutSafetyEdge",
                  {"--torque", "1.8", "--time", "6", "--energy-limit", "4", "--force-limit", "75"},
                  "max-mass",
                  "energy"},
        SolveCase{"TwoLeavesByEnergy",
                  {"--torque", "3.5", "--leaves", "opposing", "--mass2", "40"},
                  "max-mass",
                  "energy"},
        SolveCase{"ByDesignatedTime",
                  {"--torque", "3.5", "--time", "1", "--energy-limit", "1000"},
                  "max-mass",
                  "designatedTime"},
        SolveCase{"VerticalByClosingForce",
                  {"--model", "RG-6", "--door", "vertical", "--travel", "1000", "--time", "30",
                   "--torque", "5"},
                  "max-mass",
                  "closingForce"},
        SolveCase{"VerticalByHolding",
                  {"--model", "RG-6", "--door", "vertical", "--travel", "10", "--time", "600",
                   "--energy-limit", "1000", "--force-limit", "100000"},
                  "max-mass",
                  "cannotMove"}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

// When even the largest mass works there is no heavier door to fail, so the answer is only a lower
// bound: atLeast is true and limitedBy is null. The same door is then asked for as a German table.
TEST(SolveOutcomes, AtLeastTheLargestMassTheFieldTakes)
{
    // 1000 Nm on a 50 mm pinion and a minute to close: 99999 kg still works.
    const ToolRun json = RunEnglish({"--model", "RG-6", "--torque", "1000", "--pinion", "50",
                                     "--time", "60", "--solve", "max-mass-movable", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json j = Json::parse(json.out);
    EXPECT_TRUE(j.at("solution").at("atLeast").get<bool>());
    EXPECT_TRUE(j.at("solution").at("limitedBy").is_null());
    EXPECT_EQ(j.at("solution").at("mass_kg").get<double>(), 99999.0);
    EXPECT_EQ(j.at("inputs").at("leafMass").get<double>(), 99999.0);

    const ToolRun table = RunGerman({"--model", "RG-6", "--torque", "1000", "--pinion", "50",
                                     "--time", "60", "--solve", "max-mass-movable"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(Lines(table.out).at(0), "Schwerster erster Türflügel: mindestens 99999 kg, so viel, "
                                      "wie das Massenfeld fasst");
    // The report under the headline must show the same mass, so that the two cannot disagree.
    EXPECT_NE(table.out.find("Bewegte Masse:             99999 kg"), std::string::npos)
        << table.out;
}

// When the smallest mass already fails, the tool exits with 1 but still writes a full report, for
// the door at 0.1 kg. Each case runs twice, as a table and as JSON, and both must give the same
// reason.
TEST(SolveOutcomes, NoneWhenEvenATenthOfAKilogramFails)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        const char* target;
        const char* failure;
        const char* limitedBy;
        const char* headline;
    };
    // The friction and time doors appear for both targets, with the same failure but a headline
    // that adds "within the limits" for max-mass. The force and energy doors appear for max-mass
    // only, the target that keeps those limits.
    const Case cases[] = {
        {"friction",
         {"--torque", "1"},
         "max-mass-movable",
         "FrictionTooHigh",
         "cannotMove",
         "No first leaf of 0.1 kg or more: even with 0.1 kg the door cannot be moved."},
        {"time",
         {"--time", "0.1"},
         "max-mass-movable",
         "DesignatedTimeTooShort",
         "designatedTime",
         "No first leaf of 0.1 kg or more: even with 0.1 kg the designated time is too short."},
        {"frictionWithinLimits",
         {"--torque", "1"},
         "max-mass",
         "FrictionTooHigh",
         "cannotMove",
         "No first leaf of 0.1 kg or more within the limits: even with 0.1 kg the door cannot "
         "be moved."},
        {"timeWithinLimits",
         {"--time", "0.1"},
         "max-mass",
         "DesignatedTimeTooShort",
         "designatedTime",
         "No first leaf of 0.1 kg or more within the limits: even with 0.1 kg the designated "
         "time is too short."},
        // The start-up drive's full T max presses a horizontal door of any mass with 235 N.
        {"force",
         {},
         "max-mass",
         "ClosingForceAboveLimit",
         "closingForce",
         "No first leaf of 0.1 kg or more within the limits: even with 0.1 kg the closing force "
         "is above 150 N."},
        {"energy",
         {"--torque", "3.5", "--energy-limit", "0.001"},
         "max-mass",
         "EnergyAboveLimit",
         "energy",
         "No first leaf of 0.1 kg or more within the limits: even with 0.1 kg the energy of (3) "
         "is above 0.001 J."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--solve", c.target});
        const ToolRun table = RunEnglish(args);
        EXPECT_EQ(table.status, 1);
        EXPECT_EQ(Lines(table.out).at(0), c.headline);
        // The headline already gives the reason, so the empty line follows at once; a solved mass
        // has a line for its bound in between.
        EXPECT_EQ(Lines(table.out).at(1), "");
        EXPECT_NE(table.out.find("Moved mass:                0.1 kg"), std::string::npos)
            << table.out;

        // args still holds --solve and the target, so this asks the same question again as JSON.
        args.push_back("--json");
        const ToolRun json = RunEnglish(args);
        EXPECT_EQ(json.status, 1);
        const Json j = Json::parse(json.out);
        EXPECT_TRUE(j.at("solution").at("mass_kg").is_null());
        // failure gives the specific reason and limitedBy the rule behind it: FrictionTooHigh goes
        // with cannotMove, for example.
        EXPECT_EQ(j.at("solution").at("failure"), c.failure);
        EXPECT_EQ(j.at("solution").at("limitedBy"), c.limitedBy);
        EXPECT_EQ(j.at("inputs").at("leafMass").get<double>(), 0.1);
    }
}

// Takes a solved table apart: the headline with the mass, the line for the bound, an empty line,
// and then a report that must match, byte for byte, the one for that mass given directly.
TEST(SolveOutcomes, TheTableNamesTheMassAndShowsTheDoorAtIt)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* target;
        const char* prefix;
        const char* boundBy; // the second line
    };
    const Case cases[] = {
        {{"--model", "RG-3", "--time", "2"},
         "max-mass-movable",
         "Schwerster erster Türflügel: ",
         "Begrenzt durch: die vorgegebene Zeit, mit 0,1 kg mehr zu kurz"},
        {{"--torque", "3.5"},
         "max-mass",
         "Schwerster erster Türflügel innerhalb der Grenzen: ",
         "Begrenzt durch: die Energie von (3), mit 0,1 kg mehr über 10 J"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--solve", c.target});
        const ToolRun solved = RunGerman(args);
        ASSERT_EQ(solved.status, 0) << solved.err;
        const std::vector<std::string> lines = Lines(solved.out);
        // Stops the test here if lines are missing, since the first three are read by index below.
        ASSERT_GE(lines.size(), 4u);
        const std::string prefix = c.prefix;
        // rfind with position 0 can match only at the very start, so this tests for a prefix
        // without searching the line.
        ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
        const std::string mass = lines[0].substr(prefix.size()); // "766,6 kg"
        EXPECT_EQ(lines[1], c.boundBy);
        EXPECT_EQ(lines[2], "");
        // The rest is the report of that door, as the tool gives it for the mass itself.
        std::vector<std::string> alone = c.args;
        // Cuts off the three characters of " kg", so "766,6 kg" becomes the argument "766,6". It
        // keeps the decimal comma, which the tool has to read under the German locale.
        alone.insert(alone.end(), {"--mass", mass.substr(0, mass.size() - 3)});
        // The 3 counts the line ends of the headline, the bound and the empty line, which Lines
        // has removed. Sizes are in bytes, so the umlauts in the headline do not shift the cut.
        EXPECT_EQ(solved.out.substr(lines[0].size() + lines[1].size() + 3), RunGerman(alone).out);
    }
}

// Solves one door for both targets. Keeping the limits can only lower the mass, and this door is
// chosen so that it really does, which makes a mix-up of the two targets visible.
TEST(SolveOutcomes, TheDefaultIsWithinTheLimitsAndTheHeavierAnswerStaysAvailable)
{
    // A door that can be moved with far more mass than its energy allows.
    const std::vector<std::string> door = {"--torque", "3.5", "--time", "1"};
    auto solved = [&door](const char* target)
    {
        std::vector<std::string> args = door;
        args.insert(args.end(), {"--solve", target, "--json"});
        const ToolRun run = RunEnglish(args);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that has a result.
        EXPECT_EQ(run.status, 0) << run.err;
        // The lambda returns by value, so the member is copied out before the parsed document is
        // destroyed.
        return Json::parse(run.out).at("solution");
    };
    const Json within = solved("max-mass");
    const Json movable = solved("max-mass-movable");
    EXPECT_EQ(within.at("criterion"), "withinLimits");
    EXPECT_EQ(movable.at("criterion"), "movable");
    EXPECT_LT(within.at("mass_kg").get<double>(), movable.at("mass_kg").get<double>());
    std::vector<std::string> byDefault = door;
    // The target is written in capitals and must give the same solution in every member, so the
    // tool may not tell upper from lower case here.
    byDefault.insert(byDefault.end(), {"--solve", "MAX-MASS", "--json"});
    EXPECT_EQ(Json::parse(RunEnglish(byDefault).out).at("solution"), within);
}
} // namespace
