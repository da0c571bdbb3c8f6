/*
 * Implements the GDI drawing functions on Qt. Handles are plain pointers to GdiObject and DcCore,
 * and a handle is looked up in sets of live pointers before it is dereferenced. Creating functions
 * enter objects in the sets and the deleting ones take them out, while stock objects stay for the
 * process. A context counts each selection on the selected object, so that DeleteObject can refuse
 * one in use. Drawing calls check the context and then hand a lambda to WithPainter, which picks
 * the bitmap's image or the window's painter. They take logical coordinates, which the context's
 * ratio relates to device pixels.
 */
#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CFont.h"
#include "CPen.h"
#include "Diagnostics.h"
#include "Records.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_set>

namespace
{
// Holds what NewObject made until DeleteObject erases it. Membership is a test of the pointer
// value alone, so a stale handle can be asked about without being dereferenced.
std::unordered_set<GdiObject*>& LiveObjects()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<GdiObject*>;
    return *set;
}

// Kept apart from LiveObjects: stock objects pass as live handles, yet DeleteObject leaves them
// alone and GetLiveGdiObjectCount does not count them.
std::unordered_set<GdiObject*>& StockSet()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<GdiObject*>;
    return *set;
}

// Holds paint and memory contexts together. DcCore::memory tells them apart, and ReleasePaintDc
// and DeleteDC each refuse the other's kind.
std::unordered_set<DcCore*>& LiveContexts()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<DcCore*>;
    return *set;
}

// The brush "handles" of system colours in window classes are small integers (index + 1).
constexpr std::uintptr_t kMaxSysColorBrushValue = 31;

// The low byte is the major version, the next byte the minor one, and the high word the build:
// 0x4A61 is 19041.
constexpr DWORD kRealVersion = 0x4A61000A; // 10.0, build 19041; high bit clear
// What GetVersion answers, for the whole process, from SetReportedVersion until
// ResetReportedVersion.
DWORD g_dwReportedVersion = kRealVersion;

// The object is registered at once, before its caller fills it in. Callers therefore finish every
// check that can fail first; a return after this call would leave a live object that nobody has a
// handle to.
GdiObject* NewObject(UINT type)
{
    auto* object = new GdiObject;
    object->type = type;
    LiveObjects().insert(object);
    return object;
}

// The stock flag matters beyond deletion: RatioOf ignores a stock bitmap's own ratio, and
// SelectObject lets a stock bitmap sit in several contexts at once.
GdiObject* NewStock(UINT type)
{
    auto* object = new GdiObject;
    object->type = type;
    object->stock = true;
    StockSet().insert(object);
    return object;
}

// The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the face name
// stays terminated even when a longer one is cut.
LOGFONT MakeLogFont(LONG height, LONG weight, const char* face)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Keeps both forms of the font: GetObject hands out the LOGFONT, while measuring and drawing use
// the QFont.
GdiObject* StockFont(const LOGFONT& lf)
{
    GdiObject* object = NewStock(OBJ_FONT);
    object->lf = lf;
    object->font = tk::MakeQFont(lf);
    return object;
}

// The one-pixel bitmap that a memory context holds until a real one is selected. All memory
// contexts share this single object, created on the first call.
GdiObject* StockBitmap()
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

// The gate for context handles: null and dead ones both come back as null, so callers have one
// result to test before they touch the context.
DcCore* CheckDc(HDC h)
{
    return tk::IsLiveDc(h) ? h : nullptr;
}

// A memory context takes the ratio of the bitmap selected into it. While it still holds the stock
// bitmap it answers with the ratio inherited from the context it was created from, so a bitmap
// made compatible with a fresh memory context of a screen at 2.0 also gets 2.0.
double RatioOf(const DcCore* dc)
{
    if (dc->memory && dc->bitmap != nullptr && !dc->bitmap->stock)
        return dc->bitmap->image.devicePixelRatio();
    return dc->ratio;
}

// The device pixel boundary on which a logical coordinate stands.
int ToDevice(int v, double ratio)
{
    if (ratio == 1.0)
        return v;
    // Floor of the value plus a half rounds halves upward on both sides of zero: at 1.5, 3 gives 5
    // and -3 gives -4. One logical coordinate gives one boundary, so rectangles that share an edge
    // meet without gap or overlap.
    return static_cast<int>(std::floor(v * ratio + 0.5));
}

// The pixels that a logical length takes at the ratio, whole pixels covering it.
int DeviceExtent(int n, double ratio)
{
    // A length of 3 at 1.25 needs 3.75 pixels and so takes 4.
    if (ratio == 1.0)
        return n;
    // The small allowance keeps a product that is whole in exact arithmetic from growing.
    return static_cast<int>(std::ceil(n * ratio - 1e-9));
}

// A usable ratio: what a surface reports, sane, else 1.
double SaneRatio(double ratio)
{
    // NaN, infinity, zero and negative scales all become 1, which keeps the later divisions by the
    // ratio finite. Both bounds are themselves accepted.
    return std::isfinite(ratio) && ratio >= 0.25 && ratio <= 16.0 ? ratio : 1.0;
}

// Takes the slot by reference to clear it in the context as well. The count stops at zero.
void Deselect(GdiObject*& slot)
{
    if (slot != nullptr && slot->nSelections > 0)
        --slot->nSelections;
    slot = nullptr;
}

// Has to run before a context is deleted. Otherwise the counts of its objects would stay above
// zero and DeleteObject would refuse them from then on.
void DeselectAll(DcCore* dc)
{
    Deselect(dc->pen);
    Deselect(dc->brush);
    Deselect(dc->font);
    Deselect(dc->bitmap);
}

