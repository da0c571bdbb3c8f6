// Bound to the Qt back end: the toolkit there defers the shows, hides and moves of children
// asked for during a paint until the paint ends, so they do not paint the window again. On Win32
// the platform itself invalidates the parent for every such change, and a paint handler that
// moves its children paints without end, as it does in any Win32 program.
#include "Diagnostics.h"
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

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
} // namespace
