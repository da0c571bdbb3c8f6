// The text image: lines, placement, turning by both paths, cutting, embossing, and the drawing
// objects it holds.
#include "CTextImage.h"
#include "Canvas.h"
#include "Diagnostics.h"

#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr DWORD kOldPlatform = 0xC0000A04; // high bit set: no parallelogram transfer

// Returns the box around the pixels that differ from the background, with right and bottom
// exclusive: a single pixel at (3, 5) gives (3, 5, 4, 6). The coordinates are those of the
// context, not relative to the area.
CRect InkOf(HDC hdc, const CRect& area, COLORREF background = kWhite)
{
    // The box starts inside out so that the first ink pixel sets its four sides. Without ink it
    // stays so, with negative width and height, which IsRectEmpty reports as empty but whose
    // product is positive.
    CRect box(area.right, area.bottom, -1, -1);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (GetPixel(hdc, x, y) != background)
                box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box;
}

// Keeps the test font selected in the canvas for the whole test. Extent measures in the same
// context that Make hands to the image, so measured and rendered sizes can be compared exactly.
class TextImage : public ::testing::Test
{
protected:
    TextImage() : m_canvas(240, 120)
    {
        LOGFONT lf{};
        lf.lfHeight = -11;
        // Without smoothing a text pixel has exactly the ink colour, which the comparisons and
        // counts of exact colours below rely on.
        lf.lfQuality = NONANTIALIASED_QUALITY;
        std::strcpy(lf.lfFaceName, "MS Shell Dlg");
        m_font.CreateFontIndirect(&lf);
        m_pOld = m_canvas.dc().SelectObject(&m_font);
    }
    ~TextImage() override
    {
        // The font has to leave the context before the members are destroyed, because a font must
        // not be deleted while it is selected.
        m_canvas.dc().SelectObject(m_pOld);
        // Done here so that a test that stops at a failed ASSERT does not leave the old platform
        // version to the next one.
        ResetReportedVersion();
    }
    // Measures the text as one line; a length of -1 means up to the terminating null.
    SIZE Extent(const char* text) { return m_canvas.dc().GetTextExtent(text, -1); }
    // An image in black on white.
    std::unique_ptr<CTextImage> Make(const char* text, int nHAlign = 0, int nVAlign = 0)
    {
        auto image = std::make_unique<CTextImage>(m_canvas.hdc(), text, nHAlign, nVAlign);
        // The colours are in place before the caller renders; a test that wants others changes
        // them between Make and Render.
        image->m_crFill = kWhite;
        image->m_crInk = kBlack;
        return image;
    }

    Canvas m_canvas;
    CFont m_font;
    CFont* m_pOld = nullptr;
};

TEST_F(TextImage, LinesAlignWithinTheWidestAndShareTheLineHeight)
{
    const SIZE wide = Extent("WWWW");
    const SIZE narrow = Extent("W");
    for (int align : {0, 1, 2})
    {
        SCOPED_TRACE(align);
        auto image = Make("W\nWWWW", align);
        ASSERT_TRUE(image->Render(0));
        const int w = wide.cx;
        const int h = wide.cy;
        EXPECT_EQ(CRect(image->GetImageRect()), CRect(0, 0, w, 2 * h));
        // One band per line of text; both boxes are in image coordinates, so the second lies lower
        // by h.
        const CRect first = InkOf(image->GetMemDC(), CRect(0, 0, w, h));
        const CRect second = InkOf(image->GetMemDC(), CRect(0, h, w, 2 * h));
        // With a widest line of 40 and a narrow one of 10, the narrow line starts at 0, 15 or 30.
        const int x = align == 0 ? 0 : align == 1 ? (w - narrow.cx) / 2 : w - narrow.cx;
        EXPECT_GE(first.left, x);
        // A glyph may reach one pixel past its measured width.
        EXPECT_LE(first.right, x + narrow.cx + 1);
        EXPECT_LE(second.left, 1);
        EXPECT_GE(second.right, w - 2);
        // The same glyph stands at the same height in each line's band.
        EXPECT_EQ(first.top + h, second.top);
        EXPECT_EQ(first.bottom + h, second.bottom);
    }
}

