// Device contexts: paint and memory contexts, the objects selected into them, their drawing
// state and their device pixel ratio.
#include "DeviceContexts.h"
#include "CDC.h"
#include "PrinterContexts.h"
#include "TestHooks.h"

#include <QWidget>

#include <cmath>
#include <unordered_set>

namespace
{
// Creates, tracks and frees the device contexts behind HDC handles. Paint, memory and printer
// contexts all start in InitContext with stock objects selected and are entered in this set, which
// the functions taking a handle consult before they read through it. Selecting an object raises
// its nSelections and replacing or releasing it lowers the count, so the counts tell which objects
// are in use. ReleasePaintDc ends paint contexts, DeleteDC the memory and printer ones.
std::unordered_set<DcCore*>& LiveContexts()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<DcCore*>;
    return *set;
}

// A usable ratio: what a surface reports, sane, else 1.
double SaneRatio(double ratio)
{
    // The finite test turns away NaN and infinity. A ratio of 1.5 passes; 0 or 20 becomes 1.
    return std::isfinite(ratio) && ratio >= 0.25 && ratio <= 16.0 ? ratio : 1.0;
}

void Deselect(GdiObject*& slot)
{
    if (slot != nullptr && slot->nSelections > 0)
        --slot->nSelections;
    slot = nullptr;
}

void DeselectAll(DcCore* dc)
{
    Deselect(dc->pen);
    Deselect(dc->brush);
    Deselect(dc->font);
    Deselect(dc->bitmap);
}

// Stock objects are counted like any other, so the later Deselect calls balance. Only a memory
// context gets a bitmap; in the others the slot stays out of use.
void InitContext(DcCore* dc)
{
    dc->pen = static_cast<GdiObject*>(GetStockObject(BLACK_PEN));
    dc->brush = static_cast<GdiObject*>(GetStockObject(WHITE_BRUSH));
    dc->font = static_cast<GdiObject*>(GetStockObject(SYSTEM_FONT));
    ++dc->pen->nSelections;
    ++dc->brush->nSelections;
    ++dc->font->nSelections;
    if (dc->memory)
    {
        dc->bitmap = tk::StockBitmap();
        ++dc->bitmap->nSelections;
    }
}
} // namespace

DcCore::~DcCore() = default;

DcCore* tk::CheckDc(HDC h)
{
    return tk::IsLiveDc(h) ? h : nullptr;
}

double tk::RatioOf(const DcCore* dc)
{
    // A bitmap of the program's own brings its ratio with it. While the stock bitmap is selected,
    // the ratio taken over from the reference context counts.
    if (dc->memory && dc->bitmap != nullptr && !dc->bitmap->stock)
        return dc->bitmap->image.devicePixelRatio();
    return dc->ratio;
}

double tk::DeviceRatio(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? tk::RatioOf(dc) : 1.0;
}

bool tk::IsLiveDc(HDC h)
{
    return h != nullptr && LiveContexts().count(h) != 0;
}

bool tk::IsMemoryDc(HDC h)
{
    return IsLiveDc(h) && h->memory;
}

// The pointer leads into the context itself, so it must not be used after the context is deleted.
std::unique_ptr<CDC>* tk::WrapperOf(HDC h)
{
    return IsLiveDc(h) ? &h->pTempWrapper : nullptr;
}

POINT* tk::CurrentPosition(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? &dc->pos : nullptr;
}

HDC tk::CreatePaintDc(WndCore* wnd, QPainter* painter)
{
    auto* dc = new DcCore;
    dc->wnd = wnd;
    dc->painter = painter;
    // The painter's scale is that of the surface it draws on: the screen's backing store, or a
    // picture of another ratio that the window is rendered into.
    if (painter != nullptr)
        dc->ratio = SaneRatio(painter->deviceTransform().m11());
    else if (wnd != nullptr && wnd->widget)
        dc->ratio = SaneRatio(wnd->widget->devicePixelRatioF());
    InitContext(dc);
    LiveContexts().insert(dc);
    return dc;
}

void tk::ReleasePaintDc(HDC hdc)
{
    // Memory and printer contexts are left alone here; they belong to DeleteDC.
    if (!IsLiveDc(hdc) || hdc->memory || hdc->print != nullptr)
        return;
    DeselectAll(hdc);
    LiveContexts().erase(hdc);
    delete hdc;
}

int tk::GetLiveGdiObjectCount()
{
    return tk::LiveObjectCount(0) + static_cast<int>(LiveContexts().size());
}

