// --sweep NAME=FROM:TO:STEP: one row per value, each the tool's answer for that value alone,
// as CSV, JSON or a table.

#include "RunTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace
{
using Json = nlohmann::json;

// Splits at each comma and knows no quotes. Empty cells are kept, also at the end: "1,,3," gives
// "1", "", "3" and "". The row test relies on this, because a profile without figures leaves its
// cells empty and the later columns must not move up.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = line.find(',', begin)) != std::string::npos; begin = comma + 1)
        cells.push_back(line.substr(begin, comma - begin));
    cells.push_back(line.substr(begin));
    return cells;
}

// The whole text has to be a number: in the C locale "2.25" passes, while "2,25" stops at the
// comma and fails. An empty text leaves nothing over and counts as 0, so empty cells are compared
// as text instead.
double Number(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

// Both lists are taken by value, so the case's own door stays as it is and can be extended anew
// for each run.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The order of both lists follows the CSV columns, since the row test works out a cell's index
// from the positions here.
const char* const kProfiles[] = {"maximum", "en953", "designated"};
const char* const kFigures[] = {"peakSpeed_mm_s", "travelTime_s", "kineticEnergy_J",
                                "brakingDistance_mm"};

// values holds the expected text of the first CSV column and also serves as the argument of the
// single run. It has a decimal point even where sweep is written with a comma.
struct SweepCase
{
    const char* name;
    std::vector<std::string> door;
    const char* sweep;               // NAME=FROM:TO:STEP
    const char* flag;                // the flag of the swept number
    const char* column;              // its CSV column
    std::vector<std::string> values; // what the sweep must run through
};

// Test names instead of bytes in the listing.
void PrintTo(const SweepCase& c, std::ostream* os)
{
    *os << c.name;
}

class SweepTest : public ::testing::TestWithParam<SweepCase>
{
};

// Every row, in CSV and JSON, is the tool's own answer for that value given alone.
TEST_P(SweepTest, EveryRowIsTheDoorWithThatValue)
{
    const SweepCase& c = GetParam();
    // Under the German locale a number written with a decimal comma would split into two cells,
    // which the count of 18 below would reveal.
    const ToolRun csv = RunGerman(With(c.door, {"--sweep", c.sweep, "--csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const ToolRun json = RunGerman(With(c.door, {"--sweep", c.sweep, "--json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    const Json rows = Json::parse(json.out);

    const std::vector<std::string> lines = Lines(csv.out);
    // One line more than there are values, for the header. These are ASSERTs because the loop
    // indexes lines and rows by the position in values.
    ASSERT_EQ(lines.size(), c.values.size() + 1);
    ASSERT_EQ(rows.size(), c.values.size());
    const std::vector<std::string> header = Cells(lines[0]);
    ASSERT_EQ(header.size(), 18u);
    EXPECT_EQ(header[0], c.column);
    EXPECT_EQ(header[1], "status");
    EXPECT_EQ(header[16], "closingForce_N");

    for (std::size_t i = 0; i < c.values.size(); ++i)
    {
        SCOPED_TRACE(c.values[i]);
        const std::vector<std::string> cells = Cells(lines[i + 1]);
        ASSERT_EQ(cells.size(), 18u);
        EXPECT_EQ(cells[0], c.values[i]);
        const Json& row = rows[i];
        // Drops the two dashes, so the flag "--mass" is expected as the name "mass".
        EXPECT_EQ(row.at("sweep").at("name"), std::string(c.flag).substr(2));
        EXPECT_EQ(row.at("sweep").at("value").get<double>(), Number(c.values[i]));

        // The exit status is left unchecked, since a swept door may be one that cannot be moved;
        // its JSON is what the row is compared with.
        const ToolRun alone = RunGerman(With(c.door, {c.flag, c.values[i], "--json"}));
        const Json door = Json::parse(alone.out);
        EXPECT_EQ(cells[1], door.at("status"));
        EXPECT_EQ(row.at("status"), door.at("status"));
        EXPECT_EQ(row.at("designatedFeasible"), door.at("designatedFeasible"));
        EXPECT_EQ(row.at("figures"), door.at("figures"));
        EXPECT_EQ(row.at("closingForce_N"), door.at("closingForce_N"));
        EXPECT_EQ(row.at("forceLimitExceeded"), door.at("forceLimitExceeded"));
        EXPECT_EQ(row.at("warnings"), door.at("warnings"));
        for (std::size_t p = 0; p < 3; ++p)
        {
            const Json& figures = door.at("figures").at(kProfiles[p]);
            for (std::size_t f = 0; f < 4; ++f)
            {
                // The figures begin at cell 4, four to a profile: the last one, p = 2 and f = 3,
                // is cell 15, just before the closing force in 16.
                const std::string& cell = cells[4 + 4 * p + f];
                // A profile that does not exist is null in JSON and must be empty in CSV, not 0.
                if (figures.is_null())
                    EXPECT_EQ(cell, "") << kProfiles[p];
                else
                    EXPECT_EQ(Number(cell), figures.at(kFigures[f]).get<double>()) << kFigures[f];
            }
        }
        EXPECT_EQ(Number(cells[16]), door.at("closingForce_N").get<double>());
    }
}

// TO is included when a step lands on it: 20:200:60 ends at 200. Otherwise the sweep stops short
// of it: 3:0,9:0,75 ends at 1.5, because 0.75 would pass 0.9. Equal FROM and TO give a single row.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepTest,
    ::testing::Values(
        SweepCase{"Mass", {}, "mass=20:200:60", "--mass", "mass_kg", {"20", "80", "140", "200"}},
        // Downward, the user's separator, and a TO that no step lands on.
        SweepCase{"TimeDownward", {}, "time=3:0,9:0,75", "--time", "time_s", {"3", "2.25", "1.5"}},
        SweepCase{"TorqueUntilTheDoorMoves",
                  {"--model", "RG-3"},
                  "torque=1:3:1",
                  "--torque",
                  "torque_Nm",
                  {"1", "2", "3"}},
        SweepCase{"EnergyLimit",
                  {"--model", "RG-6", "--door", "vertical", "--travel", "1000"},
                  "energy-limit=2.5:10:2.5",
                  "--energy-limit",
                  "energyLimit_J",
                  {"2.5", "5", "7.5", "10"}},
        SweepCase{"SecondLeaf",
                  {"--leaves", "telescopic"},
                  "mass2=0:100:100",
                  "--mass2",
                  "mass2_kg",
                  {"0", "100"}},
        SweepCase{"OneValue", {}, "travel=500:500:1", "--travel", "travel_mm", {"500"}}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST(SweepTable, OneRowPerValueWithTheListsTextsAndRemarks)
{
    const ToolRun run = RunEnglish({"--model", "RG-3", "--sweep", "torque=1:3:1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NE(run.out.find("  T max:                     1 … 3 Nm, step 1 Nm\n"), std::string::npos)
        << run.out;
    // Two header lines and the rows for 1, 2 and 3 Nm, counted from the end so that the length of
    // the report above does not matter.
    const std::vector<std::string> rows(lines.end() - 5, lines.end());
    EXPECT_EQ(rows[0].rfind("  torque   (1)", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("  Nm       mm/s", 0), 0u) << rows[1];
    // 1 Nm through the 73 mm pinion cannot beat 20 N of friction.
    EXPECT_EQ(rows[2].rfind("  1        -", 0), 0u) << rows[2];
    EXPECT_NE(rows[2].find("cannot be moved"), std::string::npos) << rows[2];
    // Each moving row shows what the lists show for that torque alone.
    for (const char* torque : {"2", "3"})
    {
        const Json door =
            Json::parse(RunEnglish({"--model", "RG-3", "--torque", torque, "--json"}).out);
        const Json& d = door.at("display");
        // rows[2] belongs to 1 Nm, so 2 Nm is found in rows[3] and 3 Nm in rows[4].
        const std::string& row = rows[torque[0] == '2' ? 3 : 4];
        SCOPED_TRACE(row);
        for (const char* list : {"speedRows", "timeRows"})
        {
            // The spaces around the text make it match a whole column and not a part of a longer
            // number.
            for (std::size_t i = 0; i < 2; ++i)
                EXPECT_NE(row.find(" " + d.at(list)[i].get<std::string>() + " "), std::string::npos)
                    << list << i;
        }
    }
}

// A row's remarks say which limits it exceeds, its force column reads as the door's line does.
TEST(SweepTable, RemarksNameTheEnergyAndForceAboveTheirLimits)
{
    const ToolRun run = RunEnglish(
        {"--model", "RG-4", "--mass", "200", "--travel", "1500", "--sweep", "time=1:2:0.5"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    // The rows for 1, 1.5 and 2 s. The first is compared to its very end, 53 being the length of
    // the expected text, so a further remark would fail the test.
    const std::vector<std::string> rows(lines.end() - 3, lines.end());
    // 2 × 32 Nm / 0.073 m = 877 N; at 1 s there is no run (3) to carry energy.
    EXPECT_EQ(rows[0].substr(rows[0].size() - 53),
              "877             time (3) too short, force above limit");
    for (const std::string& row : {rows[1], rows[2]})
        EXPECT_NE(row.find(" 877             energy above limit, force above limit"),
                  std::string::npos)
            << row;
}

// The limit counts values: 1 to 10000 in steps of 1 just fits and gives 10001 lines with the
// header. One value more ends with status 2 and no output at all, so a shortened list cannot pass
// for a full one.
TEST(SweepTable, AtMostTenThousandRows)
{
    const ToolRun most = RunEnglish({"--sweep", "travel=1:10000:1", "--csv"});
    EXPECT_EQ(most.status, 0) << most.err;
    EXPECT_EQ(Lines(most.out).size(), 10001u);
    const ToolRun more = RunEnglish({"--sweep", "travel=1:10001:1", "--csv"});
    EXPECT_EQ(more.status, 2);
    EXPECT_EQ(more.out, "");
    EXPECT_NE(more.err.find("--sweep travel=1:10001:1: 10001 values"), std::string::npos)
        << more.err;
}
} // namespace
