// The JSON output gives the engine's answer for the same door, bit for bit, under both decimal
// separators: the tool reads a door the way the window does.

#include "RunTool.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "ComputeResultFigures.h"
#include "DescribeResults.h"
#include "UiTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
using Json = nlohmann::json;

// The engine's number texts read the user's separator from the environment; calculate the
// expectations under the same user locale as the child.
class CUserLocaleEnvironment
{
public:
    // The old value is copied into a string before setenv runs, because the pointer getenv returns
    // may no longer be good once the variable changes.
    explicit CUserLocaleEnvironment(const std::string& locale)
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_strOld = old;
        // The last argument, 1, overwrites an LC_ALL that is already set. With 0 the caller's
        // locale would stay, and the expected texts could carry the wrong decimal separator.
        setenv("LC_ALL", locale.c_str(), 1);
    }
    // Puts LC_ALL back when the test's scope ends, also when a failed ASSERT returns early, so the
    // locale of one test does not leak into the next.
    ~CUserLocaleEnvironment()
    {
        if (m_strOld)
            setenv("LC_ALL", m_strOld->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    // Empty optional means LC_ALL was not set at all, which differs from being set to an empty
    // string: the first is undone with unsetenv, the second with setenv.
    std::optional<std::string> m_strOld;
};

// The door expected when the tool gets no door flags; the other cases start from it and change
// single fields. Fields not set here, such as door kind, leaf arrangement and energy limit, keep
// the defaults of DoorInputs, so these must agree with the tool's own defaults.
DoorInputs StartUpDoor()
{
    DoorInputs in;
    in.maxTorque = 6.0;
    // Millimetres times 0.001, written as a product and not as 0.5 or 0.051: the comparison is
    // exact, and a product can differ from the decimal literal in its last bit.
    in.travel = 500 * 0.001;
    in.pinionDiameter = 51 * 0.001;
    in.leafMass = 80.0;
    in.rollingFriction = 10.0;
    in.staticFriction = 10.0;
    in.designatedTime = 3.0;
    in.speedLimit = 1.0;
    in.familyTorqueFactor = 0.9;
    return in;
}

// Takes the pinion in millimetres as the flag does and stores metres. Mass, travel, friction and
// time stay those of the start-up door; only torque, pinion, speed limit and torque factor differ.
DoorInputs RgDoor(double maxTorque, double pinionMm)
{
    DoorInputs in = StartUpDoor();
    in.maxTorque = maxTorque;
    in.pinionDiameter = pinionMm * 0.001;
    in.speedLimit = 2.0;
    in.familyTorqueFactor = 1.0;
    return in;
}

DoorInputs VerticalRg6(double mass)
{
    DoorInputs in = RgDoor(75.0, 73);
    in.doorKind = DoorKind::Vertical;
    in.travel = 1000 * 0.001;
    in.leafMass = mass;
    return in;
}

// One command line and the door it must be read as. The expected door is built by hand, not parsed
// from args, so a change to args needs the same change in expected.
struct AgreementCase
{
    const char* name;
    std::vector<std::string> args;
    DoorInputs expected; // with the energy limit the tool must plan for
    // The id the JSON must report, whatever spelling the command line used: "PKS 1", "pks3" and
    // "rg6" have to come back as "PKS-1", "PKS-3" and "RG-6".
    const char* modelId = "VLM-1";
    // Kept outside DoorInputs because the force limit does not enter the calculation; the test
    // only compares the closing force with it.
    double forceLimit = 150.0;
};

// Test names instead of bytes in the listing.
void PrintTo(const AgreementCase& c, std::ostream* os)
{
    *os << c.name;
}

// The name is kept as a pointer, so pass a string literal. Model and force limit need giving only
// where they differ from the start-up door's.
AgreementCase Changed(const char* name, std::vector<std::string> args, DoorInputs in,
                      const char* modelId = "VLM-1", double forceLimit = 150.0)
{
    return {name, std::move(args), in, modelId, forceLimit};
}

// Each name becomes part of a test name, so it must be unique in the list and made of letters and
// digits only.
std::vector<AgreementCase> AgreementCases()
{
    std::vector<AgreementCase> cases;
    cases.push_back(Changed("StartUpDoor", {}, StartUpDoor()));
    cases.push_back(Changed("VerticalRg6",
                            {"--model", "RG-6", "--door", "vertical", "--travel", "1000"},
                            VerticalRg6(80.0), "RG-6"));
    {
        DoorInputs in = StartUpDoor();
        in.leafArrangement = LeafArrangement::OpposingLeaves;
        // No --mass2 is given here: the tool has to fill in 80 kg for the second leaf by itself.
        in.secondLeafMass = 80.0;
        cases.push_back(Changed("OpposingLeavesStartUpSecondMass", {"--leaves", "opposing"}, in));
    }
    {
        DoorInputs in = StartUpDoor();
        in.leafArrangement = LeafArrangement::Telescopic;
        in.leafMass = 100.0;
        in.secondLeafMass = 100.0;
        cases.push_back(Changed("Telescopic",
                                {"--leaves", "telescopic", "--mass", "100", "--mass2", "100"}, in));
    }
    {
        DoorInputs in = StartUpDoor();
        // Values with a fraction in five fields, one of them written ".5" without a leading zero.
        // All use the point, which has to be read alike under the German locale.
        in.leafMass = 80.5;
        in.travel = 612.5 * 0.001;
        in.rollingFriction = 7.25;
        in.staticFriction = 0.5;
        in.designatedTime = 2.75;
        cases.push_back(Changed("DecimalsInEveryField",
                                {"--mass", "80.5", "--travel", "612.5", "--rolling-friction",
                                 "7.25", "--static-friction", ".5", "--time", "2.75"},
                                in));
    }
    {
        DoorInputs in = StartUpDoor();
        in.maxTorque = 9.8;
        cases.push_back(Changed("Vlm2WritesAFormattedTorque", {"--model", "VLM-2"}, in, "VLM-2"));
    }
    {
        DoorInputs in = StartUpDoor();
        in.maxTorque = 3.7;
        in.pinionDiameter = 57 * 0.001;
        cases.push_back(Changed("Pks1", {"--model", "PKS 1"}, in, "PKS-1"));
    }
    {
        DoorInputs in = StartUpDoor();
        in.maxTorque = 18.0;
        in.pinionDiameter = 48 * 0.001;
        in.speedLimit = 0.5;
        cases.push_back(Changed("Pks3HorizontalGiven", {"--model", "pks3", "--door", "horizontal"},
                                in, "PKS-3"));
    }
    // Given values replace the model's pinion and torque, while speed limit 2 and torque factor 1
    // still come from the model.
    cases.push_back(Changed("RgWithOwnPinionAndTorque",
                            {"--model", "RG-4", "--pinion", "60", "--torque", "25.5"},
                            RgDoor(25.5, 60), "RG-4"));
    {
        DoorInputs in = StartUpDoor();
        // Whether 1 s is enough is not stated here: the test asks the engine and expects the
        // warning to follow its answer.
        in.designatedTime = 1.0;
        cases.push_back(Changed("DesignatedTimeTooShort", {"--time", "1"}, in));
    }
    {
        DoorInputs in = RgDoor(9.0, 51);
        in.leafMass = 151.0;
        cases.push_back(Changed("SafetyEdge", {"--model", "RG-2", "--mass", "151"}, in, "RG-2"));
    }
    {
        DoorInputs in = StartUpDoor();
        // The closing force is 2 × 1 / 0.051, about 39 N, so this door stays below the 150 N limit
        // and gets no force warning.
        in.maxTorque = 1.0;
        cases.push_back(Changed("FrictionTooHigh", {"--torque", "1"}, in));
    }
    {
        DoorInputs in = StartUpDoor();
        // Without travel there is no motion to plan, yet the closing force is still known: 2 × 6 /
        // 0.051 is about 235 N, above 150 N, so the force warning is expected beside CannotMove.
        in.travel = 0.0;
        cases.push_back(Changed("MissingTravel", {"--travel", "0"}, in));
    }
    {
        // 20 Nm on a 73 mm pinion pulls with 2 × 20 / 0.073, about 548 N, while 100 kg weigh 981
        // N.
        DoorInputs in = RgDoor(20.0, 73);
        in.doorKind = DoorKind::Vertical;
        in.leafMass = 100.0;
        cases.push_back(Changed("VerticalTooWeak",
                                {"--model", "RG-3", "--door", "vertical", "--mass", "100"}, in,
                                "RG-3"));
    }
    {
        // A guard without a safety edge: 4 J and 75 N.
        DoorInputs in = StartUpDoor();
        // The 4 J go into the door because the engine plans with them; the 75 N are passed beside
        // it as the case's force limit.
        in.energyLimit = 4.0;
        cases.push_back(Changed("WithoutSafetyEdge", {"--energy-limit", "4", "--force-limit", "75"},
                                in, "VLM-1", 75.0));
    }
    {
        // With 80 kg moved, the force is 2 × 75 / 0.073 + 80 × 9.81, about 2840 N, so even a limit
        // of 2500.5 N is exceeded.
        DoorInputs in = VerticalRg6(80.0);
        in.energyLimit = 2.5;
        cases.push_back(Changed("DecimalLimits",
                                {"--model", "RG-6", "--door", "vertical", "--travel", "1000",
                                 "--energy-limit", "2.5", "--force-limit", "2500.5"},
                                in, "RG-6", 2500.5));
    }
    {
        // So much energy allowed that the EN953 profile stops at the drive's speed limit.
        DoorInputs in = StartUpDoor();
        in.energyLimit = 1000.0;
        cases.push_back(Changed("EnergyLimitAboveTheSpeedLimit", {"--energy-limit", "1000"}, in));
    }
    cases.push_back(
        Changed("VerticalNotHeld",
                {"--model", "rg6", "--door", "vertical", "--mass", "100", "--travel", "1000"},
                VerticalRg6(100.0), "RG-6"));
    return cases;
}

// Spells the status words out here instead of taking them from the tool, so that a renamed word in
// the JSON fails the test.
const char* StatusName(CalcStatus status)
{
    switch (status)
    {
    case CalcStatus::Ok:
        return "Ok";
    case CalcStatus::MissingInput:
        return "MissingInput";
    case CalcStatus::CannotMove:
        return "CannotMove";
    case CalcStatus::FrictionTooHigh:
        return "FrictionTooHigh";
    }
    return "?";
}

// EXPECT_EQ on doubles allows no tolerance: the JSON must carry enough digits to read back as the
// very same double. A missing key makes at() throw, which fails the test too.
void ExpectProfile(const Json& j, const MotionProfile& p)
{
    EXPECT_EQ(j.at("accelEnd").get<double>(), p.accelEnd);
    EXPECT_EQ(j.at("decelStart").get<double>(), p.decelStart);
    EXPECT_EQ(j.at("totalTime").get<double>(), p.totalTime);
    EXPECT_EQ(j.at("peakSpeed").get<double>(), p.peakSpeed);
}

void ExpectCurve(const Json& j, const ChartCurve& c)
{
    EXPECT_EQ(j.at("x1").get<int>(), c.x1);
    EXPECT_EQ(j.at("y1").get<int>(), c.y1);
    EXPECT_EQ(j.at("x2").get<int>(), c.x2);
    EXPECT_EQ(j.at("y2").get<int>(), c.y2);
    EXPECT_EQ(j.at("x3").get<int>(), c.x3);
    EXPECT_EQ(j.at("y3").get<int>(), c.y3);
}

// Checks how the flags were read, before any calculation is compared. The energy limit is not
// among these keys; the test reads it from the top level of the JSON.
void ExpectInputs(const Json& j, const DoorInputs& in)
{
    EXPECT_EQ(j.at("maxTorque").get<double>(), in.maxTorque);
    EXPECT_EQ(j.at("travel").get<double>(), in.travel);
    EXPECT_EQ(j.at("pinionDiameter").get<double>(), in.pinionDiameter);
    EXPECT_EQ(j.at("leafMass").get<double>(), in.leafMass);
    EXPECT_EQ(j.at("secondLeafMass").get<double>(), in.secondLeafMass);
    EXPECT_EQ(j.at("rollingFriction").get<double>(), in.rollingFriction);
    EXPECT_EQ(j.at("staticFriction").get<double>(), in.staticFriction);
    EXPECT_EQ(j.at("designatedTime").get<double>(), in.designatedTime);
    EXPECT_EQ(j.at("doorKind"), in.doorKind == DoorKind::Vertical ? "Vertical" : "Horizontal");
    // Any arrangement other than the two named counts as a single leaf, so a new enumerator needs
    // its own branch here.
    const char* leaves = in.leafArrangement == LeafArrangement::OpposingLeaves ? "OpposingLeaves"
                         : in.leafArrangement == LeafArrangement::Telescopic   ? "Telescopic"
                                                                               : "SingleLeaf";
    EXPECT_EQ(j.at("leafArrangement"), leaves);
    EXPECT_EQ(j.at("speedLimit").get<double>(), in.speedLimit);
    EXPECT_EQ(j.at("familyTorqueFactor").get<double>(), in.familyTorqueFactor);
}

// The exact figures that the lists round, null where the profile was not computed.
void ExpectFigures(const Json& j, const std::optional<ProfileFigures>& f)
{
    // Returns before the figures are read, since an empty optional must not be dereferenced.
    if (!f)
    {
        EXPECT_TRUE(j.is_null()) << j;
        return;
    }
    EXPECT_EQ(j.at("peakSpeed_mm_s").get<double>(), f->peakSpeed);
    EXPECT_EQ(j.at("travelTime_s").get<double>(), f->travelTime);
    EXPECT_EQ(j.at("kineticEnergy_J").get<double>(), f->kineticEnergy);
    EXPECT_EQ(j.at("brakingDistance_mm").get<double>(), f->brakingDistance);
    // This distance is optional even within a computed profile. Its key must be present all the
    // same, with null as its value.
    if (f->brakingDistanceUp)
        EXPECT_EQ(j.at("brakingDistanceUp_mm").get<double>(), *f->brakingDistanceUp);
    else
        EXPECT_TRUE(j.at("brakingDistanceUp_mm").is_null());
}

// Keeps order and duplicates, so comparing the result with a list checks which warnings appear,
// how often and in what sequence.
std::vector<std::string> WarningCodes(const Json& warnings)
{
    std::vector<std::string> codes;
    for (const Json& w : warnings)
        codes.push_back(w.at("code").get<std::string>());
    return codes;
}

void ExpectRows(const Json& j, const std::array<std::string, 3>& rows)
{
    // The size is asserted first because indexing a const JSON array past its end is undefined.
    // The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(j.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(j[i].get<std::string>(), rows[i]) << "row " << i;
}

struct Locale
{
    const char* name;
    UiLanguage language; // what the tool's --lang defaults to under it
};

// Test names instead of bytes in the listing.
void PrintTo(const Locale& c, std::ostream* os)
{
    *os << c.name;
}

class JsonAgreementTest : public ::testing::TestWithParam<std::tuple<AgreementCase, Locale>>
{
};

// Runs the tool on the case's flags, calculates the expected door in this process and compares the
// two. Values that do not depend on success come first, then the nulls of a door that cannot be
// calculated, then profiles, texts and chart.
TEST_P(JsonAgreementTest, JsonIsTheEnginesAnswer)
{
    const auto& [c, locale] = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const ToolRun run = RunTool(args, {std::string("LC_ALL=") + locale.name});
    // Holds for failed doors as well: their message belongs in the JSON and the exit status, not
    // on the error stream.
    ASSERT_EQ(run.err, "");
    const Json j = Json::parse(run.out);

    // Has to stay alive until DescribeResults has run further down, as its rows are compared as
    // text, separator included.
    CUserLocaleEnvironment environment(locale.name);
    const ProfileResults r = CalculateProfiles(c.expected);
    const UiTexts& texts = TextsFor(locale.language);
    EXPECT_EQ(run.status, r.valid ? 0 : 1);
    EXPECT_EQ(j.at("schemaVersion"), 1);
    EXPECT_EQ(j.at("modelId"), c.modelId);
    EXPECT_EQ(j.at("language"), locale.language == UiLanguage::German ? "de" : "en");
    ExpectInputs(j.at("inputs"), c.expected);
    EXPECT_EQ(j.at("status"), StatusName(r.status));
    EXPECT_EQ(j.at("valid").get<bool>(), r.valid);
    EXPECT_EQ(j.at("movedMass").get<double>(), r.movedMass);
    EXPECT_EQ(j.at("effectiveTorque").get<double>(), r.effectiveTorque);
    EXPECT_EQ(j.at("energyLimit_J").get<double>(), c.expected.energyLimit);
    EXPECT_EQ(j.at("forceLimit_N").get<double>(), c.forceLimit);
    // The bound of full T max, and the derated torque's force beside it.
    const double weight = c.expected.doorKind == DoorKind::Vertical ? r.movedMass * 9.81 : 0.0;
    // Compared exactly, so the terms should be combined as the tool combines them. For the
    // start-up door this is 2 × 6 / 0.051 + 0, about 235 N.
    const double force = 2.0 * c.expected.maxTorque / c.expected.pinionDiameter + weight;
    EXPECT_EQ(j.at("closingForce_N").get<double>(), force);
    EXPECT_EQ(j.at("effectiveClosingForce_N").get<double>(),
              2.0 * r.effectiveTorque / c.expected.pinionDiameter + weight);
    // Strictly greater: a force equal to the limit does not exceed it.
    EXPECT_EQ(j.at("forceLimitExceeded").get<bool>(), force > c.forceLimit);
    // A door with status CannotMove has no valid result but still reports its accelerations and
    // speed; the other failures report null.
    if (r.valid || r.status == CalcStatus::CannotMove)
    {
        EXPECT_EQ(j.at("acceleration").get<double>(), r.acceleration);
        EXPECT_EQ(j.at("deceleration").get<double>(), r.deceleration);
        EXPECT_EQ(j.at("en953Speed").get<double>(), r.en953Speed);
    }
    else
    {
        EXPECT_TRUE(j.at("acceleration").is_null());
        EXPECT_TRUE(j.at("deceleration").is_null());
        EXPECT_TRUE(j.at("en953Speed").is_null());
    }
    if (!r.valid)
    {
        // at() throws on an absent key, so a failed door must still write each of these keys, with
        // null. The figures object itself also stays, holding three nulls.
        for (const char* key :
             {"designatedFeasible", "maximum", "en953", "designated", "display", "chart"})
            EXPECT_TRUE(j.at(key).is_null()) << key;
        for (const char* key : {"maximum", "en953", "designated"})
            EXPECT_TRUE(j.at("figures").at(key).is_null()) << key;
        EXPECT_EQ(j.at("statusText"), texts.cannotMoveWarning);
        // The warning code is the same for each kind of failure; only the status field tells
        // missing input or too much friction apart.
        std::vector<std::string> failed = {"CannotMove"};
        if (force > c.forceLimit)
            failed.push_back("ClosingForceAboveLimit");
        EXPECT_EQ(WarningCodes(j.at("warnings")), failed);
        // What follows needs computed profiles, which a failed door does not have.
        return;
    }
    EXPECT_TRUE(j.at("statusText").is_null());
    const ResultFigures figures = ComputeResultFigures(r, c.expected);
    ExpectFigures(j.at("figures").at("maximum"), figures.maximum);
    ExpectFigures(j.at("figures").at("en953"), figures.en953);
    ExpectFigures(j.at("figures").at("designated"), figures.designated);

    EXPECT_EQ(j.at("designatedFeasible").get<bool>(), r.designatedFeasible);
    ExpectProfile(j.at("maximum"), r.maximum);
    ExpectProfile(j.at("en953"), r.en953);
    ExpectProfile(j.at("designated"), r.designated);

    const ResultDisplay d = DescribeResults(r, c.expected, locale.language);
    const Json& display = j.at("display");
    ExpectRows(display.at("speedRows"), d.speedRows);
    ExpectRows(display.at("timeRows"), d.timeRows);
    ExpectRows(display.at("energyRows"), d.energyRows);
    ExpectRows(display.at("brakeRows"), d.brakeRows);
    ExpectRows(display.at("brakeUpRows"), d.brakeUpRows);
    ExpectRows(display.at("timeLabels"), d.timeLabels);
    ExpectRows(display.at("speedLabels"), d.speedLabels);
    EXPECT_EQ(display.at("brakeCaption").get<std::string>(), d.brakeCaption);
    EXPECT_EQ(display.at("safetyEdgeAdvised").get<bool>(), d.safetyEdgeAdvised);
    // The codes are pushed in the order the tool must write them, since the lists are compared
    // element by element. A new warning has to be inserted at its right place here.
    std::vector<std::string> codes;
    if (d.safetyEdgeAdvised)
        codes.push_back("SafetyEdgeAdvised");
    if (!r.designatedFeasible)
        codes.push_back("DesignatedTimeTooShort");
    // Without a computed designated profile there is no energy to judge, so no warning is
    // expected. An energy equal to the limit gives none either.
    if (figures.designated && figures.designated->kineticEnergy > c.expected.energyLimit)
        codes.push_back("EnergyAboveLimit");
    if (force > c.forceLimit)
        codes.push_back("ClosingForceAboveLimit");
    EXPECT_EQ(WarningCodes(j.at("warnings")), codes);

    const ChartPoints chart = ComputeChartPoints(r);
    ExpectCurve(j.at("chart").at("en953"), chart.en953);
    ExpectCurve(j.at("chart").at("maximum"), chart.maximum);
    ExpectCurve(j.at("chart").at("designated"), chart.designated);
}

// Runs each door under both locales, so what is checked as text is seen with comma and point and
// in both languages.
INSTANTIATE_TEST_SUITE_P(
    Doors, JsonAgreementTest,
    ::testing::Combine(::testing::ValuesIn(AgreementCases()),
                       ::testing::Values(Locale{"de_DE.UTF-8", UiLanguage::German},
                                         Locale{"en_US.UTF-8", UiLanguage::English})),
    [](const auto& info)
    {
        const std::string locale =
            std::get<1>(info.param).language == UiLanguage::German ? "German" : "English";
        // The suffix keeps names unique, as each door occurs twice. The locale's own name would
        // not do: GoogleTest does not accept its "." and "-" in a test name.
        return std::string(std::get<0>(info.param).name) + locale;
    });

// Under a German user locale, "," and "." both give the window's field text "2,5".
TEST(JsonSeparatorTest, UserSeparatorAndPointGiveTheSameDoor)
{
    const ToolRun comma =
        RunGerman({"--json", "--time", "2,5", "--mass", "80,5", "--torque", "6,25"});
    const ToolRun point =
        RunGerman({"--json", "--time", "2.5", "--mass", "80.5", "--torque", "6.25"});
    ASSERT_EQ(comma.status, 0) << comma.err;
    // Compares the whole output byte by byte, so a separator that leaked into any number or text
    // would show.
    EXPECT_EQ(comma.out, point.out);
    const Json j = Json::parse(comma.out);
    EXPECT_EQ(j.at("inputs").at("designatedTime").get<double>(), 2.5);
    EXPECT_EQ(j.at("inputs").at("leafMass").get<double>(), 80.5);
    EXPECT_EQ(j.at("inputs").at("maxTorque").get<double>(), 6.25);
    // Row 2 belongs to the designated profile: the given 2.5 s come back with two decimals and the
    // German comma.
    EXPECT_EQ(j.at("display").at("timeRows")[2], "2,50");
}
// Only "." followed by exactly three digits reads two ways under a comma locale; every other
// "." stays a decimal point there, and under a point locale "1.500" is simply 1.5.
TEST(JsonSeparatorTest, OnlyThreeDigitsAfterAPointReadTwoWays)
{
    struct Case
    {
        const char* travel;
        const char* locale;
        double metres;
    };
    // "1.500" under the German locale is left out, being the form that reads two ways. "1,500" is
    // there because three digits after the user's own separator are plain decimals: 1.5 mm, not
    // 1500 mm.
    const Case cases[] = {
        {"1.5", "de_DE.UTF-8", 1.5 * 0.001},    {"1.50", "de_DE.UTF-8", 1.5 * 0.001},
        {"1.5000", "de_DE.UTF-8", 1.5 * 0.001}, {"1,500", "de_DE.UTF-8", 1.5 * 0.001},
        {".500", "de_DE.UTF-8", 0.5 * 0.001},   {"1500", "de_DE.UTF-8", 1500 * 0.001},
        {"1.500", "en_US.UTF-8", 1.5 * 0.001},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.travel) + " under " + c.locale);
        const ToolRun run =
            RunTool({"--json", "--travel", c.travel}, {std::string("LC_ALL=") + c.locale});
        EXPECT_EQ(run.err, "");
        // Stops before the parser, which would throw on empty output. The exit status is not
        // checked, because this test is about how the travel is read and not whether such a short
        // door can move.
        ASSERT_FALSE(run.out.empty());
        EXPECT_EQ(Json::parse(run.out).at("inputs").at("travel").get<double>(), c.metres);
    }
}
} // namespace
