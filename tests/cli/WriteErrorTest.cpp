// Output that cannot be written is an error with its own exit status and a message; a reader
// that goes away (a closed pipe) ends the tool quietly.

#include "RunTool.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kWriteError = 3;

struct OutputCase
{
    const char* name;
    std::vector<std::string> args;
};

// Test names instead of bytes in the listing.
void PrintTo(const OutputCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every kind of output the tool writes to standard output.
const OutputCase kOutputs[] = {
    {"Table", {}},
    {"Json", {"--json"}},
    {"Csv", {"--csv"}},
    {"Survey", {"--all-models"}},
    {"SurveyCsv", {"--all-models", "--csv"}},
    {"DoorThatCannotMove", {"--torque", "1"}},
    // Its warning goes to standard error.
    {"CsvOfADoorThatCannotMove", {"--torque", "1", "--csv"}},
    {"Solution", {"--solve", "max-mass"}},
    {"SolutionJson", {"--solve", "max-mass", "--json"}},
    {"Sweep", {"--sweep", "mass=50:100:10"}},
    {"SweepCsv", {"--sweep", "mass=50:100:10", "--csv"}},
    {"SweepJson", {"--sweep", "mass=50:100:10", "--json"}},
    // Long enough to go out in several pieces while the sweep runs.
    {"LongSweep", {"--sweep", "mass=1:10000:1"}},
    {"LongSweepJson", {"--sweep", "mass=1:10000:1", "--json"}},
    {"LongSweepCsv", {"--sweep", "mass=1:10000:1", "--csv"}},
    {"Help", {"--help"}},
    {"Version", {"--version"}},
};

class WriteErrorTest : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(WriteErrorTest, AFullDiskIsAWriteError)
{
    ToolOutput full;
    full.kind = ToolOutput::Kind::File;
    full.path = "/dev/full";
    const ToolRun run = RunTool(GetParam().args, {"LC_ALL=en_US.UTF-8"}, full);
    EXPECT_EQ(run.status, kWriteError);
    EXPECT_EQ(run.err, "wegbild-calc: write error: No space left on device\n");
}

// Whether the signal ends the tool by default or is ignored (as under some shells), and under
// wine, which reports the closed pipe as a denied access: no message, and the status of the
// calculation, as when the reader reads everything.
TEST_P(WriteErrorTest, AClosedPipeEndsQuietlyWithTheCalculationsStatus)
{
    const ToolRun read = RunTool(GetParam().args, {"LC_ALL=en_US.UTF-8"});
    for (const bool ignored : {false, true})
    {
        SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as by default");
        ToolOutput pipe;
        pipe.kind = ToolOutput::Kind::ClosedPipe;
        pipe.ignoreBrokenPipe = ignored;
        const ToolRun run = RunTool(GetParam().args, {"LC_ALL=en_US.UTF-8"}, pipe);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, read.status);
        EXPECT_EQ(run.err, read.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, WriteErrorTest, ::testing::ValuesIn(kOutputs),
                         [](const ::testing::TestParamInfo<OutputCase>& info)
                         { return std::string(info.param.name); });

// The reason comes from the C library, in the locale's language where it has one.
TEST(WriteErrorMessage, UnderAGermanLocaleToo)
{
    ToolOutput full;
    full.kind = ToolOutput::Kind::File;
    full.path = "/dev/full";
    const ToolRun run = RunTool({"--json"}, {"LC_ALL=de_DE.UTF-8"}, full);
    EXPECT_EQ(run.status, kWriteError);
    EXPECT_EQ(run.err.rfind("wegbild-calc: write error: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
}

TEST(WriteErrorMessage, AUsageErrorWritesNothingAndStaysAUsageError)
{
    ToolOutput full;
    full.kind = ToolOutput::Kind::File;
    full.path = "/dev/full";
    const ToolRun run = RunTool({"--mass", "x"}, {"LC_ALL=en_US.UTF-8"}, full);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--mass"), std::string::npos) << run.err;
}
} // namespace