// dc->memory must be set before this call, since it decides whether the context gets a bitmap. The
// defaults are counted as selections like any other, to match the decrements in SelectObject and
// DeselectAll.
void InitContext(DcCore* dc)
{
    dc->pen = static_cast<GdiObject*>(GetStockObject(BLACK_PEN));
    dc->brush = static_cast<GdiObject*>(GetStockObject(WHITE_BRUSH));
    dc->font = static_cast<GdiObject*>(GetStockObject(SYSTEM_FONT));
    ++dc->pen->nSelections;
    ++dc->brush->nSelections;
    ++dc->font->nSelections;
    // A paint context keeps its bitmap slot empty; SelectObject refuses bitmaps for it.
    if (dc->memory)
    {
        dc->bitmap = StockBitmap();
        ++dc->bitmap->nSelections;
    }
}

// Runs f with a painter on the context's surface. A paint context that draws nothing, or a
// memory context, still counts as success: the original platform clips such drawing silently.
template <class F> void WithPainter(DcCore* dc, F&& f)
{
    // The painter lives for this one call, so none is active on the image when GetPixel or BitBlt
    // reads it later. The image's device pixel ratio scales the painter, so f draws in logical
    // units here as it does on a window.
    if (dc->memory)
    {
        if (dc->bitmap == nullptr || dc->bitmap->image.isNull())
            return;
        QPainter painter(&dc->bitmap->image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        f(painter);
        return;
    }
    if (dc->painter == nullptr)
        return;
    // Save and restore keep the clip, font, pen and composition mode that f sets from reaching the
    // next drawing call or the owner of the painter.
    dc->painter->save();
    f(*dc->painter);
    dc->painter->restore();
}

// Reads the palette at each call, so a changed palette shows at once. An index with no matching
// role gives an invalid colour, which tells GetSysColor to fall back to ClassicSysColor.
QColor SysColorFromPalette(int nIndex)
{
    const QPalette palette = QGuiApplication::palette();
    switch (nIndex)
    {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::WindowText);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Window);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_GRAYTEXT:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Shadow);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::ToolTipText);
    case COLOR_INFOBK:
        return palette.color(QPalette::ToolTipBase);
    default:
        return QColor();
    }
}

// The colours of the classic desktop, used before a Qt application exists.
COLORREF ClassicSysColor(int nIndex)
{
    // Also answers for indices that the palette has no role for. An index unknown here too gives
    // 0, which is black.
    switch (nIndex)
    {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_BTNFACE:
    case COLOR_3DLIGHT:
        return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
        return RGB(128, 128, 128);
    case COLOR_3DDKSHADOW:
        return RGB(0, 0, 0);
    case COLOR_INFOBK:
        return RGB(255, 255, 225);
    default:
        return 0;
    }
}

// Removes the mnemonic marks: "&File" becomes "File", and "&&" becomes "&" because the character
// after a mark is copied without being looked at. A mark at the very end is dropped.
QString StripPrefix(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'&')
        {
            if (i + 1 < text.size())
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// Fills each line with as many words as fit, breaking at spaces only. With room for five equally
// wide characters, "aa bb cc" gives "aa bb" and "cc". A word wider than the width is not split; it
// stands on a line of its own and runs over.
QStringList WrapLine(const QString& line, int width, const QFontMetrics& fm)
{
    QStringList result;
    QString current;
    for (const QString& word : line.split(u' '))
    {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width)
        {
            result << current;
            current = word;
        }
        else
        {
            current = candidate;
        }
    }
    // The last line has no following word to push it out. For an empty input this adds one empty
    // string, so a blank line keeps its height in DrawText.
    result << current;
    return result;
}

// Serves both kinds of brush handle: the small integers of system colours and pointers to brush
// objects. bValid tells a bad handle from a brush whose colour happens to be 0.
COLORREF ResolveBrushColor(HBRUSH hbr, bool& bNull, bool& bValid)
{
    bNull = false;
    bValid = true;
    const auto value = reinterpret_cast<std::uintptr_t>(hbr);
    // Tested before the value is treated as a pointer. COLOR_WINDOW + 1 gives the colour of
    // COLOR_WINDOW; a null handle is below the range and fails in CheckObject.
    if (value >= 1 && value <= kMaxSysColorBrushValue)
        return GetSysColor(static_cast<int>(value - 1));
    GdiObject* brush = tk::CheckObject(hbr, OBJ_BRUSH);
    if (brush == nullptr)
    {
        bValid = false;
        return 0;
    }
    // A brush borrows the pen style field to say that it paints nothing; GetStockObject sets it so
    // for NULL_BRUSH.
    bNull = brush->penStyle == PS_NULL;
    return brush->color;
}
} // namespace

// Defined where the wrapper classes' headers are included, as destroying the pTempWrapper that the
// object owns needs the complete class.
GdiObject::~GdiObject() = default;

DcCore::~DcCore() = default;

namespace tk
{
// On a bad handle the result is false, with color set to 0 and bNull to false.
bool ResolveBrush(HBRUSH hbr, COLORREF& color, bool& bNull)
{
    bool bValid = false;
    color = ResolveBrushColor(hbr, bNull, bValid);
    return bValid;
}

double DeviceRatio(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? RatioOf(dc) : 1.0;
}

void DrawImage(HDC hdc, const QImage& image)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return;
    WithPainter(dc,
                [&](QPainter& painter)
                {
                    // Source mode replaces the target's pixels, alpha included, where the default
                    // mode would blend a translucent image with them.
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.drawImage(QPoint(0, 0), image);
                });
}

// True for created and stock objects alike. The small integer brushes are in neither set, so code
// that accepts them has to go through ResolveBrush.
bool IsLiveGdiObject(HGDIOBJ h)
{
    return h != nullptr && (LiveObjects().count(h) != 0 || StockSet().count(h) != 0);
}

bool IsLiveDc(HDC h)
{
    return h != nullptr && LiveContexts().count(h) != 0;
}

