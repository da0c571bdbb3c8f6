#pragma once
// Numbers given on the command line. They are decimal: digits with at most one decimal
// separator, written as "." or as the user's own separator. Everything else (signs, white
// space, exponents, "nan", "inf", trailing text) is refused, so that the window's field could
// have held the same value.

#include <string>
#include <string_view>

// Empty when text is a usable number; otherwise why not, naming the value (for example
// "'12abc' is not a decimal number ..."). A number too large for a double is refused too.
std::string DecimalArgumentProblem(std::string_view text);

// The text that the window's field would hold for an accepted number: every "." replaced by
// the user's decimal separator, so that ParseReal reads it under the user's process locale.
// Meant for texts that DecimalArgumentProblem accepts; others are returned with the same
// replacement.
std::string FieldText(std::string_view text);
