// The drawing primitives on the platform's GDI: each record holds the platform's object or
// context; the records count what is alive and what is selected where, the drawing is GDI's.
#include "Records.h"

#include "Diagnostics.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace
{
std::unordered_set<GdiObject*>& Objects()
{
    static std::unordered_set<GdiObject*> set;
    return set;
}
// The records of the platform's objects that we did not make, found by their handle.
std::unordered_map<w32::Native, GdiObject*>& Foreign()
{
    static std::unordered_map<w32::Native, GdiObject*> map;
    return map;
}
std::unordered_set<DcCore*>& Contexts()
{
    static std::unordered_set<DcCore*> set;
    return set;
}

bool g_bVersionReported = false;
DWORD g_dwReportedVersion = 0;

GdiObject* Check(HGDIOBJ hObject)
{
    return hObject != nullptr && Objects().count(hObject) != 0 ? hObject : nullptr;
}
DcCore* CheckDc(HDC hdc)
{
    return hdc != nullptr && Contexts().count(hdc) != 0 ? hdc : nullptr;
}

GdiObject* NewObject(UINT nType, w32::Native handle, bool bStock)
{
    if (handle == nullptr)
        return nullptr;
    auto* object = new GdiObject;
    object->type = nType;
    object->handle = handle;
    object->stock = bStock;
    Objects().insert(object);
    return object;
}

int SlotOf(UINT nType)
{
    switch (nType)
    {
    case OBJ_PEN:
        return 0;
    case OBJ_BRUSH:
        return 1;
    case OBJ_FONT:
        return 2;
    case OBJ_BITMAP:
        return 3;
    default:
        return -1;
    }
}

w32::Rect ToNative(const RECT& rc)
{
    return w32::Rect{rc.left, rc.top, rc.right, rc.bottom};
}

void Deselect(DcCore* dc)
{
    for (GdiObject*& object : dc->selected)
    {
        if (object != nullptr && Objects().count(object) != 0)
            --object->nSelections;
        object = nullptr;
    }
}

void FreeDc(DcCore* dc)
{
    Deselect(dc);
    Contexts().erase(dc);
    delete dc;
}
} // namespace

GdiObject* tk::WrapNativeObject(w32::Native hObject, UINT nType)
{
    if (hObject == nullptr)
        return nullptr;
    auto it = Foreign().find(hObject);
    if (it != Foreign().end() && it->second->type == nType)
        return it->second;
    GdiObject* object = NewObject(nType, hObject, true);
    Foreign()[hObject] = object;
    return object;
}

w32::Native tk::NativeOfObject(HGDIOBJ hObject)
{
    // A system colour brush value ((HBRUSH)(COLOR_xxx + 1)) is the platform's as it is.
    const auto value = reinterpret_cast<std::uintptr_t>(hObject);
    if (value != 0 && value <= 64)
        return reinterpret_cast<w32::Native>(value);
    GdiObject* object = Check(hObject);
    return object != nullptr ? object->handle : nullptr;
}

DcCore* tk::BorrowDc(w32::Native hdc)
{
    if (hdc == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = hdc;
    dc->borrowed = true;
    Contexts().insert(dc);
    return dc;
}

void tk::ReturnDc(DcCore* dc)
{
    if (CheckDc(dc) != nullptr)
        FreeDc(dc);
}

w32::Native tk::NativeOfDc(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? dc->handle : nullptr;
}

bool tk::IsLiveGdiObject(HGDIOBJ hObject)
{
    return Check(hObject) != nullptr;
}

std::unique_ptr<CGdiObject>* tk::WrapperOf(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    return object != nullptr ? &object->pWrapper : nullptr;
}

bool tk::IsLiveDc(HDC hdc)
{
    return CheckDc(hdc) != nullptr;
}

bool tk::IsMemoryDc(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && dc->memory;
}

std::unique_ptr<CDC>* tk::WrapperOf(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? &dc->pWrapper : nullptr;
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor)
{
    if (nStyle < PS_SOLID || nStyle > PS_NULL)
        return nullptr;
    return NewObject(OBJ_PEN, w32::CreatePen(nStyle, nWidth, crColor), false);
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    return NewObject(OBJ_BRUSH, w32::CreateSolidBrush(crColor), false);
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return nullptr;
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lplf->lfFaceName, LF_FACESIZE);
    const w32::FontSpec spec{lplf->lfHeight,         lplf->lfWidth,         lplf->lfEscapement,
                             lplf->lfOrientation,    lplf->lfWeight,        lplf->lfItalic,
                             lplf->lfUnderline,      lplf->lfStrikeOut,     lplf->lfCharSet,
                             lplf->lfOutPrecision,   lplf->lfClipPrecision, lplf->lfQuality,
                             lplf->lfPitchAndFamily, w32::Wide(face)};
    return NewObject(OBJ_FONT, w32::NewFont(spec), false);
}

