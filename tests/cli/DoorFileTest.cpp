// wegbild-calc and door files: a door saved with --save reads back as the same door, digit for
// digit and across locales; the flags change a door read from a file as the window's fields
// and buttons would; files that cannot be read and saves that fail are named with their
// reason; every output form says which file the door came from.

#include "RunTool.h"
#include "ShownValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Takes the first list by value, so the caller's flags stay unchanged and can be used for several
// runs. The order is kept, which matters because a door file has to be the first argument.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Binary mode keeps line ends as they are, which the comparisons byte for byte rely on. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// tool started next sees the whole content.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder, to see that a failed save left nothing behind.
std::set<std::string> Names(const std::string& folder)
{
    // A folder is listed in no particular order; the set makes the names comparable with an
    // expected list.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The document without its "source" keys (in each element of an array), to compare doors
// that came from different places.
Json WithoutSource(Json j)
{
    // Works on its own copy. A survey or a sweep is an array with a source in each element, a
    // single door is one object.
    if (j.is_array())
    {
        for (Json& element : j)
            element.erase("source");
    }
    else
    {
        j.erase("source");
    }
    return j;
}

// The figures of a door that do not depend on the locale's separator: what the engine read
// and what it found.
Json Figures(const Json& door)
{
    // Leaves out the texts made for display, whose decimal separator follows the locale, so a
    // German and an English run of one door can be compared for equality.
    return {{"modelId", door.at("modelId")},
            {"inputs", door.at("inputs")},
            {"energyLimit_J", door.at("energyLimit_J")},
            {"forceLimit_N", door.at("forceLimit_N")},
            {"figures", door.at("figures")}};
}

// Status 1 is accepted beside 0 because a door that does not work out still prints its JSON. Text
// that does not parse becomes an empty object instead of an exception here; reading a key of it
// with at() then fails the test.
Json JsonOf(const ToolRun& run)
{
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << ": " << run.err;
    const Json j = Json::parse(run.out, nullptr, false);
    return j.is_discarded() ? Json::object() : j;
}

// Gives each test a new temporary folder and removes it afterwards, so tests can use the same file
// names without meeting each other's files.
class DoorFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X in place, so it needs the string's own
        // writable buffer, and the folder is taken from that string afterwards. A failure here
        // keeps the test's body from running.
        std::string pattern = (fs::temp_directory_path() / "wegbild-calc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // Has to come before the removal: entries of a folder without write permission cannot be
        // deleted.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            chmod(entry.path().c_str(), 0755); // a folder made read-only by a test
        fs::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    // Saves the door of flags into name under an English locale; the path.
    std::string Saved(const std::string& name, const std::vector<std::string>& flags)
    {
        // A door that cannot be moved ends with status 1 and is saved all the same, so the file's
        // existence is checked separately from the status.
        const std::string path = Path(name);
        const ToolRun run = RunEnglish(Joined(flags, {"--save", path}));
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << ": " << run.err;
        EXPECT_TRUE(fs::is_regular_file(path)) << run.err;
        return path;
    }

    std::string folder;
};

// ---- A saved door reads back as the same door ----------------------------------------------

struct DoorCase
{
    const char* name;
    std::vector<std::string> flags;
};

// Uses the parameter interface instead of TestWithParam, because the fixture already derives from
// testing::Test and must not inherit it a second time.
class SavedDoorTest : public DoorFileTest, public testing::WithParamInterface<DoorCase>
{
};

// Takes a door through the whole circle: from flags to a file, from the file to JSON, and from the
// file to a second file. The comparison with the flags alone finds a value changed by saving or
// reading; the two files find one that drifts when saved again.
TEST_P(SavedDoorTest, ReadsBackAsTheSameDoorAndSavesAgainByteForByte)
{
    const std::vector<std::string>& flags = GetParam().flags;
    const std::string path = Path("door.wegbild");
    const ToolRun plain = RunEnglish(flags);
    const ToolRun save = RunEnglish(Joined(flags, {"--save", path}));
    // Saving changes nothing of the output.
    EXPECT_EQ(save.status, plain.status) << save.err;
    EXPECT_EQ(save.out, plain.out);
    EXPECT_EQ(save.err, plain.err);

    // The same door, once from the flags and once from the file. The source is the one key allowed
    // to differ: null for flags, the path as given for a file.
    const Json direct = JsonOf(RunEnglish(Joined(flags, {"--json"})));
    const Json read = JsonOf(RunEnglish({path, "--json"}));
    EXPECT_EQ(WithoutSource(read), WithoutSource(direct));
    EXPECT_EQ(read.at("source"), path);
    EXPECT_TRUE(direct.at("source").is_null());

    // The file says which program wrote it.
    EXPECT_EQ(Json::parse(ReadBytes(path), nullptr, false).value("writtenBy", ""),
              "wegbild-calc " WEGBILD_VERSION);
    // The door read and saved again is the same file: every number digit for digit.
    const std::string again = Path("again.wegbild");
    // Equal bytes also cover what the JSON output may not show, such as the layout of the file and
    // the way its numbers are written.
    const ToolRun resave = RunEnglish({path, "--save", again});
    EXPECT_TRUE(resave.status == 0 || resave.status == 1) << resave.err;
    EXPECT_EQ(ReadBytes(again), ReadBytes(path));
}

// The cases reach the different parts of a door: 0.1 has no exact binary form, two leaves bring a
// second mass, a fixed drive allows no own pinion. The two limits in NoSafetyEdge are changed
// together, since a door file refuses 4 J with the default 150 N.
INSTANTIATE_TEST_SUITE_P(
    Doors, SavedDoorTest,
    testing::Values(DoorCase{"StartUpDoor", {}},
                    DoorCase{"EveryNumber",
                             {"--mass", "81", "--travel", "1234", "--rolling-friction", "7",
                              "--static-friction", "12", "--time", "2.75", "--torque", "5.5",
                              "--pinion", "47"}},
                    DoorCase{"ShortestDecimals", {"--time", "0.1", "--torque", ".25"}},
                    DoorCase{"VerticalWithItsOwnDrive",
                             {"--model", "RG-6", "--door", "vertical", "--travel", "1000",
                              "--torque", "12", "--pinion", "57"}},
                    DoorCase{"Telescopic",
                             {"--model", "RG-3", "--leaves", "telescopic", "--mass", "60",
                              "--mass2", "40"}},
                    DoorCase{"Opposing", {"--leaves", "opposing", "--mass2", "55"}},
                    DoorCase{"FixedDrive", {"--model", "PKS 3", "--mass", "30"}},
                    DoorCase{"NoSafetyEdge", {"--energy-limit", "4", "--force-limit", "75"}},
                    DoorCase{"CannotMove", {"--rolling-friction", "5000"}}),
    [](const testing::TestParamInfo<DoorCase>& info) { return std::string(info.param.name); });

TEST_F(DoorFileTest, ADoorSavedUnderOneDecimalSeparatorOpensUnderTheOtherAsTheSameDoor)
{
    // Both lists describe one door and differ in the decimal separator alone. The language is
    // fixed in both, so that it cannot be the cause of a difference between the two files.
    const std::vector<std::string> german = {"--model", "RG-4",   "--mass", "80",     "--torque",
                                             "7,5",     "--time", "1,75",   "--lang", "en"};
    const std::vector<std::string> english = {"--model", "RG-4",   "--mass", "80",     "--torque",
                                              "7.5",     "--time", "1.75",   "--lang", "en"};
    const std::string fromGerman = Path("german.wegbild");
    ASSERT_EQ(RunGerman(Joined(german, {"--save", fromGerman})).status, 0);
    const std::string fromEnglish = Saved("english.wegbild", english);

    // One expected answer for both directions: the German file read in English and the English
    // file read in German.
    const Json expected = Figures(JsonOf(RunEnglish(Joined(english, {"--json"}))));
    EXPECT_EQ(Figures(JsonOf(RunEnglish({fromGerman, "--json"}))), expected);
    EXPECT_EQ(Figures(JsonOf(RunGerman({fromEnglish, "--json", "--lang", "en"}))), expected);
    // The file holds numbers, not the locale's texts.
    EXPECT_EQ(ReadBytes(fromGerman), ReadBytes(fromEnglish));
}

// "12,75" for 1275 hundredths with the separator ",", "0.5" for 50 with ".", "7" for 700.
std::string Hundredths(int hundredths, const char* separator)
{
    // Expects a number that is not negative. Whole hundreds get no separator at all.
    std::string text = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction != 0)
    {
        text += separator;
        // Drops a trailing zero and keeps a leading one: 1250 gives the fraction 5 and so "12,5",
        // while 1205 needs the added zero to become "12,05" and not "12,5".
        text += fraction % 10 == 0 ? std::to_string(fraction / 10)
                                   : (fraction < 10 ? "0" : "") + std::to_string(fraction);
    }
    return text;
}