int tk::GetLiveGdiObjectCount(UINT nObjectType)
{
    if (nObjectType != OBJ_DC && nObjectType != OBJ_MEMDC)
        return tk::LiveObjectCount(nObjectType);
    int count = 0;
    // A printer context has memory unset, so it counts as OBJ_DC along with the paint contexts.
    for (const DcCore* dc : LiveContexts())
        count += (dc->memory == (nObjectType == OBJ_MEMDC)) ? 1 : 0;
    return count;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    constexpr int kMaxSide = 16384;
    if ((hdc != nullptr && !tk::IsLiveDc(hdc)) || cx < 1 || cy < 1 || cx > kMaxSide ||
        cy > kMaxSide)
        return nullptr;
    // The new bitmap takes the ratio of the reference context, or 1 without one. The size asked
    // for is logical, the image is made in device pixels.
    const double ratio = hdc != nullptr ? tk::RatioOf(hdc) : 1.0;
    const int width = tk::DeviceExtent(cx, ratio);
    const int height = tk::DeviceExtent(cy, ratio);
    // Scaling can push a side past the limit that the logical size still met, so it is tested
    // again.
    if (width > kMaxSide || height > kMaxSide)
        return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    // Opaque black; a new QImage has undefined pixels until it is filled.
    image.fill(0xFF000000u);
    image.setDevicePixelRatio(ratio);
    return tk::NewBitmap(std::move(image), cx, cy);
}

// Takes over the target, which the context then owns. Without a target or its device no context is
// made.
HDC tk::NewPrinterDc(std::unique_ptr<PrintTarget> target)
{
    if (target == nullptr || target->device == nullptr)
        return nullptr;
    auto* dc = new DcCore;
    dc->print = std::move(target);
    InitContext(dc);
    LiveContexts().insert(dc);
    return dc;
}

HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc != nullptr && !tk::IsLiveDc(hdc))
        return nullptr;
    auto* dc = new DcCore;
    dc->memory = true;
    if (hdc != nullptr)
        dc->ratio = tk::RatioOf(hdc);
    InitContext(dc);
    LiveContexts().insert(dc);
    return dc;
}

BOOL DeleteDC(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || (!dc->memory && dc->print == nullptr))
        return FALSE;
    // The printer's part is ended while the context is still registered and its objects still
    // selected; only then are the counts released and the memory freed.
    tk::DeletePrinterDc(dc);
    DeselectAll(dc);
    LiveContexts().erase(dc);
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !tk::IsLiveGdiObject(hObject))
        return nullptr;
    GdiObject** slot = nullptr;
    switch (hObject->type)
    {
    case OBJ_PEN:
        slot = &dc->pen;
        break;
    case OBJ_BRUSH:
        slot = &dc->brush;
        break;
    case OBJ_FONT:
        slot = &dc->font;
        break;
    case OBJ_BITMAP:
        if (!dc->memory)
            return nullptr;
        // A bitmap of the program's own can be in one context at a time. Selecting it again where
        // it already is passes, and the stock bitmap may be shared by many contexts.
        if (hObject != dc->bitmap && hObject->nSelections > 0 && !hObject->stock)
            return nullptr;
        slot = &dc->bitmap;
        break;
    default:
        return nullptr;
    }
    GdiObject* previous = *slot;
    // Selecting the current object again must leave its count as it is.
    if (previous == hObject)
        return previous;
    ++hObject->nSelections;
    if (previous != nullptr && previous->nSelections > 0)
        --previous->nSelections;
    *slot = hObject;
    // The caller gets the replaced object back and can select it again to restore the context.
    return previous;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return nullptr;
    switch (uObjectType)
    {
    case OBJ_PEN:
        return dc->pen;
    case OBJ_BRUSH:
        return dc->brush;
    case OBJ_FONT:
        return dc->font;
    case OBJ_BITMAP:
        return dc->memory ? dc->bitmap : nullptr;
    default:
        return nullptr;
    }
}

int SetBkMode(HDC hdc, int nMode)
{
    DcCore* dc = tk::CheckDc(hdc);
    // 0 reports a dead handle or an unknown mode, and the old mode stays.
    if (dc == nullptr || (nMode != TRANSPARENT && nMode != OPAQUE))
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = nMode;
    return previous;
}

int GetBkMode(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? dc->bkMode : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->textColor;
    // Only the low 24 bits are kept: 0xFF102030 is stored as 0x102030, so a stored color cannot
    // carry a high byte.
    dc->textColor = cr & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->bkColor;
    dc->bkColor = cr & 0xFFFFFF;
    return previous;
}

double GetDevicePixelRatio(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    // A dead handle gives 0 here, where tk::DeviceRatio gives a neutral 1.
    return dc != nullptr ? tk::RatioOf(dc) : 0.0;
}

BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c)
{
    DcCore* dc = tk::CheckDc(hdc);
    // A null array is accepted when c is 0 or less, as the loop then touches nothing.
    if (dc == nullptr || (lpPoints == nullptr && c > 0))
        return FALSE;
    const double ratio = tk::RatioOf(dc);
    // The points are overwritten in place and only scaled; no origin is added.
    for (int i = 0; i < c; ++i)
        lpPoints[i] = POINT{tk::ToDevice(lpPoints[i].x, ratio), tk::ToDevice(lpPoints[i].y, ratio)};
    return TRUE;
}
