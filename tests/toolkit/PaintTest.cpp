// Painting: the synchronous full redraw, paint contexts, drawing objects left behind, timers.
#include "Diagnostics.h"
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace
{
class Paint : public OpenDialogTest<CTestDlg>
{
protected:
};

TEST_F(Paint, FullRedrawPaintsTheWindowAndItsChildrenBeforeReturning)
{
    const int dialogPaints = m_dlg.m_nPaints;
    const int labelPaints = m_dlg.m_label.m_nPaints;
    m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(m_dlg.m_nPaints, dialogPaints + 1);
    EXPECT_GT(m_dlg.m_label.m_nPaints, labelPaints);
}

// The window's own pixels show again where a child hides.
TEST_F(Paint, AHiddenChildUncoversWhatTheWindowPaintedWithoutAnotherPaint)
{
    CWnd& label = m_dlg.m_label;
    const CRect rc = RectInParent(label);
    m_dlg.m_onPaint = [&](CPaintDC& dc)
    {
        CBrush red(RGB(255, 0, 0));
        dc.FillRect(&rc, &red);
    };
    m_dlg.RedrawWindow();
    RunEventLoopFor(100);
    const int paints = m_dlg.m_nPaints;
    label.ShowWindow(SW_HIDE);
    RunEventLoopFor(200);
    // On Win32 the platform keeps no pixels of a window under its children: it asks the window
    // to paint the uncovered part again, so only the pixels tell there.
    if (!IsWin32BackEnd())
    {
        EXPECT_EQ(m_dlg.m_nPaints, paints);
    }
    const Pixels screen = Grab(m_dlg);
    if (!IsWin32BackEnd())
    {
        EXPECT_EQ(m_dlg.m_nPaints, paints);
    }
    EXPECT_EQ(screen.At(rc.CenterPoint().x, rc.CenterPoint().y), 0xFF0000u);
    m_dlg.m_onPaint = nullptr;
}

// Two full redraws at once, as a window that redraws twice per change makes them: each runs
// the window's paint, and the screen shows what the second drew, whether it drew the same as
// the first or not: fills and lines alike, and drawings of other kinds between them, in their
// order.
TEST_F(Paint, TwoFullRedrawsAtOnceShowWhatTheSecondPainted)
{
    const CRect rc(104, 66, 162, 124);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    const COLORREF green = RGB(0, 160, 0);
    auto fill = [](CPaintDC& dc, const CRect& r, COLORREF colour)
    {
        CBrush brush(colour);
        dc.FillRect(&r, &brush);
    };
    // A blue line four pixels wide across the rectangle at the height y.
    auto line = [&](CPaintDC& dc, int y)
    {
        CPen pen(PS_SOLID, 4, blue);
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(rc.left, y);
        dc.LineTo(rc.right, y);
        dc.SelectObject(old);
    };
    const int centreY = rc.CenterPoint().y;
    struct Case
    {
        const char* name;
        std::function<void(CPaintDC&, bool bSecond)> paint;
        // What the second paint leaves at the top left, the centre and the bottom right;
        // nothing where it is not checked.
        std::optional<COLORREF> expected[3];
    };
    const Case cases[] = {
        {"the same twice", [&](CPaintDC& dc, bool) { fill(dc, rc, red); }, {red, red, red}},
        {"another colour the second time",
         [&](CPaintDC& dc, bool bSecond) { fill(dc, rc, bSecond ? blue : red); },
         {blue, blue, blue}},
        {"back to the first colour",
         [&](CPaintDC& dc, bool bSecond) { fill(dc, rc, bSecond ? red : blue); },
         {red, red, red}},
        {"the same line twice",
         [&](CPaintDC& dc, bool)
         {
             fill(dc, rc, red);
             line(dc, centreY);
         },
         {red, blue, red}},
        {"a line only the second time",
         [&](CPaintDC& dc, bool bSecond)
         {
             fill(dc, rc, red);
             if (bSecond)
                 line(dc, centreY);
         },
         {red, blue, red}},
        {"the line moved the second time",
         [&](CPaintDC& dc, bool bSecond)
         {
             fill(dc, rc, red);
             line(dc, bSecond ? rc.top + 1 : centreY);
         },
         {blue, red, red}},
        {"a copied picture between two fills the second time",
         [&](CPaintDC& dc, bool bSecond)
         {
             fill(dc, rc, bSecond ? blue : red);
             if (bSecond)
             {
                 // A copy from a memory context over the centre, then a fill over its lower
                 // right: each drawn over what came before it.
                 CDC memory;
                 memory.CreateCompatibleDC(&dc);
                 CBitmap bitmap;
                 bitmap.CreateCompatibleBitmap(&dc, 30, 30);
                 CBitmap* old = memory.SelectObject(&bitmap);
                 const CRect all(0, 0, 30, 30);
                 memory.FillSolidRect(&all, green);
                 dc.BitBlt(rc.CenterPoint().x - 15, rc.CenterPoint().y - 15, 30, 30, &memory, 0, 0,
                           SRCCOPY);
                 memory.SelectObject(old);
             }
             fill(dc, CRect(rc.CenterPoint().x + 5, rc.CenterPoint().y + 5, rc.right, rc.bottom),
                  red);
         },
         {blue, green, red}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int n = 0;
        m_dlg.m_onPaint = [&](CPaintDC& dc) { c.paint(dc, n++ > 0); };
        const int paints = m_dlg.m_nPaints;
        m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(m_dlg.m_nPaints - paints, 2);
        const Pixels shown = GrabShown(m_dlg);
        const double scale = PictureScale(m_dlg);
        const CPoint points[] = {rc.TopLeft(), rc.CenterPoint(),
                                 CPoint(rc.right - 1, rc.bottom - 1)};
        for (std::size_t i = 0; i < std::size(points); ++i)
        {
            if (!c.expected[i])
                continue;
            const COLORREF colour = *c.expected[i];
            const std::uint32_t expected =
                (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            EXPECT_EQ(shown.At(static_cast<int>(points[i].x * scale),
                               static_cast<int>(points[i].y * scale)),
                      expected)
                << points[i].x << "," << points[i].y;
        }
    }
    m_dlg.m_onPaint = nullptr;
}

TEST_F(Paint, InvalidatingAlonePaintsLater)
{
    const int paints = m_dlg.m_nPaints;
    m_dlg.Invalidate();
    EXPECT_EQ(m_dlg.m_nPaints, paints);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.m_nPaints > paints; }));
}

