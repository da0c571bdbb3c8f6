// wegbild --report FILE --output OUT.pdf as a build server runs it: no display, the PDF read
// back with poppler (pdftotext -layout, pdffonts, pdfinfo, pdftoppm) and qpdf --check. The
// doors are written by wegbild-calc --save, and the page is held against wegbild-calc's own
// figures for the same file (--json), never against numbers written here.
#include "InkMap.h"
#include "RunTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace
{
using nlohmann::json;

// The words of a text, split at white space.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Whether the text holds the needle, whatever the white space in either: pdftotext joins or
// splits words where the page's spacing is narrow ("3 s" reads "3s") or a line wraps.
bool HoldsWords(const std::string& text, const std::string& needle)
{
    const auto squeezed = [](const std::string& s)
    {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r')
                out += c;
        return out;
    };
    return squeezed(text).find(squeezed(needle)) != std::string::npos;
}

// Standard error less Qt's own notes of its settings folders ("QStandardPaths: XDG_RUNTIME_DIR
// not set, ..."), which a session without a runtime folder gets from any Qt program.
std::string WithoutQtNotes(const std::string& err)
{
    std::string kept;
    for (const std::string& line : Lines(err))
        if (line.rfind("QStandardPaths: ", 0) != 0)
            kept += line + "\n";
    return kept;
}

// A figure's margin to its limit as the page shows it, in whole per cent, rounded towards the
// limit so that it never reads safer than it is ("+88 %", "0 %", "-57 %", "< -999 %").
std::string MarginOf(double figure, double limit)
{
    // A figure within a few units in the last place of its limit is at the limit.
    if (std::abs(figure - limit) <= 1e-9 * limit)
        return "0 %";
    const double margin = std::floor((limit - figure) / limit * 100.0);
    if (margin < -999.0)
        return "< -999 %";
    const long whole = figure > limit ? std::min(-1L, std::lround(margin)) : std::lround(margin);
    return (whole > 0 ? "+" : "") + std::to_string(whole) + " %";
}

// Whether a line of the laid-out page holds the marker and after it the cells in order,
// whatever the spaces between and within them.
bool HoldsRow(const std::string& layout, const std::string& marker,
              const std::vector<std::string>& cells)
{
    const auto squeezed = [](std::string s)
    {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    for (const std::string& line : Lines(layout))
    {
        const std::string packed = squeezed(line);
        std::size_t at = packed.find(marker);
        if (at == std::string::npos)
            continue;
        at += marker.size();
        bool all = true;
        for (const std::string& cell : cells)
        {
            const std::size_t found = packed.find(squeezed(cell), at);
            if (found == std::string::npos)
            {
                all = false;
                break;
            }
            at = found + squeezed(cell).size();
        }
        if (all)
            return true;
    }
    return false;
}

struct Locale
{
    const char* lcAll;
    const char* language; // --lang of wegbild-calc, --language of wegbild
};
constexpr Locale kGerman{"de_DE.UTF-8", "de"};
constexpr Locale kEnglish{"en_US.UTF-8", "en"};

// A characteristic door: its name and wegbild-calc's flags that make it.
struct Door
{
    const char* name;
    std::vector<std::string> flags;
};
const Door kDoors[] = {
    {"start-up", {}},
    {"too-short", {"--time", "1"}},
    {"cannot-move", {"--torque", "1"}},
    {"vertical", {"--model", "RG-6", "--door", "vertical", "--travel", "1000"}},
    {"guard-4J", {"--energy-limit", "4", "--force-limit", "75"}},
};

class ReportCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-report-command-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // The door file of the door, written by wegbild-calc --save.
    std::string MakeDoor(const Door& door)
    {
        const std::string path = PathOf(std::string(door.name) + ".wegbild");
        std::vector<std::string> args = door.flags;
        args.insert(args.end(), {"--save", path});
        const ToolRun run = RunEnglish(args);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err;
        return path;
    }

    // wegbild with exactly these environment entries: no DISPLAY, no WAYLAND_DISPLAY.
    static ToolRun Report(const std::vector<std::string>& args, const std::vector<std::string>& env)
    {
        return RunProgram(WEGBILD_PATH, args, env);
    }

    // Writes the report of the door file under the locale; empty on failure (reported).
    std::string WriteReport(const std::string& door, const Locale& locale, const char* name,
                            bool bGiveLanguage = true)
    {
        const std::string pdf = PathOf(name);
        std::vector<std::string> args = {"--report", door, "--output", pdf};
        if (bGiveLanguage)
            args.insert(args.end(), {"--language", locale.language});
        const ToolRun run = Report(args, {std::string("LC_ALL=") + locale.lcAll});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(WithoutQtNotes(run.err), "");
        EXPECT_EQ(run.out, "");
        return run.status == 0 ? pdf : std::string();
    }

    static std::string Poppler(const char* tool, const std::vector<std::string>& args)
    {
        const ToolRun run = RunProgram(std::string("/usr/bin/") + tool, args, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
        return run.out;
    }

    std::filesystem::path m_folder;
};

// The value texts that wegbild-calc's table shows of the door's inputs ("80 kg", "2,5 s"):
// the lines between the door's heading and the first empty line.
std::vector<std::string> InputTexts(const std::string& table)
{
    std::vector<std::string> values;
    bool inDoor = false;
    for (const std::string& line : Lines(table))
    {
        if (line.rfind("  ", 0) == 0 && line.find(':') != std::string::npos)
        {
            inDoor = true;
            const std::string value = line.substr(line.find(':') + 1);
            const std::vector<std::string> words = Words(value);
            if (!words.empty())
                values.push_back(value.substr(value.find_first_not_of(' ')));
        }
        else if (inDoor && line.empty())
            break;
    }
    return values;
}
} // namespace

// Every input, figure, limit and warning of each characteristic door in both languages, with
// the locale's separator, as wegbild-calc gives them for the same file.
TEST_F(ReportCommand, PageHoldsTheToolsFiguresOfEachDoorInBothLanguages)
{
    for (const Door& door : kDoors)
    {
        const std::string file = MakeDoor(door);
        for (const Locale& locale : {kGerman, kEnglish})
        {
            SCOPED_TRACE(std::string(door.name) + ", " + locale.language);
            const std::string pdf = WriteReport(
                file, locale, (std::string(door.name) + "-" + locale.language + ".pdf").c_str());
            if (pdf.empty())
                continue;
            // The words in reading order, and the page as laid out, for the table's rows.
            const std::string text = Poppler("pdftotext", {"-enc", "UTF-8", pdf, "-"});
            const std::string layout = Poppler("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
            const std::vector<std::string> env = {std::string("LC_ALL=") + locale.lcAll};
            const ToolRun jsonRun = RunTool({file, "--json", "--lang", locale.language}, env);
            ASSERT_TRUE(jsonRun.status == 0 || jsonRun.status == 1) << jsonRun.err;
            const json calc = json::parse(jsonRun.out);
            const ToolRun tableRun = RunTool({file, "--lang", locale.language}, env);

            for (const std::string& input : InputTexts(tableRun.out))
                EXPECT_TRUE(HoldsWords(text, input)) << "input " << input << "\n" << text;
            EXPECT_TRUE(HoldsWords(text, calc["model"].get<std::string>()));
            EXPECT_TRUE(HoldsWords(text, door.name + std::string(".wegbild"))) << text;
            const double energyLimit = calc["energyLimit_J"].get<double>();
            const double forceLimit = calc["forceLimit_N"].get<double>();
            for (const std::string& limit : {std::to_string(std::lround(energyLimit)) + " J",
                                             std::to_string(std::lround(forceLimit)) + " N"})
                EXPECT_TRUE(HoldsWords(text, limit)) << limit << "\n" << text;
            const double force = calc["closingForce_N"].get<double>();
            const std::string forceMargin = MarginOf(force, forceLimit);
            EXPECT_TRUE(HoldsWords(text, forceMargin)) << "force " << forceMargin << "\n" << text;

            if (calc["status"] == "Ok")
            {
                // Each profile's row: its figures as the window shows them, its energy's
                // margin, in the table's order on one line of the laid-out page.
                const json& display = calc["display"];
                const bool vertical = !calc["figures"]["maximum"]["brakingDistanceUp_mm"].is_null();
                const char* profiles[] = {"maximum", "en953", "designated"};
                for (std::size_t k = 0; k < 3; ++k)
                {
                    const json& figures = calc["figures"][profiles[k]];
                    if (figures.is_null())
                        continue;
                    std::vector<std::string> row;
                    for (const char* key : {"speedRows", "timeRows", "energyRows"})
                        row.push_back(display[key][k].get<std::string>());
                    row.push_back(MarginOf(figures["kineticEnergy_J"].get<double>(), energyLimit));
                    row.push_back(display["brakeRows"][k].get<std::string>());
                    if (vertical)
                        row.push_back(display["brakeUpRows"][k].get<std::string>());
                    const std::string marker = "(" + std::to_string(k + 1) + ")";
                    EXPECT_TRUE(HoldsRow(layout, marker, row))
                        << "row " << marker << ": " << testing::PrintToString(row) << "\n"
                        << layout;
                }
            }
            for (const json& warning : calc["warnings"])
                EXPECT_TRUE(HoldsWords(text, warning["text"].get<std::string>()))
                    << "warning " << warning["code"] << "\n"
                    << text;
        }
    }
}

// The file as a PDF reader and an archive take it: one page of A4 under a European locale and of
// US Letter under a US one, every font embedded, the title and creator set, the PDF/A-1b marks
// in its metadata, and no structural fault.
TEST_F(ReportCommand, PdfIsWholeWithEmbeddedFontsOnTheLocalesPaper)
{
    const std::string file = MakeDoor(kDoors[0]);
    struct PaperCase
    {
        Locale locale;
        const char* pageSize;
    };
    for (const PaperCase& c :
         {PaperCase{kGerman, "595 x 842 pts (A4)"}, PaperCase{kEnglish, "612 x 792 pts (letter)"}})
    {
        SCOPED_TRACE(c.locale.lcAll);
        const std::string pdf = WriteReport(file, c.locale, "paper.pdf", false);
        if (pdf.empty())
            continue;
        const std::string info = Poppler("pdfinfo", {pdf});
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("Page size:       ") + c.pageSize), std::string::npos)
            << info;
        EXPECT_NE(info.find("Creator:         Wegbild "), std::string::npos) << info;
        EXPECT_NE(info.find("Title:           "), std::string::npos) << info;

        const std::vector<std::string> fonts = Lines(Poppler("pdffonts", {pdf}));
        ASSERT_GT(fonts.size(), 2u) << "no font in the page";
        for (std::size_t i = 2; i < fonts.size(); ++i)
        {
            const std::vector<std::string> columns = Words(fonts[i]);
            // name type... encoding emb sub uni object ID
            ASSERT_GE(columns.size(), 6u) << fonts[i];
            EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << fonts[i];
        }

        const std::string meta = Poppler("pdfinfo", {"-meta", pdf});
        EXPECT_NE(meta.find("pdfaid:part='1'"), std::string::npos) << meta;
        EXPECT_NE(meta.find("pdfaid:conformance='B'"), std::string::npos) << meta;

        const ToolRun check = RunProgram("/usr/bin/qpdf", {"--check", pdf}, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(check.status, 0) << check.out << check.err;
    }
}

struct RefusalCase
{
    const char* name;
    std::vector<std::string> args; // @DOOR is the door file, @OUT the PDF
    int status;
    const char* message; // the start of the one line on standard error
};

// What a script gets for a bad argument (2), a door file that cannot be read (2, naming it and
// the reader's reason, as wegbild-calc does) and a PDF that cannot be written (3); no file is
// left behind, and no display is needed for any of it.
TEST_F(ReportCommand, RefusalsNameTheCauseWithTheToolsExitStatuses)
{
    const std::string door = MakeDoor(kDoors[0]);
    const std::string notJson = PathOf("kaputt.wegbild");
    std::ofstream(notJson) << "{ not json";
    const RefusalCase cases[] = {
        {"no output", {"--report", "@DOOR"}, 2, "wegbild: --report needs --output OUT.pdf"},
        {"no door", {"--output", "@OUT"}, 2, "wegbild: --output needs --report FILE.wegbild"},
        {"a value missing",
         {"--report", "@DOOR", "--output"},
         2,
         "wegbild: --output needs a value"},
        {"an unknown language",
         {"--report", "@DOOR", "--output", "@OUT", "--language", "fr"},
         2,
         "wegbild: --language fr: give de or en"},
        {"an option twice",
         {"--report", "@DOOR", "--report", "@DOOR", "--output", "@OUT"},
         2,
         "wegbild: --report is given twice"},
        {"a stray argument",
         {"--report", "@DOOR", "--output", "@OUT", "extra.wegbild"},
         2,
         "wegbild: 'extra.wegbild' does not go with --report"},
        {"a missing door file",
         {"--report", "@MISSING", "--output", "@OUT"},
         2,
         "wegbild: cannot read the door file '@MISSING': no such file or directory"},
        {"a file that is no door",
         {"--report", "@BROKEN", "--output", "@OUT"},
         2,
         "wegbild: cannot read the door file '@BROKEN': "},
        {"an output folder that does not exist",
         {"--report", "@DOOR", "--output", "@NOWHERE"},
         3,
         "wegbild: cannot write '@NOWHERE': no such folder"},
    };
    const std::string out = PathOf("out.pdf");
    const std::string missing = PathOf("fehlt.wegbild");
    const std::string nowhere = PathOf("fehlt/out.pdf");
    const auto expand = [&](std::string text)
    {
        for (const auto& [mark, value] :
             std::vector<std::pair<std::string, std::string>>{{"@DOOR", door},
                                                              {"@OUT", out},
                                                              {"@MISSING", missing},
                                                              {"@BROKEN", notJson},
                                                              {"@NOWHERE", nowhere}})
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, mark.size(), value);
        return text;
    };
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(expand(arg));
        const ToolRun run = Report(args, {"LC_ALL=de_DE.UTF-8"});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(WithoutQtNotes(run.err).rfind(expand(c.message), 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

namespace
{
// pdftoppm's picture of the page, grey, at this resolution: twenty pixels a cell of the map, so
// that a thin rule is as thin as the page draws it (poppler draws no line thinner than a pixel).
constexpr int kPictureDpi = 20 * kInkMapCellsPerInch;

std::vector<std::string> InkMapOfPgm(const std::string& pgmPath)
{
    std::ifstream in(pgmPath, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();
    if (magic != "P5" || width <= 0 || height <= 0 || maxValue != 255)
        return {};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    return InkMapOf(width, height, kPictureDpi / kInkMapCellsPerInch,
                    [&](int x, int y)
                    { return pixels[static_cast<std::size_t>(y * width + x)] / 255.0; });
}
} // namespace

// The page's picture against the one kept in tests/app/report-reference/ (made by
// scripts/make-report-reference): every block and the chart's curves where they were. A cell
// may differ by one step (a font rendered a little differently, the date's digits), a few by
// two; a block moved or missing, or a curve elsewhere, changes many cells by more.
TEST_F(ReportCommand, PageLooksLikeItsReference)
{
    struct PictureCase
    {
        const char* name; // the reference's file name, without .txt
        const Door& door;
        Locale locale;
    };
    const PictureCase cases[] = {
        {"start-up-de", kDoors[0], kGerman},
        {"vertical-en", kDoors[3], {"de_DE.UTF-8", "en"}},
    };
    const char* writeTo = std::getenv("WEGBILD_WRITE_REPORT_REFERENCE");
    for (const PictureCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string pdf = WriteReport(MakeDoor(c.door), c.locale, "picture.pdf");
        if (pdf.empty())
            continue;
        const std::string root = PathOf("picture");
        Poppler("pdftoppm", {"-gray", "-r", std::to_string(kPictureDpi), "-singlefile", pdf, root});
        const std::vector<std::string> map = InkMapOfPgm(root + ".pgm");
        ASSERT_FALSE(map.empty()) << "pdftoppm gave no picture";
        const std::filesystem::path reference = std::filesystem::path(WEGBILD_SOURCE_DIR) /
                                                "tests/app/report-reference" /
                                                (std::string(c.name) + ".txt");
        if (writeTo != nullptr && *writeTo != '\0')
        {
            std::ofstream out(reference);
            out << "# The sizing report's ink map (tests/support/InkMap.h), made by\n"
                   "# scripts/make-report-reference.\n";
            for (const std::string& row : map)
                out << row << '\n';
            continue;
        }
        std::ifstream in(reference);
        const std::string kept((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::string problem = InkMapMismatch(map, ParseInkMap(kept));
        EXPECT_EQ(problem, "") << reference;
    }
    if (writeTo != nullptr && *writeTo != '\0')
        GTEST_SKIP() << "wrote the references";
}
