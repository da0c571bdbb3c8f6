// Lines, fills, edges and icons drawn on the platform's GDI at the context's DPI.
#include "DeviceContexts.h"

// Each call checks its context and the brush or icon it needs, converts logical coordinates to
// device units at the context's DPI, and hands them to the platform. A failed check draws nothing
// and gives FALSE, or 0 for a fill.
BOOL tk::DrawLine(HDC hdc, POINT from, POINT to)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = DpiOfDc(dc);
    w32::MoveToEx(dc->handle, ToDevice(from.x, dpi), ToDevice(from.y, dpi), nullptr, nullptr);
    // The platform's line leaves out its end point, so the pixel at `to` is not drawn.
    return w32::LineTo(dc->handle, ToDevice(to.x, dpi), ToDevice(to.y, dpi)) ? TRUE : FALSE;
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
    // Only the position is converted; no size is passed, so the DPI does not scale the icon here.
    return w32::DrawIcon(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi), icon) ? TRUE
                                                                                       : FALSE;
}