bool IsMemoryDc(HDC h)
{
    return IsLiveDc(h) && h->memory;
}

// Gives the address of the owning slot inside the context, so the caller can fill it as well as
// read it. The address is good only while the context lives, and the wrapper goes with it.
std::unique_ptr<CDC>* WrapperOf(HDC h)
{
    return IsLiveDc(h) ? &h->pTempWrapper : nullptr;
}

std::unique_ptr<CGdiObject>* WrapperOf(HGDIOBJ h)
{
    return IsLiveGdiObject(h) ? &h->pTempWrapper : nullptr;
}

// A live handle of another type fails just as a dead one does, so a pen passed as a brush is
// refused.
GdiObject* CheckObject(HGDIOBJ h, UINT type)
{
    if (!IsLiveGdiObject(h) || h->type != type)
        return nullptr;
    return h;
}

// The painter is borrowed: it has to outlive the drawing, and ReleasePaintDc does not delete it.
// With a null painter the context still works for measuring and state, and its drawing calls
// succeed without effect.
HDC CreatePaintDc(WndCore* wnd, QPainter* painter)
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

// Ignores null, dead and memory contexts; the last belong to DeleteDC.
void ReleasePaintDc(HDC hdc)
{
    if (!IsLiveDc(hdc) || hdc->memory)
        return;
    DeselectAll(hdc);
    LiveContexts().erase(hdc);
    delete hdc;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The channels are repacked because the two formats order them differently: QRgb has blue in the
// low byte, COLORREF has red there. Alpha is lost.
COLORREF FromQRgb(unsigned int rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// A negative n means that the text ends at its NUL; otherwise n counts bytes, not characters, so
// "ä" in UTF-8 needs 2. Null gives an empty string whatever n is.
QString FromUtf8(LPCTSTR s, int n)
{
    if (s == nullptr)
        return QString();
    return QString::fromUtf8(s, n < 0 ? static_cast<qsizetype>(std::strlen(s)) : n);
}

// The size is passed along, so NUL characters inside the text survive.
std::string ToUtf8(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace
{
bool IsDialogFace(const QString& name)
{
    static const char* const kDialogFaces[] = {
        "", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "System"};
    for (const char* alias : kDialogFaces)
    {
        if (name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The search ends at the first NUL, or at LF_FACESIZE for a name that fills its array without one.
QString FaceOf(const char* face)
{
    const char* end = std::find(face, face + LF_FACESIZE, '\0');
    return QString::fromLatin1(face, end - face).trimmed();
}
} // namespace

// Names other than the dialog faces go to Qt unchanged, which does its own matching.
QString MapFaceName(const char* face)
{
    const QString name = FaceOf(face);
    if (!IsDialogFace(name))
        return name;
    // Chosen once, at the first dialog face, and kept for the process. The font database needs an
    // application object; a first call before one exists therefore settles on Liberation Sans
    // without looking at what is installed.
    static const QString family = []
    {
        if (qGuiApp == nullptr)
            return QStringLiteral("Liberation Sans");
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Liberation Sans")))
            return QStringLiteral("Liberation Sans");
        if (families.contains(QStringLiteral("DejaVu Sans")))
            return QStringLiteral("DejaVu Sans");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

// Finds the pixel size in steps: the sign of lfHeight selects an em or a cell height, a dialog
// face is then narrowed, and the result is limited to 1 to 2000. The face, weight and style are
// set first because the cell search measures with them.
QFont MakeQFont(const LOGFONT& lf)
{
    QFont font(MapFaceName(lf.lfFaceName));
    font.setStyleHint(QFont::SansSerif);

    // A weight of 0 or less means no preference and becomes normal; 1000 is the heaviest that
    // QFont takes.
    font.setWeight(static_cast<QFont::Weight>(
        lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    else if (lf.lfQuality == ANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::PreferAntialias);

    // Used for a height of 0, which the narrowing below leaves as it is.
    constexpr int kDefaultPixels = 11;
    int pixels = kDefaultPixels;
    if (lf.lfHeight < 0)
    {
        pixels = -lf.lfHeight;
    }
    else if (lf.lfHeight > 0)
    {
        // A positive height is the cell height; find the em size whose cell is that tall.
        constexpr int kReference = 100;
        // Measuring at a large size gives the face's proportion of cell to em with little
        // rounding. If 100 pixels of em make a cell of 115, a height of 18 gives 15.65 and so a
        // first guess of 16; the loop then tries 14 to 18.
        QFont reference = font;
        reference.setPixelSize(kReference);
        const QFontMetricsF fm(reference);
        const double cell = fm.ascent() + fm.descent();
        pixels = cell > 0 ? static_cast<int>(std::lround(lf.lfHeight * kReference / cell))
                          : static_cast<int>(lf.lfHeight);
        // Whole-pixel sizes may not meet the cell height exactly; take the nearest, the smaller
        // one on a tie, so that the text never grows taller than asked.
        pixels = std::clamp(pixels, 1, 2000);
        int best = pixels;
        // Larger than a real miss, so the first candidate is taken.
        int bestMiss = 1 << 30;
        for (int candidate = std::max(1, pixels - 2); candidate <= pixels + 2; ++candidate)
        {
            // Leaves the font at the last candidate tried; the size that counts is set at the end
            // of the function.
            font.setPixelSize(candidate);
            const int miss = std::abs(QFontMetrics(font).height() - static_cast<int>(lf.lfHeight));
            // The sizes rise and the comparison is strict, so of two equal misses the smaller size
            // stays.
            if (miss < bestMiss)
            {
                best = candidate;
                bestMiss = miss;
            }
        }
        pixels = best;
    }
    // The dialog font the layout was made for runs narrower than its free stand-in. For an em
    // height, ten elevenths of the em make the stand-in's texts fit the controls they were
    // sized for ("v [mm/s]" in 40 pixels, "Breaking dist." in 64). A cell height stays the
    // cell asked for, and the glyphs are narrowed by as much instead ("Schaltleiste
    // erforderlich!" in bold at a cell of 18 in 168 pixels).
    if (IsDialogFace(FaceOf(lf.lfFaceName)))
    {
        // An em height of -11 gives 10 pixels and -13 gives 11.8, rounded to 12. The stretch of 91
        // per cent is about the same ten elevenths, applied to the width only.
        if (lf.lfHeight < 0)
            pixels = std::max(1, static_cast<int>(std::lround(pixels * 10.0 / 11.0)));
        else if (lf.lfHeight > 0)
            font.setStretch(91);
    }
    font.setPixelSize(std::clamp(pixels, 1, 2000));
    return font;
}

// Through MakeQFont this comes out at 10 pixels, since the face is a dialog face.
LOGFONT DefaultGuiLogFont()
{
    return MakeLogFont(-11, FW_NORMAL, "MS Shell Dlg");
}

// Call it once the application object exists: before that the family is not checked against the
// installed fonts and the application font is left alone.
void InstallFonts()
{
    // The substitutions cover fonts that are built from these names directly, without passing
    // through MapFaceName.
    const QString family = MapFaceName("MS Sans Serif");
    for (const char* face : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(face), family);
    if (qGuiApp != nullptr)
        QGuiApplication::setFont(MakeQFont(DefaultGuiLogFont()));
}

// Falls back to the default dialog font for a dead handle, so callers get a usable font to measure
// with in either case.
QFont ContextFont(HDC hdc)
{
    if (IsLiveDc(hdc) && hdc->font != nullptr)
        return hdc->font->font;
    return MakeQFont(DefaultGuiLogFont());
}
} // namespace tk

// Counts contexts as well as created objects, but no stock ones, so code that deletes what it
// creates brings the number back to where it was.
int GetLiveGdiObjectCount()
{
    return static_cast<int>(LiveObjects().size() + LiveContexts().size());
}

int GetLiveGdiObjectCount(UINT nObjectType)
{
    int count = 0;
    if (nObjectType == OBJ_DC || nObjectType == OBJ_MEMDC)
    {
        // Contexts are not GdiObjects and carry no type, so the two context types are told apart
        // by the memory flag.
        for (const DcCore* dc : LiveContexts())
            count += (dc->memory == (nObjectType == OBJ_MEMDC)) ? 1 : 0;
        return count;
    }
    for (const GdiObject* object : LiveObjects())
        count += object->type == nObjectType ? 1 : 0;
    return count;
}

void SetReportedVersion(DWORD dwVersion)
{
    g_dwReportedVersion = dwVersion;
}
void ResetReportedVersion()
{
    g_dwReportedVersion = kRealVersion;
}
DWORD GetVersion()
{
    return g_dwReportedVersion;
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF crColor)
{
    // Treats the styles as one unbroken range of values from PS_SOLID to PS_NULL.
    if (nStyle < PS_SOLID || nStyle > PS_NULL)
        return nullptr;
    GdiObject* pen = NewObject(OBJ_PEN);
    pen->penStyle = nStyle;
    // Widths of 0 and below draw as one pixel.
    pen->penWidth = std::max(nWidth, 1);
    // Clears the high byte, so that stored colours hold red, green and blue alone and compare
    // equal whatever the caller left there.
    pen->color = crColor & 0xFFFFFF;
    return pen;
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    GdiObject* brush = NewObject(OBJ_BRUSH);
    brush->color = crColor & 0xFFFFFF;
    return brush;
}

// The LOGFONT is copied, so the caller's need not outlive the call. The QFont is built here once,
// rather than at each text call.
HFONT CreateFontIndirect(const LOGFONT* lplf)
{
    if (lplf == nullptr)
        return nullptr;
    GdiObject* font = NewObject(OBJ_FONT);
    font->lf = *lplf;
    // Cuts a name that fills the whole array, so that GetObject later hands out a terminated one.
    font->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    font->font = tk::MakeQFont(font->lf);
    return font;
}

// cx and cy are logical; the image gets as many device pixels as the context's ratio needs. 101 by
// 50 at 1.5 makes an image of 152 by 75. A null context stands for ratio 1.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    constexpr int kMaxSide = 16384;
    if ((hdc != nullptr && !tk::IsLiveDc(hdc)) || cx < 1 || cy < 1 || cx > kMaxSide ||
        cy > kMaxSide)
        return nullptr;
    const double ratio = hdc != nullptr ? RatioOf(hdc) : 1.0;
    const int width = DeviceExtent(cx, ratio);
    const int height = DeviceExtent(cy, ratio);
    // The limit is checked again after scaling: a side of 10000 passes above but needs 20000
    // pixels at ratio 2 and is refused.
    if (width > kMaxSide || height > kMaxSide)
        return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    // Allocation can fail for large sizes. It is tested before NewObject, so a failure registers
    // nothing.
    if (image.isNull())
        return nullptr;
    image.fill(0xFF000000u);
    // Lets painters on the image work in logical coordinates, and lets RatioOf find the ratio
    // again once the bitmap is selected.
    image.setDevicePixelRatio(ratio);
    GdiObject* bitmap = NewObject(OBJ_BITMAP);
    bitmap->image = std::move(image);
    // The logical size is kept separately, as GetObject reports it and the image's own size is in
    // device pixels.
    bitmap->cx = cx;
    bitmap->cy = cy;
    return bitmap;
}

HDC CreateCompatibleDC(HDC hdc)
{
    if (hdc != nullptr && !tk::IsLiveDc(hdc))
        return nullptr;
    auto* dc = new DcCore;
    // Set before InitContext, which gives the stock bitmap to memory contexts only.
    dc->memory = true;
    if (hdc != nullptr)
        dc->ratio = RatioOf(hdc);
    InitContext(dc);
    LiveContexts().insert(dc);
    return dc;
}

// Stock objects report success and stay, so callers may delete whatever they were given without
// knowing its kind.
BOOL DeleteObject(HGDIOBJ hObject)
{
    if (hObject != nullptr && StockSet().count(hObject) != 0)
        return TRUE;
    if (hObject == nullptr || LiveObjects().count(hObject) == 0)
        return FALSE;
    // An object still selected in a context is kept, since the context holds a bare pointer to it.
    // The caller has to select another object first, or delete the context.
    if (hObject->nSelections > 0)
        return FALSE;
    LiveObjects().erase(hObject);
    delete hObject;
    return TRUE;
}

// Releases the selected objects without deleting them; a bitmap that was selected remains the
// caller's to delete. Paint contexts are refused.
BOOL DeleteDC(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || !dc->memory)
        return FALSE;
    DeselectAll(dc);
    LiveContexts().erase(dc);
    delete dc;
    return TRUE;
}

// Each object is made at its first request and cached by index, so equal indices always give the
// same handle. An unknown index returns null before anything is cached.
HGDIOBJ GetStockObject(int nIndex)
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* stock = new std::map<int, GdiObject*>;
    if (auto it = stock->find(nIndex); it != stock->end())
        return it->second;
    GdiObject* object = nullptr;
    switch (nIndex)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    {
        // The index is used as the subscript, as these five constants run from 0 to 4:
        // LTGRAY_BRUSH is 1 and gives 192.
        static const int kGrey[] = {255, 192, 128, 64, 0};
        object = NewStock(OBJ_BRUSH);
        object->color = RGB(kGrey[nIndex], kGrey[nIndex], kGrey[nIndex]);
        break;
    }
    case NULL_BRUSH:
        object = NewStock(OBJ_BRUSH);
        object->penStyle = PS_NULL;
        break;
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        object = NewStock(OBJ_PEN);
        object->color = nIndex == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        object->penStyle = nIndex == NULL_PEN ? PS_NULL : PS_SOLID;
        break;
    case ANSI_VAR_FONT:
        object = StockFont(MakeLogFont(-11, FW_NORMAL, "MS Sans Serif"));
        break;
    case SYSTEM_FONT:
        // The system font is a dialog face too, so its 13 pixels are narrowed to 12.
        object = StockFont(MakeLogFont(-13, FW_BOLD, "System"));
        break;
    case DEFAULT_GUI_FONT:
        object = StockFont(tk::DefaultGuiLogFont());
        break;
    default:
        return nullptr;
    }
    (*stock)[nIndex] = object;
    return object;
}

// The colour is read when the brush is first asked for and stays with it, even if the palette
// changes later. The small integer brushes look their colour up at each use instead.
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

// A null pv asks for the size of the structure. Otherwise at most cb bytes are written and their
// number is returned, so a short buffer receives the start of the structure.
int GetObject(HGDIOBJ hObject, int cb, void* pv)
{
    if (!tk::IsLiveGdiObject(hObject) || cb < 0)
        return 0;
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
        // The pen's width travels in the x of the point; y is unused.
        return copy(LOGPEN{static_cast<UINT>(hObject->penStyle), POINT{hObject->penWidth, 0},
                           hObject->color});
    case OBJ_BRUSH:
        return copy(LOGBRUSH{0, hObject->color, 0});
    case OBJ_FONT:
        return copy(hObject->lf);
    case OBJ_BITMAP:
        // Describes the bitmap in logical pixels with 4 bytes each, so a width of 100 gives rows
        // of 400 bytes. The null pointer means that the pixels are not reachable this way.
        return copy(BITMAP{0, hObject->cx, hObject->cy, hObject->cx * 4, 1, 32, nullptr});
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    return tk::IsLiveGdiObject(hObject) ? hObject->type : 0;
}

// Returns the object that was selected before, which the caller passes back here when done. The
// slot is found from the object's own type.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject)
{
    DcCore* dc = CheckDc(hdc);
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
        // A created bitmap may be in one context at a time. Selecting it again where it already is
        // passes, and the stock bitmap is exempt because memory contexts share it.
        if (hObject != dc->bitmap && hObject->nSelections > 0 && !hObject->stock)
            return nullptr;
        slot = &dc->bitmap;
        break;
    default:
        return nullptr;
    }
    GdiObject* previous = *slot;
    // Selecting the current object again must not count twice, or a single deselection would leave
    // it undeletable.
    if (previous == hObject)
        return previous;
    ++hObject->nSelections;
    if (previous != nullptr && previous->nSelections > 0)
        --previous->nSelections;
    *slot = hObject;
    return previous;
}

// Only looks: the selection counts stay as they are.
HGDIOBJ GetCurrentObject(HDC hdc, UINT uObjectType)
{
    DcCore* dc = CheckDc(hdc);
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

// 0 reports failure, and an unknown mode leaves the context unchanged.
int SetBkMode(HDC hdc, int nMode)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || (nMode != TRANSPARENT && nMode != OPAQUE))
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = nMode;
    return previous;
}

int GetBkMode(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? dc->bkMode : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->textColor;
    // With the high byte cleared a stored colour can never equal CLR_INVALID, so that result means
    // a bad handle and nothing else.
    dc->textColor = cr & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->bkColor;
    dc->bkColor = cr & 0xFFFFFF;
    return previous;
}

// 0.0 marks a dead handle, where tk::DeviceRatio gives 1.0 so that its result can be used as a
// factor at once.
double GetDevicePixelRatio(HDC hdc)
{
    DcCore* dc = CheckDc(hdc);
    return dc != nullptr ? RatioOf(dc) : 0.0;
}

// Converts in place with the same rounding as BitBlt and PlgBlt, so the results are the boundaries
// those copy on. A count of 0 or less succeeds and changes nothing.
BOOL LPtoDP(HDC hdc, LPPOINT lpPoints, int c)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || (lpPoints == nullptr && c > 0))
        return FALSE;
    const double ratio = RatioOf(dc);
    for (int i = 0; i < c; ++i)
        lpPoints[i] = POINT{ToDevice(lpPoints[i].x, ratio), ToDevice(lpPoints[i].y, ratio)};
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lpPrevious)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    if (lpPrevious != nullptr)
        *lpPrevious = dc->pos;
    dc->pos = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    const POINT from = dc->pos;
    // The position moves before the pen is looked at, so a null pen still advances it and the next
    // segment starts in the right place.
    dc->pos = POINT{x, y};
    GdiObject* pen = dc->pen;
    if (pen == nullptr || pen->penStyle == PS_NULL || (from.x == x && from.y == y))
        return TRUE;
    WithPainter(dc,
                [&](QPainter& painter)
                {
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    QPen qpen(tk::ToQColor(pen->color));
                    qpen.setWidth(pen->penWidth);
                    qpen.setStyle(pen->penStyle == PS_DASH  ? Qt::DashLine
                                  : pen->penStyle == PS_DOT ? Qt::DotLine
                                                            : Qt::SolidLine);
                    // A one-pixel line leaves out its end point; wider pens have round ends and
                    // joins.
                    qpen.setCapStyle(pen->penWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
                    qpen.setJoinStyle(Qt::RoundJoin);
                    painter.setPen(qpen);
                    painter.drawLine(QPoint(from.x, from.y), QPoint(x, y));
                });
    return TRUE;
}

int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    bool bNull = false;
    bool bValid = false;
    const COLORREF color = ResolveBrushColor(hbr, bNull, bValid);
    if (!bValid)
        return 0;
    // Painting nothing still returns 1; 0 is kept for a bad context, rectangle pointer or brush.
    if (bNull || IsRectEmpty(lprc))
        return 1;
    WithPainter(dc,
                [&](QPainter& painter)
                {
                    // Right and bottom are exclusive: a rectangle from 0 to 10 fills pixels 0 to
                    // 9.
                    painter.fillRect(QRect(lprc->left, lprc->top, lprc->right - lprc->left,
                                           lprc->bottom - lprc->top),
                                     tk::ToQColor(color));
                });
    return 1;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    if (CheckDc(hdc) == nullptr || psizl == nullptr || (lpString == nullptr && c != 0))
        return FALSE;
    const QFontMetrics fm(tk::ContextFont(hdc));
    QString text = tk::FromUtf8(lpString, c);
    // Line breaks take no width here, and the text is measured as one line. Ampersands are
    // counted, unlike in DrawText.
    text.remove(u'\r').remove(u'\n');
    psizl->cx = fm.horizontalAdvance(text);
    psizl->cy = fm.height();
    return TRUE;
}

