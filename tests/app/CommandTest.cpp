// wegbild run from a shell: its help and version need no display, and without a display it
// says so in one line and ends with status 1 instead of being aborted by Qt.
#include "RunTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// A display number that no X server on the machine has.
constexpr const char* kDeadDisplay = ":32767";

ToolRun RunWegbild(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    return RunProgram(WEGBILD_PATH, args, env);
}

struct InfoCase
{
    std::vector<std::string> args;
    std::vector<std::string> env;
};

TEST(Command, HelpAndVersionNeedNoDisplay)
{
    const std::string dead = std::string("DISPLAY=") + kDeadDisplay;
    for (const InfoCase& c :
         {InfoCase{{"--help"}, {}}, InfoCase{{"-h"}, {}}, InfoCase{{"--help"}, {dead}},
          InfoCase{{"-platform", "xcb", "--help"}, {}}})
    {
        SCOPED_TRACE(c.args.back() + (c.env.empty() ? "" : " " + c.env.front()));
        const ToolRun run = RunWegbild(c.args, c.env);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind("Usage: wegbild [--help] [--version] [FILE.wegbild]\n", 0), 0u)
            << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos);
        EXPECT_NE(run.out.find("wegbild-calc"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    for (const InfoCase& c : {InfoCase{{"--version"}, {}}, InfoCase{{"--version"}, {dead}}})
    {
        SCOPED_TRACE(c.env.empty() ? "no display" : c.env.front());
        const ToolRun run = RunWegbild(c.args, c.env);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "wegbild 1.3.0.0\n");
        EXPECT_EQ(run.err, "");
    }
}

struct NoDisplayCase
{
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    const char* reason;
};

TEST(Command, WithoutADisplayItSaysSoInOneLineAndEndsWithOne)
{
    const std::string dead = std::string("DISPLAY=") + kDeadDisplay;
    const std::string deadReason =
        std::string("(the display ") + kDeadDisplay + " does not answer)";
    const NoDisplayCase cases[] = {
        {"nothing set", {}, {}, "(DISPLAY and WAYLAND_DISPLAY are unset)"},
        {"empty names",
         {},
         {"DISPLAY=", "WAYLAND_DISPLAY="},
         "(DISPLAY and WAYLAND_DISPLAY are unset)"},
        {"a display nobody serves", {}, {dead}, deadReason.c_str()},
        {"a display option nobody serves", {"-display", kDeadDisplay}, {}, deadReason.c_str()},
        {"the X platform chosen", {}, {"QT_QPA_PLATFORM=xcb"}, "(DISPLAY is unset)"},
        {"the X platform as an option", {"-platform", "xcb"}, {}, "(DISPLAY is unset)"},
    };
    for (const NoDisplayCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunWegbild(c.args, c.env);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("wegbild: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("display"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("wegbild-calc"), std::string::npos) << lines[0];
    }
}

// The message sends the user to wegbild-calc; with the same empty environment it does work.
TEST(Command, TheToolItPointsToWorksWithoutADisplay)
{
    const ToolRun run = RunTool({"--model", "RG-3"}, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("RG-3"), std::string::npos) << run.out;
}

// `make run` on a machine without a display: the window cannot open, so the start-up picture is
// written instead and the run still succeeds.
TEST(Command, RunScriptWritesThePictureWithoutADisplay)
{
    const std::filesystem::path picture =
        std::filesystem::path(WEGBILD_BUILD_DIR) / "wegbild-startup.png";
    std::filesystem::remove(picture);
    const ToolRun run =
        RunProgram("/bin/sh", {WEGBILD_RUN_SCRIPT, WEGBILD_BUILD_DIR}, {"PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("wegbild: cannot open its window without a display"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("Wrote "), std::string::npos) << run.out;
    std::ifstream file(picture, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}
} // namespace
