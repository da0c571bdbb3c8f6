/*
 * Collects rows of UTF-8 cells and formats them in two passes: the first finds the column widths,
 * the second writes the padded cells.
 */
#include "CTextTable.h"

#include <algorithm>

std::size_t DisplayWidth(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a character, so a two-byte "ä" counts as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void CTextTable::AddRow(std::vector<std::string> cells)
{
    m_vecRows.push_back(std::move(cells));
}

std::string CTextTable::Format(std::string_view indent, int gap) const
{
    std::vector<std::size_t> widths;
    for (const auto& row : m_vecRows)
    {
        // Writing i + 1 < size instead of size - 1 keeps an empty row from wrapping around.
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
        {
            if (widths.size() <= i)
                widths.resize(i + 1, 0);
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    std::string out;
    // The row is a copy, so dropping its empty cells leaves the table unchanged.
    for (auto row : m_vecRows)
    {
        // Empty cells at the end would only leave padding behind.
        while (!row.empty() && row.back().empty())
            row.pop_back();
        out += indent;
        for (std::size_t i = 0; i < row.size(); ++i)
        {
            out += row[i];
            if (i + 1 < row.size())
                out.append(widths[i] - DisplayWidth(row[i]) + static_cast<std::size_t>(gap), ' ');
        }
        out += '\n';
    }
    return out;
}
