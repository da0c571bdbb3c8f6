// The same door with every drive model: which models accept it, and each accepted model's
// answer is the one the tool gives for that model alone.

#include "RunTool.h"

#include "DriveCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{
using Json = nlohmann::json;

// A door given as flags, with the models expected to refuse it. Refusal is a function over a
// catalogue row, not a list of names, so the expectation follows the row's own properties. Where
// the function is Never, the test does not read the two reason fields.
struct SurveyCase
{
    const char* name;
    std::vector<std::string> args;
    // Which catalogue rows refuse the door, a word their reason must contain and the fixed
    // code that names the same reason.
    bool (*refuses)(const DriveModel&);
    // Looked for as a part of the German reason, because the survey runs under the German locale;
    // the code below it is compared whole with the elements of reasonCodes.
    const char* reasonWord;
    const char* reasonCode;
};

// Test names instead of bytes in the listing.
void PrintTo(const SurveyCase& c, std::ostream* os)
{
    *os << c.name;
}

class AllModelsTest : public ::testing::TestWithParam<SurveyCase>
{
};

// Runs the survey once, then the tool again for each model that accepts the door, and compares the
// two JSON objects. The survey's elements are matched to the catalogue by position, so their order
// is part of what is tested.
TEST_P(AllModelsTest, EveryAcceptedModelAgreesWithItsOwnRun)
{
    const SurveyCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--all-models");
    args.push_back("--json");
    const ToolRun survey = RunGerman(args);
    // Refusals do not change the exit status: the survey ends with 0 also for the cases in which
    // some models refuse. Stopping here also keeps an error's output away from the parser, which
    // throws on text that is not JSON.
    ASSERT_EQ(survey.status, 0) << survey.err;
    const Json fits = Json::parse(survey.out);
    ASSERT_TRUE(fits.is_array());
    // The loop below indexes both lists with one counter, so a difference in length has to end the
    // test before it.
    ASSERT_EQ(fits.size(), DriveCatalogue().size());

    for (std::size_t i = 0; i < fits.size(); ++i)
    {
        const DriveModel& model = DriveCatalogue()[i];
        const Json& fit = fits[i];
        SCOPED_TRACE(model.captionGerman);
        EXPECT_EQ(fit.at("schemaVersion"), 1);
        EXPECT_EQ(fit.at("modelId"), model.id);
        EXPECT_EQ(fit.at("model"), model.captionGerman);
        const bool refused = c.refuses(model);
        EXPECT_EQ(fit.at("accepted").get<bool>(), !refused);
        if (refused)
        {
            EXPECT_NE(fit.at("reason").get<std::string>().find(c.reasonWord), std::string::npos)
                << fit.at("reason");
            const Json& codes = fit.at("reasonCodes");
            EXPECT_NE(std::find(codes.begin(), codes.end(), c.reasonCode), codes.end()) << codes;
            // A refused door was not calculated: its inputs and its validity are null, not false.
            // There is no run of the model alone to compare with, hence the continue.
            EXPECT_TRUE(fit.at("inputs").is_null());
            EXPECT_TRUE(fit.at("valid").is_null());
            continue;
        }
        EXPECT_TRUE(fit.at("reason").is_null());
        EXPECT_EQ(fit.at("reasonCodes"), Json::array());
        std::vector<std::string> single = c.args;
        // The model is chosen by its German caption, the same text the survey printed for it,
        // after the door's own flags.
        single.insert(single.end(), {"--model", model.captionGerman, "--json"});
        const ToolRun alone = RunGerman(single);
        Json expected = Json::parse(alone.out);
        // A door that the model accepts but that is not valid still prints its JSON and exits with
        // 1, so the expected status is taken from the answer itself.
        EXPECT_EQ(alone.status, expected.at("valid").get<bool>() ? 0 : 1);
        // Beside its own keys, the survey's object is the door's.
        Json door = fit;
        // These three keys exist in the survey alone. Without them the objects must be equal as a
        // whole, so a key added to one form and not to the other fails here.
        door.erase("accepted");
        door.erase("reason");
        door.erase("reasonCodes");
        EXPECT_EQ(door, expected);
    }
}

