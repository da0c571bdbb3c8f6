#pragma once
// Runs the built wegbild-calc as a child process with a given environment.

#include <string>
#include <vector>

// A Windows build of the tool, run under wine, has one user locale for its texts and its
// numbers, which wine takes from the messages locale (LC_ALL > LC_MESSAGES > LANG).
constexpr bool kToolIsWindowsProgram = WEGBILD_CALC_IS_WINDOWS != 0;

struct ToolRun
{
    int status = -1; // exit status; -1 when the child did not exit normally
    int signal = 0;  // the signal that ended the child, 0 when it exited
    std::string out;
    std::string err;
};

// Where the tool's standard output goes.
struct ToolOutput
{
    enum class Kind
    {
        Captured,   // into ToolRun::out
        File,       // into the file at path, opened for writing (such as /dev/full)
        ClosedPipe, // into a pipe whose reading end is closed before the tool writes
    };
    Kind kind = Kind::Captured;
    std::string path;
    bool ignoreBrokenPipe = false; // the tool starts with SIGPIPE ignored, as under some shells
};

// The program with args and exactly the environment entries env, as RunTool runs the tool.
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const ToolOutput& output = {});

// The tool with args and exactly the environment entries env ("LC_ALL=de_DE.UTF-8"), so that
// the outcome depends on nothing the test runner happens to have set; only the sanitizers'
// settings (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) are passed on when they are set.
// Every JSON document the tool writes (args with --json) is kept for the schema check.
ToolRun RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env,
                const ToolOutput& output = {});

// The tool under a German or a US English user locale (LC_ALL).
ToolRun RunGerman(const std::vector<std::string>& args);
ToolRun RunEnglish(const std::vector<std::string>& args);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
