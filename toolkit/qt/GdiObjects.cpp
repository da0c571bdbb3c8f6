// Drawing objects: pens, brushes, fonts and bitmaps as objects, the stock objects, and the
// registry that tells a live object from a deleted one.
#include "CGdiObject.h"
#include "Records.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_set>

namespace
{
// Handles that DeleteObject may free. NewObject adds them and DeleteObject takes them out, so
// membership here, or in StockSet, is what makes a handle live.
std::unordered_set<GdiObject*>& LiveObjects()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<GdiObject*>;
    return *set;
}

// Stock objects are kept apart from LiveObjects so that DeleteObject can recognise and spare them,
// and so that LiveObjectCount leaves them out.
std::unordered_set<GdiObject*>& StockSet()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<GdiObject*>;
    return *set;
}

// The brush "handles" of system colours in window classes are small integers (index + 1).
constexpr std::uintptr_t kMaxSysColorBrushValue = 31;

GdiObject* NewObject(UINT type)
{
    auto* object = new GdiObject;
    object->type = type;
    LiveObjects().insert(object);
    return object;
}

GdiObject* NewStock(UINT type)
{
    auto* object = new GdiObject;
    object->type = type;
    object->stock = true;
    StockSet().insert(object);
    return object;
}

GdiObject* StockFont(const LOGFONT& lf)
{
    GdiObject* object = NewStock(OBJ_FONT);
    object->lf = lf;
    object->font = tk::MakeQFont(lf);
    object->strFontKey = tk::ToUtf8(object->font.key());
    return object;
}

// Accepts either a real brush or a system colour index plus one: the value 6 yields
// GetSysColor(5). Anything else must pass CheckObject as a brush; if it fails, bValid is false and
// the returned 0 is not a colour to use.
COLORREF ResolveBrushColor(HBRUSH hbr, bool& bNull, bool& bValid)
{
    bNull = false;
    bValid = true;
    const auto value = reinterpret_cast<std::uintptr_t>(hbr);
    if (value >= 1 && value <= kMaxSysColorBrushValue)
        return GetSysColor(static_cast<int>(value - 1));
    GdiObject* brush = tk::CheckObject(hbr, OBJ_BRUSH);
    if (brush == nullptr)
    {
        bValid = false;
        return 0;
    }
    // Brushes have no style field of their own here; penStyle set to PS_NULL marks a brush that
    // paints nothing.
    bNull = brush->penStyle == PS_NULL;
    return brush->color;
}
} // namespace

// Defined where CGdiObject.h is included, because destroying the unique_ptr in pTempWrapper needs
// the complete CGdiObject type.
GdiObject::~GdiObject() = default;

GdiObject* tk::StockBitmap()
{
    static GdiObject* bitmap = []
    {
        GdiObject* object = NewStock(OBJ_BITMAP);
        object->image = QImage(1, 1, QImage::Format_RGB32);
        object->image.fill(0);
        object->cx = 1;
        object->cy = 1;
        return object;
    }();
    return bitmap;
}

bool tk::ResolveBrush(HBRUSH hbr, COLORREF& color, bool& bNull)
{
    bool bValid = false;
    color = ResolveBrushColor(hbr, bNull, bValid);
    return bValid;
}

// Looks up the pointer value only and never dereferences it, so a handle that has already been
// deleted can be passed in. Callers must get true from here before they read a field.
bool tk::IsLiveGdiObject(HGDIOBJ h)
{
    return h != nullptr && (LiveObjects().count(h) != 0 || StockSet().count(h) != 0);
}

// The result points at the slot inside the object itself, so it must not be kept past
// DeleteObject. Null means a dead handle, while a live one without a wrapper gives a pointer to an
// empty slot.
std::unique_ptr<CGdiObject>* tk::WrapperOf(HGDIOBJ h)
{
    return IsLiveGdiObject(h) ? &h->pTempWrapper : nullptr;
}

GdiObject* tk::CheckObject(HGDIOBJ h, UINT type)
{
    if (!IsLiveGdiObject(h) || h->type != type)
        return nullptr;
    return h;
}

