#include "NumberText.h"

#include <charconv>

std::string RoundTripText(double x)
{
    // Shortest round-trip form without a precision argument; independent of the C locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}
