/*
 * Both functions walk the text byte by byte: one accepts or rejects it, the other makes it
 * readable in a report.
 */
#include "TextRules.h"

#include <cstdio>

bool IsFormatterText(std::string_view text, std::string_view separator)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const char c = text[at];
        // An empty separator would match everywhere without advancing the loop. For U+066B, the
        // bytes D9 AB pass only together.
        if (!separator.empty() && text.substr(at).starts_with(separator))
        {
            at += separator.size();
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '-' && c != 'E' && c != 'R' && c != 'O')
            return false;
        ++at;
    }
    return true;
}

std::string EscapedText(std::string_view text)
{
    std::string escaped = "\"";
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, so the quoted report stays unambiguous.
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
