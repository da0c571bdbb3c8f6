/*
 * Plain string functions without shared state: each one builds and returns a new string. Trimmed
 * underlies the caption, colon, unit and row functions. Callers chain them, making a caption one
 * line first and taking its colon off afterwards.
 */
#include "AccessibleTexts.h"

#include "UiTexts.h"

#include <cctype>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Newlines go at both ends as well as blanks and tabs, but '\r' stays. A text of blanks alone
// moves begin up to end and gives an empty string.
std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && (IsSpace(text[begin]) || text[begin] == '\n'))
        ++begin;
    while (end > begin && (IsSpace(text[end - 1]) || text[end - 1] == '\n'))
        --end;
    return text.substr(begin, end - begin);
}

bool IsLetter(char c)
{
    // Bytes of a UTF-8 sequence count as letters: the captions' umlauts are.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0;
}
} // namespace

std::string CaptionAsRead(const std::string& caption)
{
    const std::string text = Trimmed(WithoutMnemonic(caption.c_str()));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\n')
        {
            // A hyphen after a letter at a line's end breaks one word: before a small letter
            // it is the break's own and goes, before a capital it belongs to the compound.
            const bool hyphen =
                out.size() >= 2 && out.back() == '-' && IsLetter(out[out.size() - 2]);
            // With the hyphen kept, neither branch runs, so no space gets in behind it.
            if (hyphen && i + 1 < text.size() &&
                std::islower(static_cast<unsigned char>(text[i + 1])) != 0)
                out.pop_back();
            else if (!hyphen && !out.empty() && out.back() != ' ')
                out += ' ';
            continue;
        }
        if (IsSpace(c) && (out.empty() || out.back() == ' '))
            continue;
        out += IsSpace(c) ? ' ' : c;
    }
    return Trimmed(out);
}

std::string WithoutColon(const std::string& caption)
{
    std::string out = Trimmed(caption);
    if (!out.empty() && out.back() == ':')
        out.pop_back();
    return Trimmed(out);
}

std::string UnitOfColumn(const std::string& units)
{
    const std::size_t end = units.find('\n');
    // With a single line find gives npos, and substr then takes the whole text.
    return Trimmed(units.substr(0, end));
}

std::string ResultRowName(const std::string& profile, const std::string& value,
                          const std::string& unit)
{
    std::string shown = Trimmed(value);
    // The size test comes first because the subtraction would wrap for a value shorter than its
    // unit. "960 mm/s" with "mm/s" compares from 8 - 4 = 4 and matches, so nothing is added.
    const bool hasUnit = shown.size() >= unit.size() &&
                         shown.compare(shown.size() - unit.size(), unit.size(), unit) == 0;
    if (!unit.empty() && !hasUnit)
        shown += " " + unit;
    return profile + ": " + shown;
}

std::string PositionInGroup(int nPosition, int nCount, const char* of, const std::string& group)
{
    std::string out = std::to_string(nPosition) + " " + of + " " + std::to_string(nCount);
    if (!group.empty())
        out += ", " + group;
    return out;
}
