// The styled label's messages and operations: alignment from the style, setters that redraw at
// once, fonts, the text query, blinking, pointer tracking.
#include "Diagnostics.h"
#include "LabelDialog.h"
#include "LabelPixels.h"
#include "OpenDialogTest.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{
class StyledLabel : public OpenDialogTest<CLabelDlg>
{
protected:
    // The label's window text, read past the label.
    static CString PlatformText(const CTestLabel& label) { return label.WindowTextQuiet(); }
    static CString Query(CTestLabel& label, WPARAM size = 256)
    {
        std::string buffer(size + 1, '#');
        const LRESULT n =
            label.SendMessage(WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer.data()));
        return buffer.substr(0, static_cast<std::size_t>(n));
    }
    // Runs the step from the event loop and waits until it has run.
    bool RunFromLoop(const std::function<void()>& step)
    {
        bool bDone = false;
        if (!m_dlg.RunFromLoop(
                [&]
                {
                    step();
                    bDone = true;
                }))
            return false;
        return WaitFor([&] { return bDone; });
    }
};

TEST_F(StyledLabel, AlignmentComesFromTheStaticStyle)
{
    struct Case
    {
        CTestLabel* label;
        UINT align;
    };
    for (const Case& c :
         {Case{&m_dlg.m_left, 9}, Case{&m_dlg.m_noWrap, 9}, Case{&m_dlg.m_center, 10},
          Case{&m_dlg.m_right, 12}, Case{&m_dlg.m_rightCentred, 20}})
    {
        SCOPED_TRACE(c.label->GetDlgCtrlID());
        EXPECT_EQ(c.label->m_nAlign, c.align);
        EXPECT_TRUE(c.label->GetStyle() & SS_NOTIFY);
    }
    EXPECT_EQ(m_dlg.m_rightCentred.GetText(), "2000");
}

TEST_F(StyledLabel, EverySetterRedrawsAtOnceAndReturnsTheLabel)
{
    using Setter = std::function<CStyledLabel&(CStyledLabel&)>;
    const std::pair<const char*, Setter> setters[] = {
        {"SetText", [](CStyledLabel& l) -> CStyledLabel& { return l.SetText("Text"); }},
        {"SetTextColor",
         [](CStyledLabel& l) -> CStyledLabel& { return l.SetTextColor(RGB(1, 2, 3)); }},
        {"SetFontBold", [](CStyledLabel& l) -> CStyledLabel& { return l.SetFontBold(TRUE); }},
        {"SetFontItalic", [](CStyledLabel& l) -> CStyledLabel& { return l.SetFontItalic(TRUE); }},
        {"SetFontHeight", [](CStyledLabel& l) -> CStyledLabel& { return l.SetFontHeight(18); }},
        {"SetRotation", [](CStyledLabel& l) -> CStyledLabel& { return l.SetRotation(90); }},
    };
    CTestLabel& label = m_dlg.m_big;
    for (const auto& [name, setter] : setters)
    {
        SCOPED_TRACE(name);
        const int paints = label.m_nPaints;
        EXPECT_EQ(&setter(label), &label);
        EXPECT_EQ(label.m_nPaints, paints + 1);
    }
}

TEST_F(StyledLabel, FontSettersEditTheLogFontAsGiven)
{
    CTestLabel& label = m_dlg.m_big;
    LOGFONT gui{};
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    EXPECT_EQ(label.m_lf.lfHeight, gui.lfHeight);
    EXPECT_STREQ(label.m_lf.lfFaceName, gui.lfFaceName);

    label.SetFontItalic(0x100);
    EXPECT_EQ(label.m_lf.lfItalic, 0);
    label.SetFontItalic(0x101);
    EXPECT_EQ(label.m_lf.lfItalic, 1);
    label.SetFontBold(2);
    EXPECT_EQ(label.m_lf.lfWeight, FW_BOLD);
    label.SetFontBold(FALSE);
    EXPECT_EQ(label.m_lf.lfWeight, FW_NORMAL);
    label.SetFontHeight(18);
    EXPECT_EQ(label.m_lf.lfHeight, 18);
    LOGFONT used{};
    ASSERT_TRUE(label.m_font.GetLogFont(&used));
    EXPECT_EQ(used.lfHeight, 18);
    EXPECT_EQ(used.lfItalic, 1);
}

TEST_F(StyledLabel, TextQueryAnswersFromTheStoredText)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Designated time");
    EXPECT_EQ(Query(label, 1), "");
    std::string one(2, '#');
    EXPECT_EQ(label.SendMessage(WM_GETTEXT, 1, reinterpret_cast<LPARAM>(one.data())), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(one[1], '#');
    EXPECT_EQ(Query(label, 5), "Desi");
    EXPECT_EQ(Query(label), "Designated time");

    // A text written by anyone else through the window becomes the stored text.
    label.SetWindowText("Other");
    EXPECT_EQ(label.GetText(), "Other");
    EXPECT_EQ(PlatformText(label), "Other");
}

