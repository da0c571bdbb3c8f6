// The worked examples of the engine's documentation, through the tool: the texts that the
// window's lists and labels show, with the user's separator, and the chart coordinates.

#include "RunTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace
{
using Json = nlohmann::json;
using Rows = std::array<const char*, 3>;
using Curve = std::array<int, 6>;

// The expected corner points of the three chart curves. Each Curve holds x1, y1, x2, y2, x3, y3 in
// this order, the same order in which ExpectCurve collects them from the JSON.
struct Charts
{
    Curve en953;
    Curve maximum;
    Curve designated;
};

// One run of the tool and the texts it must show. The instances below fill the fields by position,
// so a field added, removed or moved here has to be changed in each of them too; several
// neighbours share a type, and a swap would still compile.
struct WorkedExample
{
    const char* name;
    std::vector<std::string> args;
    // Becomes LC_ALL for the run, which in POSIX outranks LANG and the single LC_ variables, so
    // the settings of the machine do not decide the separator.
    const char* locale;
    Rows speedRows;
    Rows timeRows;
    Rows energyRows;
    Rows brakeRows;
    // Three empty texts for the examples without the vertical arguments, which still have to be
    // present as three rows.
    Rows brakeUpRows;
    // The labels do not repeat the order of timeRows: the rows 1,04 / 1,27 / 3,00 stand here as
    // 1,27 / 1,04 / 3, with the first two exchanged and the last without decimals. The speed
    // labels exchange their first two in the same way.
    Rows timeLabels;
    Rows speedLabels;
    const char* brakeCaption;
    // Without a value the chart coordinates of that example are not compared.
    std::optional<Charts> chart;
};

// Test names instead of bytes in the listing.
void PrintTo(const WorkedExample& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<std::string> kVerticalRg6 = {"--model",  "RG-6",     "--door",
                                               "vertical", "--travel", "1000"};

// Takes the first list by value and returns the extended copy, so a shared list such as
// kVerticalRg6 stays as it is for the next example.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample>
{
};

void ExpectRows(const Json& j, const Rows& rows, const char* what)
{
    // The size has to be right before the loop, because indexing a const JSON array past its end
    // is undefined. The assertion leaves this helper alone; the calling test goes on with its next
    // list.
    ASSERT_EQ(j.size(), 3u) << what;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(j[i].get<std::string>(), rows[i]) << what << " row " << i + 1;
}

// Compares the six numbers as one array, so a mismatch prints both curves whole. A missing key
// makes at() throw, which fails the test.
void ExpectCurve(const Json& j, const Curve& c, const char* what)
{
    const Curve actual = {j.at("x1").get<int>(), j.at("y1").get<int>(), j.at("x2").get<int>(),
                          j.at("y2").get<int>(), j.at("x3").get<int>(), j.at("y3").get<int>()};
    EXPECT_EQ(actual, c) << what;
}

TEST_P(WorkedExampleTest, ShowsTheDocumentedTexts)
{
    const WorkedExample& c = GetParam();
    // The locale and the arguments are separate inputs: "--lang en" under de_DE has to give the
    // English caption together with "1,04".
    const ToolRun run = RunTool(With(c.args, {"--json"}), {std::string("LC_ALL=") + c.locale});
    // Stops before the parser sees the output of a failed run, and shows what the tool wrote to
    // standard error instead.
    ASSERT_EQ(run.status, 0) << run.err;
    const Json j = Json::parse(run.out);
    const Json& d = j.at("display");
    ExpectRows(d.at("speedRows"), c.speedRows, "speed");
    ExpectRows(d.at("timeRows"), c.timeRows, "time");
    ExpectRows(d.at("energyRows"), c.energyRows, "energy");
    ExpectRows(d.at("brakeRows"), c.brakeRows, "braking");
    ExpectRows(d.at("brakeUpRows"), c.brakeUpRows, "braking upward");
    ExpectRows(d.at("timeLabels"), c.timeLabels, "time label");
    ExpectRows(d.at("speedLabels"), c.speedLabels, "speed label");
    EXPECT_EQ(d.at("brakeCaption").get<std::string>(), c.brakeCaption);
    EXPECT_FALSE(d.at("safetyEdgeAdvised").get<bool>());
    if (c.chart)
    {
        ExpectCurve(j.at("chart").at("en953"), c.chart->en953, "en953");
        ExpectCurve(j.at("chart").at("maximum"), c.chart->maximum, "maximum");
        ExpectCurve(j.at("chart").at("designated"), c.chart->designated, "designated");
    }
}

// The curves in the order en953, maximum, designated. The en953 curve runs level at y 125 from x
// 29 to 102 and ends at 127, 0; the first two points of the maximum curve coincide at 56, 240.
// Neither language nor separator changes these numbers, so three examples share them.
const Charts kStartUpChart = {
    {29, 125, 102, 125, 127, 0}, {56, 240, 56, 240, 104, 0}, {10, 43, 291, 43, 300, 0}};
// The designated curve is six zeros here, matching the dashes in the third rows of the same
// example.
const Charts kOneSecondChart = {
    {68, 125, 240, 125, 300, 0}, {131, 240, 131, 240, 246, 0}, {0, 0, 0, 0, 0, 0}};

// The first rows show the condition for the dashes: the quickest listed time of the start-up door
// is 1.04, so "--time 1" cannot be met and the third row has no values, while the labels show 0.
// The function at the end turns each name into a test name, and GoogleTest accepts there just
// letters, digits and underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedExampleTest,
    ::testing::Values(WorkedExample{"StartUpDoorGerman",
                                    {},
                                    "de_DE.UTF-8",
                                    Rows{"960", "500", "172"},
                                    Rows{"1,04", "1,27", "3,00"},
                                    Rows{"36", "10", "1"},
                                    Rows{"150", "41", "5"},
                                    Rows{"", "", ""},
                                    Rows{"1,27", "1,04", "3"},
                                    Rows{"500", "960", "172"},
                                    "Bremsweg\nbeidseitig",
                                    kStartUpChart},
                      WorkedExample{"StartUpDoorEnglish",
                                    {},
                                    "en_US.UTF-8",
                                    Rows{"960", "500", "172"},
                                    Rows{"1.04", "1.27", "3.00"},
                                    Rows{"36", "10", "1"},
                                    Rows{"150", "41", "5"},
                                    Rows{"", "", ""},
                                    Rows{"1.27", "1.04", "3"},
                                    Rows{"500", "960", "172"},
                                    "Breaking\nDistance",
                                    kStartUpChart},
                      WorkedExample{"StartUpDoorEnglishTextsGermanSeparator",
                                    {"--lang", "en"},
                                    "de_DE.UTF-8",
                                    Rows{"960", "500", "172"},
                                    Rows{"1,04", "1,27", "3,00"},
                                    Rows{"36", "10", "1"},
                                    Rows{"150", "41", "5"},
                                    Rows{"", "", ""},
                                    Rows{"1,27", "1,04", "3"},
                                    Rows{"500", "960", "172"},
                                    "Breaking\nDistance",
                                    kStartUpChart},
                      WorkedExample{"OneSecondIsTooShort",
                                    {"--time", "1"},
                                    "en_US.UTF-8",
                                    Rows{"960", "500", "-"},
                                    Rows{"1.04", "1.27", "-"},
                                    Rows{"36", "10", "-"},
                                    Rows{"150", "41", "-"},
                                    Rows{"", "", ""},
                                    Rows{"1.27", "1.04", "0"},
                                    Rows{"500", "960", "0"},
                                    "Breaking\nDistance",
                                    kOneSecondChart},
                      WorkedExample{"VerticalRg6German", kVerticalRg6, "de_DE.UTF-8",
                                    Rows{"2000", "500", "336"}, Rows{"0,66", "2,04", "3,00"},
                                    Rows{"160", "10", "4"}, Rows{"125", "8", "4"},
                                    Rows{"56", "4", "2"}, Rows{"2,04", "0,66", "3"},
                                    Rows{"500", "2000", "336"}, "Bremsweg\nabwärts", std::nullopt},
                      WorkedExample{"VerticalRg6English", With(kVerticalRg6, {"--lang", "EN"}),
                                    "de_DE.UTF-8", Rows{"2000", "500", "336"},
                                    Rows{"0,66", "2,04", "3,00"}, Rows{"160", "10", "4"},
                                    Rows{"125", "8", "4"}, Rows{"56", "4", "2"},
                                    Rows{"2,04", "0,66", "3"}, Rows{"500", "2000", "336"},
                                    "Breaking dist.\ndownward", std::nullopt}),
    [](const ::testing::TestParamInfo<WorkedExample>& info)
    { return std::string(info.param.name); });

// The quickest time listed for this door above is 0,66, so 0.5 is too short. Unlike the start-up
// door, whose upward braking rows stay empty in this case, the vertical door needs a dash there as
// well.
TEST(VerticalPlaceholderTest, TooShortVerticalDoorShowsTheVerticalPlaceholders)
{
    const ToolRun run = RunEnglish(With(kVerticalRg6, {"--time", "0.5", "--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // A copy of the object, not a reference: the parsed document is a temporary and is gone after
    // this statement.
    const Json d = Json::parse(run.out).at("display");
    // The units stand beside the lists, so each placeholder is the bare dash.
    EXPECT_EQ(d.at("brakeRows")[2], "-");
    EXPECT_EQ(d.at("brakeUpRows")[2], "-");
    EXPECT_EQ(d.at("energyRows")[2], "-");
}
} // namespace
