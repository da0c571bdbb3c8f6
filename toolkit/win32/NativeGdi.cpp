// The platform's drawing functions behind Native.h.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "Native.h"

#include <vector>

namespace
{
// Handles cross the interface as Native and are only cast here: nothing is checked, copied or
// owned, so a null handle goes on to GDI as it is.
HDC D(w32::Native h)
{
    return static_cast<HDC>(h);
}
// The two overloads convert in opposite directions, picked by the argument's type. Functions whose
// GDI call may alter the rectangle use both, one on the way in and one on the way out.
RECT R(const w32::Rect& rc)
{
    return RECT{rc.left, rc.top, rc.right, rc.bottom};
}
w32::Rect R(const RECT& rc)
{
    return w32::Rect{rc.left, rc.top, rc.right, rc.bottom};
}
} // namespace

w32::Native w32::CreatePen(int nStyle, int nWidth, std::uint32_t color)
{
    return ::CreatePen(nStyle, nWidth, color);
}
w32::Native w32::CreateSolidBrush(std::uint32_t color)
{
    return ::CreateSolidBrush(color);
}
w32::Native w32::NewFont(const FontSpec& spec)
{
    LOGFONTW lf{};
    lf.lfHeight = spec.height;
    lf.lfWidth = spec.width;
    lf.lfEscapement = spec.escapement;
    lf.lfOrientation = spec.orientation;
    lf.lfWeight = spec.weight;
    lf.lfItalic = spec.italic;
    lf.lfUnderline = spec.underline;
    lf.lfStrikeOut = spec.strikeOut;
    lf.lfCharSet = spec.charSet;
    lf.lfOutPrecision = spec.outPrecision;
    lf.lfClipPrecision = spec.clipPrecision;
    lf.lfQuality = spec.quality;
    lf.lfPitchAndFamily = spec.pitchAndFamily;
    // Copies at most LF_FACESIZE - 1 characters (31) and always ends the name with a null, so a
    // longer face name is cut rather than written past the array.
    lstrcpynW(lf.lfFaceName, spec.face.c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}
// True only when a dialog face was asked for and the font mapper served something outside the
// list. Asking for Tahoma and being served Arial gives true; asking for Tahoma and being served MS
// Sans Serif gives false; asking for Arial gives false whatever is served.
bool w32::IsStandInFont(Native hFont, const std::wstring& face)
{
    // The faces a dialog face may be served by on the platform itself.
    static const wchar_t* const kDialogFaces[] = {L"MS Sans Serif",
                                                  L"MS Shell Dlg",
                                                  L"MS Shell Dlg 2",
                                                  L"Microsoft Sans Serif",
                                                  L"Tahoma",
                                                  L"System",
                                                  L""};
    bool bDialogFace = false;
    for (const wchar_t* name : kDialogFaces)
        bDialogFace = bDialogFace || lstrcmpiW(face.c_str(), name) == 0;
    if (!bDialogFace)
        return false;
    // The font's own record holds only the face requested. Selecting it into a device context
    // makes GDI map it, and GetTextFaceW then tells which face was really chosen.
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, static_cast<HGDIOBJ>(hFont));
    wchar_t served[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, served);
    ::SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    // The empty entry stands for a request that names no face, so it is passed over here: if
    // GetTextFaceW fails, served stays empty and must not count as a match.
    for (const wchar_t* name : kDialogFaces)
        if (name[0] != L'\0' && lstrcmpiW(served, name) == 0)
            return false;
    return true;
}
// Measured on the screen's context, whose default mapping mode makes the result pixels. The zeroed
// metrics give 0 if the call fails.
int w32::AverageCharWidth(Native hFont)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(screen, static_cast<HGDIOBJ>(hFont));
    TEXTMETRICW tm{};
    GetTextMetricsW(screen, &tm);
    ::SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return tm.tmAveCharWidth;
}
// Gives back the values the font was requested with, not those of the face the mapper serves. On
// failure spec is left untouched.
bool w32::GetFont(Native hFont, FontSpec& spec)
{
    LOGFONTW lf{};
    if (::GetObjectW(static_cast<HGDIOBJ>(hFont), sizeof(lf), &lf) == 0)
        return false;
    // The values are matched by position, so this list has to follow any change in the order of
    // FontSpec's members.
    spec = FontSpec{lf.lfHeight,         lf.lfWidth,
                    lf.lfEscapement,     lf.lfOrientation,
                    lf.lfWeight,         lf.lfItalic,
                    lf.lfUnderline,      lf.lfStrikeOut,
                    lf.lfCharSet,        lf.lfOutPrecision,
                    lf.lfClipPrecision,  lf.lfQuality,
                    lf.lfPitchAndFamily, std::wstring(lf.lfFaceName)};
    return true;
}
// The caller owns the bitmap and frees it with DeleteObject.
w32::Native w32::CreateBitmap32(int cx, int cy)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    // A negative height makes the rows run from the top down, so pixel (x, y) is word y * cx + x.
    // CreateIcon relies on this to copy its words straight through.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
}
w32::Native w32::CreateCompatibleDC(Native hdc)
{
    return ::CreateCompatibleDC(D(hdc));
}
bool w32::DeleteObject(Native hObject)
{
    return ::DeleteObject(static_cast<HGDIOBJ>(hObject)) != FALSE;
}
bool w32::DeleteDC(Native hdc)
{
    return ::DeleteDC(D(hdc)) != FALSE;
}
w32::Native w32::GetStockObject(int nIndex)
{
    return ::GetStockObject(nIndex);
}
w32::Native w32::GetSysColorBrush(int nIndex)
{
    return ::GetSysColorBrush(nIndex);
}
w32::Native w32::GetCurrentObject(Native hdc, unsigned nType)
{
    return ::GetCurrentObject(D(hdc), nType);
}
w32::Native w32::SelectObject(Native hdc, Native hObject)
{
    return ::SelectObject(D(hdc), static_cast<HGDIOBJ>(hObject));
}
int w32::DescribeObject(Native hObject, int cb, void* pv)
{
    return ::GetObjectW(static_cast<HGDIOBJ>(hObject), cb, pv);
}
int w32::SetBkMode(Native hdc, int nMode)
{
    return ::SetBkMode(D(hdc), nMode);
}
int w32::GetBkMode(Native hdc)
{
    return ::GetBkMode(D(hdc));
}
std::uint32_t w32::SetTextColor(Native hdc, std::uint32_t color)
{
    return ::SetTextColor(D(hdc), color);
}
std::uint32_t w32::GetTextColor(Native hdc)
{
    return ::GetTextColor(D(hdc));
}
std::uint32_t w32::SetBkColor(Native hdc, std::uint32_t color)
{
    return ::SetBkColor(D(hdc), color);
}
bool w32::MoveToEx(Native hdc, int x, int y, int* px, int* py)
{
    // Starts at zero so that the caller gets 0, 0 rather than stray values when the move fails.
    POINT previous{0, 0};
    const bool bDone = ::MoveToEx(D(hdc), x, y, &previous) != FALSE;
    if (px != nullptr)
        *px = previous.x;
    if (py != nullptr)
        *py = previous.y;
    return bDone;
}
bool w32::LineTo(Native hdc, int x, int y)
{
    return ::LineTo(D(hdc), x, y) != FALSE;
}
int w32::FillRect(Native hdc, const Rect& rc, Native hBrush)
{
    const RECT r = R(rc);
    return ::FillRect(D(hdc), &r, static_cast<HBRUSH>(hBrush));
}
// Measures with the font currently selected into hdc. The extents are written even on failure, as
// zeros.
bool w32::GetTextExtent(Native hdc, const std::wstring& text, int& cx, int& cy)
{
    SIZE size{0, 0};
    const bool bDone =
        GetTextExtentPoint32W(D(hdc), text.c_str(), static_cast<int>(text.size()), &size) != FALSE;
    cx = size.cx;
    cy = size.cy;
    return bDone;
}
int w32::DrawTextWide(Native hdc, const std::wstring& text, Rect& rc, unsigned format)
{
    RECT r = R(rc);
    const int height = ::DrawTextW(D(hdc), text.c_str(), static_cast<int>(text.size()), &r, format);
    // With DT_CALCRECT the call draws nothing and sizes the rectangle to the text instead, so the
    // result has to reach the caller.
    rc = R(r);
    return height;
}
bool w32::TextOutWide(Native hdc, int x, int y, const std::wstring& text)
{
    return ::TextOutW(D(hdc), x, y, text.c_str(), static_cast<int>(text.size())) != FALSE;
}
bool w32::BitBlt(Native hdcDest, int x, int y, int cx, int cy, Native hdcSrc, int x1, int y1,
                 std::uint32_t rop)
{
    return ::BitBlt(D(hdcDest), x, y, cx, cy, D(hdcSrc), x1, y1, rop) != FALSE;
}
bool w32::PlgBlt(Native hdcDest, const int* pPoints, Native hdcSrc, int xSrc, int ySrc, int cx,
                 int cy)
{
    // Six numbers, as x, y pairs, say where the source's upper left, upper right and lower left
    // corners land; GDI derives the fourth. A 20 by 10 source copied unturned to the origin takes
    // 0,0, 20,0, 0,10, and the last corner falls at 20,10.
    const POINT corners[3] = {
        {pPoints[0], pPoints[1]}, {pPoints[2], pPoints[3]}, {pPoints[4], pPoints[5]}};
    return ::PlgBlt(D(hdcDest), corners, D(hdcSrc), xSrc, ySrc, cx, cy, nullptr, 0, 0) != FALSE;
}
bool w32::StretchBlt(Native hdcDest, int x, int y, int cx, int cy, Native hdcSrc, int x1, int y1,
                     int cx1, int cy1)
{
    // Drops surplus rows and columns when shrinking; the default mode would combine their colours
    // with AND and darken the picture. The mode stays set on hdcDest afterwards.
    SetStretchBltMode(D(hdcDest), COLORONCOLOR);
    return ::StretchBlt(D(hdcDest), x, y, cx, cy, D(hdcSrc), x1, y1, cx1, cy1, SRCCOPY) != FALSE;
}
std::uint32_t w32::GetPixel(Native hdc, int x, int y)
{
    return ::GetPixel(D(hdc), x, y);
}
std::uint32_t w32::SetPixel(Native hdc, int x, int y, std::uint32_t color)
{
    return ::SetPixel(D(hdc), x, y, color);
}
bool w32::DrawEdge(Native hdc, Rect& rc, unsigned edge, unsigned flags)
{
    RECT r = R(rc);
    const bool bDone = ::DrawEdge(D(hdc), &r, edge, flags) != FALSE;
    // With BF_ADJUST the rectangle shrinks to the area inside the edge, which the caller gets back
    // here.
    rc = R(r);
    return bDone;
}
bool w32::DrawIcon(Native hdc, int x, int y, Native hIcon)
{
    return ::DrawIcon(D(hdc), x, y, static_cast<HICON>(hIcon)) != FALSE;
}
// The PAINTSTRUCT must outlive this call because EndPaint needs the same one, so it goes to the
// caller as an opaque token. Each token is handed to EndPaint exactly once, which frees it. On
// failure the token is null, and rcPaint and bErase are not written.
w32::Native w32::BeginPaint(Native hWnd, Rect& rcPaint, bool& bErase, void*& token)
{
    auto* ps = new PAINTSTRUCT{};
    HDC hdc = ::BeginPaint(static_cast<HWND>(hWnd), ps);
    if (hdc == nullptr)
    {
        delete ps;
        token = nullptr;
        return nullptr;
    }
    rcPaint = R(ps->rcPaint);
    bErase = ps->fErase != FALSE;
    token = ps;
    return hdc;
}
void w32::EndPaint(Native hWnd, void* token)
{
    auto* ps = static_cast<PAINTSTRUCT*>(token);
    // A null token means BeginPaint failed, so there is no painting to end.
    if (ps == nullptr)
        return;
    ::EndPaint(static_cast<HWND>(hWnd), ps);
    delete ps;
}
std::uint32_t w32::GetSysColor(int nIndex)
{
    return ::GetSysColor(nIndex);
}
int w32::GetSystemMetrics(int nIndex)
{
    return ::GetSystemMetrics(nIndex);
}
std::uint32_t w32::GetVersion()
{
    // The version tells the labels whether the platform turns bitmaps with PlgBlt. Wine's
    // PlgBlt turns a memory bitmap by a quarter into a smear, so under wine the version says
    // what a platform without parallelogram transfer says (the high bit), and the labels turn
    // their text by pixel access, which wine does exactly.
    static const bool bWine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    const DWORD version = ::GetVersion();
    // Only the high bit is added and the version numbers below it stay: 0x00000A06 becomes
    // 0x80000A06.
    return bWine ? (version | 0x80000000u) : version;
}
// pArgb must hold cx * cy words, row by row from the top. The caller owns the icon and releases it
// with DestroyIcon.
w32::Native w32::CreateIcon(int cx, int cy, const std::uint32_t* pArgb)
{
    // ARGB words in memory are the BGRA bytes of a 32-bit section; the alpha channel masks.
    HBITMAP color = static_cast<HBITMAP>(CreateBitmap32(cx, cy));
    if (color == nullptr)
        return nullptr;
    // CreateBitmap32 does not pass on the address of the pixels, so it is read back from the
    // section.
    BITMAP bm{};
    ::GetObjectW(color, sizeof(bm), &bm);
    auto* bits = static_cast<std::uint32_t*>(bm.bmBits);
    for (int i = 0; i < cx * cy; ++i)
        bits[i] = pArgb[i];
    // One bit per pixel, each row padded to 16 bits as CreateBitmap expects: a width of 20 takes
    // two words, 4 bytes, so 20 rows take 80 bytes. All bits are zero, so the mask itself hides no
    // pixel.
    std::vector<BYTE> maskBits(static_cast<std::size_t>(((cx + 15) / 16) * 2 * cy), 0);
    HBITMAP mask = CreateBitmap(cx, cy, 1, 1, maskBits.data());
    ICONINFO info{TRUE, 0, 0, mask, color};
    // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it succeeds.
    HICON icon = CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(color);
    return icon;
}
void w32::DestroyIcon(Native hIcon)
{
    ::DestroyIcon(static_cast<HICON>(hIcon));
}
