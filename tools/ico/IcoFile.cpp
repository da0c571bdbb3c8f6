/*
 * Builds the bytes of an .ico file in memory: a 6-byte header, a 16-byte directory entry for each
 * picture, then the pictures themselves. The directory is written first and holds the position of
 * each picture, so those positions are computed from ImageBytes before PutImage has run. The two
 * must therefore agree to the byte, and both loops must take the pictures in the same order.
 */
#include "IcoFile.h"

#include <cstddef>

namespace
{
// Low byte first, as the format requires: 0x1234 is written as 34 12. Bits above the sixteenth are
// dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

// One bit per pixel, rounded up to whole 4-byte groups: a size of 16 takes 4 bytes, a size of 40
// takes 8.
std::size_t MaskRowBytes(int size)
{
    return (static_cast<std::size_t>(size) + 31) / 32 * 4;
}

std::size_t ImageBytes(const IconImage& image)
{
    const auto size = static_cast<std::size_t>(image.size);
    // Header, colours and mask: for a size of 16 that is 40 + 1024 + 64 = 1128 bytes.
    return 40 + size * size * 4 + MaskRowBytes(image.size) * size;
}

// A BITMAPINFOHEADER whose height counts the colour rows and the mask rows, then both
// bottom-up as an icon resource keeps them.
void PutImage(std::vector<std::uint8_t>& out, const IconImage& image)
{
    const int size = image.size;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);  // planes
    Put16(out, 32); // bits per pixel
    Put32(out, 0);  // BI_RGB
    Put32(out, static_cast<std::uint32_t>(ImageBytes(image) - 40));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0); // resolution and palette: unused
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put32(out, image.pixels[static_cast<std::size_t>(y) * size + x]); // B, G, R, A
    for (int y = size - 1; y >= 0; --y)
    {
        // Starts as zeros, which mean visible and also fill the padding. The leftmost pixel is the
        // highest bit, so x = 10 sets 0x20 in byte 1.
        std::vector<std::uint8_t> row(MaskRowBytes(size), 0);
        for (int x = 0; x < size; ++x)
            if ((image.pixels[static_cast<std::size_t>(y) * size + x] >> 24) < 128)
                row[static_cast<std::size_t>(x) / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}
} // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images)
{
    std::vector<std::uint8_t> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<unsigned>(images.size()));
    // The first picture follows the whole directory: with two pictures it starts at 38, and if it
    // is 16 pixels wide the second starts at 38 + 1128 = 1166.
    std::size_t offset = 6 + 16 * images.size();
    for (const IconImage& image : images)
    {
        // The directory writes 256 as 0.
        out.push_back(static_cast<std::uint8_t>(image.size & 0xFF));
        out.push_back(static_cast<std::uint8_t>(image.size & 0xFF));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(ImageBytes(image)));
        Put32(out, static_cast<std::uint32_t>(offset));
        offset += ImageBytes(image);
    }
    for (const IconImage& image : images)
        PutImage(out, image);
    return out;
}
