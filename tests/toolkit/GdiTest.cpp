// Drawing on memory contexts: the object count, selection rules, lines, fills, text placement
// and block transfers.
#include "Canvas.h"
#include "Diagnostics.h"
#include "Toolkit.h"

#include <gtest/gtest.h>

namespace
{
// Drives drawing through raw handles and wrapper classes on memory contexts, then judges it by
// return values, live object counts and pixels read back. Selection ties the steps together: a
// selected object cannot be deleted, so pens and fonts are swapped out again before their wrappers
// go. Drawing tests start from a white Canvas, and Ink() gives the box around whatever differs
// from it.
TEST(Gdi, LiveObjectsAreCountedUntilDeleted)
{
    const int before = GetLiveGdiObjectCount();
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    LOGFONT lf{};
    lf.lfHeight = 18;
    HFONT font = CreateFontIndirect(&lf);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    EXPECT_EQ(GetLiveGdiObjectCount(), before + 5);
    // These two counts are absolute, unlike the before + 5 above, so they also need that nothing
    // run earlier in the process left a pen or memory context alive.
    EXPECT_EQ(GetLiveGdiObjectCount(OBJ_PEN), 1);
    EXPECT_EQ(GetLiveGdiObjectCount(OBJ_MEMDC), 1);

    // Selected objects cannot be deleted; stock objects are never counted nor deleted.
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    EXPECT_FALSE(DeleteObject(bitmap));
    // Putting the old bitmap back returns the one it replaces, and from then on that one can be
    // deleted.
    EXPECT_EQ(SelectObject(dc, oldBitmap), bitmap);
    // Deleting a stock object reports success but leaves it alive, as the type query after it
    // shows.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_NE(GetObjectType(GetStockObject(BLACK_PEN)), 0u);

    for (HGDIOBJ object : {pen, brush, font, bitmap})
        EXPECT_TRUE(DeleteObject(object));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}

TEST(Gdi, StaleAndWrongHandlesAreRefused)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    ASSERT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    // A deleted context answers with CLR_INVALID, which cannot be mistaken for a colour.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_FALSE(LineTo(dc, 1, 1));
    // Creation with arguments out of range gives null: an unknown style, a width of 0, no LOGFONT,
    // an unknown stock index.
    EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    EXPECT_EQ(GetStockObject(12345), nullptr);
}

TEST(Gdi, ABitmapIsSelectedIntoOneContextAtATime)
{
    CDC first;
    CDC second;
    first.CreateCompatibleDC(nullptr);
    second.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&first, 8, 8));
    CBitmap* pOld = first.SelectObject(&bitmap);
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(second.SelectObject(&bitmap), nullptr);
    // Selecting the old bitmap releases this one from the first context; until then the second
    // gets null.
    first.SelectObject(pOld);
    EXPECT_NE(second.SelectObject(&bitmap), nullptr);
    second.SelectStockObject(WHITE_BRUSH); // keeps the bitmap selected until second is deleted
}