TEST_F(TextImage, EmptyPiecesMakeNoLines)
{
    const int h = Extent("ab").cy;
    struct Case
    {
        const char* text;
        int lines;
    };
    // Pieces between line feeds count when they hold a character: "a\n\n\nb\nc" splits into five
    // pieces, two of them empty, and makes three lines.
    for (const Case& c : {Case{"ab\n\ncd", 2}, Case{"\nab\n", 1}, Case{"ab\r\ncd", 2},
                          Case{"a\n\n\nb\nc", 3}, Case{"\n\n", 0}, Case{"", 0}})
    {
        SCOPED_TRACE(c.text);
        auto image = Make(c.text);
        // Text without any line makes Render fail, with no memory context and an image height of
        // 0.
        EXPECT_EQ(image->Render(0), c.lines > 0 ? TRUE : FALSE);
        EXPECT_EQ(image->GetImageRect().bottom, c.lines * h);
        EXPECT_EQ(image->GetMemDC() != nullptr, c.lines > 0);
    }
    // A carriage return stays part of its line, which is measured with it.
    auto image = Make("ab\r\ncd");
    ASSERT_TRUE(image->Render(0));
    // Just a lower bound, since the width of a carriage return depends on the font.
    EXPECT_GE(image->GetImageRect().right, Extent("cd").cx);
}

struct TurnCase
{
    int angle;
    // Where the pixel (x, y) of the unturned w x h image goes.
    std::function<POINT(int x, int y, int w, int h)> map;
};

TEST_F(TextImage, TurnedImagesHaveTheTurnedSizeAndPixels)
{
    // The turns are clockwise: in a 40 x 10 image the pixel (0, 0) goes to (9, 0) at 90 degrees,
    // to (39, 9) at 180 and to (0, 39) at 270. The angles 45 and -90 leave the picture upright, so
    // -90 is not taken as 270, yet GetAngle returns them as given.
    const TurnCase cases[] = {
        {90,
         [](int x, int y, int, int h) {
             return POINT{h - 1 - y, x};
         }},
        {180,
         [](int x, int y, int w, int h) {
             return POINT{w - 1 - x, h - 1 - y};
         }},
        {270,
         [](int x, int y, int w, int) {
             return POINT{y, w - 1 - x};
         }},
        {45,
         [](int x, int y, int, int) {
             return POINT{x, y};
         }},
        {-90,
         [](int x, int y, int, int) {
             return POINT{x, y};
         }},
    };
    auto flat = Make("Ab 0.54");
    ASSERT_TRUE(flat->Render(0));
    const int w = flat->GetImageRect().right;
    const int h = flat->GetImageRect().bottom;
    for (const TurnCase& c : cases)
    {
        SCOPED_TRACE(c.angle);
        auto turned = Make("Ab 0.54");
        ASSERT_TRUE(turned->Render(c.angle));
        EXPECT_EQ(turned->GetAngle(), c.angle);
        const bool bSideways = c.angle == 90 || c.angle == 270;
        EXPECT_EQ(CRect(turned->GetImageRect()), bSideways ? CRect(0, 0, h, w) : CRect(0, 0, w, h));
        // Mismatches are summed and checked once, so a wrong turn gives one failure instead of one
        // for every pixel.
        int mismatches = 0;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const POINT p = c.map(x, y, w, h);
                mismatches +=
                    GetPixel(turned->GetMemDC(), p.x, p.y) != GetPixel(flat->GetMemDC(), x, y);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }

    // At 90 degrees the text reads from top to bottom: the first letter is in the upper part.
    auto turned = Make("A........");
    ASSERT_TRUE(turned->Render(90));
    const CRect rc = turned->GetImageRect();
    // The dots put ink into the last quarter too. Both boxes need some, since the product of the
    // sides of an inkless box would be positive as well.
    const CRect upper = InkOf(turned->GetMemDC(), CRect(0, 0, rc.right, rc.bottom / 4));
    const CRect lower = InkOf(turned->GetMemDC(), CRect(0, rc.bottom * 3 / 4, rc.right, rc.bottom));
    EXPECT_GT(upper.Width() * upper.Height(), lower.Width() * lower.Height());
}