bool Never(const DriveModel&)
{
    return false;
}

// A model whose door kind cannot be selected takes horizontal doors only, so it refuses the
// vertical one.
bool HorizontalOnly(const DriveModel& model)
{
    return !model.doorKindSelectable;
}

// Read-only fields cover the pinion and the torque together, so both cases with an own drive value
// use this rule and differ in the expected reason.
bool FixedFields(const DriveModel& model)
{
    return model.fieldsReadOnly;
}

// Decimals are written with a comma, as in "7,5", because these flags are read under the German
// locale. The lambda turns the case's name into the test's name, which googletest wants unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Doors, AllModelsTest,
    ::testing::Values(
        SurveyCase{"StartUpDoor", {}, Never, "", ""},
        SurveyCase{"HeavyTwoLeafDoor",
                   {"--leaves", "opposing", "--mass", "150", "--mass2", "120"},
                   Never,
                   "",
                   ""},
        SurveyCase{"VerticalDoor",
                   {"--door", "vertical", "--mass", "30", "--travel", "1000"},
                   HorizontalOnly,
                   "Horizontaltür",
                   "HorizontalDoorOnly"},
        SurveyCase{"OwnPinion", {"--pinion", "60"}, FixedFields, "Stirnrad", "FixedPinionDiameter"},
        SurveyCase{"OwnTorque", {"--torque", "7,5"}, FixedFields, "T max", "FixedMaxTorque"}),
    [](const ::testing::TestParamInfo<SurveyCase>& info) { return std::string(info.param.name); });