// Turns the text into lines, then either measures them or draws them. Both paths use the same
// lines and metrics, so a rectangle from DT_CALCRECT fits the text drawn afterwards with the same
// font and flags.
int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    const QFont font = tk::ContextFont(hdc);
    const QFontMetrics fm(font);
    QString text = tk::FromUtf8(lpchText, cchText);
    if ((format & DT_NOPREFIX) == 0)
        text = StripPrefix(text);

    QStringList lines;
    if ((format & DT_SINGLELINE) != 0)
    {
        // On a single line the breaks vanish and the parts join up.
        text.remove(u'\r').remove(u'\n');
        lines << text;
    }
    else
    {
        // The pair is replaced first; otherwise "\r\n" would turn into two breaks and add a blank
        // line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        for (const QString& line : text.split(u'\n'))
        {
            if ((format & DT_WORDBREAK) != 0)
                lines << WrapLine(line, lprc->right - lprc->left, fm);
            else
                lines << line;
        }
    }

    const int lineHeight = fm.height();
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // Changes only the right and bottom of the caller's rectangle and draws nothing.
    if ((format & DT_CALCRECT) != 0)
    {
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, fm.horizontalAdvance(line));
        lprc->right = lprc->left + width;
        lprc->bottom = lprc->top + totalHeight;
        return totalHeight;
    }

    int y = lprc->top;
    const bool bSingle = (format & DT_SINGLELINE) != 0;
    if (bSingle && (format & DT_VCENTER) != 0)
        y = (lprc->top + lprc->bottom - lineHeight) / 2;
    else if (bSingle && (format & DT_BOTTOM) != 0)
        y = lprc->bottom - lineHeight;
    const int firstLineTop = y;

    WithPainter(dc,
                [&](QPainter& painter)
                {
                    // Intersecting keeps a clip that the painter already has, so text cannot leave
                    // the area being painted. WithPainter takes the clip off again.
                    if ((format & DT_NOCLIP) == 0)
                        painter.setClipRect(QRect(lprc->left, lprc->top, lprc->right - lprc->left,
                                                  lprc->bottom - lprc->top),
                                            Qt::IntersectClip);
                    painter.setFont(font);
                    painter.setPen(tk::ToQColor(dc->textColor));
                    int lineTop = firstLineTop;
                    for (const QString& line : lines)
                    {
                        const int width = fm.horizontalAdvance(line);
                        int x = lprc->left;
                        if ((format & DT_RIGHT) != 0)
                            x = lprc->right - width;
                        else if ((format & DT_CENTER) != 0)
                            x = (lprc->left + lprc->right - width) / 2;
                        // Fills behind the text's own width, line by line, not the whole
                        // rectangle, and before the glyphs so that it does not cover them.
                        if (dc->bkMode == OPAQUE)
                            painter.fillRect(QRect(x, lineTop, width, lineHeight),
                                             tk::ToQColor(dc->bkColor));
                        // Qt places text by its baseline, hence the ascent added to the top of the
                        // line.
                        painter.drawText(QPoint(x, lineTop + fm.ascent()), line);
                        lineTop += lineHeight;
                    }
                });
    // For a line moved down, the result reaches from the rectangle's top to the text's bottom: 7 +
    // 15 = 22 in the case above.
    if (bSingle && (format & (DT_VCENTER | DT_BOTTOM)) != 0)
        return firstLineTop - lprc->top + lineHeight;
    return totalHeight;
}

