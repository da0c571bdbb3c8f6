// FormatSignificant, FormatFixed, FormatInteger and RoundHalfUp with any double and any count.
// Input: one mode byte (bit 0: the user's separator is ","; bits 1-7: a small digit count),
// a double (ReadFuzzDouble), then a four-byte count. Each text must have the shape and the
// value its contract promises; ParseReal reads it back under the "C" process locale, which
// takes either separator.

#include "CByteReader.h"
#include "FuzzValues.h"
#include "NumberText.h"
#include "TextRules.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal exponent of a finite, non-zero magnitude: 1234.5 gives 3.
int DecimalExponent(double magnitude)
{
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    int exponent = 0;
    const std::size_t at = text.find('e') + 1;
    std::from_chars(text.data() + at + (text[at] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    return exponent;
}

// The number of digits of the integer part of a finite magnitude of 1 or more.
int IntegerDigits(double magnitude)
{
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::trunc(magnitude),
                                       std::chars_format::fixed);
    return static_cast<int>(written.ptr - buffer);
}

struct NumberShape
{
    bool negative = false;
    std::string integerDigits;
    bool hasSeparator = false;
    std::string fractionDigits;
    bool wellFormed = false; // an optional "-", digits, then optionally the separator and digits
};

NumberShape ShapeOf(std::string_view text, char separator)
{
    NumberShape shape;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
    {
        shape.negative = true;
        ++i;
    }
    while (i < text.size() && IsDigit(text[i]))
        shape.integerDigits += text[i++];
    if (i < text.size() && text[i] == separator)
    {
        shape.hasSeparator = true;
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            shape.fractionDigits += text[i++];
    }
    shape.wellFormed = i == text.size() && !shape.integerDigits.empty();
    return shape;
}

bool NoLeadingZero(const std::string& integerDigits)
{
    return integerDigits.size() == 1 || integerDigits.front() != '0';
}

void CheckRoundHalfUp(double x)
{
    const int rounded = RoundHalfUp(x);
    long double expected = 0.0L;
    if (!std::isnan(x))
    {
        // Exact in long double for every double that does not saturate anyway.
        expected = std::floor(static_cast<long double>(x) + 0.5L);
        expected = std::fmax(std::fmin(expected, static_cast<long double>(INT_MAX)),
                             static_cast<long double>(INT_MIN));
    }
    Require(static_cast<long double>(rounded) == expected,
            "RoundHalfUp gives the nearest integer, halves up, saturated; NaN gives 0",
            [&] { return "x " + DoubleText(x) + ", RoundHalfUp " + std::to_string(rounded); });
}

void CheckFormatInteger(int value)
{
    const std::string text = FormatInteger(value);
    int back = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    const NumberShape shape = ShapeOf(text, '.');
    Require(error == std::errc() && end == text.data() + text.size() && back == value &&
                shape.wellFormed && !shape.hasSeparator && NoLeadingZero(shape.integerDigits),
            "FormatInteger writes the plain decimal digits of the value",
            [&] { return "value " + std::to_string(value) + ", text " + EscapedText(text); });
}

void CheckSignificant(double x, int digits, char separator)
{
    const std::string text = FormatSignificant(x, digits);
    const auto describe = [&]
    {
        return "x " + DoubleText(x) + ", digits " + std::to_string(digits) + ", separator '" +
               std::string(1, separator) + "', text " + EscapedText(text);
    };
    if (digits < 1 || !std::isfinite(x))
    {
        Require(text == "ERROR", "FormatSignificant gives ERROR without a count or a finite value",
                describe);
        return;
    }
    Require(IsFormatterText(text, std::string(1, separator)),
            "FormatSignificant writes only formatter characters", describe);
    const NumberShape shape = ShapeOf(text, separator);
    Require(shape.wellFormed && shape.negative == (x < 0.0) && NoLeadingZero(shape.integerDigits),
            "FormatSignificant writes a sign for negatives, then digits without leading zeros",
            describe);
    Require(!shape.hasSeparator ||
                (!shape.fractionDigits.empty() && shape.fractionDigits.back() != '0'),
            "FormatSignificant drops trailing fractional zeros and a trailing separator", describe);

    const double magnitude = std::fabs(x);
    if (magnitude >= 1.0)
        Require(static_cast<int>(shape.integerDigits.size()) >= IntegerDigits(magnitude),
                "FormatSignificant keeps every digit of the integer part", describe);
    const double back = ParseReal(text);
    if (digits >= 17)
    {
        Require(back == x || (x == 0.0 && back == 0.0),
                "FormatSignificant with 17 digits or more reads back exactly", describe);
        return;
    }
    if (magnitude == 0.0)
    {
        Require(back == 0.0, "FormatSignificant of zero reads back as zero", describe);
        return;
    }
    // Rounded to n significant digits after the rounding to 17: off by at most half a unit of
    // the n-th digit plus half a unit of the 17th, and reading the text back rounds once more.
    const int exponent = DecimalExponent(magnitude);
    const int n = std::max(digits, exponent + 1);
    const long double tolerance =
        (0.5L * std::pow(10.0L, exponent - n + 1) + 0.5L * std::pow(10.0L, exponent - 16)) *
            (1.0L + 1e-12L) +
        magnitude * 0x1p-52L;
    Require(std::fabs(static_cast<long double>(back) - static_cast<long double>(x)) <= tolerance,
            "FormatSignificant shows the value rounded to its significant digits", describe);
}

void CheckFixed(double x, int decimals, char separator)
{
    const std::string text = FormatFixed(x, decimals);
    const auto describe = [&]
    {
        return "x " + DoubleText(x) + ", decimals " + std::to_string(decimals) + ", separator '" +
               std::string(1, separator) + "', text " + EscapedText(text);
    };
    if (decimals < 0)
    {
        Require(text == "ERROR", "FormatFixed gives ERROR for a negative count", describe);
        return;
    }
    Require(IsFormatterText(text, std::string(1, separator)),
            "FormatFixed writes only formatter characters", describe);
    const NumberShape shape = ShapeOf(text, separator);
    Require(shape.wellFormed && shape.negative == (x < 0.0) && NoLeadingZero(shape.integerDigits),
            "FormatFixed writes the sign of x, then digits without leading zeros", describe);
    Require(shape.hasSeparator == (decimals > 0) &&
                shape.fractionDigits.size() == static_cast<std::size_t>(decimals),
            "FormatFixed writes exactly the asked number of decimals", describe);

    const std::string allDigits = shape.integerDigits + shape.fractionDigits;
    const std::size_t first = allDigits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : allDigits.substr(first);
    if (std::isnan(x))
    {
        Require(significant.empty(), "FormatFixed of NaN shows zero", describe);
        return;
    }
    const long double magnitude = std::fabs(static_cast<long double>(x));
    const long double scaled = magnitude * std::pow(10.0L, decimals);
    if (scaled > 2.2e9L)
    {
        Require(significant == "2147483647",
                "FormatFixed saturates a scaled magnitude beyond the int range", describe);
    }
    else if (scaled < 2.1e9L)
    {
        // Each of the multiplications by ten rounds once, the rounding to an integer is off by
        // half a unit of the last decimal, and reading the text back rounds once more.
        const long double back = std::fabs(static_cast<long double>(ParseReal(text)));
        const long double tolerance = 0.5L * std::pow(10.0L, -decimals) * (1.0L + 1e-9L) +
                                      magnitude * (decimals + 2) * 0x1p-52L;
        Require(std::fabs(back - magnitude) <= tolerance,
                "FormatFixed shows the value rounded to its decimals", describe);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CByteReader reader(data, size);
    const std::uint8_t mode = reader.Byte();
    UseLocales((mode & 1) != 0, false);
    const double x = ReadFuzzDouble(reader);
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.Unsigned(4)));
    // The fuzzed locales have one-byte separators, "." and ",".
    const char separator = DecimalSeparator().front();

    CheckRoundHalfUp(x);
    CheckFormatInteger(count);
    CheckFormatInteger(RoundHalfUp(x));
    CheckSignificant(x, count, separator);
    CheckSignificant(x, 1 + (mode >> 1) % 20, separator);
    // A count of decimals is a count of characters written; above a few thousand it only
    // makes longer runs of zeros, at the cost of the fuzzer's speed.
    CheckFixed(x, count < 0 ? count : count % 4097, separator);
    CheckFixed(x, (mode >> 1) % 20, separator);
    return 0;
}
