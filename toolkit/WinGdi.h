// Two-dimensional drawing: device contexts, pens, brushes, fonts, bitmaps, text, icons.
//
// Device contexts are of two kinds. A paint context (from BeginPaint / CPaintDC) draws on its
// window during that window's paint; outside a paint, or when the window is already painted
// in this paint, it exists but draws nothing. A memory context (CreateCompatibleDC) draws into
// the bitmap selected into it; it starts with a 1 x 1 stock bitmap, into which nothing is drawn.
//
// Every pen, brush, font, bitmap and device context created here is counted while alive
// (GetLiveGdiObjectCount in Diagnostics.h); stock objects are not counted and cannot be deleted.
// An object selected into a context cannot be deleted: DeleteObject returns FALSE and the object
// stays alive (and counted), as on the original platform. Deleting a context deselects all.
//
// Coordinates are logical pixels, the pixels of the window layout. A screen may show a logical
// pixel with more device pixels (its device pixel ratio, for example 2 or 1.5): a paint context
// draws at the ratio of the surface it paints, a memory context at that of its bitmap, and a
// bitmap made compatible with a context holds the pixels of that context's ratio, so drawing
// through memory bitmaps loses no resolution. A logical coordinate x stands on the device pixel
// boundary floor(x * ratio + 0.5) (LPtoDP); transfers copy device pixels one to one between
// contexts of one ratio. At ratio 1 logical and device pixels are the same.
//
// Lines are drawn without anti-aliasing. Text is drawn with the font's own rendering (a LOGFONT
// with lfQuality NONANTIALIASED_QUALITY draws unsmoothed text).
//
// Every function checks its handles: a null, stale or wrong-kind handle makes it fail
// (FALSE, 0, nullptr or CLR_INVALID) without drawing.
#pragma once

#include "WinDefs.h"

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;

// Raster operation of BitBlt (only a plain copy is offered).
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// DrawText formats. The horizontal values 0, 1, 2 are left, centred, right.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// Font weights and qualities.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr int LF_FACESIZE = 32;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// Object types (GetObjectType, GetCurrentObject).
inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_DC = 3;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;
inline constexpr UINT OBJ_MEMDC = 10;

// System colours.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// DrawEdge.
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = 0x000F;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;

// A font description. lfHeight < 0: character height of |lfHeight| pixels (the em size);
// lfHeight > 0: cell height (ascent + descent) of lfHeight pixels; 0: the default size (11 px).
// lfWeight 0 means normal. Any non-zero lfItalic byte is italic. The face names
// "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2" and "" are served by Liberation Sans,
// else DejaVu Sans, else the platform's default sans.
struct LOGFONT
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct LOGPEN
{
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH
{
    UINT lbStyle; // always 0 (solid)
    COLORREF lbColor;
    UINT_PTR lbHatch;
};

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits; // always nullptr
};

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Object creation. Each new object is counted until DeleteObject / DeleteDC.
// nWidth < 1 draws 1 pixel wide; a style outside PS_SOLID (0) to PS_NULL (5) gives
// nullptr.
HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor);
HBRUSH CreateSolidBrush(COLORREF crColor);
HFONT CreateFontIndirect(const LOGFONT* lplf); // nullptr -> nullptr
// A 32-bit colour bitmap of cx x cy logical pixels, initially black, with the device pixel ratio
// of hdc (1 for nullptr): ceil(cx * ratio) x ceil(cy * ratio) pixels. nullptr when a side is < 1
// or has more than 16384 pixels.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// A memory context with the device pixel ratio of hdc; hdc may be nullptr (ratio 1).
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteObject(HGDIOBJ hObject); // TRUE for stock objects (which stay); FALSE if selected
BOOL DeleteDC(HDC hdc);             // not for paint contexts (use EndPaint)

