#include "DecimalArgument.h"

#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace
{
std::string Quoted(std::string_view text)
{
    // Appended piece by piece: "'" + text trips a false -Wrestrict warning of GCC 12 at -O3.
    std::string quoted(1, '\'');
    quoted += text;
    quoted += '\'';
    return quoted;
}

std::string SeparatorHint()
{
    const char user = DecimalSeparator();
    if (user == '.')
        return "digits with at most one '.'";
    return std::string("digits with at most one '.' or '") + user + "'";
}
} // namespace

std::string DecimalArgumentProblem(std::string_view text)
{
    if (text.empty())
        return "the value is empty; give " + SeparatorHint();
    if (text.front() == '-')
        return Quoted(text) + " is negative; give a value of zero or more";

    const char user = DecimalSeparator();
    int separators = 0;
    int digits = 0;
    for (const char c : text)
    {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' || c == user)
            ++separators;
        else
            return Quoted(text) + " is not a decimal number; give " + SeparatorHint();
    }
    if (separators > 1 || digits == 0)
        return Quoted(text) + " is not a decimal number; give " + SeparatorHint();

    // Hundreds of integer digits would read as an infinity, which no field can hold; a value
    // too small for a double is no problem, it reads as (nearly) zero like in the window.
    std::string pointText(text);
    for (char& c : pointText)
    {
        if (c == user)
            c = '.';
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(pointText.data(), pointText.data() + pointText.size(),
                                              value, std::chars_format::fixed);
    const std::string_view integerPart = std::string_view(pointText).substr(0, pointText.find('.'));
    const bool atLeastOne = integerPart.find_first_not_of('0') != std::string_view::npos;
    if ((error == std::errc::result_out_of_range && atLeastOne) ||
        (error == std::errc() && !std::isfinite(value)))
        return Quoted(text) + " is too large";
    return {};
}

std::string FieldText(std::string_view text)
{
    const char user = DecimalSeparator();
    std::string field(text);
    for (char& c : field)
    {
        if (c == '.')
            c = user;
    }
    return field;
}
