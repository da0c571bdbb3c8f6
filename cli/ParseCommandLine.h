#pragma once
// The command line of wegbild-calc, read with CLI11 and checked against the catalogue's and
// the window's rules.

#include "CalcRequest.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

enum class CommandLineOutcome
{
    Calculate,  // request holds what to calculate
    Answered,   // --help or --version: text goes to standard output, nothing to calculate
    UsageError, // text names the bad flag and value and goes to standard error
};

struct CommandLine
{
    CommandLineOutcome outcome = CommandLineOutcome::UsageError;
    std::string text;
    CalcRequest request;
};

// Reads args (without the program name). defaultLanguage is what --lang means when not given.
// Any bad argument gives UsageError with a message naming it: an unknown flag or stray
// argument, a number that is not decimal, an unknown model, door kind, leaf arrangement or
// language, flags that exclude each other, and breaches of the model's or the door's rules
// (with --all-models a model's rules only reject that model's row). Never throws for bad
// input.
CommandLine ParseCommandLine(const std::vector<std::string>& args, UiLanguage defaultLanguage);