// Random doors that the window's fields hold, each saved under a German locale with its ","
// and read under an English one: the same door as the same flags give with ".".
TEST_F(DoorFileTest, RandomDoorsSavedWithACommaReadBackWithAPointAsTheSameDoor)
{
    std::mt19937 random(24); // fixed, so that a failure can be repeated
    const auto number = [&](int from, int to)
    { return std::uniform_int_distribution<int>(from, to)(random); };
    // A whole number as text, both limits included. The draws share one generator, so adding,
    // removing or reordering a draw changes the doors that follow.
    const auto whole = [&](int from, int to) { return std::to_string(number(from, to)); };
    const std::vector<std::string> models = {"RGe-1", "RG-2",  "RG-3",  "RG-4",  "RG-5", "RG-6",
                                             "VLM-1", "VLM-2", "PKS-1", "PKS-2", "PKS-3"};
    const std::vector<std::string> arrangements = {"single", "opposing", "telescopic"};
    for (int door = 0; door < 10; ++door)
    {
        // The 11 names have the indexes 0 to 10, and the upper limit of the draw is included; a
        // longer list needs a higher limit.
        const std::string& model = models[number(0, 10)];
        // A vertical door is drawn only for models beginning with RG, for about one in three of
        // them, and then has a single leaf. Other combinations would be refused by the tool
        // instead of being saved.
        const bool vertical = model.starts_with("RG") && number(0, 2) == 0;
        const std::string& leaves = vertical ? arrangements[0] : arrangements[number(0, 2)];
        std::vector<std::string> shared = {"--model",
                                           model,
                                           "--door",
                                           vertical ? "vertical" : "horizontal",
                                           "--leaves",
                                           leaves,
                                           "--mass",
                                           whole(1, 9999),
                                           "--travel",
                                           whole(1, 99999),
                                           "--rolling-friction",
                                           whole(0, 999),
                                           "--static-friction",
                                           whole(0, 999)};
        // A second mass goes with two leaves only; given for a single leaf it is a usage error.
        if (leaves != "single")
            shared = Joined(shared, {"--mass2", whole(1, 9999)});
        // Both limits are given or neither: a door file cannot hold 4 J together with the default
        // force limit.
        if (number(0, 3) == 0)
            shared = Joined(shared, {"--energy-limit", "4", "--force-limit", "75"});
        // The PKS models have a fixed drive, so neither a pinion here nor a torque further down
        // may be given for them.
        if (!model.starts_with("PKS"))
            shared = Joined(shared, {"--pinion", whole(1, 999)});
        // The decimals, the same digits with either separator: the time takes five characters,
        // T max three ("9,5", "12").
        const int time = number(1, 9999);
        // Either whole values from 1 to 99 or tenths from 0.1 to 9.9. In hundredths that is 100 to
        // 9900 or 10 to 990, and neither form is longer than three characters; 12.5 would be.
        const int torque = number(0, 1) == 0 ? number(1, 99) * 100 : number(1, 99) * 10;
        // From here the two lists differ, and only in the separator of the same drawn digits.
        std::vector<std::string> german = Joined(shared, {"--time", Hundredths(time, ",")});
        std::vector<std::string> english = Joined(shared, {"--time", Hundredths(time, ".")});
        if (!model.starts_with("PKS"))
        {
            german = Joined(german, {"--torque", Hundredths(torque, ",")});
            english = Joined(english, {"--torque", Hundredths(torque, ".")});
        }
        // Prints the German flags with a failure, so the door can be repeated by hand.
        SCOPED_TRACE(testing::PrintToString(german));
        const std::string path = Path("random" + std::to_string(door) + ".wegbild");
        const ToolRun save = RunGerman(Joined(german, {"--save", path}));
        ASSERT_TRUE(save.status == 0 || save.status == 1) << save.err;
        const Json read = JsonOf(RunEnglish({path, "--json"}));
        const Json direct = JsonOf(RunEnglish(Joined(english, {"--json"})));
        // The figures are compared and not the whole object, because the file was written under
        // another locale than the flags were read in. The status is added as a code of the
        // outcome.
        EXPECT_EQ(Figures(read), Figures(direct));
        EXPECT_EQ(read.at("status"), direct.at("status"));
    }
}