TEST_F(TextImage, BothTurningPathsGiveIdenticalPixels)
{
    if (!CTextImage::SupportsPlgBlt())
        GTEST_SKIP() << "the platform reports no parallelogram transfer (wine, whose PlgBlt "
                        "smears a turned bitmap), so text is turned by pixel access alone";
    for (int angle : {90, 180, 270, 45})
    {
        SCOPED_TRACE(angle);
        // The previous round left the old platform version set.
        ResetReportedVersion();
        ASSERT_TRUE(CTextImage::SupportsPlgBlt());
        auto transferred = Make("Vorgegebene Zeit\n(3)", 1);
        ASSERT_TRUE(transferred->Render(angle));
        // Switched after the first image is rendered, so that the two images are turned by
        // different paths.
        SetReportedVersion(kOldPlatform);
        ASSERT_FALSE(CTextImage::SupportsPlgBlt());
        auto copied = Make("Vorgegebene Zeit\n(3)", 1);
        ASSERT_TRUE(copied->Render(angle));
        const CRect rc = transferred->GetImageRect();
        // Equal sizes are required before the loop, which reads both images at the same positions.
        ASSERT_EQ(CRect(copied->GetImageRect()), rc);
        int mismatches = 0;
        int ink = 0;
        for (int y = 0; y < rc.bottom; ++y)
        {
            for (int x = 0; x < rc.right; ++x)
            {
                const COLORREF a = GetPixel(transferred->GetMemDC(), x, y);
                mismatches += a != GetPixel(copied->GetMemDC(), x, y);
                ink += a == kBlack;
            }
        }
        EXPECT_EQ(mismatches, 0);
        // Two blank images would match as well, so some ink is required.
        EXPECT_GT(ink, 20);
    }
}

// An image larger than its room keeps its top left corner under every placement. Centring by the
// plain formula would instead start an image 80 wide at (20 - 80) / 2 = -30 in a room of 20 and
// show its middle.
TEST_F(TextImage, DrawCutsAtTheRightAndBottomWhateverThePlacement)
{
    for (int align : {0, 1, 2})
    {
        SCOPED_TRACE(align);
        Canvas target(100, 60);
        CFont* pOld = target.dc().SelectObject(&m_font);
        CTextImage image(target.hdc(), "WWWWWWWW\nWWWWWWWW", align, align);
        image.m_crFill = RGB(200, 200, 200);
        image.m_crInk = kBlack;
        ASSERT_TRUE(image.Render(0));
        const CRect full = image.GetImageRect();
        // The image has to exceed the room of 20 x 8 in both directions, or nothing would be cut.
        ASSERT_GT(full.Width(), 20);
        ASSERT_GT(full.Height(), 8);
        EXPECT_TRUE(image.Draw(RECT{0, 0, 20, 8}));
        EXPECT_EQ(CRect(image.GetImageRect()), full); // restored after the cut
        int mismatches = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 20; ++x)
                mismatches += target.dc().GetPixel(x, y) != GetPixel(image.GetMemDC(), x, y);
        EXPECT_EQ(mismatches, 0);
        // These two areas together cover the canvas outside the room.
        EXPECT_TRUE(target.Ink(CRect(20, 0, 100, 60)).IsRectEmpty());
        EXPECT_TRUE(target.Ink(CRect(0, 8, 100, 60)).IsRectEmpty());
        target.dc().SelectObject(pOld);
    }
}

