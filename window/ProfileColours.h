#pragma once
// The colours of the three profiles, the same in the window's chart and on the report.

#include "WinDefs.h"

inline constexpr COLORREF kMaximumColour = RGB(255, 0, 0);
inline constexpr COLORREF kEn953Colour = RGB(0, 100, 50);
inline constexpr COLORREF kDesignatedColour = RGB(0, 0, 255);