// Stock objects and object queries.
HGDIOBJ GetStockObject(int nIndex); // nullptr for an unknown index
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT or BITMAP, whose size is the
// logical one) into pv, at most cb bytes; returns the bytes copied, or the size needed when pv
// is nullptr; 0 on failure.
int GetObject(HGDIOBJ hObject, int cb, void* pv);
DWORD GetObjectType(HGDIOBJ hObject); // OBJ_xxx, 0 for an invalid handle

// Selection. Returns the previously selected object of the same kind, nullptr on failure
// (also when a bitmap is already selected into another context, or into a paint context).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject);
HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType);

// Context state.
int SetBkMode(HDC hdc, int nMode); // returns the previous mode, 0 on failure
int GetBkMode(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF cr); // returns the previous colour, CLR_INVALID on failure
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF cr);
// Device pixels per logical pixel: for a paint context those of the surface it paints, for a
// memory context those of its selected bitmap (of the context it was made for while it holds
// the stock bitmap). 0 for an invalid handle.
double GetDevicePixelRatio(HDC hdc);
// Converts c points from logical to device pixels of the context: floor(x * ratio + 0.5).
// FALSE for an invalid handle or lpPoints nullptr with c > 0.
BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c);

// Lines with the selected pen; the line excludes its end point; a zero-length line draws nothing.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious);
BOOL LineTo(HDC hdc, int x, int y);

// Fills the rectangle (right and bottom excluded). hbr may also be a system colour brush value,
// (HBRUSH)(COLOR_xxx + 1), as in window class backgrounds.
int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr);
HBRUSH GetSysColorBrush(int nIndex); // a stock brush of that system colour

// Text, measured and drawn with the font selected into the context. c < 0 means up to the
// terminating zero. The extent's height is the font's cell height (ascent + descent).
BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl);
// DT_SINGLELINE draws one line (line feeds are drawn as nothing) placed by DT_LEFT / DT_CENTER /
// DT_RIGHT and DT_TOP / DT_VCENTER / DT_BOTTOM. Without it, the text is split at line feeds,
// and DT_WORDBREAK breaks lines at spaces to fit the width. Without DT_NOPREFIX, "&x" draws "x"
// and "&&" draws "&". DT_CALCRECT only measures: right and bottom of *lprc are set to fit the
// text. Returns the height of the text drawn, 0 on failure.
int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format);
BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c);

// Block transfers. The source must be a memory context. BitBlt copies cx x cy pixels
// (only SRCCOPY). PlgBlt maps the source rectangle onto the parallelogram whose upper-left,
// upper-right and lower-left corners are lpPoint[0..2], nearest pixel by pixel centre; a mask
// is not supported (hbmMask must be nullptr). Both work on device pixels, the corners and
// rectangles taken to device pixels by LPtoDP; between contexts of different ratios BitBlt
// scales the source.
BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int xMask, int yMask);
// Pixel access on memory contexts, at the device pixels of the selected bitmap (the same as
// logical pixels at ratio 1); outside the bitmap or on a paint context: CLR_INVALID.
COLORREF GetPixel(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr); // returns the colour set

// Edges in the system's 3-D colours (COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW,
// COLOR_3DLIGHT), on the sides named by BF_xxx.
BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags);
// Draws the icon at (x, y) at the size of GetSystemMetrics(SM_CXICON / SM_CYICON).
BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon);

// Painting of a window; see CPaintDC. EndPaint releases the context.
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);

// System colours from the application palette: COLOR_BTNFACE is the dialog background.
// An unknown index gives 0.
COLORREF GetSysColor(int nIndex);
// SM_CXICON / SM_CYICON 32, SM_CXSMICON / SM_CYSMICON 16; other indices 0.
int GetSystemMetrics(int nIndex);
// The platform version: the high bit is clear where parallelogram transfer is offered (not under
// wine, whose PlgBlt smears), unless a test made it report another value (SetReportedVersion in
// Diagnostics.h).
DWORD GetVersion();
