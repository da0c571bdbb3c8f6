// Every number flag with the values a hostile or careless user gives: the tool never crashes,
// refuses what is not a decimal number with status 2 and a message naming flag and value,
// and calculates everything else, ending with 1 exactly when the door cannot be moved.

#include "RunTool.h"
#include "UiTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
enum class Outcome
{
    Calculated = 0,
    CannotMove = 1,
};

// What a value does to the start-up door when the tool accepts it.
enum class Accepted
{
    Zero,
    LongestFieldText,
    ThreeHundredDigits,
};

struct FlagCase
{
    const char* name;
    const char* flag;
    std::vector<std::string> context; // what the flag needs to be allowed at all
    Outcome zero;                     // "0" and "00000"
    Outcome longestFieldText;         // "99999", as much as the window's fields take
    Outcome threeHundredDigits;       // about 1e300, still a finite double
};

// Why each outcome: zero mass, travel or pinion is missing input and zero T max cannot beat
// the friction, while zero friction or time is a fine door (time 0 only leaves profile (3)
// out). 99999 N of friction or a 100 m pinion is more than 6 Nm can overcome. About 1e300 kg
// or 1e300 N: the plans overflow or the friction wins; a 1e300 Nm drive plans the 3 s run at
// speed 0 and a 1e300 s time squares to infinity, so neither door can be calculated; only a
// 1e297 m travel is long yet finite.
const FlagCase kFlags[] = {
    {"Mass", "--mass", {}, Outcome::CannotMove, Outcome::Calculated, Outcome::CannotMove},
    {"SecondMass", "--mass2", {"--leaves", "opposing"}, Outcome::Calculated, Outcome::Calculated,
     Outcome::CannotMove},
    {"Travel", "--travel", {}, Outcome::CannotMove, Outcome::Calculated, Outcome::Calculated},
    {"RollingFriction", "--rolling-friction", {}, Outcome::Calculated, Outcome::CannotMove,
     Outcome::CannotMove},
    {"StaticFriction", "--static-friction", {}, Outcome::Calculated, Outcome::CannotMove,
     Outcome::CannotMove},
    {"Pinion", "--pinion", {}, Outcome::CannotMove, Outcome::CannotMove, Outcome::CannotMove},
    {"Torque", "--torque", {}, Outcome::CannotMove, Outcome::Calculated, Outcome::CannotMove},
    {"Time", "--time", {}, Outcome::Calculated, Outcome::Calculated, Outcome::CannotMove},
};

struct ValueCase
{
    const char* name;
    std::string value;
    bool refused;
    Accepted accepted = Accepted::Zero; // only when not refused
    std::string named = {};             // how a refusal names it, if not in quotes as given
};

const ValueCase kValues[] = {
    {"Empty", "", true},
    {"Zero", "0", false, Accepted::Zero},
    {"Zeros", "00000", false, Accepted::Zero},
    {"LongestFieldText", "99999", false, Accepted::LongestFieldText},
    {"HugeExponent", "1e999", true},
    {"NotANumber", "nan", true},
    {"Minus", "-", true},
    {"Comma", ",", true},
    {"Point", ".", true},
    {"ThreeHundredDigits", std::string(300, '9'), false, Accepted::ThreeHundredDigits},
    {"ThreeHundredPastedCharacters", [] {
         std::string pasted;
         while (pasted.size() < 300)
             pasted += "80 kg; 2,5 s\t\xc3\xa4-1e3 ";
         return pasted.substr(0, 300);
     }(), true, Accepted::Zero,
     // Escaped and, as more than sixty characters, shortened to its first forty.
     "'80 kg; 2,5 s\\t\xc3\xa4-1e3 80 kg; 2,5 s\\t\xc3\xa4-1e3 80\u2026' (285 characters)"},
};

// Names instead of bytes in the listing.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.flag;
}

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

using HostileCase = std::tuple<FlagCase, ValueCase>;

class HostileInputTest : public ::testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileInputTest, RefusesOrCalculatesAsSpecified)
{
    const auto& [flag, value] = GetParam();
    std::vector<std::string> args = flag.context;
    args.push_back(flag.flag);
    args.push_back(value.value);
    const ToolRun run = RunEnglish(args);

