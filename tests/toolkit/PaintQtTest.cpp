// Bound to the Qt back end: the toolkit there defers the shows, hides and moves of children
// asked for during a paint until the paint ends, so they do not paint the window again. On Win32
// the platform itself invalidates the parent for every such change, and a paint handler that
// moves its children paints without end, as it does in any Win32 program. A full redraw that
// repeats the last one at once leaves the statics that would paint the same pixels alone.
#include "Diagnostics.h"
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class PaintQt : public OpenDialogTest<CTestDlg>
{
};

// A paint handler that moves, hides and shows its children must not make its window paint
// again: with the event loop running, one redraw is one run of the handler.
TEST_F(PaintQt, ChangesToChildrenInsideThePaintDoNotPaintTheWindowAgain)
{
    CWnd& label = m_dlg.m_label;
    const CRect rc = RectInParent(label);
    int nRuns = 0;
    m_dlg.m_onPaint = [&](CPaintDC&)
    {
        ++nRuns;
        label.ShowWindow(SW_SHOW);
        label.ShowWindow(SW_HIDE);
        label.ShowWindow(SW_SHOW);
        label.MoveWindow(rc.left + nRuns % 2, rc.top, rc.Width(), rc.Height(), TRUE);
    };
    RunEventLoopFor(200);
    const int before = nRuns;
    const long paints = GetPaintMessageCount(m_dlg.m_hWnd);
    m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RunEventLoopFor(500);
    EXPECT_EQ(nRuns - before, 1);
    EXPECT_EQ(GetPaintMessageCount(m_dlg.m_hWnd) - paints, 1);
    EXPECT_TRUE(label.IsWindowVisible());
    m_dlg.m_onPaint = nullptr;
}

// A window that redraws twice at once runs its paint handler twice, and its opaque statics paint
// once; a message or an invalidation in between, even one that changes nothing, paints them
// again, and the static shows its text throughout.
TEST_F(PaintQt, ARepeatedFullRedrawPaintsNoStaticThatNothingChanged)
{
    CCountingStatic& label = m_dlg.m_label;
    const auto redraw = [&]
    { m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); };
    RunEventLoopFor(100);
    redraw();
    const Pixels first = GrabShown(label);
    int dialogPaints = m_dlg.m_nPaints;
    long labelPaints = GetPaintMessageCount(label.m_hWnd);
    redraw();
    EXPECT_EQ(m_dlg.m_nPaints, dialogPaints + 1);
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), labelPaints);
    EXPECT_EQ(GrabShown(label).rgb, first.rgb);

    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    CString text;
    label.GetWindowText(text);
    const Step steps[] = {
        {"the same text set again", [&] { label.SetWindowText(text.c_str()); }},
        {"the static invalidated", [&] { label.Invalidate(FALSE); }},
        {"a message to the dialog", [&] { m_dlg.SendMessage(WM_NULL, 0, 0); }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change();
        dialogPaints = m_dlg.m_nPaints;
        labelPaints = GetPaintMessageCount(label.m_hWnd);
        redraw();
        redraw();
        EXPECT_EQ(m_dlg.m_nPaints, dialogPaints + 2);
        EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), labelPaints + 1);
        EXPECT_EQ(GrabShown(label).rgb, first.rgb);
    }

    label.SetWindowText("Another text");
    redraw();
    redraw();
    EXPECT_NE(GrabShown(label).rgb, first.rgb);
    label.SetWindowText(text.c_str());
    redraw();
    redraw();
    EXPECT_EQ(GrabShown(label).rgb, first.rgb);
}

// A handler that gives a static a new text and redraws it, and then redraws its dialog, paints
// the static once, with the dialog; a handler that redraws the static alone paints it when its
// message ends. Either way the static shows its new text when the handler returns.
TEST_F(PaintQt, AStaticRedrawnInAHandlerPaintsOnceWithItsDialog)
{
    CCountingStatic& label = m_dlg.m_label;
    CString original;
    label.GetWindowText(original);
    RunEventLoopFor(100);
    const Pixels before = GrabShown(label);
    const UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
    const struct
    {
        const char* name;
        bool bDialogToo;
    } cases[] = {{"with the dialog", true}, {"alone", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        long paintsInHandler = -1;
        const long paints = GetPaintMessageCount(label.m_hWnd);
        m_dlg.m_onClick = [&](UINT)
        {
            label.SetWindowText("Another text");
            label.RedrawWindow(nullptr, nullptr, kRedrawNow);
            paintsInHandler = GetPaintMessageCount(label.m_hWnd) - paints;
            if (c.bDialogToo)
                m_dlg.RedrawWindow(nullptr, nullptr, kRedrawNow);
        };
        m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PUSH, BN_CLICKED), 0);
        m_dlg.m_onClick = nullptr;
        EXPECT_EQ(paintsInHandler, 0);
        EXPECT_EQ(GetPaintMessageCount(label.m_hWnd) - paints, 1);
        EXPECT_NE(GrabShown(label).rgb, before.rgb);
        label.SetWindowText(original.c_str());
        RunEventLoopFor(50);
        EXPECT_EQ(GrabShown(label).rgb, before.rgb);
    }
}
} // namespace
