// Lines, fills, edges and icons drawn on the platform's GDI at the context's DPI.
#include "DeviceContexts.h"

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    if (!w32::MoveToEx(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), nullptr, nullptr))
        return FALSE;
    if (lpPrevious != nullptr)
        *lpPrevious = dc->pos;
    dc->pos = POINT{x, y};
    return TRUE;
}
BOOL LineTo(HDC hdc, int x, int y)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    const POINT from = dc->pos;
    dc->pos = POINT{x, y};
    // The platform's wide pens leave a dot for a line of no length; the toolkit's draw nothing.
    if (from.x == x && from.y == y)
        return w32::MoveToEx(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), nullptr,
                             nullptr)
                   ? TRUE
                   : FALSE;
    w32::MoveToEx(dc->handle, tk::ToDevice(from.x, dpi), tk::ToDevice(from.y, dpi), nullptr,
                  nullptr);
    return w32::LineTo(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi)) ? TRUE : FALSE;
}

int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr)
{
    DcCore* dc = tk::CheckDc(hdc);
    w32::Native brush = tk::NativeOfObject(hbr);
    if (dc == nullptr || lprc == nullptr || brush == nullptr)
        return 0;
    return w32::FillRect(dc->handle, tk::ToNative(*lprc, tk::DpiOfDc(dc)), brush);
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || qrc == nullptr)
        return FALSE;
    w32::Rect rc = tk::ToNative(*qrc, tk::DpiOfDc(dc));
    return w32::DrawEdge(dc->handle, rc, edge, grfFlags) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    DcCore* dc = tk::CheckDc(hdc);
    w32::Native icon = tk::NativeOfIcon(hIcon);
    if (dc == nullptr || icon == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    return w32::DrawIcon(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), icon) ? TRUE
                                                                                       : FALSE;
}