// ---- The flags change the file's door --------------------------------------------------------

struct OverrideCase
{
    const char* name;
    std::vector<std::string> saved; // the door of the file
    std::vector<std::string> flags; // given after the file
    std::vector<std::string> same;  // the same door from flags alone
};

// Each case describes one door in two ways: a saved door changed by flags, and flags alone. The
// rules for what a flag keeps or drops are in the table of cases; the test itself knows none of
// them.
class FlagsChangeTheFileTest : public DoorFileTest, public testing::WithParamInterface<OverrideCase>
{
};

TEST_P(FlagsChangeTheFileTest, AsTheWindowsFieldsAndButtonsWould)
{
    const OverrideCase& c = GetParam();
    const std::string path = Saved("door.wegbild", c.saved);
    // The path goes first, then the changes, then the output form. Put behind a flag, the path
    // would be refused as a misplaced door file.
    const Json fromFile = JsonOf(RunEnglish(Joined(Joined({path}, c.flags), {"--json"})));
    const Json fromFlags = JsonOf(RunEnglish(Joined(c.same, {"--json"})));
    EXPECT_EQ(WithoutSource(fromFile), WithoutSource(fromFlags));
    // And the other forms too.
    EXPECT_EQ(RunEnglish(Joined(Joined({path}, c.flags), {"--csv"})).out,
              RunEnglish(Joined(c.same, {"--csv"})).out);
}

