// The styled label's messages and operations: alignment from the style, setters that redraw at
// once, fonts, the text query, blinking, pointer tracking.
#include "Diagnostics.h"
#include "LabelDialog.h"
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestSupport.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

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
    static bool ShowsAnyText(const QImage& screen)
    {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const int background =
            CountPixels(screen, qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
        return background != screen.width() * screen.height();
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

TEST_F(StyledLabel, BlinkingBlanksTheWindowTextButKeepsTheStoredText)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetTextColor(RGB(255, 0, 0));
    label.SetText("Too short!");
    label.FlashText(TRUE, 400);
    EXPECT_EQ(GetTimerPeriod(label.m_hWnd, 1), 400u);

    label.SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(label.m_bTextBlanked);
    EXPECT_EQ(PlatformText(label), "");
    EXPECT_EQ(label.GetText(), "Too short!");
    EXPECT_EQ(Query(label), "Too short!");
    ProcessEvents();
    const QImage blank = GrabScreen(label);
    SaveScreenshot(blank, "label_blink_blank");
    EXPECT_FALSE(ShowsAnyText(blank));

    label.SendMessage(WM_TIMER, 1);
    EXPECT_FALSE(label.m_bTextBlanked);
    EXPECT_EQ(PlatformText(label), "Too short!");
    ProcessEvents();
    const QImage lit = GrabScreen(label);
    SaveScreenshot(lit, "label_blink_lit");
    EXPECT_TRUE(ShowsAnyText(lit));

    // Any paint during the blank phase shows the text.
    label.SendMessage(WM_TIMER, 1);
    label.RedrawWindow();
    EXPECT_TRUE(ShowsAnyText(GrabScreen(label)));
    label.FlashText(FALSE, 0);
}

// A text set from inside a handler paints the label once, in its own style, before the handler's
// caller goes on; the blank step of blinking shows the blank at once.
TEST_F(StyledLabel, SetTextFromAHandlerPaintsOnceAndTheBlankStepShowsAtOnce)
{
    CTestLabel& label = m_dlg.m_big;
    label.SetTextColor(RGB(255, 0, 0));
    ProcessEvents();
    // Pixels of the label's own red text, which the platform static's plain face never has.
    const auto reddish = [](const QImage& screen)
    {
        int count = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
            {
                const QRgb p = screen.pixel(x, y);
                count += qRed(p) > qGreen(p) + 64 && qRed(p) > qBlue(p) + 64 ? 1 : 0;
            }
        return count;
    };
    ASSERT_GT(reddish(GrabScreen(label)), 0);
    const long paintsBefore = GetPaintMessageCount(label.m_hWnd);
    const int ownBefore = label.m_nPaints;

    // Each step runs from the event loop; the screen is read before the loop runs again.
    const auto runFromLoop = [](const std::function<void()>& step)
    {
        bool bDone = false;
        QTimer::singleShot(0,
                           [&]
                           {
                               step();
                               bDone = true;
                           });
        return WaitFor([&] { return bDone; });
    };
    QImage set;
    ASSERT_TRUE(runFromLoop(
        [&]
        {
            m_dlg.SendMessage(CLabelDlg::kSetBigText, 0, reinterpret_cast<LPARAM>("Short"));
            set = GrabScreen(label);
        }));
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), paintsBefore + 1);
    EXPECT_EQ(label.m_nPaints, ownBefore + 1);
    EXPECT_GT(reddish(set), 0);
    ProcessEvents();
    EXPECT_EQ(GetPaintMessageCount(label.m_hWnd), paintsBefore + 1);

    label.FlashText(TRUE, 400);
    ProcessEvents();
    const long blinkBefore = GetPaintMessageCount(label.m_hWnd);
    const int ownBlinkBefore = label.m_nPaints;
    QImage blank;
    ASSERT_TRUE(runFromLoop(
        [&]
        {
            label.SendMessage(WM_TIMER, 1);
            blank = GrabScreen(label);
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
    const long before = GetTrackMouseEventCount();
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 4));
    EXPECT_EQ(GetTrackMouseEventCount(), before + 1);
    EXPECT_TRUE(label.m_bTracking);
    label.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(label.m_bTracking);
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 4));
    EXPECT_EQ(GetTrackMouseEventCount(), before + 2);

    // A request while the pointer is elsewhere is answered by a leave notification at once.
    ProcessEvents();
    EXPECT_FALSE(label.m_bTracking);

    // A real pointer over the label is tracked, and its leaving is reported.
    QWidget* widget = GetQtWidget(&label);
    QWidget* top = widget->window();
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, QPoint(10, 10)));
    EXPECT_TRUE(WaitFor([&] { return label.m_bTracking != FALSE; }));
    QTest::mouseMove(top->windowHandle(), QPoint(2, 2)); // the dialog's own background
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
