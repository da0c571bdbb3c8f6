// How a styled label paints itself in its window: background, placement, turning, cutting,
// the disabled look, and the drawing objects that painting leaves behind.
#include "Diagnostics.h"
#include "LabelDialog.h"
#include "LabelPixels.h"
#include "OpenDialogTest.h"

#include <gtest/gtest.h>

namespace
{
// The smallest rectangle holding both; an empty one adds nothing.
CRect United(const CRect& a, const CRect& b)
{
    // An empty rectangle at 0, 0 would otherwise pull the corner there: joined with (5, 5, 6, 6)
    // it would give (0, 0, 6, 6).
    if (a.IsRectEmpty())
        return b;
    if (b.IsRectEmpty())
        return a;
    return CRect(std::min<int>(a.left, b.left), std::min<int>(a.top, b.top),
                 std::max<int>(a.right, b.right), std::max<int>(a.bottom, b.bottom));
}

// Rectangles that do not meet give crossed edges: (0, 0, 5, 5) and (8, 8, 9, 9) give left 8 and
// right 5. Such a result becomes the plain empty rectangle, so that empty results compare equal.
CRect Intersected(const CRect& a, const CRect& b)
{
    const CRect r(std::max<int>(a.left, b.left), std::max<int>(a.top, b.top),
                  std::min<int>(a.right, b.right), std::min<int>(a.bottom, b.bottom));
    return r.IsRectEmpty() ? CRect() : r;
}

class LabelRendering : public OpenDialogTest<CLabelDlg>
{
protected:
    // The extent of the text in the label's font.
    static SIZE Extent(CTestLabel& label, const char* text)
    {
        // Measures on a memory context with the label's current font, so it has to be called after
        // the font is set. The old font goes back before the context is destroyed.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* pOld = dc.SelectObject(&label.m_font);
        const SIZE size = dc.GetTextExtent(text, -1);
        dc.SelectObject(pOld);
        return size;
    }
};

// A dialog whose paint moves, rewrites and flashes its labels, as a chart window's paint does.
class CChartLikeDlg : public CLabelDlg
{
public:
    int m_nPaints = 0;
    // Added to the small label's x position, so that a test can make a later paint move the label
    // again.
    int m_nOffset = 0;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {msg::Paint<&CChartLikeDlg::OnPaint>()};
        static const MessageMap kMap{CLabelDlg::GetMessageMap(), kEntries};
        return &kMap;
    }
    // Changes its own child windows while painting, which can cause further paint messages. After
    // the first pass the same values are set again, and the test below checks that this comes to
    // rest.
    void OnPaint()
    {
        ++m_nPaints;
        {
            // The inner block ends the paint context before the labels change and before Default()
            // handles the same message. The pen is destroyed ahead of the context, so it has to be
            // deselected first.
            CPaintDC dc(this);
            CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
            CPen* pOld = dc.SelectObject(&pen);
            dc.MoveTo(10, 120);
            dc.LineTo(110, 120);
            dc.SelectObject(pOld);
            m_small.MoveWindow(150 + m_nOffset, 100, 30, 13, TRUE);
        }
        m_small.ShowWindow(SW_SHOW);
        m_big.SetText("Vorgegebene Zeit ist zu kurz!");
        m_big.FlashText(TRUE, 400);
        m_left.ShowWindow(SW_HIDE);
        Default();
    }
};

TEST(LabelsInAPaint, PaintThatMovesAndRewritesLabelsSettles)
{
    CChartLikeDlg dlg;
    ASSERT_TRUE(OpenModeless(dlg));
    ProcessEvents();
    dlg.m_nOffset = 10;
    dlg.RedrawWindow();
    EXPECT_GE(dlg.m_nPaints, 1);
    // The first rounds let the paints caused by the move run out. The counts are then taken, and
    // five more rounds must not raise them; a paint that kept triggering itself would.
    for (int i = 0; i < 5; ++i)
        ProcessEvents();
    const int settled = dlg.m_nPaints;
    const int labelPaints = dlg.m_big.m_nPaints;
    for (int i = 0; i < 5; ++i)
        ProcessEvents();
    EXPECT_EQ(dlg.m_nPaints, settled);
    EXPECT_EQ(dlg.m_big.m_nPaints, labelPaints);
    // 150 plus the offset of 10.
    EXPECT_EQ(RectInParent(dlg.m_small).TopLeft(), CPoint(160, 100));
    EXPECT_FALSE(dlg.m_left.IsWindowVisible());
    // Each paint calls FlashText again, and the timer must still be there with its period.
    EXPECT_EQ(GetTimerPeriod(dlg.m_big.m_hWnd, 1), 400u);
    const Pixels image = Grab(dlg);
    SaveScreenshot(image, "labels_chart_like_paint");
    // The red line is 100 pixels long and 2 wide, about 200 pixels; 150 leaves room for how its
    // ends are drawn.
    EXPECT_GT(image.Count(0xFF0000), 150);
    dlg.DestroyWindow();
}