HBITMAP CreateCompatibleBitmap(HDC, int cx, int cy)
{
    if (cx < 1 || cy < 1 || cx > 16384 || cy > 16384)
        return nullptr;
    return NewObject(OBJ_BITMAP, w32::CreateBitmap32(cx, cy), false);
}

HDC CreateCompatibleDC(HDC hdc)
{
    w32::Native native = w32::CreateCompatibleDC(tk::NativeOfDc(hdc));
    if (native == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = native;
    dc->memory = true;
    Contexts().insert(dc);
    return dc;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    if (object == nullptr)
        return FALSE;
    if (object->stock)
        return TRUE;
    if (object->nSelections > 0)
        return FALSE;
    w32::DeleteObject(object->handle);
    Objects().erase(object);
    delete object;
    return TRUE;
}

BOOL DeleteDC(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || !dc->memory)
        return FALSE;
    w32::DeleteDC(dc->handle);
    FreeDc(dc);
    return TRUE;
}

HGDIOBJ GetStockObject(int nIndex)
{
    UINT nType = 0;
    switch (nIndex)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
        nType = OBJ_BRUSH;
        break;
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        nType = OBJ_PEN;
        break;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        nType = OBJ_FONT;
        break;
    default:
        return nullptr;
    }
    return tk::WrapNativeObject(w32::GetStockObject(nIndex), nType);
}

HBRUSH GetSysColorBrush(int nIndex)
{
    return tk::WrapNativeObject(w32::GetSysColorBrush(nIndex), OBJ_BRUSH);
}

int GetObject(HGDIOBJ hObject, int cb, void* pv)
{
    GdiObject* object = Check(hObject);
    if (object == nullptr)
        return 0;
    // Pens, brushes and bitmaps have the platform's layout; a font's face is UTF-8 here.
    union
    {
        LOGPEN pen;
        LOGBRUSH brush;
        BITMAP bitmap;
        LOGFONT font;
    } description{};
    int size = 0;
    switch (object->type)
    {
    case OBJ_PEN:
        size = sizeof(LOGPEN);
        break;
    case OBJ_BRUSH:
        size = sizeof(LOGBRUSH);
        break;
    case OBJ_BITMAP:
        size = sizeof(BITMAP);
        break;
    case OBJ_FONT:
        size = sizeof(LOGFONT);
        break;
    default:
        return 0;
    }
    if (pv == nullptr)
        return size;
    if (object->type == OBJ_FONT)
    {
        w32::FontSpec spec;
        if (!w32::GetFont(object->handle, spec))
            return 0;
        LOGFONT& lf = description.font;
        lf.lfHeight = static_cast<LONG>(spec.height);
        lf.lfWidth = static_cast<LONG>(spec.width);
        lf.lfEscapement = static_cast<LONG>(spec.escapement);
        lf.lfOrientation = static_cast<LONG>(spec.orientation);
        lf.lfWeight = static_cast<LONG>(spec.weight);
        lf.lfItalic = spec.italic;
        lf.lfUnderline = spec.underline;
        lf.lfStrikeOut = spec.strikeOut;
        lf.lfCharSet = spec.charSet;
        lf.lfOutPrecision = spec.outPrecision;
        lf.lfClipPrecision = spec.clipPrecision;
        lf.lfQuality = spec.quality;
        lf.lfPitchAndFamily = spec.pitchAndFamily;
        const std::string face = w32::Utf8(spec.face.c_str());
        std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    }
    else if (w32::DescribeObject(object->handle, size, &description) == 0)
        return 0;
    if (object->type == OBJ_BITMAP)
        description.bitmap.bmBits = nullptr;
    const int n = cb < size ? cb : size;
    if (n <= 0)
        return 0;
    std::memcpy(pv, &description, static_cast<std::size_t>(n));
    return n;
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    GdiObject* object = Check(hObject);
    return object != nullptr ? object->type : 0;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DcCore* dc = CheckDc(hdc);
    GdiObject* object = Check(hObject);
    if (dc == nullptr || object == nullptr)
        return nullptr;
    const int slot = SlotOf(object->type);
    if (slot < 0)
        return nullptr;
    if (object->type == OBJ_BITMAP &&
        (!dc->memory || (object->nSelections > 0 && dc->selected[slot] != object)))
        return nullptr;
    w32::Native previous = w32::SelectObject(dc->handle, object->handle);
    if (previous == nullptr)
        return nullptr;
    GdiObject* previousObject = dc->selected[slot] != nullptr && Check(dc->selected[slot])
                                    ? dc->selected[slot]
                                    : tk::WrapNativeObject(previous, object->type);
    if (dc->selected[slot] != nullptr && Check(dc->selected[slot]))
        --dc->selected[slot]->nSelections;
    dc->selected[slot] = object;
    ++object->nSelections;
    return previousObject;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType)
{
    DcCore* dc = CheckDc(hdc);
    const int slot = SlotOf(uObjectType);
    if (dc == nullptr || slot < 0)
        return nullptr;
    if (dc->selected[slot] != nullptr && Check(dc->selected[slot]))
        return dc->selected[slot];
    return tk::WrapNativeObject(w32::GetCurrentObject(dc->handle, uObjectType), uObjectType);
}