QColor tk::ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The two formats hold red and blue in opposite order, and alpha is dropped: 0xFF102030 becomes
// 0x00302010.
COLORREF tk::FromQRgb(unsigned int rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The size is stored as given, not read from the image, and GetObject reports these stored values.
GdiObject* tk::NewBitmap(QImage image, int cx, int cy)
{
    GdiObject* bitmap = NewObject(OBJ_BITMAP);
    bitmap->image = std::move(image);
    bitmap->cx = cx;
    bitmap->cy = cy;
    return bitmap;
}

// Type 0 counts every object that is not stock.
int tk::LiveObjectCount(UINT nType)
{
    if (nType == 0)
        return static_cast<int>(LiveObjects().size());
    int count = 0;
    for (const GdiObject* object : LiveObjects())
        count += object->type == nType ? 1 : 0;
    return count;
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor)
{
    if (nStyle < PS_SOLID || nStyle > PS_NULL)
        return nullptr;
    GdiObject* pen = NewObject(OBJ_PEN);
    pen->penStyle = nStyle;
    // A width of 0 or less becomes 1.
    pen->penWidth = std::max(nWidth, 1);
    // Keeps the three colour bytes and clears the top one, so 0x020000FF is stored as 0x000000FF.
    pen->color = crColor & 0xFFFFFF;
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    GdiObject* brush = NewObject(OBJ_BRUSH);
    brush->color = crColor & 0xFFFFFF;
    return brush;
}

HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return nullptr;
    GdiObject* font = NewObject(OBJ_FONT);
    font->lf = *lplf;
    // The caller's name may fill the whole array; it is terminated in the copy before MakeQFont
    // reads it.
    font->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    font->font = tk::MakeQFont(font->lf);
    font->strFontKey = tk::ToUtf8(font->font.key());
    return font;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    // Deleting a stock object reports success but leaves it in place, since later GetStockObject
    // calls return the same pointer.
    if (hObject != nullptr && StockSet().count(hObject) != 0)
        return TRUE;
    if (hObject == nullptr || LiveObjects().count(hObject) == 0)
        return FALSE;
    // An object still counted as selected is refused and stays live.
    if (hObject->nSelections > 0)
        return FALSE;
    // Unregistered before it is freed, so that a liveness check made while the destructor runs
    // already finds the handle dead.
    LiveObjects().erase(hObject);
    delete hObject;
    return TRUE;
}

HGDIOBJ GetStockObject(int nIndex)
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* stock = new std::map<int, GdiObject*>;
    if (auto it = stock->find(nIndex); it != stock->end())
        return it->second;
    GdiObject* object = nullptr;
    switch (tk::StockObjectType(nIndex))
    {
    case OBJ_BRUSH:
        object = NewStock(OBJ_BRUSH);
        // Must be tested before the grey table is indexed, as the table only has entries for
        // indexes 0 to 4.
        if (nIndex == NULL_BRUSH)
            object->penStyle = PS_NULL;
        else
        {
            static const int kGrey[] = {255, 192, 128, 64, 0};
            object->color = RGB(kGrey[nIndex], kGrey[nIndex], kGrey[nIndex]);
        }
        break;
    case OBJ_PEN:
        object = NewStock(OBJ_PEN);
        object->color = nIndex == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        object->penStyle = nIndex == NULL_PEN ? PS_NULL : PS_SOLID;
        break;
    case OBJ_FONT:
        object =
            StockFont(nIndex == ANSI_VAR_FONT ? tk::MakeLogFont(-11, FW_NORMAL, "MS Sans Serif")
                      : nIndex == SYSTEM_FONT ? tk::MakeLogFont(-13, FW_BOLD, "System")
                                              : tk::DefaultGuiLogFont());
        break;
    default:
        // Leaves before the map is written, so an unknown index is not cached.
        return nullptr;
    }
    (*stock)[nIndex] = object;
    return object;
}

// One brush is made per index on first use and then shared. It is registered as stock, so
// DeleteObject leaves it alone.
HBRUSH GetSysColorBrush(int nIndex)
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* brushes = new std::map<int, GdiObject*>;
    if (auto it = brushes->find(nIndex); it != brushes->end())
        return it->second;
    GdiObject* brush = NewStock(OBJ_BRUSH);
    brush->color = GetSysColor(nIndex);
    (*brushes)[nIndex] = brush;
    return brush;
}

int GetObject(HGDIOBJ hObject, int cb, void* pv)
{
    if (!tk::IsLiveGdiObject(hObject) || cb < 0)
        return 0;
    // With a null pv the result is the size needed and nothing is written. Otherwise at most cb
    // bytes are copied and that number is returned, so a short buffer gets a truncated structure.
    // The negative cb rejected above would turn into a huge size in the memcpy.
    auto copy = [&](const auto& value) -> int
    {
        const int size = static_cast<int>(sizeof(value));
        if (pv == nullptr)
            return size;
        const int n = std::min(cb, size);
        std::memcpy(pv, &value, static_cast<std::size_t>(n));
        return n;
    };
    switch (hObject->type)
    {
    case OBJ_PEN:
        return copy(LOGPEN{static_cast<UINT>(hObject->penStyle), POINT{hObject->penWidth, 0},
                           hObject->color});
    case OBJ_BRUSH:
        return copy(LOGBRUSH{0, hObject->color, 0});
    case OBJ_FONT:
        return copy(hObject->lf);
    case OBJ_BITMAP:
        // Rows are reported at four bytes per pixel, so a width of 10 gives 40. The bits pointer
        // is null: callers get no access to the pixels this way.
        return copy(BITMAP{0, hObject->cx, hObject->cy, hObject->cx * 4, 1, 32, nullptr});
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    return tk::IsLiveGdiObject(hObject) ? hObject->type : 0;
}