// What a minimised window painted was its icon; restoring it must paint the window again,
// even where the platform still holds a picture of it.
TEST_F(Paint, RestoringAMinimisedWindowPaintsItAgain)
{
    m_dlg.ShowWindow(SW_MINIMIZE);
    ProcessEvents();
    ASSERT_TRUE(m_dlg.IsIconic());
    m_dlg.RedrawWindow(); // a paint while minimised, as a recalculation would ask for
    int restoredPaints = 0;
    m_dlg.m_onPaint = [&](CPaintDC&) { restoredPaints += m_dlg.IsIconic() ? 0 : 1; };
    m_dlg.ShowWindow(SW_RESTORE);
    EXPECT_TRUE(WaitFor([&] { return restoredPaints > 0; }));
}

TEST_F(Paint, HiddenOrRedrawOffWindowDoesNotPaint)
{
    CWnd* label = &m_dlg.m_label;
    label->ShowWindow(SW_HIDE);
    int paints = m_dlg.m_label.m_nPaints;
    label->RedrawWindow();
    EXPECT_EQ(m_dlg.m_label.m_nPaints, paints);
    label->ShowWindow(SW_SHOW);
    ProcessEvents();

    label->SetRedraw(FALSE);
    paints = m_dlg.m_label.m_nPaints;
    label->RedrawWindow();
    EXPECT_EQ(m_dlg.m_label.m_nPaints, paints);
    label->SetRedraw(TRUE);
    label->RedrawWindow();
    EXPECT_GT(m_dlg.m_label.m_nPaints, paints);
}