int SetBkMode(HDC hdc, int nMode)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetBkMode(dc->handle, nMode) : 0;
}
int GetBkMode(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::GetBkMode(dc->handle) : 0;
}
COLORREF SetTextColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetTextColor(dc->handle, cr) : CLR_INVALID;
}
COLORREF GetTextColor(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::GetTextColor(dc->handle) : CLR_INVALID;
}
COLORREF SetBkColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? w32::SetBkColor(dc->handle, cr) : CLR_INVALID;
}

// The program is DPI-aware and lays itself out in the platform's pixels: one device pixel
// per logical pixel.
double GetDevicePixelRatio(HDC hdc)
{
    return CheckDc(hdc) != nullptr ? 1.0 : 0.0;
}
BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c)
{
    return CheckDc(hdc) != nullptr && (lpPoints != nullptr || c <= 0) ? TRUE : FALSE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    int px = 0;
    int py = 0;
    const bool bDone = w32::MoveToEx(dc->handle, x, y, &px, &py);
    if (lpPrevious != nullptr)
        *lpPrevious = POINT{px, py};
    return bDone ? TRUE : FALSE;
}
BOOL LineTo(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    // The platform's wide pens leave a dot for a line of no length; the toolkit's draw nothing.
    int px = 0;
    int py = 0;
    if (!w32::MoveToEx(dc->handle, x, y, &px, &py))
        return FALSE;
    if (px == x && py == y)
        return TRUE;
    w32::MoveToEx(dc->handle, px, py, nullptr, nullptr);
    return w32::LineTo(dc->handle, x, y) ? TRUE : FALSE;
}

int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr)
{
    DcCore* dc = CheckDc(hdc);
    w32::Native brush = tk::NativeOfObject(hbr);
    if (dc == nullptr || lprc == nullptr || brush == nullptr)
        return 0;
    return w32::FillRect(dc->handle, ToNative(*lprc), brush);
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || psizl == nullptr)
        return FALSE;
    int cx = 0;
    int cy = 0;
    const bool bDone = w32::GetTextExtent(dc->handle, w32::Wide(lpString, c), cx, cy);
    *psizl = SIZE{cx, cy};
    return bDone ? TRUE : FALSE;
}

