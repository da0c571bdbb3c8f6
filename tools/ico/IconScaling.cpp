/*
 * Resizes a square picture by mapping each target pixel back to the square of source it covers and
 * averaging the source pixels found there. Each one counts by the area of its overlap times its
 * alpha. Sums are kept as doubles and become bytes only once, at the end of each target pixel.
 */
#include "IconScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
double Channel(std::uint32_t argb, int shift)
{
    return static_cast<double>((argb >> shift) & 0xFFu);
}

std::uint32_t ToByte(double value)
{
    // Rounds to nearest and clamps, so a floating-point excess cannot spill into the neighbouring
    // channel when the bytes are packed.
    return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

IconImage ScaleIcon(const std::uint32_t* pixels, int sourceSize, int size)
{
    IconImage image{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    // Source pixels per target pixel: 1.6 when 32 shrinks to 20, 0.5 when 32 grows to 64.
    const double scale = static_cast<double>(sourceSize) / size;
    for (int ty = 0; ty < size; ++ty)
    {
        const double y0 = ty * scale;
        const double y1 = (ty + 1) * scale;
        for (int tx = 0; tx < size; ++tx)
        {
            const double x0 = tx * scale;
            const double x1 = (tx + 1) * scale;
            // Alpha-weighted sums, so that a transparent neighbour's colour never tints the
            // stroke it borders.
            double alpha = 0;
            double red = 0;
            double green = 0;
            double blue = 0;
            // The bound on sourceSize matters at the last row, where rounding could put y1
            // slightly past the picture.
            for (int sy = static_cast<int>(y0); sy < y1 && sy < sourceSize; ++sy)
            {
                // The share of this row inside the span. At scale 1.6, target row 1 spans 1.6 to
                // 3.2 and takes 0.4 of row 1, all of row 2 and 0.2 of row 3.
                const double wy = std::min(y1, sy + 1.0) - std::max(y0, static_cast<double>(sy));
                for (int sx = static_cast<int>(x0); sx < x1 && sx < sourceSize; ++sx)
                {
                    const double wx =
                        std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx));
                    const std::uint32_t p = pixels[static_cast<std::size_t>(sy) * sourceSize + sx];
                    const double a = Channel(p, 24) * wx * wy;
                    alpha += a;
                    red += Channel(p, 16) * a;
                    green += Channel(p, 8) * a;
                    blue += Channel(p, 0) * a;
                }
            }
            std::uint32_t out = 0;
            // Alpha is averaged over the full area, the colours only over the alpha sum; the test
            // for 0 also prevents a division by zero. Half opaque red and half transparent gives
            // alpha 128 with red still 255.
            const std::uint32_t a = ToByte(alpha / (scale * scale));
            if (a != 0)
                out = a << 24 | ToByte(red / alpha) << 16 | ToByte(green / alpha) << 8 |
                      ToByte(blue / alpha);
            image.pixels[static_cast<std::size_t>(ty) * size + tx] = out;
        }
    }
    return image;
}