// With the event loop running, the timer blinks the label: the blank phase empties the window
// text and shows no text at once, the lit phase shows the stored text again, and the label is
// painted only when a phase changes.
TEST_F(StyledLabel, BlinkingWithTheLoopRunningAlternatesBlankAndLitAndKeepsTheStoredText)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetTextColor(RGB(255, 0, 0));
    label.SetText("Too short!");
    label.FlashText(TRUE, 200);
    EXPECT_EQ(GetTimerPeriod(label.m_hWnd, 1), 200u);
    for (int phase = 0; phase < 4; ++phase)
    {
        const bool bBlank = phase % 2 == 0;
        SCOPED_TRACE(bBlank ? "blank" : "lit");
        ASSERT_TRUE(WaitFor([&] { return (label.m_bTextBlanked != FALSE) == bBlank; }, 2000));
        EXPECT_EQ(PlatformText(label), bBlank ? "" : "Too short!");
        EXPECT_EQ(label.GetText(), "Too short!");
        EXPECT_EQ(Query(label), "Too short!");
        if (bBlank)
        {
            // The static has shown its empty text before the loop goes on.
            const Pixels blank = GrabShown(label);
            SaveScreenshot(blank, "label_blink_blank");
            EXPECT_FALSE(ShowsAnyText(blank));
        }
        else
        {
            // The label's own paint, which the loop gives its turn, shows the text in red.
            EXPECT_TRUE(WaitFor([&] { return RedPixels(GrabShown(label)) > 0; }, 150));
            SaveScreenshot(GrabShown(label), "label_blink_lit");
        }
    }

    // No busy loop: in a second of five phase changes the label paints a few times only.
    const int paints = label.m_nPaints;
    RunEventLoopFor(1000);
    EXPECT_GE(label.m_nPaints - paints, 1);
    EXPECT_LE(label.m_nPaints - paints, 8);

    // Any paint during the blank phase shows the text.
    ASSERT_TRUE(WaitFor([&] { return label.m_bTextBlanked != FALSE; }, 2000));
    label.RedrawWindow();
    EXPECT_TRUE(ShowsAnyText(GrabShown(label)));
    label.FlashText(FALSE, 0);
}

// A text set from inside a handler paints the label once, in its own style, before the handler's
// caller goes on; the blank step of blinking shows the blank at once.
TEST_F(StyledLabel, SetTextFromAHandlerPaintsOnceAndTheBlankStepShowsAtOnce)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetTextColor(RGB(255, 0, 0));
    ProcessEvents();
    ASSERT_GT(RedPixels(GrabShown(label)), 0);
    const long paintsBefore = GetPaintMessageCount(label.m_hWnd);
    const int ownBefore = label.m_nPaints;

    // Each step runs from the event loop; the screen is read before the loop runs again.
    Pixels set;
    ASSERT_TRUE(RunFromLoop(
        [&]
        {
            m_dlg.SendMessage(CLabelDlg::kSetBigText, 0, reinterpret_cast<LPARAM>("Short"));
            set = GrabShown(label);
        }));
    // The label paints once, in its style. The Win32 platform's static has painted its new
    // text itself just before, as that platform's statics do; the Qt back end folds the
    // static's own paint of a text set inside a message into the label's paint that follows.
    const long paintsSet = paintsBefore + (IsWin32BackEnd() ? 2 : 1);
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), paintsSet);
    EXPECT_EQ(label.m_nPaints, ownBefore + 1);
    EXPECT_GT(RedPixels(set), 0);
    ProcessEvents();
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), paintsSet);

    label.FlashText(TRUE, 400);
    ProcessEvents();
    const long blinkBefore = GetPaintMessageCount(label.m_hWnd);
    const int ownBlinkBefore = label.m_nPaints;
    Pixels blank;
    ASSERT_TRUE(RunFromLoop(
        [&]
        {
            label.SendMessage(WM_TIMER, 1);
            blank = GrabShown(label);
        }));
    EXPECT_TRUE(label.m_bTextBlanked);
    EXPECT_FALSE(ShowsAnyText(blank));
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), blinkBefore + 1);
    EXPECT_EQ(label.m_nPaints, ownBlinkBefore);
    label.FlashText(FALSE, 0);
}

TEST_F(StyledLabel, FlashingABlinkingLabelRestoresTheTextRestartsTheTimerAndKeepsThePhase)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Blink");
    label.FlashText(TRUE, 400);
    label.SendMessage(WM_TIMER, 1);
    ASSERT_TRUE(label.m_bTextBlanked);

    label.FlashText(TRUE, 250);
    EXPECT_TRUE(label.m_bTextBlanked);
    EXPECT_EQ(PlatformText(label), "Blink");
    EXPECT_EQ(GetTimerPeriod(label.m_hWnd, 1), 250u);
    label.SendMessage(WM_TIMER, 1);
    EXPECT_FALSE(label.m_bTextBlanked);

    label.SendMessage(WM_TIMER, 1);
    label.FlashText(FALSE, 500);
    EXPECT_FALSE(label.m_bFlashText);
    EXPECT_EQ(PlatformText(label), "Blink");
    EXPECT_EQ(GetTimerPeriod(label.m_hWnd, 1), 0u);
    // Timer messages no longer blink it.
    const BOOL phase = label.m_bTextBlanked;
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(label.m_bTextBlanked, phase);
}