int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    w32::Rect rc = ToNative(*lprc);
    const int height = w32::DrawTextWide(dc->handle, w32::Wide(lpchText, cchText), rc, format);
    if ((format & DT_CALCRECT) != 0)
        *lprc = RECT{rc.left, rc.top, rc.right, rc.bottom};
    return height;
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && w32::TextOutWide(dc->handle, x, y, w32::Wide(lpString, c)) ? TRUE
                                                                                       : FALSE;
}

BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    DcCore* dest = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !src->memory || rop != SRCCOPY)
        return FALSE;
    return w32::BitBlt(dest->handle, x, y, cx, cy, src->handle, x1, y1, rop) ? TRUE : FALSE;
}

BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int, int)
{
    DcCore* dest = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    if (dest == nullptr || src == nullptr || !src->memory || lpPoint == nullptr ||
        hbmMask != nullptr)
        return FALSE;
    const int corners[6] = {lpPoint[0].x, lpPoint[0].y, lpPoint[1].x,
                            lpPoint[1].y, lpPoint[2].x, lpPoint[2].y};
    return w32::PlgBlt(dest->handle, corners, src->handle, xSrc, ySrc, width, height) ? TRUE
                                                                                      : FALSE;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && dc->memory ? w32::GetPixel(dc->handle, x, y) : CLR_INVALID;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr && dc->memory ? w32::SetPixel(dc->handle, x, y, cr) : CLR_INVALID;
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || qrc == nullptr)
        return FALSE;
    w32::Rect rc = ToNative(*qrc);
    return w32::DrawEdge(dc->handle, rc, edge, grfFlags) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    DcCore* dc = CheckDc(hdc);
    w32::Native icon = tk::NativeOfIcon(hIcon);
    return dc != nullptr && icon != nullptr && w32::DrawIcon(dc->handle, x, y, icon) ? TRUE : FALSE;
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint)
{
    if (!tk::IsLiveWindow(hWnd) || hWnd->hwnd == nullptr || lpPaint == nullptr)
        return nullptr;
    w32::Rect rc{0, 0, 0, 0};
    bool bErase = false;
    void* token = nullptr;
    w32::Native native = w32::BeginPaint(hWnd->hwnd, rc, bErase, token);
    if (native == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->handle = native;
    dc->wnd = hWnd;
    dc->paintToken = token;
    Contexts().insert(dc);
    lpPaint->hdc = dc;
    lpPaint->fErase = bErase ? TRUE : FALSE;
    lpPaint->rcPaint = RECT{rc.left, rc.top, rc.right, rc.bottom};
    return dc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr)
        return FALSE;
    DcCore* dc = CheckDc(lpPaint->hdc);
    if (dc == nullptr || dc->memory || dc->borrowed || dc->wnd != hWnd)
        return FALSE;
    if (tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr)
        w32::EndPaint(hWnd->hwnd, dc->paintToken);
    FreeDc(dc);
    return TRUE;
}

COLORREF GetSysColor(int nIndex)
{
    return w32::GetSysColor(nIndex);
}

int GetSystemMetrics(int nIndex)
{
    return w32::GetSystemMetrics(nIndex);
}

DWORD GetVersion()
{
    return g_bVersionReported ? g_dwReportedVersion : w32::GetVersion();
}

void SetReportedVersion(DWORD dwVersion)
{
    g_bVersionReported = true;
    g_dwReportedVersion = dwVersion;
}

void ResetReportedVersion()
{
    g_bVersionReported = false;
}

int GetLiveGdiObjectCount()
{
    int n = 0;
    for (GdiObject* object : Objects())
        n += object->stock ? 0 : 1;
    for (DcCore* dc : Contexts())
        n += dc->borrowed ? 0 : 1;
    return n;
}

int GetLiveGdiObjectCount(UINT nObjectType)
{
    int n = 0;
    if (nObjectType == OBJ_DC || nObjectType == OBJ_MEMDC)
    {
        for (DcCore* dc : Contexts())
            n += !dc->borrowed && dc->memory == (nObjectType == OBJ_MEMDC) ? 1 : 0;
        return n;
    }
    for (GdiObject* object : Objects())
        n += !object->stock && object->type == nObjectType ? 1 : 0;
    return n;
}
