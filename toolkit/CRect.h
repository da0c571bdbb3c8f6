// A rectangle in pixels: left and top inside, right and bottom just outside.
#pragma once

#include "CPoint.h"
#include "WinDefs.h"

// Adds arithmetic and comparison to RECT without further data, so it can be passed wherever a RECT
// is expected. Nothing is normalised: swapped edges are kept as given.
class CRect : public RECT
{
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rc) : RECT{rc} {}

    // Negative when right lies left of left; IsRectEmpty treats such a rectangle as empty.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    // Integer division rounds towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    constexpr void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    constexpr void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    constexpr bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
