#pragma once
// A page's coarse ink map, to compare the layout of two renderings of it within a tolerance
// that absorbs font rendering but not a moved block: the page cut into square cells of a fifth
// of an inch, each cell's ink (1 - mean brightness) a digit 0-9 on a square-root scale, so that
// a cell of thin text reads above zero. Rows of digits, top to bottom.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

inline constexpr int kInkMapCellsPerInch = 5;

// The map of a picture of width x height pixels of pixelsPerCell pixels a cell; brightness
// gives a pixel's brightness from 0 (black) to 1 (white). Every step-th pixel of a cell is read
// across and down. Cells that the picture does not fill wholly at its right and bottom edge
// are left out.
inline std::vector<std::string> InkMapOf(int width, int height, int pixelsPerCell,
                                         const std::function<double(int x, int y)>& brightness,
                                         int step = 1)
{
    std::vector<std::string> map;
    for (int cy = 0; cy + pixelsPerCell <= height; cy += pixelsPerCell)
    {
        std::string row;
        for (int cx = 0; cx + pixelsPerCell <= width; cx += pixelsPerCell)
        {
            double ink = 0;
            int count = 0;
            for (int y = cy; y < cy + pixelsPerCell; y += step)
                for (int x = cx; x < cx + pixelsPerCell; x += step, ++count)
                    ink += 1.0 - brightness(x, y);
            ink /= count;
            row += static_cast<char>('0' + std::clamp(std::lround(9.0 * std::sqrt(ink)), 0L, 9L));
        }
        map.push_back(row);
    }
    return map;
}

// The map as a kept file holds it: its rows, lines starting with '#' left out.
inline std::vector<std::string> ParseInkMap(const std::string& text)
{
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            rows.push_back(line);
    return rows;
}

// How a page's map differs from a kept one; an empty problem when they match: the same size, at
// most one cell in a hundred more than two steps apart and three in a hundred two steps. A
// page drawn with another platform's font metrics stays within that (under wine a dozen cells
// differ by three: a label a little wider moves a line across a cell's edge); a block moved by a
// cell (5 mm), or the chart drawn elsewhere, changes over a hundred cells by more.
inline std::string InkMapMismatch(const std::vector<std::string>& page,
                                  const std::vector<std::string>& kept)
{
    if (page.size() != kept.size() || page.empty())
        return "the page has " + std::to_string(page.size()) + " rows, the reference " +
               std::to_string(kept.size());
    int cells = 0, twoSteps = 0, moreSteps = 0;
    std::string shown;
    for (std::size_t y = 0; y < page.size(); ++y)
    {
        if (page[y].size() != kept[y].size())
            return "row " + std::to_string(y) + " has another width";
        for (std::size_t x = 0; x < page[y].size(); ++x)
        {
            const int steps = std::abs(page[y][x] - kept[y][x]);
            ++cells;
            twoSteps += steps == 2;
            moreSteps += steps > 2;
        }
        shown += page[y] + "   " + kept[y] + "\n";
    }
    if (moreSteps <= cells / 100 && twoSteps <= cells * 3 / 100)
        return std::string();
    return std::to_string(moreSteps) + " cells more than two steps apart, " +
           std::to_string(twoSteps) + " two steps; the page (left) and the reference:\n" + shown;
}