// Draws the text as it is, with no prefix handling and no splitting into lines. y is the top of
// the text, not its baseline.
BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int c)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || (lpString == nullptr && c != 0))
        return FALSE;
    const QFont font = tk::ContextFont(hdc);
    const QFontMetrics fm(font);
    const QString text = tk::FromUtf8(lpString, c);
    WithPainter(dc,
                [&](QPainter& painter)
                {
                    painter.setFont(font);
                    if (dc->bkMode == OPAQUE)
                        painter.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()),
                                         tk::ToQColor(dc->bkColor));
                    painter.setPen(tk::ToQColor(dc->textColor));
                    painter.drawText(QPoint(x, y + fm.ascent()), text);
                });
    return TRUE;
}

// Copies from memory contexts only, as they have an image to read. Parts of the source outside its
// bitmap are cut off and the rest keeps its place; a copy with nothing left still succeeds.
BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    DcCore* dst = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    if (dst == nullptr || src == nullptr || !src->memory || src->bitmap == nullptr ||
        rop != SRCCOPY || cx < 0 || cy < 0)
        return FALSE;
    const QImage& image = src->bitmap->image;
    const double rs = RatioOf(src);
    const double rd = RatioOf(dst);
    if (rs != rd)
    {
        // Contexts of different ratios: the logical rectangle is scaled onto the target.
        const QRectF logical(x1, y1, cx, cy);
        const QRectF source =
            logical.intersected(QRectF(0, 0, image.width() / rs, image.height() / rs));
        if (source.isEmpty())
            return TRUE;
        // Moves the clipped rectangle by the offset between the two origins, so what was cut from
        // the source is cut from the target too.
        const QRectF target = source.translated(x - x1, y - y1);
        const QRectF pixels(source.x() * rs, source.y() * rs, source.width() * rs,
                            source.height() * rs);
        WithPainter(dst,
                    [&](QPainter& painter)
                    {
                        painter.setCompositionMode(QPainter::CompositionMode_Source);
                        painter.drawImage(target, image, pixels);
                    });
        return TRUE;
    }
    // One ratio: device pixels one to one. The size is that of the source rectangle's device
    // pixels, so that exactly what was drawn into it is copied, never a pixel beyond it.
    const int left = ToDevice(x, rd);
    const int top = ToDevice(y, rd);
    const int sx = ToDevice(x1, rs);
    const int sy = ToDevice(y1, rs);
    // The size is the difference of two rounded edges, not a rounded length. At 1.5 a width of 1
    // covers two pixels from x1 = 0 (0 to 2) but one from x1 = 1 (2 to 3).
    const QRect wanted(sx, sy, ToDevice(x1 + cx, rs) - sx, ToDevice(y1 + cy, rs) - sy);
    const QRect source = wanted.intersected(image.rect());
    if (source.isEmpty())
        return TRUE;
    // Shifts the target by what the clipping took off the left and top.
    const QPoint target(left + (source.left() - wanted.left()),
                        top + (source.top() - wanted.top()));
    // The copy keeps a transfer within one bitmap correct when the areas overlap.
    QImage piece = image.copy(source);
    // Makes the piece's pixels the size of the target's, so that none is scaled.
    piece.setDevicePixelRatio(rd);
    WithPainter(dst,
                [&](QPainter& painter)
                {
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    // The painter multiplies by the ratio again, which brings the division back to
                    // the whole device pixel.
                    painter.drawImage(QPointF(target.x() / rd, target.y() / rd), piece);
                });
    return TRUE;
}

