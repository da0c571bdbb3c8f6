/*
 * Turns fuzzer bytes into doubles, sets the user's and the process's locale, and stops a run with
 * a report. A double takes one selector byte, then the bytes its kind needs, so the order of reads
 * decides what a stored input means. Locales outlive the call that sets them.
 */
#include "FuzzValues.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7};

constexpr double kEdges[] = {
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    0.0,
    -0.0,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::epsilon(),
    1e300,
    1e-300,
    1e308,
    -1.0,
    0.5,
    2147483647.0,
    2147483647.5,
    -2147483648.5,
    4294967296.0,
    9007199254740993.0,
};
} // namespace

double ReadFuzzDouble(CByteReader& reader)
{
    // Selector 0x82 is 130, and 130 % 4 is 2: a typed value, made negative by the top bit.
    const std::uint8_t selector = reader.Byte();
    switch (selector % 4)
    {
    case 0:
        return reader.RawDouble();
    case 1:
        return kEdges[reader.Byte() % std::size(kEdges)];
    default:
    {
        // At most 16777215, exact as a double like the divisor, so the quotient is rounded only
        // once.
        const auto typed = static_cast<double>(reader.Unsigned(3));
        // Divided, not multiplied by 0.1^n: 51 / 1000 is the double nearest 0.051.
        const double value = typed / kPowersOfTen[reader.Byte() % std::size(kPowersOfTen)];
        return (selector & 0x80) != 0 ? -value : value;
    }
    }
}

std::string DoubleText(double x)
{
    // The shortest form needs at most 24 characters, as in -2.2250738585072014e-308. to_chars
    // writes no terminator, so the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

void UseLocales(bool commaUser, bool germanProcess)
{
    UseNamedLocales(commaUser ? "de_DE.UTF-8" : "C", germanProcess ? "de_DE.UTF-8" : "C");
}

void UseNamedLocales(const char* user, const char* process)
{
    static std::string s_strUser;
    static std::string s_strProcess;
    if (s_strUser != user)
    {
        setenv("LC_ALL", user, 1);
        s_strUser = user;
    }
    if (s_strProcess != process)
    {
        // A failed setlocale leaves the previous call's locale in force, so C has to be set
        // explicitly.
        if (std::setlocale(LC_NUMERIC, process) == nullptr)
            std::setlocale(LC_NUMERIC, "C");
        s_strProcess = process;
    }
}

void FailCheck(std::string_view what, const std::string& input)
{
    std::fprintf(stderr, "\nInvariant broken: %.*s\nInput: %s\n", static_cast<int>(what.size()),
                 what.data(), input.c_str());
    std::abort();
}
