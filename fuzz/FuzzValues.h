#pragma once
// The values the targets feed to the code under test, decoded from the fuzzer's bytes, and
// the checking that stops a run with a readable report.

#include "CByteReader.h"

#include <string>
#include <string_view>

// One selector byte, then: the raw bit pattern of a double (any value at all); one of the
// values at the edges of the double range (NaN, infinities, zeros, the largest, the smallest
// normal and subnormal, 1e±300, ...); or a typed-looking value, a three-byte integer divided
// by a power of ten up to 10^7, negative when the selector's top bit is set. The typed form
// keeps most inputs near the doors a user describes, where the guards are decided.
double ReadFuzzDouble(CByteReader& reader);

// Shortest text that reads back as exactly x, for reports.
std::string DoubleText(double x);

// The user's decimal separator and the process's numeric locale for the next calls:
// LC_ALL=de_DE.UTF-8 (separator ",") or C, and setlocale(LC_NUMERIC) to de_DE.UTF-8 or C.
// Skips the work when nothing changes. A missing German locale leaves the C one in place;
// the checks read the separator and the decimal point that are actually in effect.
void UseLocales(bool commaUser, bool germanProcess);
// The same with the locales named: the user's (LC_ALL) and the process's (LC_NUMERIC), such
// as ps_AF.UTF-8, whose separator U+066B takes two bytes. A missing one gives C.
void UseNamedLocales(const char* user, const char* process);

// Prints what failed and the input, then aborts, which the fuzzer records as a crash.
[[noreturn]] void FailCheck(std::string_view what, const std::string& input);

// FailCheck when holds is false; describe() is called only then.
template <class Describe> void Require(bool holds, std::string_view what, const Describe& describe)
{
    if (!holds)
        FailCheck(what, describe());
}
