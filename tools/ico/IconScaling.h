#pragma once
// One square picture of the icon at one size.

#include <cstdint>
#include <vector>

struct IconImage
{
    int size = 0;                      // edge length in pixels
    std::vector<std::uint32_t> pixels; // size * size, row by row from the top, 0xAARRGGBB
};

// Scales the square picture `pixels` of edge `sourceSize` to edge `size` by averaging the area
// each new pixel covers, with the colours weighted by their alpha: whole multiples repeat
// every pixel exactly, other sizes blend the pixels at the edges of the strokes. Fully
// transparent pixels come out as 0. Both sizes must be at least 1.
IconImage ScaleIcon(const std::uint32_t* pixels, int sourceSize, int size);