TEST(Gdi, LinesLeaveOutTheirEndPointAndHaveNoBlendedPixels)
{
    Canvas canvas(40, 40);
    CPen thin(PS_SOLID, 1, RGB(0, 0, 255));
    CPen thick(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* pOld = canvas.dc().SelectObject(&thin);
    // From 2 to 8 the line covers x = 2 to 7, so pixel 8 keeps the white background.
    canvas.dc().MoveTo(2, 5);
    canvas.dc().LineTo(8, 5);
    EXPECT_EQ(canvas.dc().GetPixel(2, 5), RGB(0, 0, 255));
    EXPECT_EQ(canvas.dc().GetPixel(7, 5), RGB(0, 0, 255));
    EXPECT_EQ(canvas.dc().GetPixel(8, 5), RGB(255, 255, 255));

    canvas.dc().SelectObject(&thick);
    canvas.dc().MoveTo(5, 35);
    canvas.dc().LineTo(35, 12);
    // The pens are declared after the canvas and so destroyed before it; the thick one must be out
    // of the context by then.
    canvas.dc().SelectObject(pOld);
    int red = 0;
    // Starts at row 10 to pass over the blue line on row 5, which would fail the test for pure red
    // or white.
    for (int y = 10; y < 40; ++y)
    {
        for (int x = 0; x < 40; ++x)
        {
            const COLORREF c = canvas.dc().GetPixel(x, y);
            EXPECT_TRUE(c == RGB(255, 255, 255) || c == RGB(255, 0, 0)) << x << "," << y;
            red += c == RGB(255, 0, 0) ? 1 : 0;
        }
    }
    // The line spans 30 columns, so a pen one pixel wide would leave about 30 red pixels; more
    // than 40 shows the width of 2 took effect.
    EXPECT_GT(red, 40);
}

TEST(Gdi, FillRectTakesSolidAndSystemColourBrushes)
{
    Canvas canvas(10, 10);
    CRect rc(2, 2, 5, 5);
    // A system colour index plus one may stand in for a brush handle; the added one keeps index 0
    // apart from a null brush, which is refused below.
    FillRect(canvas.dc(), &rc,
             reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_INFOBK + 1)));
    EXPECT_EQ(canvas.dc().GetPixel(2, 2), GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(canvas.dc().GetPixel(4, 4), GetSysColor(COLOR_INFOBK));
    // Right and bottom are exclusive: the rectangle 2 to 5 fills pixels 2, 3 and 4.
    EXPECT_EQ(canvas.dc().GetPixel(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(FillRect(canvas.dc(), &rc, nullptr), 0);
}

TEST(Gdi, EtchedEdgesAreAShadowLineBesideAHighlightLine)
{
    Canvas canvas(10, 10);
    RECT top{0, 0, 10, 4};
    ASSERT_TRUE(DrawEdge(canvas.dc(), &top, EDGE_ETCHED, BF_TOP));
    // Begins at row 5, below the first rectangle, so the two edges cannot overwrite one another.
    RECT left{0, 5, 4, 10};
    ASSERT_TRUE(DrawEdge(canvas.dc(), &left, EDGE_ETCHED, BF_LEFT));
    for (int x = 0; x < 10; ++x)
    {
        EXPECT_EQ(canvas.dc().GetPixel(x, 0), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(canvas.dc().GetPixel(x, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(canvas.dc().GetPixel(x, 2), RGB(255, 255, 255));
    }
    for (int y = 5; y < 10; ++y)
    {
        EXPECT_EQ(canvas.dc().GetPixel(0, y), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(canvas.dc().GetPixel(1, y), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(canvas.dc().GetPixel(2, y), RGB(255, 255, 255));
    }
}

struct PlacementCase
{
    // Horizontal flag alone; the single-line and vertical centring flags are added when drawing.
    UINT format;
    const char* name;
};

TEST(Gdi, SingleLineTextIsPlacedByItsFormat)
{
    for (const PlacementCase& c :
         {PlacementCase{DT_LEFT, "left"}, PlacementCase{DT_CENTER, "centre"},
          PlacementCase{DT_RIGHT, "right"}})
    {
        SCOPED_TRACE(c.name);
        Canvas canvas(120, 40);
        CFont font;
        LOGFONT lf{};
        lf.lfHeight = -11;
        // Without smoothing there are no blended edge pixels to blur the measured ink box.
        lf.lfQuality = NONANTIALIASED_QUALITY;
        font.CreateFontIndirect(&lf);
        CFont* pOld = canvas.dc().SelectObject(&font);
        canvas.dc().SetBkMode(TRANSPARENT);
        // Measured while the font is selected, since the expected place depends on its widths. A
        // length of -1 means the text ends at its zero.
        const SIZE extent = canvas.dc().GetTextExtent("Wegbild", -1);
        CRect rc(0, 0, 120, 40);
        canvas.dc().DrawText("Wegbild", -1, &rc, c.format | DT_SINGLELINE | DT_VCENTER);
        canvas.dc().SelectObject(pOld);
        // Left edge of the text cell. With an extent 40 wide, it would be 0 for left, (120 - 40) /
        // 2 = 40 for centre and 80 for right.
        const int x = c.format == DT_LEFT     ? 0
                      : c.format == DT_CENTER ? (120 - extent.cx) / 2
                                              : 120 - extent.cx;
        const int y = (40 - extent.cy) / 2;
        const CRect ink = canvas.Ink();
        // Glyphs need not fill their cell, so the ink is held within bounds instead of matched
        // exactly, with one pixel of overhang allowed on the right. The final width check keeps a
        // blank or barely drawn canvas from passing.
        EXPECT_GE(ink.left, x);
        EXPECT_LE(ink.right, x + extent.cx + 1);
        EXPECT_GE(ink.top, y);
        EXPECT_LE(ink.bottom, y + extent.cy);
        EXPECT_GT(ink.Width(), extent.cx / 2);
    }
}

TEST(Gdi, PositiveFontHeightIsTheNearestCellHeight)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    LOGFONT lf{};
    // A positive height asks for the whole cell, a negative one for the em height without internal
    // leading.
    lf.lfHeight = 18;
    lf.lfWeight = FW_BOLD;
    font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&font);
    // Liberation Sans has no whole-pixel size with a cell of exactly 18 pixels.
    EXPECT_NEAR(dc.GetTextExtent("Ag", 2).cy, 18, 1);
    // Together with the tolerance above this admits 17 or 18: the cell may fall short of the
    // request but not exceed it.
    EXPECT_LE(dc.GetTextExtent("Ag", 2).cy, 18);
    dc.SelectObject(pOld);
    // The font reports the height asked for, not the cell height it was served with.
    LOGFONT back{};
    ASSERT_TRUE(font.GetLogFont(&back));
    EXPECT_EQ(back.lfHeight, 18);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
}

TEST(Gdi, BitBltCopiesOnlyWhatTheSourceHas)
{
    Canvas source(4, 4);
    Canvas target(10, 10);
    source.dc().SetPixel(3, 3, RGB(9, 8, 7));
    // Asks for 8 x 8 pixels from a 4 x 4 source. Source pixel (3, 3) lands at 2 + 3 = 5 both ways,
    // and the ink box of that one pixel shows the area beyond the source stayed untouched.
    EXPECT_TRUE(target.dc().BitBlt(2, 2, 8, 8, &source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(target.dc().GetPixel(5, 5), RGB(9, 8, 7));
    EXPECT_EQ(target.Ink(), CRect(5, 5, 6, 6));
    EXPECT_FALSE(target.dc().BitBlt(0, 0, 2, 2, &source.dc(), 0, 0, 0x00EE0086));
}

TEST(Gdi, ParallelogramTransferTurnsExactlyLikeThePixelMapping)
{
    if ((GetVersion() & 0x80000000u) != 0)
        GTEST_SKIP() << "the platform offers no exact parallelogram transfer (wine); the labels "
                        "turn by pixel access there";
    constexpr int W = 7;
    constexpr int H = 4;
    Canvas source(W, H);
    // Gives the 28 pixels distinct colours, at most 180 in red and green, so a misplaced pixel
    // cannot match by chance.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            source.dc().SetPixel(x, y, RGB(x * 30, y * 60, 5));
    struct Turn
    {
        int angle;
        // Where the source's upper left, upper right and lower left corners go, in that order. At
        // 90 degrees the upper left goes to (H, 0), the upper right corner of the turned picture.
        POINT points[3];
    };
    for (const Turn& t : {Turn{90, {{H, 0}, {H, W}, {0, 0}}}, Turn{180, {{W, H}, {0, H}, {W, 0}}},
                          Turn{270, {{0, W}, {0, 0}, {H, W}}}})
    {
        SCOPED_TRACE(t.angle);
        // A square of the longer side holds both the 7 x 4 and the 4 x 7 results.
        Canvas target(W, W);
        ASSERT_TRUE(PlgBlt(target.dc(), t.points, source.dc(), 0, 0, W, H, nullptr, 0, 0));
        for (int y = 0; y < H; ++y)
        {
            for (int x = 0; x < W; ++x)
            {
                // Corners are edge coordinates but pixels count from 0, hence the - 1. At 90
                // degrees source (0, 0) goes to (3, 0) and source (6, 3) to (0, 6).
                const int dx = t.angle == 90 ? H - 1 - y : t.angle == 180 ? W - 1 - x : y;
                const int dy = t.angle == 90 ? x : t.angle == 180 ? H - 1 - y : W - 1 - x;
                EXPECT_EQ(target.dc().GetPixel(dx, dy), source.dc().GetPixel(x, y));
            }
        }
    }
}
} // namespace