// The drive belongs to the model: changing RG-4 to RG-6 drops the file's torque 9 and pinion 60
// but keeps the mass 50. Naming the same model again, even written as "rg4", changes nothing. A
// flag can also reset what no longer fits: a model for horizontal doors turns a vertical door, and
// a vertical door loses its second leaf.
INSTANTIATE_TEST_SUITE_P(
    Overrides, FlagsChangeTheFileTest,
    testing::Values(
        OverrideCase{"ANumber",
                     {"--model", "RG-4", "--torque", "9", "--travel", "900"},
                     {"--travel", "1200"},
                     {"--model", "RG-4", "--torque", "9", "--travel", "1200"}},
        OverrideCase{"AnotherModelBringsItsOwnDrive",
                     {"--model", "RG-4", "--torque", "9", "--pinion", "60", "--mass", "50"},
                     {"--model", "RG-6"},
                     {"--model", "RG-6", "--mass", "50"}},
        OverrideCase{"TheSameModelKeepsTheFilesDrive",
                     {"--model", "RG-4", "--torque", "9"},
                     {"--model", "rg4"},
                     {"--model", "RG-4", "--torque", "9"}},
        OverrideCase{"AFixedDriveGivesWayToTheFlags",
                     {"--model", "PKS-2", "--mass", "40"},
                     {"--model", "RG-2", "--pinion", "44"},
                     {"--model", "RG-2", "--pinion", "44", "--mass", "40"}},
        OverrideCase{"AModelForHorizontalDoorsOnly",
                     {"--model", "RG-6", "--door", "vertical", "--mass", "50"},
                     {"--model", "VLM-2"},
                     {"--model", "VLM-2", "--mass", "50"}},
        OverrideCase{"AVerticalDoorHasOneLeaf",
                     {"--model", "RG-4", "--leaves", "opposing", "--mass2", "50"},
                     {"--door", "vertical"},
                     {"--model", "RG-4", "--door", "vertical"}},
        OverrideCase{"OneLeafOfTwo",
                     {"--leaves", "telescopic", "--mass2", "50"},
                     {"--leaves", "single"},
                     {}},
        OverrideCase{"ALimitKeepsTheOtherOfTheFilesGuard",
                     {"--energy-limit", "4", "--force-limit", "75"},
                     {"--energy-limit", "6"},
                     {"--energy-limit", "6", "--force-limit", "75"}},
        OverrideCase{"TheSweptNumber",
                     {"--travel", "900", "--mass", "50"},
                     {"--sweep", "mass=40:60:10"},
                     {"--travel", "900", "--sweep", "mass=40:60:10"}},
        OverrideCase{"TheSweptLimit",
                     {"--energy-limit", "4", "--force-limit", "75"},
                     {"--sweep", "energy-limit=2:6:2"},
                     {"--force-limit", "75", "--sweep", "energy-limit=2:6:2"}},
        OverrideCase{"EveryModelWithItsOwnDrive",
                     {"--model", "RG-4", "--torque", "9", "--door", "vertical", "--travel", "900"},
                     {"--all-models"},
                     {"--door", "vertical", "--travel", "900", "--all-models"}}),
    [](const testing::TestParamInfo<OverrideCase>& info) { return std::string(info.param.name); });

