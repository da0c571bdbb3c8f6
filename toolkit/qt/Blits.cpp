// Blits: BitBlt and PlgBlt between contexts of any device pixel ratio, pixel access of a
// memory context, and the copy of an image into a context.
#include "DeviceContexts.h"

#include <algorithm>
#include <cmath>

void tk::DrawImage(HDC hdc, const QImage& image)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return;
    tk::WithPainter(dc,
                    [&](QPainter& painter)
                    {
                        painter.setCompositionMode(QPainter::CompositionMode_Source);
                        painter.drawImage(QPoint(0, 0), image);
                    });
}

BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    DcCore* dst = tk::CheckDc(hdcDest);
    DcCore* src = tk::CheckDc(hdcSrc);
    if (dst == nullptr || src == nullptr || !src->memory || src->bitmap == nullptr ||
        rop != SRCCOPY || cx < 0 || cy < 0)
        return FALSE;
    const QImage& image = src->bitmap->image;
    const double rs = tk::RatioOf(src);
    const double rd = tk::RatioOf(dst);
    if (rs != rd)
    {
        // Contexts of different ratios: the logical rectangle is scaled onto the target.
        const QRectF logical(x1, y1, cx, cy);
        const QRectF source =
            logical.intersected(QRectF(0, 0, image.width() / rs, image.height() / rs));
        if (source.isEmpty())
            return TRUE;
        const QRectF target = source.translated(x - x1, y - y1);
        const QRectF pixels(source.x() * rs, source.y() * rs, source.width() * rs,
                            source.height() * rs);
        tk::WithPainter(dst,
                        [&](QPainter& painter)
                        {
                            painter.setCompositionMode(QPainter::CompositionMode_Source);
                            painter.drawImage(target, image, pixels);
                        });
        return TRUE;
    }
    // One ratio: device pixels one to one. The size is that of the source rectangle's device
    // pixels, so that exactly what was drawn into it is copied, never a pixel beyond it.
    const int left = tk::ToDevice(x, rd);
    const int top = tk::ToDevice(y, rd);
    const int sx = tk::ToDevice(x1, rs);
    const int sy = tk::ToDevice(y1, rs);
    const QRect wanted(sx, sy, tk::ToDevice(x1 + cx, rs) - sx, tk::ToDevice(y1 + cy, rs) - sy);
    const QRect source = wanted.intersected(image.rect());
    if (source.isEmpty())
        return TRUE;
    const QPoint target(left + (source.left() - wanted.left()),
                        top + (source.top() - wanted.top()));
    // The copy keeps a transfer within one bitmap correct when the areas overlap.
    QImage piece = image.copy(source);
    piece.setDevicePixelRatio(rd);
    tk::WithPainter(dst,
                    [&](QPainter& painter)
                    {
                        painter.setCompositionMode(QPainter::CompositionMode_Source);
                        painter.drawImage(QPointF(target.x() / rd, target.y() / rd), piece);
                    });
    return TRUE;
}

BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int, int)
{
    DcCore* dst = tk::CheckDc(hdcDest);
    DcCore* src = tk::CheckDc(hdcSrc);
    if (dst == nullptr || src == nullptr || lpPoint == nullptr || !src->memory ||
        src->bitmap == nullptr || hbmMask != nullptr || width <= 0 || height <= 0)
        return FALSE;
    // Everything in device pixels: the corners of the target and the source rectangle stand on
    // device pixel boundaries, so a quarter turn maps pixels one to one at any ratio.
    const double rd = tk::RatioOf(dst);
    const double rs = tk::RatioOf(src);
    POINT corners[3];
    for (int i = 0; i < 3; ++i)
        corners[i] = POINT{tk::ToDevice(lpPoint[i].x, rd), tk::ToDevice(lpPoint[i].y, rd)};
    const int sx0 = tk::ToDevice(xSrc, rs);
    const int sy0 = tk::ToDevice(ySrc, rs);
    const int sw = tk::ToDevice(xSrc + width, rs) - sx0;
    const int sh = tk::ToDevice(ySrc + height, rs) - sy0;
    if (sw <= 0 || sh <= 0)
        return FALSE;
    // Destination = P0 + u * e1 + v * e2 for source offsets (u, v); each destination pixel takes
    // the source pixel under the inverse image of its centre.
    const double p0x = corners[0].x, p0y = corners[0].y;
    const double e1x = (corners[1].x - p0x) / sw, e1y = (corners[1].y - p0y) / sw;
    const double e2x = (corners[2].x - p0x) / sh, e2y = (corners[2].y - p0y) / sh;
    const double det = e1x * e2y - e1y * e2x;
    if (det == 0.0)
        return FALSE;
    const double xs[] = {p0x, static_cast<double>(corners[1].x), static_cast<double>(corners[2].x),
                         corners[1].x + corners[2].x - p0x};
    const double ys[] = {p0y, static_cast<double>(corners[1].y), static_cast<double>(corners[2].y),
                         corners[1].y + corners[2].y - p0y};
    const int left = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
    const int right = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4)));
    const int top = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
    const int bottom = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)));
    if (right <= left || bottom <= top)
        return TRUE;

    const QImage source = src->bitmap->image; // a copy, in case source and target are one
    QImage patch(right - left, bottom - top, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int py = top; py < bottom; ++py)
    {
        for (int px = left; px < right; ++px)
        {
            const double dx = px + 0.5 - p0x;
            const double dy = py + 0.5 - p0y;
            const double u = (dx * e2y - dy * e2x) / det;
            const double v = (dy * e1x - dx * e1y) / det;
            if (u < 0 || v < 0 || u >= sw || v >= sh)
                continue;
            const int sx = sx0 + static_cast<int>(std::floor(u));
            const int sy = sy0 + static_cast<int>(std::floor(v));
            if (!source.valid(sx, sy))
                continue;
            patch.setPixel(px - left, py - top, source.pixel(sx, sy) | 0xFF000000u);
        }
    }
    patch.setDevicePixelRatio(rd);
    tk::WithPainter(dst,
                    [&](QPainter& painter)
                    {
                        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                        painter.drawImage(QPointF(left / rd, top / rd), patch);
                    });
    return TRUE;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !dc->memory || dc->bitmap == nullptr || !dc->bitmap->image.valid(x, y))
        return CLR_INVALID;
    return tk::FromQRgb(dc->bitmap->image.pixel(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !dc->memory || dc->bitmap == nullptr || !dc->bitmap->image.valid(x, y))
        return CLR_INVALID;
    dc->bitmap->image.setPixel(x, y, qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
    return cr & 0xFFFFFF;
}
