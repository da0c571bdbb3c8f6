// The speed-over-time CSV: the three profiles sampled on an even grid and at their corners.

#include "RunTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace
{
using Json = nlohmann::json;

// One sample: the time in seconds and the speeds in mm/s. The designated speed is optional because
// its column is empty when that profile is not feasible, which is different from a speed of 0.
struct CsvRow
{
    double t;
    double maximum;
    double en953;
    std::optional<double> designated;
};

double Number(const std::string& text)
{
    // strtod reads "." in the C locale that this test runs in, and rounds correctly.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "not a number: " << text;
    return value;
}

// Splits at plain commas, since this CSV holds numbers and no quoted texts. A row with a wrong
// number of cells is reported and left out, so the remaining rows are still checked.
std::vector<CsvRow> ParseCsv(const std::string& text)
{
    std::vector<CsvRow> rows;
    const std::vector<std::string> lines = Lines(text);
    EXPECT_FALSE(lines.empty());
    if (lines.empty())
        return rows;
    EXPECT_EQ(lines[0], "t_s,maximum_mm_s,en953_mm_s,designated_mm_s");
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        std::vector<std::string> cells;
        std::size_t begin = 0;
        for (std::size_t comma; (comma = lines[i].find(',', begin)) != std::string::npos;
             begin = comma + 1)
            cells.push_back(lines[i].substr(begin, comma - begin));
        // What follows the last comma is a cell too, even if empty: "0,0,0," gives four cells, the
        // fourth being the missing designated speed.
        cells.push_back(lines[i].substr(begin));
        EXPECT_EQ(cells.size(), 4u) << lines[i];
        if (cells.size() != 4)
            continue;
        CsvRow row{Number(cells[0]), Number(cells[1]), Number(cells[2]), std::nullopt};
        if (!cells[3].empty())
            row.designated = Number(cells[3]);
        rows.push_back(row);
    }
    return rows;
}

// A run as its corner times in seconds and its peak in m/s: speeding up until accelEnd, constant
// until decelStart, slowing down until totalTime.
struct Profile
{
    double accelEnd, decelStart, totalTime, peakSpeed;
};

Profile ReadProfile(const Json& j)
{
    return {j.at("accelEnd").get<double>(), j.at("decelStart").get<double>(),
            j.at("totalTime").get<double>(), j.at("peakSpeed").get<double>()};
}

// The speed a profile has at t, in mm/s, within a tolerance that sampling arithmetic allows.
void ExpectOnProfile(const Profile& p, double t, double mmPerSecond)
{
    // JSON gives m/s and the CSV mm/s. With a peak of 0.5 m/s, accelEnd 1, decelStart 3 and
    // totalTime 4, the expected speed is 250 mm/s both at 0.5 s and at 3.5 s.
    const double peak = p.peakSpeed * 1000.0;
    double expected = 0.0;
    // Outside its run a door stands still; a short profile has such rows until the longest one
    // ends. The strict bounds also keep both divisions from having a zero divisor.
    if (t > 0.0 && t < p.totalTime)
    {
        if (t <= p.accelEnd)
            expected = peak * t / p.accelEnd;
        else if (t <= p.decelStart)
            expected = peak;
        else
            expected = peak * (p.totalTime - t) / (p.totalTime - p.decelStart);
    }
    EXPECT_NEAR(mmPerSecond, expected, 1e-9 * peak) << "t = " << t;
    EXPECT_GE(mmPerSecond, 0.0);
    EXPECT_LE(mmPerSecond, peak);
}

struct CsvCase
{
    const char* name;
    std::vector<std::string> args;
};

