#include "TextRules.h"

#include <cstdio>

bool IsFormatterText(std::string_view text, char separator)
{
    for (const char c : text)
    {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '-' && c != separator && c != 'E' && c != 'R' && c != 'O')
            return false;
    }
    return true;
}

std::string EscapedText(std::string_view text)
{
    std::string escaped = "\"";
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\')
        {
            escaped += c;
        }
        else
        {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            escaped += code;
        }
    }
    return escaped + "\"";
}
