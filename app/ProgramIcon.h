#pragma once
// The picture of the program's icons 128 and 132, apart from the other resources so that
// builds without the toolkit (the Windows resource script, its icon writer) can use it.

#include <cstdint>

// Edge length of the icon's one picture, in pixels.
inline constexpr int kProgramIconSize = 32;

// The 32 x 32 picture, row by row from the top, as 0xAARRGGBB; alpha is 0 or 255.
const std::uint32_t* ProgramIconPixels();
