#pragma once
// The whole of wegbild-calc behind its main function.

#include "UiLanguage.h"

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kExitCalculated = 0;
inline constexpr int kExitCannotMove = 1;
inline constexpr int kExitUsage = 2;

// Reads args (without the program name), calculates and writes the chosen output to out,
// messages to err. Returns kExitCalculated, kExitCannotMove when the door cannot be moved with
// these settings, or kExitUsage for a bad command line. Expects the process locale to be the
// user's already (setlocale(LC_ALL, "")), as the window's is when it shows its results, so
// that numbers read as the window reads them; defaultLanguage is the window's first language
// for that locale.
int RunCalc(const std::vector<std::string>& args, UiLanguage defaultLanguage, std::ostream& out,
            std::ostream& err);
