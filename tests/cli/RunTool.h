#pragma once
// Runs the built wegbild-calc (or another program) as a child process with a given environment.

#include <string>
#include <vector>

// A Windows build of the tool, run under wine, has one user locale for its texts and its
// numbers, which wine takes from the messages locale (LC_ALL > LC_MESSAGES > LANG).
constexpr bool kToolIsWindowsProgram = WEGBILD_CALC_IS_WINDOWS != 0;

struct ToolRun
{
    int status = -1; // exit status; -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// The program with args and exactly the environment entries env ("LC_ALL=de_DE.UTF-8"), so
// that the outcome depends on nothing the test runner happens to have set; only the sanitizers'
// settings (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) are passed on when they are set.
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env);
// The tool, run as RunProgram runs a program.
ToolRun RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env);

// The tool under a German or a US English user locale (LC_ALL).
ToolRun RunGerman(const std::vector<std::string>& args);
ToolRun RunEnglish(const std::vector<std::string>& args);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
