#pragma once
// The .ico file format of Windows.

#include "IconScaling.h"

#include <cstdint>
#include <vector>

// The bytes of an .ico file that holds `images` in their order, each as a 32-bit image with
// alpha and the 1-bit mask that older readers use (a pixel is masked out when its alpha is
// below half). Sizes from 1 to 256; an empty list gives a file with no image.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);