TEST_F(Paint, LinesAreSolidWithoutAntiAliasing)
{
    m_dlg.m_onPaint = [](CPaintDC& dc)
    {
        CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
        CPen* pOld = dc.SelectObject(&pen);
        dc.MoveTo(108, 120);
        dc.LineTo(158, 70);
        dc.MoveTo(130, 80); // a zero-length line leaves no mark
        dc.LineTo(130, 80);
        dc.SelectObject(pOld);
    };
    m_dlg.RedrawWindow();
    const Pixels image = Grab(m_dlg);
    SaveScreenshot(image, "toolkit_dialog_line");
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t background =
        (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    int red = 0;
    for (int y = 66; y <= 124; ++y)
    {
        for (int x = 104; x <= 162; ++x)
        {
            const std::uint32_t pixel = image.At(x, y);
            if (pixel == 0xFF0000u)
                ++red;
            else
                EXPECT_EQ(pixel, background) << x << "," << y;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(image.At(130, 80), background);
}

TEST_F(Paint, OnlyTheFirstContextOfAPaintDraws)
{
    m_dlg.m_onPaint = [this](CPaintDC&)
    {
        CPaintDC second(&m_dlg);
        EXPECT_NE(second.m_hDC, nullptr);
        CBrush brush(RGB(0, 0, 255));
        CRect rc(0, 0, 50, 50);
        second.FillRect(&rc, &brush);
    };
    const int paints = m_dlg.m_nPaints;
    m_dlg.RedrawWindow();
    const Pixels image = Grab(m_dlg);
    ASSERT_GT(m_dlg.m_nPaints, paints);
    EXPECT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.Count(0x0000FF), 0);
}

TEST_F(Paint, RepeatedPaintingLeavesNoDrawingObjectsBehind)
{
    m_dlg.m_onPaint = [](CPaintDC& dc)
    {
        CPen axis(PS_SOLID, 2, RGB(0, 0, 0));
        CPen green(PS_SOLID, 2, RGB(0, 100, 50));
        CPen red(PS_SOLID, 2, RGB(255, 0, 0));
        CPen blue(PS_SOLID, 2, RGB(0, 0, 255));
        CPen* pOld = dc.SelectObject(&axis);
        dc.MoveTo(10, 10);
        dc.LineTo(10, 100);
        for (CPen* pen : {&green, &red, &blue})
        {
            dc.SelectObject(pen);
            dc.LineTo(100, 50);
        }
        dc.SelectObject(pOld);
    };
    m_dlg.RedrawWindow();
    const int before = GetLiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i)
        m_dlg.RedrawWindow();
    EXPECT_GE(m_dlg.m_nPaints, 1000);
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}

TEST_F(Paint, TimersArriveUntilKilledAndRestartWithANewPeriod)
{
    EXPECT_EQ(m_dlg.SetTimer(0, 10), 0u);
    EXPECT_EQ(m_dlg.SetTimer(3, 10), 3u);
    EXPECT_EQ(m_dlg.SetTimer(3, 5), 3u);
    EXPECT_TRUE(WaitFor([&] { return !m_dlg.m_timers.empty(); }));
    EXPECT_TRUE(m_dlg.KillTimer(3));
    EXPECT_FALSE(m_dlg.KillTimer(3));
    const auto count3 = std::count(m_dlg.m_timers.begin(), m_dlg.m_timers.end(), 3u);
    m_dlg.SetTimer(4, 5);
    EXPECT_TRUE(
        WaitFor([&] { return std::count(m_dlg.m_timers.begin(), m_dlg.m_timers.end(), 4u) >= 3; }));
    EXPECT_EQ(std::count(m_dlg.m_timers.begin(), m_dlg.m_timers.end(), 3u), count3);
    m_dlg.KillTimer(4);
}

TEST(PaintWithoutWindow, ContextsAndTimersFailQuietly)
{
    CTestDlg dlg;
    CPaintDC dc(&dlg);
    EXPECT_EQ(dc.m_hDC, nullptr);
    EXPECT_FALSE(dc.LineTo(5, 5));
    EXPECT_EQ(dlg.SetTimer(1, 10), 0u);
    EXPECT_FALSE(dlg.RedrawWindow());
    CPaintDC none(nullptr);
    EXPECT_EQ(none.m_hDC, nullptr);
}
} // namespace