TEST_F(LabelRendering, EmptyTextOrOnlyLineFeedsShowTheBackgroundAlone)
{
    for (const char* text : {"", "\n", "\n\n\n"})
    {
        SCOPED_TRACE(testing::PrintToString(text));
        m_dlg.m_big.SetText(text);
        EXPECT_TRUE(InkOf(Grab(m_dlg.m_big)).IsRectEmpty());
    }
}

TEST_F(LabelRendering, CentredTopLabelTurnedShowsATallImageAtTheTop)
{
    CTestLabel& label = m_dlg.m_big;
    label.m_nAlign = 10;
    label.SetTextColor(RGB(0, 0, 255));
    label.SetText("0.54");
    const SIZE text = Extent(label, "0.54");
    CRect client;
    label.GetClientRect(&client);
    for (int angle : {90, 270})
    {
        SCOPED_TRACE(angle);
        label.SetRotation(angle);
        const Pixels image = Grab(label);
        SaveScreenshot(image, angle == 90 ? "label_turned_90" : "label_turned_270");
        const CRect ink = InkOf(image);
        ASSERT_FALSE(ink.IsRectEmpty());
        // A quarter turn exchanges the extents. With a label 100 wide and a text of 40 by 16, the
        // image starts at (100 - 16) / 2 = 42, so the ink must lie between 42 and 58 across and
        // between 0 and 40 down.
        const int left = (client.Width() - text.cy) / 2;
        EXPECT_GE(ink.left, left);
        EXPECT_LE(ink.right, left + text.cy);
        EXPECT_GE(ink.top, 0);
        EXPECT_LE(ink.bottom, text.cx);
        EXPECT_GT(ink.Height(), ink.Width());
    }
    // At 45 degrees the text is expected to lie flat, centred by its full width: with the numbers
    // above, from (100 - 40) / 2 = 30.
    label.SetRotation(45);
    const CRect flat = InkOf(Grab(label));
    EXPECT_GT(flat.Width(), flat.Height());
    EXPECT_GE(flat.left, (client.Width() - text.cx) / 2);
}

TEST_F(LabelRendering, TwoLineWarningStandsAsTwoLinesFromTheTopLeft)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Eine Türe mit diesen\nkann nicht bewegt werden!");
    label.SetFontHeight(18).SetFontBold(TRUE).SetFontItalic(FALSE).SetTextColor(RGB(100, 100, 100));
    const Pixels image = Grab(label);
    SaveScreenshot(image, "label_two_lines");
    // Measured after the font calls, since the height and weight change the extent. The line
    // height then cuts the picture into the first row, the second row and a rest that has to be
    // empty.
    const SIZE line = Extent(label, "kann nicht bewegt werden!");
    const CRect first = InkOf(image, CRect(0, 0, image.cx, line.cy));
    const CRect second = InkOf(image, CRect(0, line.cy, image.cx, 2 * line.cy));
    ASSERT_FALSE(first.IsRectEmpty());
    ASSERT_FALSE(second.IsRectEmpty());
    // Glyphs may begin slightly inside their cell, so up to two blank pixels are allowed at the
    // left.
    EXPECT_LE(first.left, 2);
    EXPECT_LE(second.left, 2);
    EXPECT_LE(second.right, line.cx + 1);
    EXPECT_TRUE(InkOf(image, CRect(0, 2 * line.cy, image.cx, image.cy)).IsRectEmpty());
}

