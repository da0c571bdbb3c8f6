// Text measured and drawn on the platform's GDI at the context's DPI.
#include "DeviceContexts.h"

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || psizl == nullptr)
        return FALSE;
    // Both start at 0 because the size below is written out even when the platform call reports
    // failure.
    int cx = 0;
    int cy = 0;
    const bool bDone = w32::GetTextExtent(dc->handle, w32::Wide(lpString, c), cx, cy);
    // Whole logical pixels that hold the text drawn at the device's resolution.
    const unsigned dpi = tk::DpiOfDc(dc);
    *psizl = SIZE{tk::LogicalExtent(cx, dpi), tk::LogicalExtent(cy, dpi)};
    return bDone ? TRUE : FALSE;
}

int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    const unsigned dpi = tk::DpiOfDc(dc);
    w32::Rect rc = tk::ToNative(*lprc, dpi);
    const int height = w32::DrawTextWide(dc->handle, w32::Wide(lpchText, cchText), rc, format);
    // Only a measuring call changes the caller's rectangle. Its left and top stay exactly as
    // passed in, without a round trip through device pixels; right and bottom are rebuilt from the
    // measured width and height, rounded like the returned height.
    if ((format & DT_CALCRECT) != 0)
    {
        lprc->right = lprc->left + tk::LogicalExtent(rc.right - rc.left, dpi);
        lprc->bottom = lprc->top + tk::LogicalExtent(rc.bottom - rc.top, dpi);
    }
    return tk::LogicalExtent(height, dpi);
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const unsigned dpi = tk::DpiOfDc(dc);
    // Only the position is converted here; the text goes to the platform unscaled, as UTF-16, so
    // its size comes from the font selected in the context.
    return w32::TextOutWide(dc->handle, tk::ToDevice(x, dpi), tk::ToDevice(y, dpi),
                            w32::Wide(lpString, c))
               ? TRUE
               : FALSE;
}
