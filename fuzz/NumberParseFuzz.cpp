// ParseReal, IsDigitText and IsDecimalText on any text, under a point, a comma or a two-byte
// user separator and the process locale C, German or Pashto. Input: one mode byte (bit 0: the
// user's separator is ",", bit 1: the process's numeric locale is German, bit 2: the user's
// locale is ps_AF.UTF-8 with the separator U+066B whatever bit 0 says, bit 3: the process's
// numeric locale is ps_AF.UTF-8 whatever bit 1 says), then the text.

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
double DecimalValue(std::string_view decimal, std::string_view separator)
{
    std::string text = ReplaceSeparator(decimal, separator, ".");
    bool anyDigit = false;
    bool nonZeroInteger = false;
    bool beforeSeparator = true;
    for (const char c : text)
    {
        if (c == '.')
        {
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
    const char* user = (mode & 4) != 0 ? "ps_AF.UTF-8" : (mode & 1) != 0 ? "de_DE.UTF-8" : "C";
    const char* process = (mode & 8) != 0 ? "ps_AF.UTF-8" : (mode & 2) != 0 ? "de_DE.UTF-8" : "C";
    UseNamedLocales(user, process);
    const std::string_view text = reader.Rest();

    const std::string separator = DecimalSeparator();
    const char* pointText = std::localeconv()->decimal_point;
    const std::string point = pointText != nullptr && pointText[0] != '\0' ? pointText : ".";
    const bool digitText = IsDigitText(text);
    const bool decimalText = IsDecimalText(text);
    const double value = ParseReal(text);
    const auto describe = [&]
    {
        return "separator " + EscapedText(separator) + ", process point " + EscapedText(point) +
               ", text " + EscapedText(text) + ", ParseReal " + DoubleText(value) +
               ", IsDigitText " + (digitText ? "true" : "false") + ", IsDecimalText " +
               (decimalText ? "true" : "false");
    };
    const auto separatorAt = [&](std::size_t at) { return text.substr(at).starts_with(separator); };

    std::size_t separators = 0;
    bool onlyDigits = true;
    bool onlyDigitsAndSeparators = true;
    for (std::size_t at = 0; at < text.size();)
    {
        onlyDigits = onlyDigits && IsDigit(text[at]);
        if (IsDigit(text[at]))
        {
            ++at;
        }
        else if (separatorAt(at))
        {
            ++separators;
            at += separator.size();
        }
        else
        {
            onlyDigitsAndSeparators = false;
            ++at;
        }
    }
    Require(digitText == onlyDigits, "IsDigitText admits exactly the texts of digits", describe);
    Require(decimalText == (onlyDigitsAndSeparators && separators <= 1),
            "IsDecimalText admits exactly digits with at most one user separator", describe);

    // The longest leading decimal text is the number that ParseReal reads, unless the next
    // character could carry the number on: an exponent, a process decimal point that the
    // user's separator did not already stand for, or the "x" of a hexadecimal "0x".
    std::size_t length = 0;
    bool separatorSeen = false;
    while (length < text.size())
    {
        if (IsDigit(text[length]))
        {
            ++length;
        }
        else if (!separatorSeen && separatorAt(length))
        {
            separatorSeen = true;
            length += separator.size();
        }
        else
        {
            break;
        }
    }
    const std::string_view leading = text.substr(0, length);
    if (!leading.empty())
    {
        const std::string_view rest = text.substr(length);
        const char next = rest.empty() ? '\0' : rest.front();
        const bool carriesOn = next == 'e' || next == 'E' ||
                               (rest.starts_with(point) && !separatorSeen) ||
                               (leading == "0" && (next == 'x' || next == 'X'));
        if (!carriesOn)
            Require(SameDouble(value, DecimalValue(leading, separator)),
                    "ParseReal reads the leading decimal text and ignores the rest", describe);
    }
    if (decimalText)
        Require(value >= 0.0, "a decimal text reads as zero or more", describe);
    return 0;
}