// lpPoint gives where the source's upper left, upper right and lower left corners go; the fourth
// follows from them. Masks are refused.
BOOL PlgBlt(HDC hdcDest, const POINT* lpPoint, HDC hdcSrc, int xSrc, int ySrc, int width,
            int height, HBITMAP hbmMask, int, int)
{
    DcCore* dst = CheckDc(hdcDest);
    DcCore* src = CheckDc(hdcSrc);
    if (dst == nullptr || src == nullptr || lpPoint == nullptr || !src->memory ||
        src->bitmap == nullptr || hbmMask != nullptr || width <= 0 || height <= 0)
        return FALSE;
    // Everything in device pixels: the corners of the target and the source rectangle stand on
    // device pixel boundaries, so a quarter turn maps pixels one to one at any ratio.
    const double rd = RatioOf(dst);
    const double rs = RatioOf(src);
    POINT corners[3];
    for (int i = 0; i < 3; ++i)
        corners[i] = POINT{ToDevice(lpPoint[i].x, rd), ToDevice(lpPoint[i].y, rd)};
    const int sx0 = ToDevice(xSrc, rs);
    const int sy0 = ToDevice(ySrc, rs);
    const int sw = ToDevice(xSrc + width, rs) - sx0;
    const int sh = ToDevice(ySrc + height, rs) - sy0;
    if (sw <= 0 || sh <= 0)
        return FALSE;
    // Destination = P0 + u * e1 + v * e2 for source offsets (u, v); each destination pixel takes
    // the source pixel under the inverse image of its centre.
    const double p0x = corners[0].x, p0y = corners[0].y;
    // e1 and e2 are the steps on the target for one source pixel to the right and one down.
    const double e1x = (corners[1].x - p0x) / sw, e1y = (corners[1].y - p0y) / sw;
    const double e2x = (corners[2].x - p0x) / sh, e2y = (corners[2].y - p0y) / sh;
    const double det = e1x * e2y - e1y * e2x;
    // The three points lie on one line, so the mapping has no inverse.
    if (det == 0.0)
        return FALSE;
    // The four corners give the box of target pixels to visit. The last one is P1 + P2 - P0.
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
    // Starts transparent, so pixels of the box outside the parallelogram leave the target as it
    // was.
    QImage patch(right - left, bottom - top, QImage::Format_ARGB32);
    patch.fill(Qt::transparent);
    for (int py = top; py < bottom; ++py)
    {
        for (int px = left; px < right; ++px)
        {
            const double dx = px + 0.5 - p0x;
            const double dy = py + 0.5 - p0y;
            // Solves the mapping for u and v. For a quarter turn of 10 by 10 with corners (10, 0),
            // (10, 10) and (0, 0), e1 is (0, 1), e2 is (-1, 0) and det is 1. Target pixel (9, 0)
            // has dx = -0.5 and dy = 0.5, which gives u = v = 0.5 and so source pixel (0, 0).
            const double u = (dx * e2y - dy * e2x) / det;
            const double v = (dy * e1x - dx * e1y) / det;
            if (u < 0 || v < 0 || u >= sw || v >= sh)
                continue;
            const int sx = sx0 + static_cast<int>(std::floor(u));
            const int sy = sy0 + static_cast<int>(std::floor(v));
            // A source rectangle may reach beyond its bitmap; those pixels stay transparent.
            if (!source.valid(sx, sy))
                continue;
            // Full alpha marks the pixel as covered for the blending below.
            patch.setPixel(px - left, py - top, source.pixel(sx, sy) | 0xFF000000u);
        }
    }
    patch.setDevicePixelRatio(rd);
    WithPainter(dst,
                [&](QPainter& painter)
                {
                    // Blending is needed here, unlike in BitBlt: Source mode would write the
                    // transparent pixels over the target.
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.drawImage(QPointF(left / rd, top / rd), patch);
                });
    return TRUE;
}

