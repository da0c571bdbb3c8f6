#pragma once
// The command line of wegbild-calc: its flags, their help, and the checks that turn the
// arguments into a door request or into a message that names the bad flag and value.

#include "DoorFile.h"
#include "DoorRequest.h"
#include "UiLanguage.h"

#include <optional>
#include <string>
#include <string_view>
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
    DoorRequest request;
    std::optional<DoorDocument> saved; // with --save: what is written
};

// Reads args (without the program name), flags as "--flag value" or "--flag=value", in
// order; the first problem decides the message. defaultLanguage is what --lang means when
// not given. Any bad argument gives UsageError naming it: an unknown flag (with the nearest
// flag when one is close), a stray argument, a missing value, a flag given twice, a number
// that is not decimal or that reads two ways, an unknown model, door kind, leaf arrangement
// or language, flags that exclude each other, and breaches of the model's or the door's
// rules (with --all-models a model's rules only reject that model's row). A first argument
// that is neither a flag nor a number is a door file, read (messages in English) and then
// changed by the flags (ApplyDoorFile); one that cannot be read is a UsageError naming the file
// and why. With --save, saved holds the document to write, or a door file cannot hold the door
// and that is the UsageError. Never throws for bad input.
CommandLine ParseCommandLine(const std::vector<std::string>& args, UiLanguage defaultLanguage);

// Empty when text is a usable number: digits with at most one "." or user separator, a zero
// also with a "-" ("-0", "-0.0": zero, which the flags take without its sign). Otherwise why
// not, naming the value: other signs, white space, exponents, "nan", "inf",
// trailing text, a value too large for a double, and, where the user's separator is ",",
// a "." followed by exactly three digits ("1.500": 1500 or 1,5?).
std::string DecimalArgumentProblem(std::string_view text);

// The catalogue row named by name: its id ("PKS-3"), or a button caption in either language
// ("PKS 3", "TRK 3", either half of "RG-2 / RGe-2"), ignoring case, spaces and dashes.
// nullptr for an unknown name.
const DriveModel* FindDriveModelByName(std::string_view name);