// Follows one value through two files: 50 is saved with two leaves, stays in the file when the
// door is saved with one, and is back when a second leaf is asked for without giving its mass.
TEST_F(DoorFileTest, TheSecondMassOfOneLeafIsKeptAsTheWindowKeepsItsHiddenField)
{
    const std::string two = Saved("two.wegbild", {"--leaves", "telescopic", "--mass2", "50"});
    const std::string one = Path("one.wegbild");
    ASSERT_EQ(RunEnglish({two, "--leaves", "single", "--save", one}).status, 0);
    const Json again = JsonOf(RunEnglish({one, "--leaves", "telescopic", "--json"}));
    EXPECT_EQ(
        WithoutSource(again),
        WithoutSource(JsonOf(RunEnglish({"--leaves", "telescopic", "--mass2", "50", "--json"}))));
}

// The project, the checker and the notes have no flags in this test, so they are written into the
// file directly. They must pass through a run that changes only the travel, including an umlaut
// and a line break.
TEST_F(DoorFileTest, TheDetailsOfTheFileAreSavedWithTheChangedDoor)
{
    const std::string path = Saved("door.wegbild", {"--model", "RG-2"});
    Json file = Json::parse(ReadBytes(path));
    EXPECT_EQ(file.at("details").at("project"), ""); // a door from the flags alone has none
    file["details"]["project"] = "Halle 3";
    file["details"]["checkedBy"] = "J. Brückner";
    file["details"]["notes"] = "Schiebetor\nmit Lichtschranke";
    // Written in the same form as a saved file, indented by two and ended with a line break.
    WriteBytes(path, file.dump(2) + "\n");

    const std::string changed = Path("changed.wegbild");
    ASSERT_EQ(RunEnglish({path, "--travel", "700", "--save", changed}).status, 0);
    const Json saved = Json::parse(ReadBytes(changed));
    EXPECT_EQ(saved.at("details"), file.at("details"));
    // Shows that the second file is really the changed door and not a copy of the first: the new
    // travel is in it, and the model was kept.
    EXPECT_EQ(saved.at("door").at("travel_mm"), 700);
    EXPECT_EQ(saved.at("door").at("model"), "RG-2");
}

// With --solve the mass is the answer, not an input. The file's 300 must leave no trace, so the
// result has to equal that of flags which give no mass at all.
TEST_F(DoorFileTest, TheSolvedMassIsNotTheFiles)
{
    const std::string path = Saved("door.wegbild", {"--mass", "300", "--torque", "4"});
    const Json fromFile = JsonOf(RunEnglish({path, "--solve", "max-mass", "--json"}));
    const Json fromFlags = JsonOf(RunEnglish({"--torque", "4", "--solve", "max-mass", "--json"}));
    EXPECT_EQ(WithoutSource(fromFile), WithoutSource(fromFlags));
}

// A flag that contradicts the file's model is refused with status 2, just as it would be for a
// model given by a flag; the door is not adjusted silently.
TEST_F(DoorFileTest, TheFilesDoorKeepsTheModelsRules)
{
    const std::string fixed = Saved("pks.wegbild", {"--model", "PKS-3"});
    const ToolRun pinion = RunEnglish({fixed, "--pinion", "60"});
    EXPECT_EQ(pinion.status, 2);
    EXPECT_NE(pinion.err.find("--pinion 60: the pinion diameter of PKS 3 is fixed"),
              std::string::npos)
        << pinion.err;
    const ToolRun vertical = RunEnglish({fixed, "--door", "vertical"});
    EXPECT_EQ(vertical.status, 2);
    EXPECT_NE(vertical.err.find("moves horizontal doors only"), std::string::npos) << vertical.err;
    const std::string twoLeaves = Saved("two.wegbild", {"--leaves", "opposing"});
    // A second mass that the file holds is quietly kept for a single leaf, but one given by a flag
    // is refused: the user has asked for something that cannot take effect.
    const ToolRun secondMass = RunEnglish({twoLeaves, "--leaves", "single", "--mass2", "40"});
    EXPECT_EQ(secondMass.status, 2);
    EXPECT_NE(secondMass.err.find("a single leaf has no second mass"), std::string::npos)
        << secondMass.err;
}