TEST_F(TextImage, DrawPlacesASmallerImageByBothPlacements)
{
    struct Case
    {
        int h;
        int v;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{1, 0}, Case{2, 1}})
    {
        // The trace shows both placements as digits: 21 is horizontal 2, vertical 1.
        SCOPED_TRACE(c.h * 10 + c.v);
        Canvas target(120, 50);
        CFont* pOld = target.dc().SelectObject(&m_font);
        CTextImage image(target.hdc(), "0.54", c.h, c.v);
        image.m_crFill = RGB(200, 200, 200);
        ASSERT_TRUE(image.Render(0));
        ASSERT_TRUE(image.Draw(RECT{0, 0, 120, 50}));
        const CRect rc = image.GetImageRect();
        // An image 25 wide in the room of 120 starts at 0, 47 or 95; the odd pixel left over by
        // centring falls on the right.
        const int x = c.h == 0 ? 0 : c.h == 1 ? (120 - rc.right) / 2 : 120 - rc.right;
        const int y = c.v == 0 ? 0 : c.v == 1 ? (50 - rc.bottom) / 2 : 50 - rc.bottom;
        // The grey fill counts as ink on the canvas, so the box found is that of the whole image,
        // not of its glyphs.
        EXPECT_EQ(target.Ink(), CRect(x, y, x + rc.right, y + rc.bottom));
        target.dc().SelectObject(pOld);
    }
}

TEST_F(TextImage, EmbossedTextHasAHighlightCopyOnePixelRightAndDown)
{
    auto image = Make("Eingabe", 0);
    image->m_bEmboss = TRUE;
    image->m_crFill = RGB(200, 200, 200);
    ASSERT_TRUE(image->Render(0));
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The colours must differ from each other and from the fill, or the counts below could not
    // tell text, copy and background apart.
    ASSERT_NE(shadow, highlight);
    ASSERT_NE(highlight, image->m_crFill);
    const CRect rc = image->GetImageRect();
    int nShadow = 0;
    int nHighlight = 0;
    for (int y = 0; y < rc.bottom; ++y)
    {
        for (int x = 0; x < rc.right; ++x)
        {
            const COLORREF c = GetPixel(image->GetMemDC(), x, y);
            // Embossing replaces the ink colour that Make has set.
            EXPECT_NE(c, kBlack);
            nHighlight += c == highlight;
            if (c != shadow)
                continue;
            ++nShadow;
            if (x + 1 >= rc.right || y + 1 >= rc.bottom)
                continue; // the copy is cut where the image ends
            const COLORREF below = GetPixel(image->GetMemDC(), x + 1, y + 1);
            // Where the text covers its own copy, the neighbour has the shadow colour instead of
            // the highlight.
            EXPECT_TRUE(below == shadow || below == highlight) << x << "," << y;
        }
    }
    EXPECT_GT(nShadow, 20);
    EXPECT_GT(nHighlight, 5);
}

TEST_F(TextImage, HoldsItsContextAndBitmapOnlyUntilCleared)
{
    // Counted after the fixture has made its canvas and font, so differences come from the image
    // alone.
    const int before = GetLiveGdiObjectCount();
    {
        auto image = Make("abc");
        // Before the first Render there is no picture, and both calls report failure.
        EXPECT_FALSE(image->Draw(RECT{0, 0, 10, 10}));
        EXPECT_FALSE(image->Blit(0, 0));
        ASSERT_TRUE(image->Render(90));
        // The memory context and its bitmap; whatever turning needed besides them is released when
        // Render returns.
        EXPECT_EQ(GetLiveGdiObjectCount(), before + 2);
        ASSERT_TRUE(image->Render(0)); // a second render releases the first picture
        EXPECT_EQ(GetLiveGdiObjectCount(), before + 2);
        image->Clear();
        EXPECT_EQ(GetLiveGdiObjectCount(), before);
        EXPECT_TRUE(CRect(image->GetImageRect()).IsRectEmpty());
        EXPECT_EQ(image->GetAngle(), 0);
        // Rendered once more so that the destructor, not Clear, has a picture to release before
        // the final count.
        ASSERT_TRUE(image->Render(180));
    }
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}
} // namespace
