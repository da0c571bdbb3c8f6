// Basic types, handles and helpers of the dialog toolkit.
//
// The toolkit speaks the vocabulary of a classic desktop dialog toolkit (BOOL, COLORREF,
// WPARAM, LPARAM, handles, RGB) so that the window and the controls read like code written
// for one. Everything here is plain C++; no Qt type appears in any public header except
// testing/QtBridge.h, which only tests include.
//
// Texts are 8-bit strings holding UTF-8. CString is an alias of std::string; functions that
// take a text take LPCTSTR (const char*), where nullptr always counts as the empty text.
#pragma once

#include <cstdint>
#include <string>

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;

using LPCTSTR = const char*;
using LPTSTR = char*;
using LPCSTR = const char*;
using LPSTR = char*;

// The toolkit's string type: a UTF-8 std::string.
using CString = std::string;

// Opaque handles. They are checked on every use: a stale or foreign handle is refused
// (the call fails or does nothing), never dereferenced blindly.
struct WndCore;     // a window
struct DcCore;      // a device context
struct GdiObject;   // a pen, brush, font or bitmap
struct IconObject;  // an icon or cursor (shared program resource, never destroyed)
struct MenuObject;  // a menu
struct InstanceTag; // the program's module instance
struct DropObject;  // the files of one drop (WM_DROPFILES)
struct MetaFileObject; // a recorded picture (an enhanced metafile)
using HWND = WndCore*;
using HDC = DcCore*;
using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;
using HFONT = GdiObject*;
using HBITMAP = GdiObject*;
using HICON = IconObject*;
using HCURSOR = IconObject*;
using HMENU = MenuObject*;
using HINSTANCE = InstanceTag*;
using HDROP = DropObject*;
using HENHMETAFILE = MetaFileObject*;

struct POINT
{
    LONG x;
    LONG y;
};

struct SIZE
{
    LONG cx;
    LONG cy;
};

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(UINT_PTR v)
{
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(UINT_PTR v)
{
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(UINT_PTR v)
{
    return static_cast<BYTE>(v & 0xFF);
}
constexpr WPARAM MAKEWPARAM(UINT lo, UINT hi)
{
    return static_cast<WPARAM>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return static_cast<LPARAM>(static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
// The signed coordinates packed in a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM l)
{
    return static_cast<std::int16_t>(l & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return static_cast<std::int16_t>((l >> 16) & 0xFFFF);
}

// number * numerator / denominator, rounded half away from zero; -1 when denominator is 0.
int MulDiv(int nNumber, int nNumerator, int nDenominator);

// Rectangle helpers; each returns FALSE (and does nothing) for a null pointer.
BOOL SetRect(LPRECT lprc, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT lprc);
BOOL CopyRect(LPRECT lprcDst, LPCRECT lprcSrc);
BOOL IsRectEmpty(LPCRECT lprc); // TRUE also for a null pointer
BOOL OffsetRect(LPRECT lprc, int dx, int dy);
BOOL InflateRect(LPRECT lprc, int dx, int dy);
BOOL PtInRect(LPCRECT lprc, POINT pt);