TEST_F(DoorFileTest, AFieldTheFileLeavesEmptyNeedsItsFlag)
{
    // The window saves a field left empty; the door file holds it as null.
    const std::string path = Saved("door.wegbild", {"--travel", "900"});
    Json file = Json::parse(ReadBytes(path));
    // A reference into the parsed document, so that assigning null changes what is written back.
    // The check before it makes sure that the field held a number until then.
    Json& travel = file.at("door").at("travel_mm");
    ASSERT_TRUE(travel.is_number());
    travel = nullptr;
    WriteBytes(path, file.dump(2) + "\n");

    // The message names the file, the empty field and the flag that fills it, and no part of a
    // result is printed before it.
    const ToolRun empty = RunEnglish({path});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("'" + path + "' leaves the travel empty; give it with --travel"),
              std::string::npos)
        << empty.err;
    // With the flag given the door is complete and equals the one from flags alone; the empty
    // field leaves no mark on it.
    const ToolRun given = RunEnglish({path, "--travel", "900", "--json"});
    EXPECT_EQ(WithoutSource(JsonOf(given)),
              WithoutSource(JsonOf(RunEnglish({"--travel", "900", "--json"}))));
    // A swept number needs nothing of the file.
    EXPECT_EQ(RunEnglish({path, "--sweep", "travel=500:600:100"}).status, 0);
}

// ---- Files that cannot be read -------------------------------------------------------------

TEST_F(DoorFileTest, AFileThatCannotBeReadIsNamedWithItsReasonAndExitsWithTwo)
{
    // A file for each way of being unreadable: not JSON, empty, JSON without a door, too large,
    // and a folder in place of a file. The missing one in the list below is deliberately not
    // created.
    WriteBytes(Path("text.wegbild"), "hello");
    WriteBytes(Path("empty.wegbild"), "");
    WriteBytes(Path("object.wegbild"), "{}\n");
    // 300 * 1024 = 307200 blanks. The expected reason speaks of the size, so the limit must be
    // noticed before the content is judged.
    WriteBytes(Path("large.wegbild"), std::string(300 * 1024, ' '));
    fs::create_directory(Path("folder.wegbild"));
    struct Refusal
    {
        std::string file;
        std::string reason; // a part of the reason; empty: any
    };
    const Refusal refusals[] = {
        {"missing.wegbild", "no such file or directory"},
        {"text.wegbild", ""},
        {"empty.wegbild", ""},
        {"object.wegbild", ""},
        {"large.wegbild", "larger than"},
        {"folder.wegbild", ""},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.file);
        const std::string path = Path(refusal.file);
        const ToolRun run = RunEnglish({path, "--json"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::string named = "wegbild-calc: cannot read the door file '" + path + "': ";
        // The rest of the message is cut off by the length of this prefix, so the test stops here
        // if the prefix is not there.
        ASSERT_EQ(run.err.rfind(named, 0), 0u) << run.err;
        const std::string reason = run.err.substr(named.size());
        // The closing line break counts as one character, so a reason needs more than one. The
        // last check wants the first line break at the very end, which makes the message a single
        // line.
        EXPECT_GT(reason.size(), 1u) << "no reason";
        EXPECT_NE(reason.find(refusal.reason), std::string::npos) << run.err;
        EXPECT_EQ(reason.find('\n'), reason.size() - 1) << "not one line: " << run.err;
    }
}

// The two wrong places get different messages: a path after a flag is told that the file comes
// first, a second path is an unexpected argument.
TEST_F(DoorFileTest, OnlyTheFirstArgumentNamesADoorFile)
{
    const std::string path = Saved("door.wegbild", {});
    const ToolRun later = RunEnglish({"--mass", "90", path});
    EXPECT_EQ(later.status, 2);
    EXPECT_NE(later.err.find("the door file comes first"), std::string::npos) << later.err;
    const ToolRun two = RunEnglish({path, path});
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("unexpected argument"), std::string::npos) << two.err;
}

// ---- Saves that fail or cannot hold the door -------------------------------------------------

