// A point in pixels.
#pragma once

#include "WinDefs.h"

class CPoint : public POINT
{
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int nX, int nY) : POINT{nX, nY} {}
    constexpr CPoint(POINT pt) : POINT{pt} {}
    // The signed coordinates packed in a mouse message's lParam.
    static constexpr CPoint FromLParam(LPARAM l)
    {
        return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l));
    }
    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};
