// ParseReal, IsDigitText and IsDecimalText on any text, under either user separator and
// either process locale. Input: one mode byte (bit 0: the user's separator is ",", bit 1: the
// process's numeric locale is German), then the text.

#include "CByteReader.h"
#include "FuzzValues.h"
#include "NumberText.h"
#include "TextRules.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a decimal text (digits, at most one separator), read independently of the C
// library: what atof must give for it.
double DecimalValue(std::string_view decimal, char separator)
{
    std::string text(decimal);
    bool anyDigit = false;
    bool nonZeroInteger = false;
    bool beforeSeparator = true;
    for (char& c : text)
    {
        if (c == separator)
        {
            c = '.';
            beforeSeparator = false;
        }
        else
        {
            anyDigit = true;
            nonZeroInteger = nonZeroInteger || (beforeSeparator && c != '0');
        }
    }
    if (!anyDigit)
        return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        return nonZeroInteger ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

bool SameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CByteReader reader(data, size);
    const std::uint8_t mode = reader.Byte();
    UseLocales((mode & 1) != 0, (mode & 2) != 0);
    const std::string_view text = reader.Rest();

    // The fuzzed locales have one-byte separators, "." and ",".
    const char separator = DecimalSeparator().front();
    const char* pointText = std::localeconv()->decimal_point;
    const char point = pointText != nullptr && pointText[0] != '\0' ? pointText[0] : '.';
    const bool digitText = IsDigitText(text);
    const bool decimalText = IsDecimalText(text);
    const double value = ParseReal(text);
    const auto describe = [&]
    {
        return "separator '" + std::string(1, separator) + "', process point '" +
               std::string(1, point) + "', text " + EscapedText(text) + ", ParseReal " +
               DoubleText(value) + ", IsDigitText " + (digitText ? "true" : "false") +
               ", IsDecimalText " + (decimalText ? "true" : "false");
    };

    std::size_t separators = 0;
    bool onlyDigits = true;
    bool onlyDigitsAndSeparators = true;
    for (const char c : text)
    {
        onlyDigits = onlyDigits && IsDigit(c);
        onlyDigitsAndSeparators = onlyDigitsAndSeparators && (IsDigit(c) || c == separator);
        separators += c == separator ? 1 : 0;
    }
    Require(digitText == onlyDigits, "IsDigitText admits exactly the texts of digits", describe);
    Require(decimalText == (onlyDigitsAndSeparators && separators <= 1),
            "IsDecimalText admits exactly digits with at most one user separator", describe);

    // The longest leading decimal text is the number that ParseReal reads, unless the next
    // character could carry the number on: an exponent, a process decimal point that the
    // user's separator did not already stand for, or the "x" of a hexadecimal "0x".
    std::size_t length = 0;
    bool separatorSeen = false;
    while (length < text.size() &&
           (IsDigit(text[length]) || (text[length] == separator && !separatorSeen)))
    {
        separatorSeen = separatorSeen || text[length] == separator;
        ++length;
    }
    const std::string_view leading = text.substr(0, length);
    if (!leading.empty())
    {
        const char next = length < text.size() ? text[length] : '\0';
        const bool carriesOn = next == 'e' || next == 'E' || (next == point && !separatorSeen) ||
                               (leading == "0" && (next == 'x' || next == 'X'));
        if (!carriesOn)
            Require(SameDouble(value, DecimalValue(leading, separator)),
                    "ParseReal reads the leading decimal text and ignores the rest", describe);
    }
    if (decimalText)
        Require(value >= 0.0, "a decimal text reads as zero or more", describe);
    return 0;
}
