// Bad command lines: each names the flag and the value it rejects on standard error, writes
// nothing to standard output and ends with status 2.

#include "RunTool.h"

#include <gtest/gtest.h>

namespace
{
// Gives the tool command lines it must refuse and checks how it does so. The first test looks for
// fragments of the message, under a locale the case may choose, and so covers many rules without
// fixing their wording. The second compares the complete message in the English interface,
// including how overlong or unprintable input is shown. Each has its own table of cases and one
// body that runs the tool and reads status, standard output and standard error. An entry fills its
// struct by position, so the order of the fields matters.
struct UsageCase
{
    const char* name;
    // Passed as separate arguments, so an empty string or a leading blank reaches the tool as it
    // stands; "--mass" with "" differs from "--mass" with nothing after it.
    std::vector<std::string> args;
    std::vector<std::string> mentions; // every one must appear in the message
    // Last and with a default, so that an entry names a locale only when its case depends on the
    // decimal separator. The English default makes "2,5" an error.
    const char* locale = "en_US.UTF-8";
};

// Test names instead of bytes in the listing.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds nothing to the fixture; it ties the test to its case type, since a parameterised suite
// takes a single parameter type.
class UsageErrorTest : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(UsageErrorTest, NamesTheBadArgumentAndExitsWithTwo)
{
    const UsageCase& c = GetParam();
    // LC_ALL sets the language of the message and the separator together. A de_DE case therefore
    // gets a German message, and its mentions must be parts that hold there, such as the flag, the
    // value or "1500 or 1,5".
    const ToolRun run = RunTool(c.args, {std::string("LC_ALL=") + c.locale});
    // Status 2 is kept for a refused command line; a door that cannot move ends with 1. EXPECT
    // lets the message be checked even when the status is wrong.
    EXPECT_EQ(run.status, 2);
    // A script that reads the output must not get half a table or half a JSON text before the
    // error.
    EXPECT_EQ(run.out, "");
    // The fragments are looked for independently, so neither their order nor the words between
    // them are fixed.
    for (const std::string& mention : c.mentions)
        EXPECT_NE(run.err.find(mention), std::string::npos)
            << "'" << mention << "' missing from: " << run.err;
}

// 400 nines lie beyond the range of a double, which ends near 1.8 × 10^308, so the text is made of
// digits alone and still has no finite value. The parentheses matter: braces would be read as a
// list of characters.
const std::string kLongNumber(400, '9');

// Under de_DE a point followed by exactly three digits is ambiguous: "1.500" may be 1500 or 1,5,
// and the message offers both. Quotes within a mention, as in "'RG'", check that the value is
// shown by itself and not as part of another word. A sweep includes both ends, so 0:99999:1 counts
// 100000 values. Its values obey the rules of the flag they replace: force-limit=0:150:50 fails at
// its first value, 0, and torque is refused for a model whose torque is fixed.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrorTest,
    ::testing::Values(
        UsageCase{"TrailingText", {"--mass", "12abc"}, {"--mass", "12abc"}},
        UsageCase{"TrailingTextAfterEquals", {"--travel=500mm"}, {"--travel", "500mm"}},
        UsageCase{"EmptyValue", {"--mass", ""}, {"--mass", "empty"}},
        UsageCase{"EmptyValueAfterEquals", {"--time="}, {"--time", "empty"}},
        UsageCase{"MissingValue", {"--travel"}, {"--travel"}},
        UsageCase{"NotANumber", {"--travel", "nan"}, {"--travel", "nan"}},
        UsageCase{"Infinity", {"--rolling-friction", "inf"}, {"--rolling-friction", "inf"}},
        UsageCase{"Exponent", {"--time", "1e3"}, {"--time", "1e3"}},
        UsageCase{"Negative", {"--static-friction", "-5"}, {"--static-friction", "-5"}},
        UsageCase{"NegativeAfterEquals", {"--mass=-1"}, {"--mass", "-1"}},
        UsageCase{"ExplicitPlus", {"--mass", "+80"}, {"--mass", "+80"}},
        UsageCase{"LeadingSpace", {"--mass", " 80"}, {"--mass", " 80"}},
        UsageCase{"TwoSeparators", {"--torque", "1.2.3"}, {"--torque", "1.2.3"}},
        UsageCase{"SeparatorOnly", {"--pinion", "."}, {"--pinion", "'.'"}},
        UsageCase{"CommaUnderPointLocale", {"--time", "2,5"}, {"--time", "2,5"}},
        UsageCase{"MixedSeparators", {"--time", "1.000,5"}, {"--time", "1.000,5"}, "de_DE.UTF-8"},
        UsageCase{"TooLarge",
                  {"--mass", kLongNumber},
                  {"--mass", "'" + kLongNumber.substr(0, 40) + "\u2026' (400 characters)"}},
        // Where "," is the decimal separator, "1.500" may be 1500 written with a thousands
        // point: refused with both readings rather than read as 1.5.
        UsageCase{"ThousandsPointUnderACommaLocale",
                  {"--travel", "1.500"},
                  {"--travel", "'1.500'", "write 1500 or 1,5"},
                  "de_DE.UTF-8"},
        UsageCase{"ThousandsPointOfARoundNumber",
                  {"--mass", "80.000"},
                  {"--mass", "'80.000'", "write 80000 or 80"},
                  "de_DE.UTF-8"},
        UsageCase{"ThousandsPointAfterEquals",
                  {"--time=2.250"},
                  {"--time", "'2.250'", "write 2250 or 2,25"},
                  "de_DE.UTF-8"},
        UsageCase{"ThousandsPointAfterAZero",
                  {"--torque", "0.750"},
                  {"--torque", "write 750 or 0,75"},
                  "de_DE.UTF-8"},
        UsageCase{"UnknownModel", {"--model", "RG-7"}, {"--model", "RG-7"}},
        UsageCase{"HalfAModelName", {"--model", "RG"}, {"--model", "'RG'"}},
        UsageCase{"UnknownDoorKind", {"--door", "diagonal"}, {"--door", "diagonal"}},
        UsageCase{"UnknownLeaves", {"--leaves", "double"}, {"--leaves", "double"}},
        UsageCase{"UnknownLanguage", {"--lang", "fr"}, {"--lang", "fr"}},
        UsageCase{"FixedPinion", {"--model", "PKS 3", "--pinion", "60"}, {"--pinion", "60", "48"}},
        UsageCase{"FixedTorque", {"--model", "trk1", "--torque", "5"}, {"--torque", "5", "3.7"}},
        UsageCase{"FixedTorqueGermanSeparator",
                  {"--model", "pks1", "--torque", "5,5"},
                  {"--torque", "5,5", "3,7"},
                  "de_DE.UTF-8"},
        UsageCase{"VerticalWithTheStartUpModel", {"--door", "vertical"}, {"--door", "vertical"}},
        UsageCase{"VerticalWithAPksModel",
                  {"--model", "PKS 2", "--door", "Vertical"},
                  {"--door", "Vertical", "PKS 2"}},
        UsageCase{"VerticalWithTwoLeaves",
                  {"--model", "RG-6", "--door", "vertical", "--leaves", "opposing"},
                  {"--leaves", "opposing"}},
        UsageCase{"VerticalTelescopic",
                  {"--model", "RG-6", "--door", "vertical", "--leaves", "telescopic"},
                  {"--leaves", "telescopic"}},
        UsageCase{"SecondMassWithOneLeaf", {"--mass2", "70"}, {"--mass2", "70"}},
        UsageCase{"SecondMassWithSingleLeafGiven",
                  {"--leaves", "single", "--mass2", "70"},
                  {"--mass2", "70"}},
        UsageCase{"VerticalSecondMassInTheModelTable",
                  {"--all-models", "--door", "vertical", "--leaves", "opposing"},
                  {"--leaves", "opposing"}},
        UsageCase{"JsonAndCsv", {"--json", "--csv"}, {"--json", "--csv"}},
        UsageCase{"AllModelsWithAModel", {"--all-models", "--model", "RG-3"}, {"--model"}},
        UsageCase{"UnknownFlag", {"--speed", "3"}, {"--speed"}},
        UsageCase{"StrayArgument", {"RG-3"}, {"RG-3"}},
        UsageCase{"FlagTwice", {"--mass", "80", "--mass", "90"}, {"--mass"}},
        UsageCase{"EnergyLimitZero", {"--energy-limit", "0"}, {"--energy-limit", "'0'", "above 0"}},
        UsageCase{"ForceLimitNegative", {"--force-limit", "-75"}, {"--force-limit", "-75"}},
        UsageCase{"ForceLimitNotANumber", {"--force-limit", "75N"}, {"--force-limit", "75N"}},
        UsageCase{"SolveUnknown", {"--solve", "min-mass"}, {"--solve", "min-mass", "max-mass"}},
        UsageCase{"SolveWithAMass", {"--solve", "max-mass", "--mass", "80"}, {"--mass", "80"}},
        UsageCase{"SolveAsCsv", {"--solve", "max-mass", "--csv"}, {"--csv"}},
        UsageCase{
            "SolveAndSurvey", {"--solve", "max-mass", "--all-models"}, {"--solve", "--all-models"}},
        UsageCase{"SweepWithoutRange", {"--sweep", "mass"}, {"--sweep", "mass", "FROM:TO:STEP"}},
        UsageCase{"SweepUnknownNumber", {"--sweep", "speed=1:2:1"}, {"--sweep", "'speed'"}},
        UsageCase{"SweepTwoParts", {"--sweep", "mass=1:2"}, {"--sweep", "mass=1:2"}},
        UsageCase{
            "SweepStepZero", {"--sweep", "mass=10:20:0"}, {"--sweep mass=10:20:0", "step is zero"}},
        UsageCase{
            "SweepTooManyRows", {"--sweep", "mass=0:99999:1"}, {"mass=0:99999:1", "100000 values"}},
        UsageCase{"SweepNotADecimal", {"--sweep", "time=1:2e1:1"}, {"--sweep", "'2e1'"}},
        UsageCase{"SweepThousandsPoint",
                  {"--sweep", "travel=1.000:2000:100"},
                  {"--sweep", "'1.000'", "1000 or 1"},
                  "de_DE.UTF-8"},
        UsageCase{"SweepAValueTheFlagRefuses",
                  {"--sweep", "force-limit=0:150:50"},
                  {"--sweep", "--force-limit", "'0'"}},
        UsageCase{"SweepAFixedTorque",
                  {"--model", "PKS 2", "--sweep", "torque=5:10:1"},
                  {"--sweep", "--torque", "fixed at 10 Nm"}},
        UsageCase{
            "SweepASecondMassOfOneLeaf", {"--sweep", "mass2=10:20:5"}, {"--sweep", "--mass2"}},
        UsageCase{"SweepAndTheSameFlag",
                  {"--time", "2", "--sweep", "time=1:3:1"},
                  {"--time 2", "--sweep time=1:3:1"}},
        UsageCase{
            "SweepTwice", {"--sweep", "mass=1:2:1", "--sweep", "time=1:2:1"}, {"--sweep", "twice"}},
        UsageCase{"SweepAndSolve",
                  {"--sweep", "time=1:2:1", "--solve", "max-mass"},
                  {"--solve", "--sweep"}},
        UsageCase{"SweepAndSurvey",
                  {"--sweep", "time=1:2:1", "--all-models"},
                  {"--sweep", "--all-models"}}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// The tool's own words for what the argument parsing finds: the flag, the value and, for a
// misspelt flag, the nearest ones.
struct WordsCase
{
    const char* name;
    // Always run in the English interface, unlike the cases above, because the exact words are
    // compared.
    std::vector<std::string> args;
    std::string message;    // the first line on standard error
    bool posixOnly = false; // bytes that a Windows command line cannot carry
};

// Test names instead of bytes in the listing.
void PrintTo(const WordsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Repeats a whole text, which the std::string constructor does for a single character only. An
// escaped control character takes several: forty times "\\x07" is 160 characters. A count of zero
// or less gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

class OwnWordsTest : public ::testing::TestWithParam<WordsCase>
{
};

// Checks the complete error output, so a reworded message has to be changed in the table as well.
TEST_P(OwnWordsTest, SaysWhatIsWrongInItsOwnWords)
{
    const WordsCase& c = GetParam();
    // Asked before the run, because bytes that are not valid UTF-8 could not be handed over
    // unchanged there and the expected message would not fit.
    if (c.posixOnly && kToolIsWindowsProgram)
        GTEST_SKIP() << "a Windows command line holds characters, not bytes";
    const ToolRun run = RunEnglish(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Splitting into lines is part of the check: a line break from the user's value that was
    // printed raw would add a line and fail the count below.
    const std::vector<std::string> lines = Lines(run.err);
    // ASSERT, since both indexes below need the two lines: the message and the pointer to the
    // help.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    // Compared whole, so nothing may follow the message on its line, not even a blank.
    EXPECT_EQ(lines[0], "wegbild-calc: " + c.message);
    // The same closing line whatever the mistake; the case table does not repeat it.
    EXPECT_EQ(lines[1], "Run 'wegbild-calc --help' for the flags and their defaults.");
}

// A misspelt flag gets the near ones as suggestions: "--mas" begins both --mass and --mass2, so
// both are named, and "--colour" is near none. Values of up to sixty characters are shown whole,
// at least at that length; the longer ones here keep their first forty and state their length. The
// prefix counts: "0." and 38 sevens make forty, as do "--" and 38 times "q", and 2 + 30000 gives
// the 30002 characters of the long flag. Shortening counts the characters typed, not the escapes
// printed for them.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, OwnWordsTest,
    ::testing::Values(
        WordsCase{"MisspeltFlag", {"--tim", "3"}, "--tim: no such flag; did you mean --time?"},
        WordsCase{"SwappedLetters", {"--tiem", "3"}, "--tiem: no such flag; did you mean --time?"},
        WordsCase{
            "BeginningOfAFlag", {"--mo", "RG-3"}, "--mo: no such flag; did you mean --model?"},
        WordsCase{"BeginningOfTwoFlags",
                  {"--mas", "3"},
                  "--mas: no such flag; did you mean --mass or --mass2?"},
        WordsCase{"SingleDash", {"-mass", "80"}, "-mass: no such flag; did you mean --mass?"},
        WordsCase{"NothingClose", {"--colour", "red"}, "--colour: no such flag"},
        WordsCase{
            "MissingValue", {"--travel"}, "--travel: the value is missing; give it as --travel MM"},
        WordsCase{"MissingValueBeforeAFlag",
                  {"--torque", "--json"},
                  "--torque: the value is missing; give it as --torque NM"},
        WordsCase{"GivenTwice",
                  {"--mass", "80", "--mass", "90"},
                  "--mass is given twice ('80' and '90'); give it once"},
        WordsCase{"ValueAfterASwitch",
                  {"--json", "3"},
                  "'3': unexpected argument; --json takes no value"},
        WordsCase{"StrayValueFirst",
                  {"3", "--tim"},
                  "'3': unexpected argument; every value follows its flag, as in --time 3"},
        WordsCase{"SwitchWithAValue", {"--json=yes"}, "--json takes no value (given 'yes')"},
        WordsCase{"NotADecimalNumber",
                  {"--mass", "12abc"},
                  "--mass: '12abc' is not a decimal number; give digits with at most one '.'"},
        WordsCase{"JsonAndCsv",
                  {"--json", "--csv"},
                  "--json and --csv exclude each other; give one of them"},
        // What the user gave is shown escaped, so that no message moves the cursor, colours
        // the terminal or turns the line's direction, and a typed backslash stays one.
        WordsCase{"ControlCharacters",
                  {"--mass", "8\n0\t\r\x1b[31m\x7f"},
                  "--mass: '8\\n0\\t\\r\\x1b[31m\\x7f' is not a decimal number; give digits "
                  "with at most one '.'"},
        WordsCase{"TypedBackslash",
                  {"--door", "\\n"},
                  "--door: '\\\\n' is not one of: horizontal, vertical"},
        WordsCase{"C1ControlAndDirectionOverride",
                  {"--model", "RG\u009b2\u202e"},
                  "--model: 'RG\\u009b2\\u202e' is not a drive model; choose one of: RGe-1, RG-2, "
                  "RG-3, RG-4, RG-5, RG-6, VLM-1, VLM-2, PKS-1, PKS-2, PKS-3"},
        WordsCase{"LettersOfOtherScriptsStay",
                  {"--lang", "\u00e4\u65e5"},
                  "--lang: '\u00e4\u65e5' is not one of: de, en"},
        WordsCase{"BytesThatAreNotUtf8",
                  {"--time", "2\xff\xc3"},
                  "--time: '2\\xff\\xc3' is not a decimal number; give digits with at most one '.'",
                  true},
        WordsCase{"ControlCharacterInAFlag",
                  {"--ti\x1bme", "3"},
                  "--ti\\x1bme: no such flag; did you mean --time?"},
        WordsCase{
            "ControlCharacterAfterASwitch", {"--csv=\n"}, "--csv takes no value (given '\\n')"},
        // Sixty characters are shown whole, a longer value by its first forty and its length.
        WordsCase{"SixtyCharacters",
                  {"--leaves", std::string(60, 'x')},
                  "--leaves: '" + std::string(60, 'x') +
                      "' is not one of: single, opposing, telescopic"},
        // As long as a Windows command line allows (32767 characters in all).
        WordsCase{"ThirtyThousandCharacters",
                  {"--travel", std::string(30000, '\a')},
                  "--travel: '" + Repeated("\\x07", 40) +
                      "\u2026' (30000 characters) is not a decimal number; give digits with at "
                      "most one '.'"},
        WordsCase{"ThirtyThousandDigitsThatARuleRefuses",
                  {"--mass2", "0." + std::string(29998, '7')},
                  "--mass2 0." + std::string(38, '7') +
                      "\u2026 (30000 characters): a single leaf has no second mass; give --leaves "
                      "opposing or telescopic"},
        WordsCase{"LongFlag",
                  {"--" + std::string(30000, 'q')},
                  "--" + std::string(38, 'q') + "\u2026 (30002 characters): no such flag"}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });
} // namespace
