// Pixels copied between contexts on the platform's GDI, scaled between their DPIs.
#include "DeviceContexts.h"

// Copies out of a memory context only, and only with SRCCOPY. Edges are converted rather than
// sizes, each by its own context's DPI: if the edges x1 and x1 + cx fall on device pixels 2 and 5,
// the width is 3, so neighbouring rectangles meet without a gap or an overlap.
BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    DcCore* dest = tk::CheckDc(hdcDest);
    DcCore* src = tk::CheckDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !src->memory || rop != SRCCOPY || cx < 0 || cy < 0)
        return FALSE;
    const unsigned rd = tk::DpiOfDc(dest);
    const unsigned rs = tk::DpiOfDc(src);
    const int left = tk::ToDevice(x, rd);
    const int top = tk::ToDevice(y, rd);
    const int sx = tk::ToDevice(x1, rs);
    const int sy = tk::ToDevice(y1, rs);
    // The device pixels of the source rectangle, exactly what was drawn into it.
    const int sw = tk::ToDevice(x1 + cx, rs) - sx;
    const int sh = tk::ToDevice(y1 + cy, rs) - sy;
    if (rs != rd)
        return w32::StretchBlt(dest->handle, left, top, tk::ToDevice(x + cx, rd) - left,
                               tk::ToDevice(y + cy, rd) - top, src->handle, sx, sy, sw, sh)
                   ? TRUE
                   : FALSE;
    // At equal DPI the source's size serves both sides. The target's own edges could round to a
    // size one pixel off, and stretching to that would blur or drop pixels.
    return w32::BitBlt(dest->handle, left, top, sw, sh, src->handle, sx, sy, rop) ? TRUE : FALSE;
}

BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int, int)
{
    DcCore* dest = tk::CheckDc(hdcDest);
    DcCore* src = tk::CheckDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !src->memory || lpPoint == nullptr ||
        hbmMask != nullptr)
        return FALSE;
    // Corners and source on device pixel boundaries: a quarter turn maps pixels one to one.
    const unsigned rd = tk::DpiOfDc(dest);
    const unsigned rs = tk::DpiOfDc(src);
    // Three x, y pairs in the platform's order: upper left, upper right, lower left; the fourth
    // corner follows from them.
    int corners[6];
    for (int i = 0; i < 3; ++i)
    {
        corners[2 * i] = tk::ToDevice(lpPoint[i].x, rd);
        corners[2 * i + 1] = tk::ToDevice(lpPoint[i].y, rd);
    }
    const int sx = tk::ToDevice(xSrc, rs);
    const int sy = tk::ToDevice(ySrc, rs);
    return w32::PlgBlt(dest->handle, corners, src->handle, sx, sy,
                       tk::ToDevice(xSrc + width, rs) - sx, tk::ToDevice(ySrc + height, rs) - sy)
               ? TRUE
               : FALSE;
}

// Unlike in the copies above, x and y are not converted: they count the memory context's device
// pixels.
COLORREF GetPixel(HDC hdc, int x, int y)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr && dc->memory ? w32::GetPixel(dc->handle, x, y) : CLR_INVALID;
}

// Takes device pixels as GetPixel does; a context that is not a memory one gives CLR_INVALID and
// is left unchanged.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr && dc->memory ? w32::SetPixel(dc->handle, x, y, cr) : CLR_INVALID;
}
