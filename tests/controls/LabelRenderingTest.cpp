// How a styled label paints itself in its window: background, placement, turning, cutting,
// the disabled look, and the drawing objects that painting leaves behind.
#include "Canvas.h"
#include "Diagnostics.h"
#include "LabelDialog.h"
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
QRgb Face()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
}

// The bounding box of the pixels that differ from the face colour.
QRect InkOf(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (Face() & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

class LabelRendering : public OpenDialogTest<CLabelDlg>
{
protected:
    // The extent of the text in the label's font.
    static SIZE Extent(CTestLabel& label, const char* text)
    {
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
    int m_nOffset = 0;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {msg::Paint<&CChartLikeDlg::OnPaint>()};
        static const MessageMap kMap{CLabelDlg::GetMessageMap(), kEntries};
        return &kMap;
    }
    void OnPaint()
    {
        ++m_nPaints;
        {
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
    ASSERT_TRUE(dlg.CreateModeless());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(GetQtTopLevel(&dlg)));
    ProcessEvents();
    dlg.m_nOffset = 10;
    dlg.RedrawWindow();
    EXPECT_GE(dlg.m_nPaints, 1);
    for (int i = 0; i < 5; ++i)
        ProcessEvents();
    const int settled = dlg.m_nPaints;
    const int labelPaints = dlg.m_big.m_nPaints;
    for (int i = 0; i < 5; ++i)
        ProcessEvents();
    EXPECT_EQ(dlg.m_nPaints, settled);
    EXPECT_EQ(dlg.m_big.m_nPaints, labelPaints);
    EXPECT_EQ(GetQtWidget(&dlg.m_small)->pos(), QPoint(160, 100));
    EXPECT_FALSE(dlg.m_left.IsWindowVisible());
    EXPECT_EQ(GetTimerPeriod(dlg.m_big.m_hWnd, 1), 400u);
    const QImage image = GrabImage(dlg);
    SaveScreenshot(image, "labels_chart_like_paint");
    EXPECT_GT(CountPixels(image, qRgb(255, 0, 0)), 150);
    dlg.DestroyWindow();
}

TEST_F(LabelRendering, EmptyTextOrOnlyLineFeedsShowTheBackgroundAlone)
{
    for (const char* text : {"", "\n", "\n\n\n"})
    {
        SCOPED_TRACE(testing::PrintToString(text));
        m_dlg.m_big.SetText(text);
        EXPECT_TRUE(InkOf(GrabImage(m_dlg.m_big)).isEmpty());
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
        const QImage image = GrabImage(label);
        SaveScreenshot(image, angle == 90 ? "label_turned_90" : "label_turned_270");
        const QRect ink = InkOf(image);
        ASSERT_FALSE(ink.isEmpty());
        const int left = (client.Width() - text.cy) / 2;
        EXPECT_GE(ink.left(), left);
        EXPECT_LE(ink.right(), left + text.cy - 1);
        EXPECT_GE(ink.top(), 0);
        EXPECT_LE(ink.bottom(), text.cx - 1);
        EXPECT_GT(ink.height(), ink.width());
    }
    label.SetRotation(45);
    const QRect flat = InkOf(GrabImage(label));
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GE(flat.left(), (client.Width() - text.cx) / 2);
}

TEST_F(LabelRendering, TwoLineWarningStandsAsTwoLinesFromTheTopLeft)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Eine Türe mit diesen\nkann nicht bewegt werden!");
    label.SetFontHeight(18).SetFontBold(TRUE).SetFontItalic(FALSE).SetTextColor(RGB(100, 100, 100));
    const QImage image = GrabImage(label);
    SaveScreenshot(image, "label_two_lines");
    const SIZE line = Extent(label, "kann nicht bewegt werden!");
    const QRect first = InkOf(image.copy(0, 0, image.width(), line.cy));
    const QRect second = InkOf(image.copy(0, line.cy, image.width(), line.cy));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_LE(first.left(), 2);
    EXPECT_LE(second.left(), 2);
    EXPECT_LE(second.right(), line.cx);
    EXPECT_TRUE(
        InkOf(image.copy(0, 2 * line.cy, image.width(), image.height() - 2 * line.cy)).isEmpty());
}

TEST_F(LabelRendering, TextLargerThanTheLabelIsCutAtTheRightAndBottom)
{
    CTestLabel& label = m_dlg.m_small;
    label.SetText("Maximal mögliche Geschwindigkeit\nzweite Zeile");
    // Only the first line's rows: a narrower second line, where it shows at all, moves with
    // the horizontal placement inside the widest line.
    const int firstLine = std::min(Extent(label, "Maximal").cy, GrabImage(label).height());
    const auto firstRows = [&] { return GrabImage(label).copy(0, 0, GrabImage(label).width(), firstLine); };
    const QImage left = firstRows();
    for (UINT align : {12u, 10u, 36u, 18u})
    {
        SCOPED_TRACE(align);
        label.m_nAlign = align;
        label.RedrawWindow();
        // Whatever the placement, the beginning of the first line shows at the top-left.
        EXPECT_EQ(firstRows(), left);
    }
    EXPECT_LE(InkOf(left).left(), 2);
}

TEST_F(LabelRendering, DisabledLabelShowsTheEmbossedLook)
{
    CTestLabel& label = m_dlg.m_big;
    // Unsmoothed glyphs, so that each pixel is either shadow, highlight or background.
    label.m_lf.lfQuality = NONANTIALIASED_QUALITY;
    label.SetFontHeight(label.m_lf.lfHeight).SetText("Gesperrt");
    label.EnableWindow(FALSE);
    ProcessEvents();
    const QImage image = GrabImage(label);
    SaveScreenshot(image, "label_disabled");
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    QRect dark;
    QRect both;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = image.pixel(x, y);
            const COLORREF c = RGB(qRed(p), qGreen(p), qBlue(p));
            EXPECT_TRUE(c == shadow || c == highlight || (p & 0xFFFFFF) == (Face() & 0xFFFFFF));
            if (c == shadow)
                dark |= QRect(x, y, 1, 1);
            if (c == shadow || c == highlight)
                both |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(dark.isEmpty());
    // The copy lies one pixel right and down, cut where the image ends.
    const SIZE extent = Extent(label, "Gesperrt");
    const QRect imageRect(0, 0, extent.cx, extent.cy);
    EXPECT_EQ(both, dark.united(dark.translated(1, 1)).intersected(imageRect));
    EXPECT_EQ(CountPixels(image, qRgb(0, 0, 0)), 0);
    label.EnableWindow(TRUE);
}

TEST_F(LabelRendering, PaintingAndBlinkingLeaveNoDrawingObjectsBehind)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Vorgegebene Zeit ist zu kurz!").SetRotation(90);
    label.FlashText(TRUE, 400);
    ProcessEvents();
    const int before = GetLiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i)
    {
        label.RedrawWindow();
        label.SendMessage(WM_TIMER, 1);
    }
    ProcessEvents();
    EXPECT_GE(label.m_nPaints, 1000);
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
    label.FlashText(FALSE, 0);
}
} // namespace