// x and y address pixels of the image itself, so at a ratio other than 1 they are what LPtoDP
// gives. Paint contexts have no image to read and give CLR_INVALID.
COLORREF GetPixel(HDC hdc, int x, int y)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || !dc->memory || dc->bitmap == nullptr || !dc->bitmap->image.valid(x, y))
        return CLR_INVALID;
    return tk::FromQRgb(dc->bitmap->image.pixel(x, y));
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF cr)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || !dc->memory || dc->bitmap == nullptr || !dc->bitmap->image.valid(x, y))
        return CLR_INVALID;
    dc->bitmap->image.setPixel(x, y, qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr)));
    // Returns the colour without its high byte, so success differs from CLR_INVALID.
    return cr & 0xFFFFFF;
}

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || qrc == nullptr)
        return FALSE;
    // A working copy that shrinks as the rings are drawn; the caller's rectangle does not change.
    QRect rect(qrc->left, qrc->top, qrc->right - qrc->left, qrc->bottom - qrc->top);
    WithPainter(
        dc,
        [&](QPainter& painter)
        {
            // Draws one ring a pixel wide and then shrinks rect, so the outer ring has to come
            // before the inner one. For 20 pixels the outer ring takes columns 0 and 19, the inner
            // one 1 and 18.
            auto border = [&](int topLeft, int bottomRight)
            {
                const QColor tl = tk::ToQColor(GetSysColor(topLeft));
                const QColor br = tk::ToQColor(GetSysColor(bottomRight));
                if (rect.isEmpty())
                    return;
                if ((grfFlags & BF_LEFT) != 0)
                    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), tl);
                if ((grfFlags & BF_TOP) != 0)
                    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), tl);
                // Right and bottom come after left and top and so own the corners where they meet.
                if ((grfFlags & BF_RIGHT) != 0)
                    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), br);
                if ((grfFlags & BF_BOTTOM) != 0)
                    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), br);
                // Only the sides that were drawn move in, so the inner ring reaches the border
                // where a side is left out.
                rect.adjust((grfFlags & BF_LEFT) ? 1 : 0, (grfFlags & BF_TOP) ? 1 : 0,
                            (grfFlags & BF_RIGHT) ? -1 : 0, (grfFlags & BF_BOTTOM) ? -1 : 0);
            };
            // If both the raised and the sunken flag of a ring are set, the raised one wins.
            if ((edge & BDR_RAISEDOUTER) != 0)
                border(COLOR_3DLIGHT, COLOR_3DDKSHADOW);
            else if ((edge & BDR_SUNKENOUTER) != 0)
                border(COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
            if ((edge & BDR_RAISEDINNER) != 0)
                border(COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
            else if ((edge & BDR_SUNKENINNER) != 0)
                border(COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        });
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr || !tk::IsLiveIcon(hIcon))
        return FALSE;
    // The image is scaled to the system icon size, whatever its own size is.
    const QRect target(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    WithPainter(dc, [&](QPainter& painter) { painter.drawImage(target, hIcon->image); });
    return TRUE;
}

// Before an application exists there is no palette to ask, so the classic colours answer alone.
COLORREF GetSysColor(int nIndex)
{
    if (qGuiApp == nullptr)
        return ClassicSysColor(nIndex);
    const QColor color = SysColorFromPalette(nIndex);
    return color.isValid() ? RGB(color.red(), color.green(), color.blue())
                           : ClassicSysColor(nIndex);
}

int GetSystemMetrics(int nIndex)
{
    // Fixed logical sizes, not scaled by a screen's ratio; DrawIcon takes its target size from the
    // first pair. Other indices give 0.
    switch (nIndex)
    {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}