// Only the last 11 lines are taken as rows, so the text above the table may change freely. The 11
// is tied to the catalogue: with a twelfth model the first row taken would be the second model's,
// and the comparison by position would fail.
TEST(AllModelsTableTest, OneRowPerModelAndZeroEvenWhenNoModelMovesTheDoor)
{
    const ToolRun run = RunEnglish({"--all-models", "--door", "vertical", "--mass", "400"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Stepping back 11 lines from the end is defined only if there are that many.
    ASSERT_GE(lines.size(), 11u);
    const std::vector<std::string> rows(lines.end() - 11, lines.end());
    for (std::size_t i = 0; i < 11; ++i)
    {
        const DriveModel& model = DriveCatalogue()[i];
        SCOPED_TRACE(model.captionEnglish);
        // A reverse search limited to position 0 is a test for a prefix. The blank after the
        // caption keeps a caption from matching a longer one that begins with it.
        EXPECT_EQ(rows[i].rfind(std::string("  ") + model.captionEnglish + " ", 0), 0u) << rows[i];
        if (model.doorKindSelectable)
        {
            // The two words are the accepted and the movable column: the model takes a vertical
            // door but cannot move this one. The blanks between them are the column's padding, so
            // another column width needs another text here.
            EXPECT_NE(rows[i].find(" yes        no "), std::string::npos) << rows[i];
        }
        else
        {
            EXPECT_NE(rows[i].find(" no: horizontal door only"), std::string::npos) << rows[i];
        }
    }
}

// Compares the table's cells with the display texts of the same door's single run, not with
// numbers, so rounding and decimal separator have to agree as well.
TEST(AllModelsTableTest, ShowsTimesSpeedsAndWarningsAsTheListsDo)
{
    const ToolRun run = RunGerman({"--all-models", "--mass", "151", "--time", "0,9"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* model : {"RG-2 / RGe-2", "VLM-1"})
    {
        const ToolRun alone =
            RunGerman({"--model", model, "--mass", "151", "--time", "0,9", "--json"});
        const Json d = Json::parse(alone.out).at("display");
        const bool met = Json::parse(alone.out).at("designatedFeasible").get<bool>();
        // Stays empty if no line begins with the model's caption, which the assertion after the
        // loop reports before the row is cut up.
        std::string row;
        for (const std::string& line : Lines(run.out))
        {
            if (line.rfind(std::string("  ") + model + " ", 0) == 0)
                row = line;
        }
        ASSERT_FALSE(row.empty()) << model;
        // Model, accepted, movable, time (1), speed (1), time (2), time (3) met, safety edge.
        std::vector<std::string> cells;
        // The caption is cut off by its length, not by its blanks: "RG-2 / RGe-2" would otherwise
        // give three cells. With its 12 characters and the indent of 2, the rest begins at
        // position 14.
        std::string rest = row.substr(2 + std::string(model).size());
        for (std::size_t at = 0; at < rest.size();)
        {
            const std::size_t begin = rest.find_first_not_of(' ', at);
            if (begin == std::string::npos)
                break;
            // The last cell may have no blank after it. The search then returns the largest
            // possible value, which the minimum turns into the end of the row.
            const std::size_t end = std::min(rest.find(' ', begin), rest.size());
            cells.push_back(rest.substr(begin, end - begin));
            at = end;
        }
        ASSERT_EQ(cells.size(), 7u) << row;
        EXPECT_EQ(cells[0], "ja");
        EXPECT_EQ(cells[1], "ja");
        EXPECT_EQ(cells[2], d.at("timeRows")[0]);
        EXPECT_EQ(cells[3], d.at("speedRows")[0]);
        // The second time row belongs to time (2). For time (3) the table says only whether it is
        // met, which is compared with designatedFeasible in the next cell.
        EXPECT_EQ(cells[4], d.at("timeRows")[1]);
        EXPECT_EQ(cells[5], met ? "ja" : "nein");
        EXPECT_EQ(cells[6], d.at("safetyEdgeAdvised").get<bool>() ? "ja" : "nein");
    }
}
// RFC 4180 cells of one line: commas separate, quotes enclose, a doubled quote is one quote.
std::vector<std::string> CsvCells(const std::string& line)
{
    // Starts with one empty cell, so the characters always have a cell to go to and a line with n
    // separating commas gives n + 1 cells, empty ones included.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        // Must be tested before the single quote, or a doubled one would close and reopen the cell
        // and be lost. The cell "a""b" becomes a"b; the extra step of the counter skips the second
        // quote.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
        {
            cells.back() += '"';
            ++i;
        }
        else if (c == '"')
        {
            quoted = !quoted;
        }
        else if (c == ',' && !quoted)
        {
            cells.emplace_back();
        }
        else
        {
            cells.back() += c;
        }
    }
    return cells;
}

// The text the CSV should hold for a JSON value: nothing for null, a word for a boolean, a string
// as it is. A number makes the last line throw; numbers are compared through Number instead.
std::string Cell(const Json& value)
{
    if (value.is_null())
        return "";
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return value.get<std::string>();
}

// Reads with "." as separator and requires that nothing is left over: "3,7" stops at the comma and
// is reported.
double Number(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

// The survey as CSV holds the JSON survey's answers: codes, texts and exact numbers.
TEST(AllModelsCsvTest, OneRowPerModelWithTheJsonSurveysAnswers)
{
    for (const std::vector<std::string>& door :
         {std::vector<std::string>{"--torque", "7,5", "--time", "1"},
          std::vector<std::string>{"--door", "vertical", "--mass", "30", "--travel", "1000"}})
    {
        std::vector<std::string> args = door;
        args.insert(args.end(), {"--all-models", "--csv"});
        const ToolRun csv = RunGerman(args);
        ASSERT_EQ(csv.status, 0) << csv.err;
        // Replaces the last flag, so the format must stay the last one added; the door is then the
        // same in both runs.
        args.back() = "--json";
        const Json survey = Json::parse(RunGerman(args).out);

        const std::vector<std::string> lines = Lines(csv.out);
        ASSERT_EQ(lines.size(), 1 + DriveCatalogue().size());
        EXPECT_EQ(lines[0], "modelId,model,accepted,reasonCodes,reason,status,designatedFeasible,"
                            "safetyEdgeAdvised,maximum_travelTime_s,maximum_peakSpeed_mm_s,"
                            "en953_travelTime_s,en953_peakSpeed_mm_s,designated_travelTime_s,"
                            "designated_peakSpeed_mm_s,closingForce_N,forceLimitExceeded");
        for (std::size_t i = 0; i < DriveCatalogue().size(); ++i)
        {
            const Json& fit = survey[i];
            SCOPED_TRACE(lines[i + 1]);
            const std::vector<std::string> cells = CsvCells(lines[i + 1]);
            // Eight general columns, two for each of three profiles and two for the force: 8 + 6 +
            // 2 = 16. The profile with index p therefore has columns 8 + 2p and 9 + 2p, and the
            // force begins at 14.
            ASSERT_EQ(cells.size(), 16u);
            EXPECT_EQ(cells[0], fit.at("modelId"));
            EXPECT_EQ(cells[1], fit.at("model"));
            EXPECT_EQ(cells[2], Cell(fit.at("accepted")));
            // Several codes share one cell, joined with ";" because the comma already separates
            // cells.
            std::string codes;
            for (const Json& code : fit.at("reasonCodes"))
                codes += (codes.empty() ? "" : ";") + code.get<std::string>();
            EXPECT_EQ(cells[3], codes);
            EXPECT_EQ(cells[4], Cell(fit.at("reason")));
            EXPECT_EQ(cells[5], Cell(fit.at("status")));
            EXPECT_EQ(cells[6], Cell(fit.at("designatedFeasible")));
            const Json& display = fit.at("display");
            EXPECT_EQ(cells[7], display.is_null() ? "" : Cell(display.at("safetyEdgeAdvised")));
            const char* profiles[] = {"maximum", "en953", "designated"};
            for (std::size_t p = 0; p < 3; ++p)
            {
                const Json& figures = fit.at("figures");
                // Two cases leave a profile's cells empty: the model has no figures at all, or
                // this one profile is null. The pointer lets one branch handle both.
                const Json* f = figures.is_null() ? nullptr : &figures.at(profiles[p]);
                if (f == nullptr || f->is_null())
                {
                    EXPECT_EQ(cells[8 + 2 * p], "");
                    EXPECT_EQ(cells[9 + 2 * p], "");
                    continue;
                }
                // Compared exactly, not within a tolerance: the CSV has to write enough digits to
                // read back as the same double that the JSON gives.
                EXPECT_EQ(Number(cells[8 + 2 * p]), f->at("travelTime_s").get<double>());
                EXPECT_EQ(Number(cells[9 + 2 * p]), f->at("peakSpeed_mm_s").get<double>());
            }
            if (fit.at("closingForce_N").is_null())
            {
                EXPECT_EQ(cells[14], "");
            }
            else
            {
                EXPECT_EQ(Number(cells[14]), fit.at("closingForce_N").get<double>());
                EXPECT_EQ(cells[15], Cell(fit.at("forceLimitExceeded")));
            }
        }
    }
}
// The reason's figures are written as the rest of each output's numbers: with the user's
// separator in the table, with "." in the CSV and the JSON, which are read by machines.
TEST(AllModelsReasonTest, WritesTheFixedFiguresAsItsOutputWritesNumbers)
{
    const std::vector<std::string> door = {"--torque", "5", "--all-models"};
    const ToolRun table = RunGerman(door);
    EXPECT_NE(table.out.find("T max fest (3,7 Nm)"), std::string::npos) << table.out;

    std::vector<std::string> args = door;
    args.push_back("--json");
    const Json survey = Json::parse(RunGerman(args).out);
    args.back() = "--csv";
    const std::vector<std::string> lines = Lines(RunGerman(args).out);
    ASSERT_EQ(lines.size(), 1 + DriveCatalogue().size());
    for (std::size_t i = 0; i < DriveCatalogue().size(); ++i)
    {
        // The converted id compares characters; two plain character pointers would compare
        // addresses. The CSV line is one further on because of the header.
        if (std::string(DriveCatalogue()[i].id) != "PKS-1")
            continue;
        EXPECT_EQ(survey[i].at("reason"), "T max fest (3.7 Nm)");
        EXPECT_EQ(CsvCells(lines[i + 1]).at(4), "T max fest (3.7 Nm)");
    }
}
} // namespace