TEST_F(DoorFileTest, ASaveIntoAFolderThatCannotBeWrittenSaysWhyAndLeavesTheOldFile)
{
    if (kToolIsWindowsProgram)
        GTEST_SKIP() << "wine maps no POSIX permissions to another user";
    const std::string locked = Path("locked");
    fs::create_directory(locked);
    const std::string old = locked + "/door.wegbild";
    WriteBytes(old, "the old file\n");
    // mkdtemp makes the folder accessible to its owner alone. The tool may run as another user
    // below and must be able to reach the locked folder, or it would fail for a reason that is not
    // being tested.
    chmod(folder.c_str(), 0755);
    // Readable and searchable but not writable: the old file can be seen, yet no new file can be
    // created beside it.
    chmod(locked.c_str(), 0555);
    const std::vector<std::string> args = {"--mass", "90", "--save", old};
    // The super-user writes into any folder: the tool runs as nobody then.
    const bool root = geteuid() == 0;
    // Runs the tool directly, or through setpriv with the user and group of nobody and without the
    // additional groups, which could still grant access. The tool's path becomes the first
    // argument after the options, followed by its own flags.
    const auto run = [root](const std::vector<std::string>& flags)
    {
        if (!root)
            return RunEnglish(flags);
        return RunProgram(
            "/usr/bin/setpriv",
            Joined({"--reuid=65534", "--regid=65534", "--clear-groups", WEGBILD_CALC_PATH}, flags),
            {"LC_ALL=en_US.UTF-8"});
    };
    // A trial run without any saving. If nobody cannot start the tool at all, for example because
    // its folder is closed to others, the test says nothing about saving and is skipped.
    if (root && run({"--version"}).status != 0)
        GTEST_SKIP() << "nobody cannot run " << WEGBILD_CALC_PATH << " here";
    const ToolRun saved = run(args);
    // Status 3 is the failed save, apart from 2 for wrong usage and 1 for a door that does not
    // work out. Nothing of the result is printed, so a caller cannot take the run for a success.
    EXPECT_EQ(saved.status, 3) << saved.err;
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(saved.err, "wegbild-calc: cannot save '" + old + "': permission denied\n");
    EXPECT_EQ(ReadBytes(old), "the old file\n");
    // The old file being the only name shows that no partly written or temporary file stayed
    // behind.
    EXPECT_EQ(Names(locked), std::set<std::string>{"door.wegbild"});
}

TEST_F(DoorFileTest, ASaveOverAFolderSaysWhyAndLeavesNothingBehind)
{
    const std::string target = Path("door.wegbild");
    fs::create_directory(target);
    // With something inside, the check afterwards can tell that the folder was left alone and not
    // emptied or replaced.
    WriteBytes(target + "/inside", "kept\n");
    const ToolRun run = RunEnglish({"--save", target, "--json"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("wegbild-calc: cannot save '" + target + "': ", 0), 0u) << run.err;
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(ReadBytes(target + "/inside"), "kept\n");
    // Looks at the parent folder, where a temporary file beside the target would be.
    EXPECT_EQ(Names(folder), std::set<std::string>{"door.wegbild"});
}

TEST_F(DoorFileTest, WhatADoorFileCannotHoldIsAUsageErrorAndWritesNothing)
{
    const std::string path = Path("door.wegbild");
    struct Refusal
    {
        std::vector<std::string> flags;
        std::string words;
    };
    // A limit given alone meets the default of the other, which is why the messages speak of 150
    // N. The mass field takes whole numbers, the torque field three characters, so 80.5 and 12.5
    // fail although each is a number. The last three ask for something other than one given door.
    const Refusal refusals[] = {
        {{"--energy-limit", "7"}, "not 7 J and 150 N"},
        {{"--energy-limit", "4"}, "not 4 J and 150 N"},
        {{"--mass", "80.5"}, "--mass 80.5: not a whole number"},
        {{"--torque", "12.5"}, "--torque 12.5: more characters than the field takes"},
        {{"--sweep", "mass=50:60:10"}, "--sweep calculates many doors"},
        {{"--solve", "max-mass"}, "--solve finds the mass"},
        {{"--all-models"}, "--all-models takes every model in turn"},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.words);
        const ToolRun run = RunEnglish(Joined(refusal.flags, {"--save", path}));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--save " + path + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(refusal.words), std::string::npos) << run.err;
        // Checked after each refusal, so a file written by one case cannot be hidden by the next.
        EXPECT_FALSE(fs::exists(path));
    }
}

// ---- Which file the output came from -------------------------------------------------------

