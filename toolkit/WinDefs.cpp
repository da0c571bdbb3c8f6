/*
 * Rounded integer scaling and small rectangle helpers that work only on their arguments and share
 * no state. Rectangles include left and top but exclude right and bottom.
 */
#include "WinDefs.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    // Widened first, since the product of two ints can exceed 32 bits.
    const std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
    // Division truncates toward zero, so half the divisor is added to the magnitude and the sign
    // put back last: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3.
    const std::int64_t half = std::llabs(nDenominator) / 2;
    const bool negative = (product < 0) != (nDenominator < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(nDenominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

BOOL SetRect(LPRECT lprc, int left, int top, int right, int bottom)
{
    if (lprc == nullptr)
        return FALSE;
    *lprc = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT lprc)
{
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT lprcDst, LPCRECT lprcSrc)
{
    if (lprcDst == nullptr || lprcSrc == nullptr)
        return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL IsRectEmpty(LPCRECT lprc)
{
    // Inverted rectangles count as empty too.
    return lprc == nullptr || lprc->right <= lprc->left || lprc->bottom <= lprc->top;
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy)
{
    if (lprc == nullptr)
        return FALSE;
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT lprc, int dx, int dy)
{
    if (lprc == nullptr)
        return FALSE;
    // Each side moves, so the width changes by 2 * dx. Negative values shrink: 10..20 with dx -2
    // becomes 12..18.
    lprc->left -= dx;
    lprc->right += dx;
    lprc->top -= dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL PtInRect(LPCRECT lprc, POINT pt)
{
    return lprc != nullptr && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top &&
           pt.y < lprc->bottom;
}
