#pragma once
// The whole of wegbild-calc behind its main function: read the command line, calculate,
// format, and write the result, with an exit status for each outcome.

#include "UiLanguage.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kExitCalculated = 0;
inline constexpr int kExitCannotMove = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWriteError = 3;
inline constexpr int kExitInternalError = 4;

struct RunResult
{
    int status = kExitCalculated;
    std::string out; // for standard output
    std::string err; // for standard error
};

// Reads args (without the program name), calculates and formats the chosen output. status is
// kExitCalculated, kExitCannotMove when the door cannot be moved with these settings, or
// kExitUsage for a bad command line. Expects the process locale to be the user's already
// (setlocale(LC_ALL, "")), as the window's is when it shows its results, so that numbers
// read as the window reads them; defaultLanguage is the window's first language for it.
RunResult RunCalc(const std::vector<std::string>& args, UiLanguage defaultLanguage);

// RunCalc, its output to out and its messages to err. When the output cannot be written the
// run ends with kExitWriteError and "wegbild-calc: write error: <reason>" on err; a reader
// that went away (a closed pipe, as with "| head -1") is no error: the run ends quietly with
// the status of its calculation, its messages still on err. The output goes out while it is
// made, a long sweep in pieces, and the messages after it.
int RunAndWrite(const std::vector<std::string>& args, UiLanguage defaultLanguage, std::FILE* out,
                std::FILE* err);
