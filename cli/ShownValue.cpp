/*
 * Makes arbitrary bytes presentable by cutting them from the front into characters, each a
 * well-formed UTF-8 sequence or one bad byte, and choosing what to write for each. The quoted and
 * unquoted forms share one routine that escapes and shortens; paths are escaped at full length,
 * and the UTF-8 repair escapes nothing. Every loop advances by the bytes of the character just
 * read, at least one, so it ends for any input.
 */
#include "ShownValue.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
// Both limits count characters before escaping, so the result can be longer: 40 escape bytes are
// shown as 160 characters of "\x1b". A text of 61 characters drops to 40, so a shortened one hides
// at least 21.
constexpr std::size_t kMostShownWhole = 60;
constexpr std::size_t kShownOfALongText = 40;

// One character of the text: a UTF-8 sequence, or a lone byte that begins none.
struct Character
{
    std::string_view bytes;
    // For an invalid byte this holds the byte's own value, which the "\xff" form prints.
    std::uint32_t codePoint = 0;
    bool valid = false;
};

// text must not be empty, since its first byte is read unchecked. The result views text and must
// not outlive it. The bytes E2 82 AC give 2 from the lead, then 0x82, then 0x20AC.
Character NextCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t least = 0; // the smallest code point of this length, against overlong forms
    if (lead < 0x80)
        return {text.substr(0, 1), lead, true};
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    }
    // A continuation byte or a lead from 0xF8 up leaves length 0. Checking the size here keeps the
    // loop from reading past a sequence cut off at the end.
    if (length == 0 || text.size() < length)
        return {text.substr(0, 1), lead, false};
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte(i) & 0xC0) != 0x80)
            return {text.substr(0, 1), lead, false};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Refused sequences consume only their first byte, so the next call examines the rest afresh:
    // C0 AF decodes to 0x2F, below 0x80, and comes out as two bad bytes.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {text.substr(0, 1), lead, false};
    return {text.substr(0, length), codePoint, true};
}

// Marks that turn or embed the text's direction, and the separators that break a line.
bool IsLayoutControl(std::uint32_t c)
{
    return c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void AppendEscaped(const Character& c, std::string& out)
{
    char escape[16];
    if (!c.valid)
    {
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c.codePoint));
        out += escape;
        return;
    }
    switch (c.codePoint)
    {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    // Doubled so that a typed backslash and "n" cannot be mistaken for an escaped line feed.
    case '\\':
        out += "\\\\";
        return;
    default:
        break;
    }
    if (c.codePoint < 0x20 || c.codePoint == 0x7F)
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c.codePoint));
    else if ((c.codePoint >= 0x80 && c.codePoint <= 0x9F) || IsLayoutControl(c.codePoint))
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c.codePoint));
    else
    {
        out += c.bytes;
        return;
    }
    out += escape;
}

struct Shown
{
    std::string text;
    std::size_t characters = 0; // of the whole value
    bool shortened = false;
};

Shown Show(std::string_view text)
{
    Shown shown;
    // The whole text is counted first, because whether to stop after 40 characters depends on the
    // total.
    for (std::size_t begin = 0; begin < text.size(); ++shown.characters)
        begin += NextCharacter(text.substr(begin)).bytes.size();
    shown.shortened = shown.characters > kMostShownWhole;
    const std::size_t showing = shown.shortened ? kShownOfALongText : shown.characters;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < showing; ++i)
    {
        const Character c = NextCharacter(text.substr(begin));
        begin += c.bytes.size();
        AppendEscaped(c, shown.text);
    }
    if (shown.shortened)
        shown.text += "\u2026";
    return shown;
}

std::string Count(const Shown& shown)
{
    return " (" + std::to_string(shown.characters) + " characters)";
}
} // namespace

std::string ShownValue(std::string_view text)
{
    const Shown shown = Show(text);
    return shown.shortened ? shown.text + Count(shown) : shown.text;
}

std::string QuotedValue(std::string_view text)
{
    const Shown shown = Show(text);
    std::string quoted = "'";
    quoted += shown.text;
    quoted += '\'';
    if (shown.shortened)
        quoted += Count(shown);
    return quoted;
}

std::string ShownPath(std::string_view path)
{
    std::string out;
    while (!path.empty())
    {
        const Character c = NextCharacter(path);
        // Caught before AppendEscaped, which would double it.
        if (c.valid && c.codePoint == '\\')
            out += '\\';
        else
            AppendEscaped(c, out);
        path.remove_prefix(c.bytes.size());
    }
    return out;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty())
    {
        const Character c = NextCharacter(text);
        // One mark for each bad byte, so the result can be longer than text.
        out += c.valid ? c.bytes : std::string_view("\xEF\xBF\xBD");
        text.remove_prefix(c.bytes.size());
    }
    return out;
}