TEST_F(LabelRendering, TextLargerThanTheLabelIsCutAtTheRightAndBottom)
{
    CTestLabel& label = m_dlg.m_small;
    label.SetText("Maximal mögliche Geschwindigkeit\nzweite Zeile");
    // Only the first line's rows: a narrower second line, where it shows at all, moves with
    // the horizontal placement inside the widest line.
    const int firstLine = std::min<int>(Extent(label, "Maximal").cy, Grab(label).cy);
    // The width 1 << 16 stands for the whole row; Crop cuts it at the picture's edge.
    const auto firstRows = [&] { return Crop(Grab(label), CRect(0, 0, 1 << 16, firstLine)); };
    const Pixels left = firstRows();
    for (UINT align : {12u, 10u, 36u, 18u})
    {
        SCOPED_TRACE(align);
        // Writing the member directly does not repaint the label, hence the explicit redraw before
        // the next picture.
        label.m_nAlign = align;
        label.RedrawWindow();
        // Whatever the placement, the beginning of the first line shows at the top-left.
        EXPECT_EQ(firstRows(), left);
    }
    ASSERT_FALSE(InkOf(left).IsRectEmpty());
    EXPECT_LE(InkOf(left).left, 2);
}

TEST_F(LabelRendering, DisabledLabelShowsTheEmbossedLook)
{
    CTestLabel& label = m_dlg.m_big;
    // Unsmoothed glyphs, so that each pixel is either shadow, highlight or background.
    label.m_lf.lfQuality = NONANTIALIASED_QUALITY;
    label.SetFontHeight(label.m_lf.lfHeight).SetText("Gesperrt");
    label.EnableWindow(FALSE);
    ProcessEvents();
    const Pixels image = Grab(label);
    SaveScreenshot(image, "label_disabled");
    const std::uint32_t shadow = RgbOf(GetSysColor(COLOR_BTNSHADOW));
    const std::uint32_t highlight = RgbOf(GetSysColor(COLOR_BTNHIGHLIGHT));
    // Two bounding boxes are gathered: one of the shadow pixels alone, one of shadow and highlight
    // together. A pixel of a third colour counts as a stray, which would show that smoothing or
    // the normal text colour got in.
    CRect dark;
    CRect both;
    int strays = 0;
    for (int y = 0; y < image.cy; ++y)
    {
        for (int x = 0; x < image.cx; ++x)
        {
            const std::uint32_t c = image.At(x, y);
            strays += c == shadow || c == highlight || c == FaceRgb() ? 0 : 1;
            if (c == shadow)
                dark = United(dark, CRect(x, y, x + 1, y + 1));
            if (c == shadow || c == highlight)
                both = United(both, CRect(x, y, x + 1, y + 1));
        }
    }
    EXPECT_EQ(strays, 0);
    ASSERT_FALSE(dark.IsRectEmpty());
    // The copy lies one pixel right and down, cut where the image ends.
    const SIZE extent = Extent(label, "Gesperrt");
    CRect moved = dark;
    moved.OffsetRect(1, 1);
    // For example, a shadow box (2, 3, 50, 14) moves to (3, 4, 51, 15) and the two join to (2, 3,
    // 51, 15). With an extent of 50 by 16 the last column is cut, leaving (2, 3, 50, 15).
    EXPECT_EQ(both, Intersected(United(dark, moved), CRect(0, 0, extent.cx, extent.cy)));
    EXPECT_EQ(image.Count(0x000000), 0);
    label.EnableWindow(TRUE);
}

TEST_F(LabelRendering, PaintingAndBlinkingLeaveNoDrawingObjectsBehind)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Vorgegebene Zeit ist zu kurz!").SetRotation(90);
    label.FlashText(TRUE, 400);
    ProcessEvents();
    // Counted after the label has been set up and the waiting messages are handled, so objects
    // that it keeps for good are part of the baseline.
    const int before = GetLiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i)
    {
        label.RedrawWindow();
        // Timer 1 is the one that FlashText sets, as the period check further up shows. Sending
        // its message directly drives the blinking without waiting 400 ms each time.
        label.SendMessage(WM_TIMER, 1);
    }
    ProcessEvents();
    // Proves that the loop really painted; without this an unchanged object count would say
    // nothing.
    EXPECT_GE(label.m_nPaints, 1000);
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
    label.FlashText(FALSE, 0);
}
} // namespace
