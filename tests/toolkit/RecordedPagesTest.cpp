// Recorded pages (enhanced metafiles) played into memory pictures, and the figures of the
// contexts the screen draws on.
#include "Canvas.h"
#include "Diagnostics.h"
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// A frame of 96 × 48 logical pixels (an inch by half an inch) in 0.01 mm.
constexpr RECT kInchFrame{0, 0, 2540, 1270};

// A recording of the frame with its top left quarter black and a red line along its bottom,
// short of its right edge.
HENHMETAFILE RecordQuarter()
{
    CMetaFileDC dc;
    if (!dc.CreateEnhanced(nullptr, nullptr, &kInchFrame, "Wegbild\0Test\0"))
        return nullptr;
    CRect quarter(0, 0, 48, 24);
    dc.FillSolidRect(&quarter, RGB(0, 0, 0));
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* pOld = dc.SelectObject(&red);
    dc.MoveTo(0, 46);
    dc.LineTo(90, 46);
    dc.SelectObject(pOld);
    return dc.CloseEnhanced();
}

struct PlayCase
{
    RECT target; // where the frame is played, in the canvas's pixels
};

TEST(RecordedPages, APlayedPictureHasItsInkWhereDrawnWithItsFrameScaled)
{
    HENHMETAFILE picture = RecordQuarter();
    ASSERT_NE(picture, nullptr);
    for (const PlayCase& c :
         {PlayCase{{0, 0, 96, 48}}, PlayCase{{0, 0, 200, 100}}, PlayCase{{30, 20, 78, 44}}})
    {
        Canvas canvas(220, 120);
        ASSERT_TRUE(PlayEnhMetaFile(canvas.hdc(), picture, &c.target));
        const CRect t(c.target);
        // The black quarter: the target's top left quarter, within a pixel of rounding.
        const CRect black = canvas.Ink(CRect(0, 0, 220, t.top + t.Height() * 3 / 4));
        EXPECT_NEAR(black.left, t.left, 1) << t.left << "," << t.right;
        EXPECT_NEAR(black.top, t.top, 1);
        EXPECT_NEAR(black.right, t.left + t.Width() / 2, 1);
        EXPECT_NEAR(black.bottom, t.top + t.Height() / 2, 1);
        EXPECT_EQ(canvas.dc().GetPixel(t.left + t.Width() / 4, t.top + t.Height() / 4),
                  RGB(0, 0, 0));
        // The line along the bottom, scaled with the frame, in red.
        const int lineY = t.top + t.Height() * 46 / 48;
        EXPECT_EQ(canvas.dc().GetPixel(t.left + t.Width() * 3 / 4, lineY), RGB(255, 0, 0)) << lineY;
        // Nothing outside the target.
        EXPECT_TRUE(canvas.Ink(CRect(t.right + 1, 0, 220, 120)).IsRectEmpty());
    }
    EXPECT_TRUE(DeleteEnhMetaFile(picture));
    EXPECT_FALSE(DeleteEnhMetaFile(picture));
}

TEST(RecordedPages, TextRecordedIsPlayedBack)
{
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, &kInchFrame, nullptr));
    LOGFONT lf{};
    lf.lfHeight = -20;
    std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "%s", "Arial");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc.GetSafeHdc(), "Tür", 3, &size));
    // A font's em of 20 logical pixels, measured on the recording as on the screen.
    EXPECT_GE(size.cy, 20);
    EXPECT_LE(size.cy, 28);
    dc.TextOut(50, 10, "Tür", 3);
    dc.SelectObject(pOld);
    HENHMETAFILE picture = dc.CloseEnhanced();
    ASSERT_NE(picture, nullptr);
    Canvas canvas(96, 48);
    const RECT all{0, 0, 96, 48};
    ASSERT_TRUE(PlayEnhMetaFile(canvas.hdc(), picture, &all));
    const CRect ink = canvas.Ink();
    EXPECT_GE(ink.left, 49);
    EXPECT_LE(ink.right, 50 + size.cx + 1);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + size.cy + 1);
    EXPECT_GT(ink.Width(), size.cx / 2);
    DeleteEnhMetaFile(picture);
}

TEST(RecordedPages, BadHandlesAndAnUnclosedRecordingAreRefusedOrDropped)
{
    const int before = GetLiveGdiObjectCount(OBJ_DC);
    {
        CMetaFileDC dc;
        ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
        EXPECT_FALSE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(GetLiveGdiObjectCount(OBJ_DC), before + 1);
        // Neither a printer's context nor a document.
        EXPECT_LE(dc.StartDoc("Tür"), 0);
    }
    EXPECT_EQ(GetLiveGdiObjectCount(OBJ_DC), before);

    const RECT inverted{100, 0, 0, 100};
    EXPECT_EQ(CreateEnhMetaFile(nullptr, nullptr, &inverted, nullptr), nullptr);
    Canvas canvas(10, 10);
    EXPECT_EQ(CloseEnhMetaFile(canvas.hdc()), nullptr);
    const RECT all{0, 0, 10, 10};
    EXPECT_FALSE(PlayEnhMetaFile(canvas.hdc(), nullptr, &all));
    HENHMETAFILE picture = RecordQuarter();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(PlayEnhMetaFile(canvas.hdc(), picture, nullptr));
    EXPECT_FALSE(PlayEnhMetaFile(nullptr, picture, &all));
    ASSERT_TRUE(DeleteEnhMetaFile(picture));
    EXPECT_FALSE(PlayEnhMetaFile(canvas.hdc(), picture, &all));
}

TEST(DeviceCaps, ScreenContextsAnswerInLogicalPixels)
{
    Canvas canvas(120, 80);
    struct Case
    {
        int nIndex, nExpected;
    };
    for (const Case& c :
         {Case{LOGPIXELSX, 96}, Case{LOGPIXELSY, 96}, Case{HORZRES, 120}, Case{VERTRES, 80},
          Case{PHYSICALWIDTH, 0}, Case{PHYSICALOFFSETX, 0}, Case{HORZSIZE, 0}, Case{12345, 0}})
        EXPECT_EQ(canvas.dc().GetDeviceCaps(c.nIndex), c.nExpected) << c.nIndex;
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);

    // A recording answers as the screen, its surface the frame.
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, &kInchFrame, nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 96);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 48);
    // No document on contexts that are no printer's.
    EXPECT_LE(StartDoc(canvas.hdc(), nullptr), 0);
    EXPECT_LE(StartPage(canvas.hdc()), 0);
    EXPECT_LE(EndDoc(canvas.hdc()), 0);
}
} // namespace
