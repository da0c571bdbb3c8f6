// Pixel checks of the label tests on the driver's pictures (0xRRGGBB).
#pragma once

#include "Pixels.h"
#include "Toolkit.h"

#include <algorithm>
#include <cstdint>

inline std::uint32_t RgbOf(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The dialog's face colour, the background of every label.
inline std::uint32_t FaceRgb()
{
    return RgbOf(GetSysColor(COLOR_BTNFACE));
}

// The bounding box of the pixels in the area that differ from the background; empty (right
// <= left) when there are none.
inline CRect InkOf(const Pixels& pixels, CRect area, std::uint32_t background = FaceRgb())
{
    CRect box(area.right, area.bottom, area.left, area.top);
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, pixels.cy); ++y)
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, pixels.cx); ++x)
            if (pixels.At(x, y) != background)
                box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box.IsRectEmpty() ? CRect() : box;
}
inline CRect InkOf(const Pixels& pixels)
{
    return InkOf(pixels, CRect(0, 0, pixels.cx, pixels.cy));
}

// The part of the picture inside the rectangle (cut at the picture's edges).
inline Pixels Crop(const Pixels& pixels, CRect area)
{
    Pixels part;
    const int left = std::max<int>(area.left, 0);
    const int top = std::max<int>(area.top, 0);
    part.cx = std::max(0, std::min<int>(area.right, pixels.cx) - left);
    part.cy = std::max(0, std::min<int>(area.bottom, pixels.cy) - top);
    for (int y = 0; y < part.cy; ++y)
        for (int x = 0; x < part.cx; ++x)
            part.rgb.push_back(pixels.At(left + x, top + y));
    return part;
}

// Whether the picture shows anything but the face.
inline bool ShowsAnyText(const Pixels& pixels)
{
    return !pixels.IsEmpty() && pixels.Count(FaceRgb()) != pixels.cx * pixels.cy;
}

// The pixels of red text, smoothed or not: clearly more red than green and blue, which neither
// the face nor the platform static's plain black text has.
inline int RedPixels(const Pixels& pixels)
{
    int count = 0;
    for (std::uint32_t p : pixels.rgb)
    {
        const int r = (p >> 16) & 0xFF;
        const int g = (p >> 8) & 0xFF;
        const int b = p & 0xFF;
        count += r > g + 64 && r > b + 64 ? 1 : 0;
    }
    return count;
}
