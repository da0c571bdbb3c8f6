// A window's picture as plain pixels, so that pixel checks read the same on every back end.
#pragma once

#include <cstdint>
#include <vector>

struct Pixels
{
    int cx = 0;
    int cy = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, row by row

    bool IsEmpty() const { return cx <= 0 || cy <= 0; }
    // The pixel at (x, y); 0 outside the picture.
    std::uint32_t At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < cx && y < cy ? rgb[static_cast<std::size_t>(y) * cx + x] : 0;
    }
    // How many pixels have exactly this colour (0xRRGGBB).
    int Count(std::uint32_t colour) const
    {
        int n = 0;
        for (std::uint32_t p : rgb)
            n += p == (colour & 0xFFFFFF) ? 1 : 0;
        return n;
    }
    bool operator==(const Pixels&) const = default;
};