    if (value.refused)
    {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(std::string(flag.flag) + ":"), std::string::npos) << run.err;
        const std::string named = !value.named.empty()  ? value.named
                                  : value.value.empty() ? "empty"
                                                        : "'" + value.value + "'";
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
        return;
    }

    const Outcome expected = value.accepted == Accepted::Zero ? flag.zero
                             : value.accepted == Accepted::LongestFieldText
                                 ? flag.longestFieldText
                                 : flag.threeHundredDigits;
    EXPECT_EQ(run.status, static_cast<int>(expected)) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    const bool cannotMove =
        run.out.find(TextsFor(UiLanguage::English).cannotMoveWarning) != std::string::npos;
    const bool profiles = run.out.find(TextsFor(UiLanguage::English).maximumLegend) != std::string::npos;
    EXPECT_EQ(cannotMove, expected == Outcome::CannotMove) << run.out;
    EXPECT_EQ(profiles, expected == Outcome::Calculated) << run.out;
    // Whatever the door, no number of the report is an infinity, a NaN or an error text.
    for (const char* broken : {"inf", "nan", "ERROR"})
        EXPECT_EQ(run.out.find(broken), std::string::npos) << broken << " in:\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    EveryNumberFlag, HostileInputTest,
    ::testing::Combine(::testing::ValuesIn(kFlags), ::testing::ValuesIn(kValues)),
    [](const ::testing::TestParamInfo<HostileCase>& info)
    { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// A zero written with a sign is zero to every flag: the tool answers exactly as for the zero
// without the sign, table and JSON, whether that zero is a door's number, a limit (which
// refuses it, and names it as given) or the lower end of a sweep.
TEST(SignedZeroTest, IsTheZeroItWritesForEveryFlag)
{
    struct Zero
    {
        std::vector<std::string> context;
        std::string flag;
        std::string zero;
        std::string signedZero;
        const char* locale;
    };
    std::vector<Zero> zeros;
    for (const FlagCase& flag : kFlags)
        zeros.push_back({flag.context, flag.flag, "0", "-0", "en_US.UTF-8"});
    zeros.push_back({{}, "--mass", "0.0", "-0.0", "en_US.UTF-8"});
    zeros.push_back({{}, "--time", "0,0", "-0,0", "de_DE.UTF-8"});
    zeros.push_back({{}, "--energy-limit", "0", "-0", "en_US.UTF-8"});
    zeros.push_back({{}, "--force-limit", "00", "-00", "en_US.UTF-8"});
    zeros.push_back({{}, "--sweep", "mass=0:20:10", "mass=-0:20:10", "en_US.UTF-8"});
    zeros.push_back({{}, "--sweep", "travel=500:0:250", "travel=500:-0:250", "en_US.UTF-8"});
    zeros.push_back({{}, "--sweep", "time=1:2:0", "time=1:2:-0", "en_US.UTF-8"});
    for (const Zero& z : zeros)
    {
        SCOPED_TRACE(z.flag + " " + z.signedZero);
        for (const std::vector<std::string>& output :
             {std::vector<std::string>{}, std::vector<std::string>{"--json"}})
        {
            std::vector<std::string> args = z.context;
            args.insert(args.end(), output.begin(), output.end());
            args.push_back(z.flag);
            args.push_back(z.zero);
            const ToolRun zero = RunTool(args, {"LC_ALL=" + std::string(z.locale)});
            args.back() = z.signedZero;
            const ToolRun signedZero = RunTool(args, {"LC_ALL=" + std::string(z.locale)});
            EXPECT_EQ(signedZero.status, zero.status);
            EXPECT_EQ(signedZero.out, zero.out);
            if (zero.status == 2)
            {
                // The refusal names the value as it was given.
                EXPECT_NE(signedZero.err.find(z.signedZero), std::string::npos) << signedZero.err;
            }
            else
            {
                EXPECT_EQ(signedZero.err, zero.err);
            }
        }
    }
}
} // namespace