// Test names instead of bytes in the listing.
void PrintTo(const CsvCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvOutputTest : public ::testing::TestWithParam<CsvCase>
{
};

TEST_P(CsvOutputTest, SamplesEveryProfileOnTheGridAndAtItsCorners)
{
    // The JSON of the same door supplies the corners against which the CSV is checked, so the
    // format flag is added last and then replaced.
    std::vector<std::string> args = GetParam().args;
    args.push_back("--json");
    const ToolRun jsonRun = RunGerman(args);
    ASSERT_EQ(jsonRun.status, 0) << jsonRun.err;
    const Json j = Json::parse(jsonRun.out);
    args.back() = "--csv";
    const ToolRun csvRun = RunGerman(args);
    ASSERT_EQ(csvRun.status, 0) << csvRun.err;
    EXPECT_EQ(csvRun.err, "");

    const bool feasible = j.at("designatedFeasible").get<bool>();
    const Profile maximum = ReadProfile(j.at("maximum"));
    const Profile en953 = ReadProfile(j.at("en953"));
    const Profile designated = ReadProfile(j.at("designated"));
    std::vector<const Profile*> profiles = {&maximum, &en953};
    // Without a feasible designated time its profile neither lengthens the grid nor adds corners,
    // and its column must be empty in each row.
    if (feasible)
        profiles.push_back(&designated);
    double longest = 0.0;
    for (const Profile* p : profiles)
        longest = std::max(longest, p->totalTime);

    const std::vector<CsvRow> rows = ParseCsv(csvRun.out);
    // 200 equal steps have 201 ends. Corners that fall between them add rows, hence at least.
    ASSERT_GE(rows.size(), 201u);
    // Holds the times as exact doubles. The lookups below have no tolerance, so the grid point
    // must come from the same arithmetic: the longest time times i, then divided by 200.
    std::set<double> times;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (i > 0)
        {
            // Strictly rising, so a corner that coincides with a grid point or with another
            // profile's corner gives one row, not two.
            EXPECT_LT(rows[i - 1].t, rows[i].t) << "row " << i;
        }
        times.insert(rows[i].t);
        ExpectOnProfile(maximum, rows[i].t, rows[i].maximum);
        ExpectOnProfile(en953, rows[i].t, rows[i].en953);
        EXPECT_EQ(rows[i].designated.has_value(), feasible);
        if (rows[i].designated)
        {
            ExpectOnProfile(designated, rows[i].t, *rows[i].designated);
        }
    }
    EXPECT_EQ(rows.front().t, 0.0);
    EXPECT_EQ(rows.back().t, longest);
    // The grid's last point is the end itself, however the division rounds.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(times.count(longest * i / 200), 1u) << "grid point " << i;
    for (const Profile* p : profiles)
    {
        EXPECT_EQ(times.count(p->accelEnd), 1u);
        EXPECT_EQ(times.count(p->decelStart), 1u);
        EXPECT_EQ(times.count(p->totalTime), 1u);
    }
    // At the end of its acceleration a profile is exactly at its peak.
    const auto atMaximumPeak = std::find_if(
        rows.begin(), rows.end(), [&](const CsvRow& row) { return row.t == maximum.accelEnd; });
    // Without a row at that exact time there is nothing to dereference in the next check.
    ASSERT_NE(atMaximumPeak, rows.end());
    EXPECT_EQ(atMaximumPeak->maximum, maximum.peakSpeed * 1000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, CsvOutputTest,
    ::testing::Values(CsvCase{"StartUpDoor", {}}, CsvCase{"TooShort", {"--time", "1"}},
                      CsvCase{"VerticalRg6",
                              {"--model", "RG-6", "--door", "vertical", "--travel", "1000"}},
                      CsvCase{"LightDoorEn953AtTheSpeedLimit", {"--model", "RG-6", "--mass", "2"}},
                      // Doors whose longest run times 200 / 200 rounds one step past its end.
                      CsvCase{"HeavyDoor", {"--mass", "174"}},
                      CsvCase{"LightDoorInAHurry", {"--mass", "27", "--time", "1.7"}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// Standard output keeps just the header, so a program reading it still gets a well-formed table;
// the warning goes to standard error and the status is 1.
TEST(CsvFailureTest, DoorThatCannotMoveGivesOnlyTheHeaderAndTheWarning)
{
    const ToolRun run = RunEnglish({"--csv", "--torque", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "t_s,maximum_mm_s,en953_mm_s,designated_mm_s\n");
    EXPECT_EQ(run.err, "A door with this settings can not\nbe moved!\n");
}
} // namespace