TEST_F(DoorFileTest, EveryOutputFormSaysWhichFileItCameFrom)
{
    const std::string path = Saved("gate.wegbild", {"--model", "RG-4"});
    // The plain door and the three questions that can be asked of it. They print different forms,
    // so the name of the file has to be added in each.
    for (const std::vector<std::string>& question : {std::vector<std::string>{},
                                                     {"--solve", "max-mass"},
                                                     {"--all-models"},
                                                     {"--sweep", "mass=50:70:10"}})
    {
        const std::string asked = testing::PrintToString(question);
        SCOPED_TRACE(asked);
        const Json j = JsonOf(RunEnglish(Joined(Joined({path}, question), {"--json"})));
        if (j.is_array())
        {
            // Without this an empty array would pass, since the loop over its elements would check
            // nothing.
            ASSERT_FALSE(j.empty());
            for (const Json& element : j)
                EXPECT_EQ(element.at("source"), path);
        }
        else
        {
            EXPECT_EQ(j.at("source"), path);
        }
        for (const auto& [locale, words] :
             {std::pair<const char*, std::string>{"en", "Door file: "}, {"de", "Türdatei: "}})
        {
            const ToolRun text = RunEnglish(Joined(Joined({path}, question), {"--lang", locale}));
            const std::vector<std::string> lines = Lines(text.out);
            // Counts whole lines, so the file is named exactly once and on a line of its own, even
            // where the output has a row for each of many doors.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), words + path), 1) << text.out;
            // The counterpart: the same question without a file must not show the words, or the
            // line above would prove little.
            const ToolRun plain =
                RunEnglish(Joined(question, {"--model", "RG-4", "--lang", locale}));
            EXPECT_EQ(plain.out.find(words), std::string::npos);
        }
    }
}

// Umlauts, a long dash and blanks occur in both the folder and file part of the path. The name has
// to survive as an argument, on the disk, in JSON and in the German text.
TEST_F(DoorFileTest, ANameBeyondAsciiWithSpacesIsSavedReadAndShownAsGiven)
{
    fs::create_directory(Path("Türen"));
    const std::string path = Path("Türen/Tor 1 – Süd.wegbild");
    const ToolRun save = RunEnglish({"--model", "RG-3", "--save", path});
    ASSERT_EQ(save.status, 0) << save.err;
    EXPECT_TRUE(fs::is_regular_file(path));
    const Json j = JsonOf(RunEnglish({path, "--json"}));
    EXPECT_EQ(j.at("source"), path);
    EXPECT_EQ(j.at("modelId"), "RG-3");
    // The line breaks around the expected text make sure that the path is shown in full and
    // nothing follows it on the line.
    EXPECT_NE(RunGerman({path}).out.find("\nTürdatei: " + path + "\n"), std::string::npos);
}

TEST_F(DoorFileTest, ANameThatCouldMoveTheCursorIsShownEscaped)
{
    if (kToolIsWindowsProgram)
        GTEST_SKIP() << "Windows takes no control characters in file names";
    // The byte 0x1b begins a terminal control sequence; followed by "[2J" it clears the screen.
    // The file really has this name on the disk, and only the text output writes the byte as the
    // four characters \x1b.
    const std::string path = Path("gate\x1b[2J.wegbild");
    Saved("gate\x1b[2J.wegbild", {});
    const ToolRun text = RunEnglish({path});
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    EXPECT_NE(text.out.find("gate\\x1b[2J.wegbild"), std::string::npos) << text.out;
    const Json j = JsonOf(RunEnglish({path, "--json"}));
    EXPECT_EQ(j.at("source"), path); // JSON escapes it itself

    // A name that is no UTF-8, which JSON cannot hold: each stray byte becomes U+FFFD.
    const std::string bytes = Path("gate\xff.wegbild");
    // A lone byte 0xff is not valid UTF-8. The two outputs treat it differently: JSON gets the
    // replacement character, while the text shows the byte's value as \xff.
    Saved("gate\xff.wegbild", {});
    const ToolRun json = RunEnglish({bytes, "--json"});
    EXPECT_EQ(JsonOf(json).at("source"), Path("gate\uFFFD.wegbild"));
    EXPECT_NE(RunEnglish({bytes}).out.find("gate\\xff.wegbild"), std::string::npos);
}

// Calls the function directly, without running the tool, so names that some systems do not allow
// for files can be tried as well.
TEST(ShownPathTest, EscapesWhatCouldMoveTheCursorButKeepsWindowsFolders)
{
    // Backslashes stay single, so a Windows path is shown as it is typed, and valid letters beyond
    // ASCII stay readable. The character U+202E is escaped although it is valid text: it reverses
    // the direction of what follows, so that the name would appear to be another one.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Doors\\Tor 1.wegbild", "C:\\Doors\\Tor 1.wegbild"},
        {"/home/k/T\u00fcr.wegbild", "/home/k/T\u00fcr.wegbild"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"a\nb\tc", "a\\nb\\tc"},
        {"\xff.wegbild", "\\xff.wegbild"},
        {"\u202egbildweg.exe", "\\u202egbildweg.exe"},
        {std::string(200, 'x'), std::string(200, 'x')}, // whole, however long
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(ShownPath(path), shown) << path;
}
} // namespace
