#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>

std::string FormatInteger(int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

int RoundHalfUp(double x)
{
    const double f = std::floor(x);
    const double r = (x - f < 0.5) ? f : std::ceil(x);
    // Converting a double outside the int range is undefined; saturate instead.
    if (std::isnan(r))
        return 0;
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

double AbsValue(double x)
{
    return x >= 0.0 ? x : -x;
}

std::string FormatFixed(double x, int decimals)
{
    return FormatFixed(x, decimals, DecimalSeparator());
}

std::string FormatFixed(double x, int decimals, std::string_view separator)
{
    if (decimals < 0)
        return "ERROR";
    const bool negative = x < 0.0;
    double m = AbsValue(x);
    // One multiplication per decimal, each rounded, as the shown digits depend on it
    // (1.005 shows as 1.00, not 1.01).
    for (int i = 0; i < decimals; ++i)
        m *= 10.0;
    const std::string digits = FormatInteger(RoundHalfUp(m));

    // Built front to back by appending: GCC 12 warns falsely about inserts at the front.
    std::string text;
    if (negative)
        text += '-';
    if (decimals == 0)
        return text + digits;
    const auto count = static_cast<std::size_t>(decimals);
    // At least one digit stands before the separator.
    if (digits.size() <= count)
        text.append(count + 1 - digits.size(), '0');
    text += digits;
    const std::size_t separatorAt = text.size() - count;
    std::string result = text.substr(0, separatorAt);
    result += separator;
    result += text.substr(separatorAt);
    return result;
}

namespace
{
// The significant digits of a (finite, non-negative) value rounded to `count` digits, and the
// number of digits before the decimal point. The value is written out to 17 significant
// digits first and that digit string is rounded, so 2.675 (stored a hair below) gives 267.
struct SignificantDigits
{
    std::string digits;
    int pointPosition = 0;
};

// Digits asked for beyond the 17th are zeros, which the text drops again behind the separator
// and which the point position puts back before it; so no more than 17 are made, however
// many are asked for (a count near INT_MAX would otherwise take gigabytes).
constexpr std::size_t kWrittenDigits = 17;

SignificantDigits RoundToSignificant(double value, int count)
{
    SignificantDigits result;
    const auto wanted = static_cast<std::size_t>(count);
    if (value == 0.0)
    {
        result.digits.assign(std::min(wanted, kWrittenDigits), '0');
        return result;
    }
    char buffer[40];
    // d.dddddddddddddddde±xx: 17 significant digits, correctly rounded.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    std::string seventeen;
    seventeen += text[0];
    seventeen.append(text.substr(2, exponentAt - 2));
    int exponent = 0;
    std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1),
                    text.data() + text.size(), exponent);
    result.pointPosition = exponent + 1;

    if (seventeen.size() <= wanted)
    {
        result.digits = seventeen;
        return result;
    }
    const bool roundUp = seventeen[wanted] >= '5';
    seventeen.resize(wanted);
    if (roundUp)
    {
        std::size_t i = wanted;
        while (i > 0 && seventeen[i - 1] == '9')
            seventeen[--i] = '0';
        if (i == 0)
        {
            // Carry out of the first digit: 9.96 to two digits is 10.
            seventeen.assign(wanted, '0');
            seventeen[0] = '1';
            ++result.pointPosition;
        }
        else
        {
            ++seventeen[i - 1];
        }
    }
    result.digits = seventeen;
    return result;
}
} // namespace

std::string FormatSignificant(double x, int digits)
{
    return FormatSignificant(x, digits, DecimalSeparator());
}

std::string FormatSignificant(double x, int digits, std::string_view separator)
{
    // Without a finite value the digit count below would never stop growing.
    if (digits < 1 || !std::isfinite(x))
        return "ERROR";
    int n = digits;
    while (std::pow(10.0, n) - 1.0 < AbsValue(x))
        ++n;

    const SignificantDigits rounded = RoundToSignificant(std::fabs(x), n);
    const std::string& significant = rounded.digits;
    const int p = rounded.pointPosition;

    // Built front to back: zeros before the digits when the point lies before them, the
    // separator at position p (at the front when p is not above zero, with a "0" before it).
    std::string text;
    if (x < 0.0)
        text += '-';
    std::size_t separatorAt = 0;
    if (p <= 0)
    {
        text += '0';
        separatorAt = text.size();
        text += separator;
        text.append(static_cast<std::size_t>(-p), '0');
        text += significant;
    }
    else
    {
        const auto at = static_cast<std::size_t>(p);
        text.append(significant, 0, at);
        if (significant.size() < at)
            text.append(at - significant.size(), '0');
        separatorAt = text.size();
        text += separator;
        if (significant.size() > at)
            text.append(significant, at, std::string::npos);
    }

    // Zeros behind the separator, then a bare separator, are dropped.
    const std::size_t fractionAt = separatorAt + separator.size();
    while (text.size() > fractionAt && text.back() == '0')
        text.pop_back();
    if (text.size() == fractionAt)
        text.resize(separatorAt);
    return text;
}

double ParseReal(std::string_view text)
{
    return ParseReal(text, DecimalSeparator());
}

double ParseReal(std::string_view text, std::string_view userSeparator)
{
    // The whole decimal point: the C library reads a multi-byte one (U+066B) as one point.
    const char* point = std::localeconv()->decimal_point;
    const std::string_view processPoint =
        (point != nullptr && point[0] != '\0') ? std::string_view(point) : std::string_view(".");
    if (userSeparator == processPoint)
        return std::atof(std::string(text).c_str());
    return std::atof(ReplaceSeparator(text, userSeparator, processPoint).c_str());
}

std::string ReplaceSeparator(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        if (text.substr(at).starts_with(from))
        {
            result += to;
            at += from.size();
        }
        else
        {
            result += text[at++];
        }
    }
    return result;
}

bool IsDigitText(std::string_view text)
{
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsDecimalText(std::string_view text)
{
    return IsDecimalText(text, DecimalSeparator());
}

bool IsDecimalText(std::string_view text, std::string_view separator)
{
    bool seenSeparator = false;
    for (std::size_t at = 0; at < text.size();)
    {
        const char c = text[at];
        if (c >= '0' && c <= '9')
        {
            ++at;
            continue;
        }
        // Only the separator's bytes in a row count; a part of them is no separator.
        if (seenSeparator || separator.empty() || !text.substr(at).starts_with(separator))
            return false;
        seenSeparator = true;
        at += separator.size();
    }
    return true;
}
