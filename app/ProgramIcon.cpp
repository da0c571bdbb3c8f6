/*
 * Keeps the program's icon as a drawing in letters, one letter per pixel, and turns it into colour
 * values while compiling. PixelOf translates a letter, MakeIconPixels fills the array with its
 * results, and ProgramIconPixels hands out that finished array, so nothing is computed or
 * allocated at run time.
 */
#include "ProgramIcon.h"

#include <array>
#include <cstddef>

namespace
{
// Two trapezoidal speed curves over black axes: the blue one climbs higher and ends sooner,
// the red one stays lower and runs longer.
// clang-format off
constexpr const char* kIconRows[32] = {
    "................................",
    "...kk...........................",
    "..kkkk..........................",
    ".kkkkkk.........................",
    "...kk...........................",
    "...kk...........................",
    "...kk....bbbbbbbb...............",
    "...kk....bbbbbbbb...............",
    "...kk...bbb....bbb..............",
    "...kk...bbb....bbb..............",
    "...kk...bb......bb..............",
    "...kk...bb......bb..............",
    "...kk...bb......bbb.............",
    "...kk...bb......bbb.............",
    "...kk..bbb.......bb.............",
    "...kk..bbb..rrrrrrrrrrrrrr......",
    "...kk..bb..rrrrrrrrrrrrrrrr.....",
    "...kk..bb..rrr...bbb....rrr.....",
    "...kk.bbb.rrr.....bb.....rr.....",
    "...kk.bbbrrr......bb.....rrr....",
    "...kk.bbrrrr......bbb....rrr....",
    "...kk.bbrrr.......bbb.....rr....",
    "...kk.brrr.........bb.....rrr...",
    "...kk.brrr.........bb.....rrr...",
    "...kkbrrr..........bbb.....rr...",
    "...kkrrrr..........bbb.....rrk..",
    "...kkrrr............bb......rkk.",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    ".............................kk.",
    ".............................k..",
    "................................",
};
// clang-format on

constexpr std::uint32_t PixelOf(char c)
{
    // The top byte is the alpha, so 'b' gives an opaque blue. Every letter not listed, not just
    // the dot, becomes a fully transparent pixel.
    switch (c)
    {
    case 'k':
        return 0xFF000000u;
    case 'b':
        return 0xFF0000FFu;
    case 'r':
        return 0xFFFF0000u;
    default:
        return 0x00000000u;
    }
}

constexpr std::array<std::uint32_t, 32 * 32> MakeIconPixels()
{
    std::array<std::uint32_t, 32 * 32> pixels{};
    for (int y = 0; y < 32; ++y)
    {
        // Row 1, column 3 is a 'k' and lands at index 1 * 32 + 3 = 35. Letters past column 31 are
        // ignored.
        for (int x = 0; x < 32; ++x)
            pixels[static_cast<std::size_t>(y * 32 + x)] = PixelOf(kIconRows[y][x]);
    }
    return pixels;
}

// Being constexpr, this forces the drawing to be read by the compiler, which rejects a missing row
// or one that ends before column 30.
constexpr std::array<std::uint32_t, 32 * 32> kIconPixels = MakeIconPixels();
} // namespace

const std::uint32_t* ProgramIconPixels()
{
    // The array lives as long as the program; callers must not free it.
    return kIconPixels.data();
}
