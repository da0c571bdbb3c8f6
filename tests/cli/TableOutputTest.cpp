// The readable table: the window's captions and texts in the chosen language, the numbers
// with the user's separator, and the window's warnings.

#include "RunTool.h"

#include <gtest/gtest.h>

namespace
{
// Runs the command-line tool and checks the readable text it prints. The first two tests pin the
// table's layout, one as a whole text and one by line position. The parameterised ones hand a
// case's arguments, and for the language cases an environment too, to the tool and look for
// fragments or single lines in the output. A run yields an exit status, standard output and
// standard error, and the status is asserted first where later checks would mean little without
// it. The tests share only constants, so they can run in any order.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(TableOutputTest, StartUpDoorInGerman)
{
    // No arguments, so the start-up values apply: 80 kg over 500 mm, a 51 mm pinion and 6 Nm.
    // Other tests change a few of these and rely on the rest, so a new default breaks them along
    // with this listing.
    const ToolRun run = RunGerman({});
    ASSERT_EQ(run.status, 0) << run.err;
    // The closing-force warning is part of the result: it goes to standard output with status 0,
    // and standard error stays empty although the limit is exceeded.
    EXPECT_EQ(run.err, "");
    // Compared byte for byte, so padding and line ends count. Captions are padded by characters:
    // "ü" is two bytes in UTF-8 but one column, and the values still line up. Two numbers to check
    // by hand: row (2) runs at √(2 × 10 J / 80 kg) = 0.5 m/s, shown as 500 mm/s, and the closing
    // force is 2 × 6 Nm / 0.051 m = 235.3 N, shown as 235.
    EXPECT_EQ(run.out,
              "Wegbild - KALVOR Schutztürantriebe\n"
              "\n"
              "VLM-1, Horizontaltür, 1 Türflügel\n"
              "  Bewegte Masse:             80 kg\n"
              "  Verfahrweg:                500 mm\n"
              "  Reibung:                   10 N\n"
              "  Haftreibung:               10 N\n"
              "  Durchmesser Stirnrad:      51 mm\n"
              "  T max:                     6 Nm\n"
              "  Gewünschte Schliesszeit:   3 s\n"
              "  Energiegrenze (2):         10 J\n"
              "  Kraftgrenze:               150 N\n"
              "\n"
              "                            Max. Ge-                   Kinetische   Bremsweg\n"
              "                            schwindigkeit   Fahrzeit   Energie      beidseitig\n"
              "                            mm/s            s          J            mm\n"
              "  Maximales Wegbild   (1)   960             1,04       36           150\n"
              "  Nach EN953   (2)          500             1,27       10           41\n"
              "  Vorgegebene Zeit   (3)    172             3,00       1            5\n"
              "\n"
              "  Schliesskraft: höchstens 235 N (Grenze 150 N)\n"
              "  berechnet mit vollem T max, durch Messung an der Maschine zu prüfen\n"
              "\n"
              "Schliesskraft über 150 N:\n"
              "die Schliesskraft muss begrenzt werden!\n");
}

TEST(TableOutputTest, VerticalDoorInEnglishHasBothBrakingColumns)
{
    // The model has to be given: the start-up model refuses a vertical door with status 2. The
    // mass stays at 80 kg, which the numbers below depend on.
    const ToolRun run = RunEnglish({"--model", "RG-6", "--door", "vertical", "--travel", "1000"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Covers the indexes up to 18. The closing-force lines wait for the exact count further down,
    // which also rules out another warning after the first.
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[2], "RG-6, Vertical door, 1 wing door");
    // A horizontal door has a single braking column for both directions, a vertical one has two.
    // The caption is spread over lines[13] and lines[14]; the units in lines[15] are not compared.
    EXPECT_EQ(lines[13], "                                  Maximum          Kinetic   "
                         "Breaking dist.   Breaking dist.");
    EXPECT_EQ(lines[14], "                                  Speed     Time   Energy    "
                         "downward         upward");
    // ½ × 80 kg × (2 m/s)² = 160 J. Stopping from 2 m/s within 125 mm takes 16 m/s², within 56 mm
    // about 35.7 m/s². The two differ by about twice gravity, because the weight works against
    // braking on the way down and helps it on the way up.
    EXPECT_EQ(lines[16], "  Maximum Driving Profile   (1)   2000      0.66   160       "
                         "125              56");
    // The energy is cut, not rounded: ½ × 80 kg × (0.336 m/s)² is about 4.5 J and reads 4.
    EXPECT_EQ(lines[18], "  Designated time   (3)           336       3.00   4         "
                         "4                2");
    // 2 × 75 Nm / 0.073 m and the door's weight, 784.8 N: far above 150 N.
    ASSERT_EQ(lines.size(), 25u);
    // 2054.8 N from the drive plus 784.8 N of weight is 2839.6 N, which is rounded to 2840, unlike
    // the energy above.
    EXPECT_EQ(lines[20], "  Closing force: at most 2840 N (limit 150 N)");
    EXPECT_EQ(lines[21],
              "  calculated with the full T max, to be verified by measurement on the machine");
    // The heading names the limit, not the force reached, so it changes with --force-limit.
    EXPECT_EQ(lines[23], "Closing force above 150 N:");
    EXPECT_EQ(lines[24], "the closing force must be limited!");
}

// One command line and what its German output must and must not hold. The entries below fill the
// fields by position, so a field moved here shifts the values of every entry.
struct WarningCase
{
    // Becomes the suffix of the test's name, so it must be unique within the table and made of
    // letters, digits or underscores; googletest stops the program otherwise.
    const char* name;
    std::vector<std::string> args;
    // 0 when the door can run, even with warnings shown; 1 when it cannot move.
    int status;
    // Searched for one by one, in no particular order. An empty string would be found in any
    // output and prove nothing.
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Test names instead of bytes in the listing.
void PrintTo(const WarningCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableWarningTest : public ::testing::TestWithParam<WarningCase>
{
};

TEST_P(TableWarningTest, ShowsTheWindowsWarnings)
{
    const WarningCase& c = GetParam();
    const ToolRun run = RunGerman(c.args);
    // EXPECT rather than ASSERT: with a wrong status the text checks still run, and their messages
    // print the whole output.
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const std::string& text : c.present)
        EXPECT_TRUE(Contains(run.out, text)) << "missing: " << text << "\n" << run.out;
    for (const std::string& text : c.absent)
        EXPECT_FALSE(Contains(run.out, text)) << "unexpected: " << text << "\n" << run.out;
}

// The line breaks at both ends tie the warning to whole lines. The same constant serves presence
// and absence checks, because a misspelt text in an absence list would pass unnoticed.
const std::string kCannotMove = "\nEine Türe mit diesen Einstellungen\nkann nicht bewegt werden!\n";
const std::string kSafetyEdge = "\nEventuell aktive\nSchaltleiste erforderlich!\n";
const std::string kTooShort = "\nVorgegebene Zeit ist zu kurz!\n";
// Stands for the result rows: present when profiles are printed, absent when the door cannot move.
// The three spaces are the table's own padding, so a change of column width reaches this text too.
const std::string kProfileRow = "Maximales Wegbild   (1)";
// Holds the limit from its case's --force-limit 75; the start-up limit is 150 N.
const std::string kForceAbove75 =
    "\nSchliesskraft über 75 N:\ndie Schliesskraft muss begrenzt werden!\n";

// RG-2 asks for a safety edge at 151 kg but not at 150, so the limit itself is still allowed. One
// second is less than the fastest profile's 1.04 s, hence the dashes in row (3). With a 4 J limit
// row (2) runs at √(2 × 4 / 80) = 0.316 m/s. The RG-4 run needs a mean of 1.5 m / 1.5 s = 1 m/s,
// already ½ × 200 × 1² = 100 J, so energy (3) is well above 10 J, while (2) is held to the limit
// and gets no warning.
INSTANTIATE_TEST_SUITE_P(
    Doors, TableWarningTest,
    ::testing::Values(
        WarningCase{
            "NoneForTheStartUpDoor", {}, 0, {kProfileRow}, {kCannotMove, kSafetyEdge, kTooShort}},
        WarningCase{
            "TooShort",
            {"--time", "1"},
            0,
            {kTooShort, "Vorgegebene Zeit   (3)    -               -          -            -"},
            {kCannotMove, kSafetyEdge}},
        WarningCase{"SafetyEdgeAboveTheClassLimit",
                    {"--model", "RG-2", "--mass", "151"},
                    0,
                    {kSafetyEdge},
                    {kCannotMove}},
        WarningCase{"NoSafetyEdgeAtTheClassLimit",
                    {"--model", "RG-2", "--mass", "150"},
                    0,
                    {kProfileRow},
                    {kSafetyEdge}},
        WarningCase{"CannotMoveHidesTheResults",
                    {"--torque", "1"},
                    1,
                    {kCannotMove, "T max:                     1 Nm"},
                    {kProfileRow, kSafetyEdge, kTooShort}},
        WarningCase{"CannotMoveHidesTheSafetyEdgeOfAHeavyDoor",
                    {"--model", "RG-3", "--door", "vertical", "--mass", "300"},
                    1,
                    {kCannotMove},
                    {kProfileRow, kSafetyEdge}},
        // Limits of a guard without a safety edge; the start-up door's drive can press with
        // its full 6 Nm, 235 N, above 150 N and 75 N.
        WarningCase{"ClosingForceAboveTheLimit",
                    {"--energy-limit", "4", "--force-limit", "75"},
                    0,
                    {kForceAbove75, "  Energiegrenze (2):         4 J\n",
                     "  Kraftgrenze:               75 N\n",
                     "Schliesskraft: höchstens 235 N (Grenze 75 N)",
                     "Nach EN953   (2)          316"},
                    {kCannotMove}},
        WarningCase{"ClosingForceWithinTheLimit",
                    {"--force-limit", "240"},
                    0,
                    {"Schliesskraft: höchstens 235 N (Grenze 240 N)"},
                    {"über"}},
        // 2 × 3.8301 Nm / 0.051 m = 150.2 N, which would read 150 N beside its warning.
        WarningCase{"ClosingForceJustAboveTheLimitShowsItsDecimals",
                    {"--torque", "3.8301"},
                    0,
                    {"Schliesskraft: höchstens 150,2 N (Grenze 150 N)", "Schliesskraft über 150 N"},
                    {}},
        WarningCase{"LimitsWithTheUsersSeparator",
                    {"--force-limit", "148.5", "--energy-limit", "7,5"},
                    0,
                    {"Energiegrenze (2):         7,5 J", "Kraftgrenze:               148,5 N",
                     "\nSchliesskraft über 148,5 N:\n"},
                    {}},
        // A stalled drive presses with the same torque as a moving one.
        WarningCase{"ClosingForceOfADoorThatCannotMove",
                    {"--torque", "1", "--force-limit", "1"},
                    1,
                    {kCannotMove, "Schliesskraft: höchstens 39 N (Grenze 1 N)",
                     "\nSchliesskraft über 1 N:\n"},
                    {kProfileRow}},
        WarningCase{
            "EnergyOfTheDesignatedRunAboveTheLimit",
            {"--model", "RG-4", "--mass", "200", "--travel", "1500", "--time", "1.5"},
            0,
            {"\nEnergie von (3) 215 J über 10 J:\ndie vorgegebene Zeit muss länger sein!\n"},
            {"Energie von (2)"}},
        // Profile (2) carries the limit, evaluated a hair below it: it reads as the limit.
        WarningCase{"En953RowReadsTheLimitItCarries",
                    {"--model", "RG-2", "--mass", "150"},
                    0,
                    {"Nach EN953   (2)          365             1,59       10 "},
                    {"Energie von"}},
        WarningCase{
            "OpposingLeavesShowBothMasses",
            {"--leaves", "opposing", "--mass2", "70"},
            0,
            {"2 gegenläufige Türflügel", "Bewegte Masse:             rechts 80 kg, links 70 kg"},
            {}},
        WarningCase{"TelescopicDoorShowsDirectAndGearedDown",
                    {"--leaves", "TELESCOPIC", "--mass", "100", "--mass2", "40"},
                    0,
                    {"Teleskoptür", "direkt 100 kg, untersetzt 40 kg"},
                    {}}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

struct LanguageCase
{
    const char* name;
    // NAME=value entries. LC_ALL overrides LANG and the single categories, so the cases that split
    // texts from numbers set LANG and LC_MESSAGES instead.
    std::vector<std::string> env;
    std::vector<std::string> args;
    const char* title;
    const char* timeRow;          // the maximum profile's time with the user's separator
    bool categoriesApart = false; // texts and numbers follow different locale categories
};

// Test names instead of bytes in the listing.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class LanguageTest : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(LanguageTest, LanguageFollowsTheMessagesLocaleAndSeparatorTheNumericOne)
{
    const LanguageCase& c = GetParam();
    // Must come before the run: the expected title and separator contradict each other where one
    // locale governs both.
    if (c.categoriesApart && kToolIsWindowsProgram)
        GTEST_SKIP() << "a Windows user has one locale for texts and numbers";
    const ToolRun run = RunTool(c.args, c.env);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Keeps lines[0] below from reading past the end when nothing was printed.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.title);
    // The blanks around the number in timeRow make it match a whole table cell, not the tail of a
    // longer number.
    EXPECT_TRUE(Contains(run.out, c.timeRow)) << run.out;
}

const char* kGermanTitle = "Wegbild - KALVOR Schutztürantriebe";
const char* kEnglishTitle = "Motion Profile - KALVOR Door Acutators";

// --lang switches the texts alone: "en" under de_DE gives the English title but still 1,04. Its
// value is accepted in capitals as well. Without a locale the tool falls back to English and the
// point.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(
        LanguageCase{"German", {"LC_ALL=de_DE.UTF-8"}, {}, kGermanTitle, " 1,04 "},
        LanguageCase{"English", {"LC_ALL=en_US.UTF-8"}, {}, kEnglishTitle, " 1.04 "},
        LanguageCase{"NoLocale", {}, {}, kEnglishTitle, " 1.04 "},
        LanguageCase{"GermanMessagesEnglishNumbers",
                     {"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"},
                     {},
                     kGermanTitle,
                     " 1.04 ",
                     true},
        LanguageCase{"EnglishMessagesGermanNumbers",
                     {"LANG=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"},
                     {},
                     kEnglishTitle,
                     " 1,04 ",
                     true},
        LanguageCase{
            "EnglishChosen", {"LC_ALL=de_DE.UTF-8"}, {"--lang", "en"}, kEnglishTitle, " 1,04 "},
        LanguageCase{
            "GermanChosen", {"LC_ALL=en_US.UTF-8"}, {"--lang", "DE"}, kGermanTitle, " 1.04 "}),
    [](const ::testing::TestParamInfo<LanguageCase>& info)
    { return std::string(info.param.name); });

struct ModelNameCase
{
    const char* name;
    const char* given;
    const char* doorLine; // the model's caption in the English interface, then the door
};

// Test names instead of bytes in the listing.
void PrintTo(const ModelNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModelNameTest : public ::testing::TestWithParam<ModelNameCase>
{
};

TEST_P(ModelNameTest, NamesTheModel)
{
    const ModelNameCase& c = GetParam();
    // The interface is English whatever spelling is given, so a German caption such as "PKS 3"
    // must come back as "TRK 3".
    const ToolRun run = RunEnglish({"--model", c.given});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    // Compares the full line, which also shows that naming a model leaves the door kind and the
    // number of leaves at their defaults.
    EXPECT_EQ(lines[2], c.doorLine);
}

// Case, blanks and dashes do not matter: "Vlm - 2" finds VLM-2. Captions of both languages work in
// either interface, and a double caption is found by each half or as a whole, so "RG-2", "RGe-2"
// and "rg2/rge2" all lead to the same model.
INSTANTIATE_TEST_SUITE_P(
    Names, ModelNameTest,
    ::testing::Values(
        ModelNameCase{"Caption", "VLM-1", "VLM-1, Horizontal door, 1 wing door"},
        ModelNameCase{"Folded", "vlm1", "VLM-1, Horizontal door, 1 wing door"},
        ModelNameCase{"SpacedDash", "Vlm - 2", "VLM-2, Horizontal door, 1 wing door"},
        ModelNameCase{"GermanCaption", "PKS 3", "TRK 3, Horizontal door, 1 wing door"},
        ModelNameCase{"GermanFolded", "pks3", "TRK 3, Horizontal door, 1 wing door"},
        ModelNameCase{"EnglishCaption", "TRK 3", "TRK 3, Horizontal door, 1 wing door"},
        ModelNameCase{"EnglishFolded", "trk1", "TRK 1, Horizontal door, 1 wing door"},
        ModelNameCase{"FirstHalf", "RG-2", "RG-2 / RGe-2, Horizontal door, 1 wing door"},
        ModelNameCase{"SecondHalf", "RGe-2", "RG-2 / RGe-2, Horizontal door, 1 wing door"},
        ModelNameCase{"WholeCaption", "RG-2 / RGe-2", "RG-2 / RGe-2, Horizontal door, 1 wing door"},
        ModelNameCase{"WholeFolded", "rg2/rge2", "RG-2 / RGe-2, Horizontal door, 1 wing door"},
        ModelNameCase{"OnlyRge", "rge1", "RGe-1, Horizontal door, 1 wing door"},
        ModelNameCase{"UpperCase", "RG6", "RG-6, Horizontal door, 1 wing door"}),
    [](const ::testing::TestParamInfo<ModelNameCase>& info)
    { return std::string(info.param.name); });

TEST(HelpTest, HelpNamesEveryFlagAndExitsWithZero)
{
    const ToolRun run = RunEnglish({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Plain substring checks, so "--mass " carries a blank: without it the entry for --mass2 would
    // satisfy it.
    for (const char* flag :
         {"--model", "--door", "--leaves", "--mass ", "--mass2", "--travel", "--rolling-friction",
          "--static-friction", "--pinion", "--torque", "--time", "--lang", "--json", "--csv",
          "--all-models", "--help", "--version", "Exit status"})
        EXPECT_TRUE(Contains(run.out, flag)) << flag;
    // The help text depends on the environment: it names the language that applies here, so the
    // German run below must show another one. That run also covers the short form -h.
    EXPECT_TRUE(Contains(run.out, "here: en"));
    EXPECT_TRUE(Contains(RunGerman({"-h"}).out, "here: de"));
}

TEST(HelpTest, VersionIsTheProgramsVersion)
{
    const ToolRun run = RunEnglish({"--version"});
    EXPECT_EQ(run.status, 0);
    // The std::string comes first so that + joins text rather than adding to a pointer. The
    // comparison is exact: one line, nothing after it.
    EXPECT_EQ(run.out, std::string("wegbild-calc ") + WEGBILD_VERSION + "\n");
}
} // namespace
