#pragma once
// A plain-text table for the terminal: left-aligned columns of UTF-8 texts.

#include <string>
#include <string_view>
#include <vector>

class CTextTable
{
public:
    // Appends a row; rows may have fewer cells than others. The last cell of a row is written
    // unpadded and does not widen its column, so a long remark can run past the columns.
    void AddRow(std::vector<std::string> cells);

    // Every row on its own line, starting with indent, each cell but the last padded to the
    // widest cell of its column plus a gap of gap spaces; empty cells at the end of a row are
    // left out. Widths count characters, not bytes.
    std::string Format(std::string_view indent, int gap) const;

private:
    std::vector<std::vector<std::string>> m_vecRows;
};

// The number of characters of a UTF-8 text (bytes that do not continue a character).
std::size_t DisplayWidth(std::string_view text);