TEST_F(StyledLabel, FlashOffOnAQuietLabelOnlyInvalidates)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Quiet");
    const int paints = label.m_nPaints;
    label.FlashText(FALSE, 500);
    EXPECT_EQ(label.m_nPaints, paints);
    EXPECT_EQ(PlatformText(label), "Quiet");
    EXPECT_EQ(GetTimerPeriod(label.m_hWnd, 1), 0u);
    EXPECT_TRUE(WaitFor([&] { return label.m_nPaints > paints; }));
}

TEST_F(StyledLabel, SetTextWhileBlinkingShowsTheNewTextAndBlinkingGoesOn)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetText("Old");
    label.FlashText(TRUE, 400);
    label.SendMessage(WM_TIMER, 1);
    label.SetText("New");
    EXPECT_EQ(PlatformText(label), "New");
    EXPECT_EQ(label.GetText(), "New");
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(PlatformText(label), "New");
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(PlatformText(label), "");
    EXPECT_EQ(label.GetText(), "New");
    label.FlashText(FALSE, 0);
}

TEST_F(StyledLabel, PointerTrackingIsRequestedOnceUntilThePointerLeaves)
{
    CTestLabel& label = m_dlg.m_big;
    // The pointer on the dialog's own background, away from every label; should the dialog
    // have opened under it, the label is told that it left.
    MovePointer(m_dlg, CPoint(2, 2));
    ASSERT_TRUE(WaitFor([&] { return label.m_bTracking == FALSE; }));
    const long before = GetTrackMouseEventCount();
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 4));
    EXPECT_EQ(GetTrackMouseEventCount(), before + 1);
    EXPECT_TRUE(label.m_bTracking);
    label.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(label.m_bTracking);
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 4));
    EXPECT_EQ(GetTrackMouseEventCount(), before + 2);
}

// The platform's pointer tracking: a request while the pointer is elsewhere is answered by a
// leave notification without the pointer moving; a real pointer over the label is tracked, and
// its leaving is reported.
TEST_F(StyledLabel, ThePlatformReportsThePointerLeavingTheLabel)
{
    CTestLabel& label = m_dlg.m_big;
    MovePointer(m_dlg, CPoint(2, 2));
    ASSERT_TRUE(WaitFor([&] { return label.m_bTracking == FALSE; }));
    // Wine tracks only a window that is under the pointer: it neither answers a request for
    // another window with a leave notification nor reports a leave for it later, which would
    // leave the label tracking for good. Windows and Qt answer at once.
    if (!RunsUnderWine())
    {
        label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 4));
        ASSERT_TRUE(label.m_bTracking);
        EXPECT_TRUE(WaitFor([&] { return label.m_bTracking == FALSE; }, 1000));
    }

    MovePointer(label, CPoint(10, 10));
    EXPECT_TRUE(WaitFor([&] { return label.m_bTracking != FALSE; }));
    MovePointer(m_dlg, CPoint(2, 2)); // the dialog's own background
    EXPECT_TRUE(WaitFor([&] { return label.m_bTracking == FALSE; }));
}

TEST_F(StyledLabel, HoverHighlightNeedsATooltipTextThatIsAlwaysEmpty)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetTextColor(RGB(10, 20, 30));
    label.m_bHoverHighlight = TRUE;
    label.m_bHoverNeedsTip = TRUE;
    label.m_bHoverTipFilled = TRUE;
    label.SendMessage(WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(label.m_crText, RGB(10, 20, 30));

    label.m_bHoverNeedsTip = FALSE;
    label.SendMessage(WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(label.m_crText, label.m_crHover);
    label.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(label.m_crText, RGB(10, 20, 30));
    label.m_bHoverHighlight = FALSE;
}

TEST(StyledLabelWithoutWindow, StoresButDoesNotDraw)
{
    const int before = GetLiveGdiObjectCount();
    {
        CTestLabel label;
        EXPECT_EQ(GetLiveGdiObjectCount(), before + 2); // its font and background brush
        EXPECT_EQ(label.m_nAlign, 9u);
        EXPECT_EQ(label.m_crText, GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(&label.SetText("Stored").SetRotation(270).FlashText(FALSE, 0), &label);
        EXPECT_EQ(label.GetText(), "Stored");
        EXPECT_EQ(label.m_nRotation, 270);
        EXPECT_EQ(label.m_nPaints, 0);
        label.SetText(nullptr);
        EXPECT_EQ(label.GetText(), "");
    }
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}

TEST(StyledLabelHelpers, StackedTextAndLineBreaks)
{
    EXPECT_EQ(CStyledLabel::MakeStackedText("abc"), "a\nb\nc");
    EXPECT_EQ(CStyledLabel::MakeStackedText("a"), "a");
    EXPECT_EQ(CStyledLabel::MakeStackedText(""), "");
    EXPECT_TRUE(CStyledLabel::HasLineBreak("a\nb"));
    EXPECT_FALSE(CStyledLabel::HasLineBreak("a\rb"));
}
} // namespace
