#include "DoorDigest.h"

#include <cstdint>

std::string DoorDigest(const DoorValues& values)
{
    // The file's writer knows every field and writes numbers without the locale, so the same
    // door always gives the same bytes; details and writer are left out, being no part of it.
    const std::string json = WriteDoorFile(DoorDocument{DoorDetails{}, values}, "");
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : json)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i)
    {
        if (i > 0 && i % 4 == 0)
            text += '-';
        text += kHex[(hash >> (60 - 4 * i)) & 0xF];
    }
    return text;
}
