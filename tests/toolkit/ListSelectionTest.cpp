// A list box whose rows the user chooses: its selection by the program and by the keyboard,
// the notifications of the user's changes, Enter to the dialog's default button, and rows
// laid out in columns at tab stops.
#include "OpenDialogTest.h"

#include "Toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int IDC_CHOICES = 1100;

constexpr DialogItemTemplate kItems[] = {
    {IDC_CHOICES, ControlClass::ListBox, nullptr, 7, 7, 150, 60,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS |
         LBS_NOINTEGRALHEIGHT,
     0},
    {IDOK, ControlClass::Button, "Apply", 163, 7, 50, 14,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {IDCANCEL, ControlClass::Button, "Cancel", 163, 24, 50, 14,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};

constexpr DialogTemplate kTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .cx = 220,
    .cy = 74,
    .caption = "Choose a row",
    .items = kItems,
};

// Records what reaches the dialog: the list's notifications and the selection that OK saw.
class CChoiceDlg : public CDialog
{
public:
    CChoiceDlg() : CDialog(kTemplate) {}

    CListBox m_list;
    std::vector<UINT> m_notes;
    std::vector<int> m_okSelections;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static constexpr MessageEntry kEntries[] = {
            msg::Notify<LBN_SELCHANGE, IDC_CHOICES, &CChoiceDlg::OnSelChange>(),
            msg::Notify<LBN_DBLCLK, IDC_CHOICES, &CChoiceDlg::OnDblClk>(),
        };
        static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
        return &kMap;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_CHOICES, m_list);
    }
    // Stays open, so that a test can go on after OK.
    void OnOK() override { m_okSelections.push_back(m_list.GetCurSel()); }
    void OnSelChange() { m_notes.push_back(LBN_SELCHANGE); }
    void OnDblClk() { m_notes.push_back(LBN_DBLCLK); }
};

class ListSelection : public OpenDialogTest<CChoiceDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest::SetUp();
        for (const char* row : {"RG-2\t1", "RG-3\t2", "RG-4\t3", "RG-5\t4", "RG-6\t5"})
            m_dlg.m_list.AddString(row);
        ProcessEvents();
    }
    int Count(UINT nCode) const
    {
        return static_cast<int>(std::count(m_dlg.m_notes.begin(), m_dlg.m_notes.end(), nCode));
    }
};

TEST_F(ListSelection, ProgramSelectsRowsWithoutNotifying)
{
    CListBox& list = m_dlg.m_list;
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.SetCurSel(3), 3);
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(list.SetCurSel(5), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    ProcessEvents();
    EXPECT_TRUE(m_dlg.m_notes.empty());
    EXPECT_FALSE(list.SetTabStops(-1, nullptr));
    EXPECT_FALSE(list.SetTabStops(2, nullptr));
}

TEST_F(ListSelection, KeyboardMovesTheSelectionAndTellsTheDialog)
{
    CListBox& list = m_dlg.m_list;
    list.SetCurSel(0);
    PressOtherKey(list, OtherKey::Down);
    EXPECT_TRUE(WaitFor([&] { return list.GetCurSel() == 1; }));
    PressKey(list, Key::End);
    EXPECT_TRUE(WaitFor([&] { return list.GetCurSel() == 4; }));
    PressOtherKey(list, OtherKey::Up);
    EXPECT_TRUE(WaitFor([&] { return list.GetCurSel() == 3; }));
    PressKey(list, Key::Home);
    EXPECT_TRUE(WaitFor([&] { return list.GetCurSel() == 0; }));
    EXPECT_GE(Count(LBN_SELCHANGE), 4);
    EXPECT_EQ(Count(LBN_DBLCLK), 0);
}

TEST_F(ListSelection, EnterInTheListPressesTheDefaultButtonAndTabLeavesIt)
{
    CListBox& list = m_dlg.m_list;
    list.SetCurSel(2);
    PressKey(list, Key::Enter);
    ASSERT_TRUE(WaitFor([&] { return !m_dlg.m_okSelections.empty(); }));
    EXPECT_EQ(m_dlg.m_okSelections, std::vector<int>{2});
    PressKey(list, Key::Tab);
    EXPECT_TRUE(WaitFor([&] { return CWnd::GetFocus() == m_dlg.GetDlgItem(IDOK); }));
}

TEST_F(ListSelection, DoubleClickOnARowSelectsItAndTellsTheDialog)
{
    CListBox& list = m_dlg.m_list;
    list.SetCurSel(3);
    DoubleClick(list, CPoint(20, 5)); // in the first row
    EXPECT_TRUE(WaitFor([&] { return Count(LBN_DBLCLK) == 1; }));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_TRUE(m_dlg.m_okSelections.empty());
}

// A row "\tW" draws its W at the first tab stop, wherever the stop is set.
TEST_F(ListSelection, TabsInARowJumpToTheTabStops)
{
    CListBox& list = m_dlg.m_list;
    list.ResetContent();
    list.AddString("\tW");
    // Away from the list, whose focus frame would be ink at its rows' start.
    m_dlg.GetDlgItem(IDCANCEL)->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == m_dlg.GetDlgItem(IDCANCEL); }));
    auto inkLeft = [&](int stop)
    {
        EXPECT_TRUE(list.SetTabStops(1, &stop));
        list.Invalidate();
        const Pixels pixels = Grab(list);
        const int rowBottom = std::min(pixels.cy - 3, pixels.cy / 4);
        const std::uint32_t face = pixels.At(pixels.cx / 2, pixels.cy - 4);
        int left = pixels.cx;
        for (int y = 3; y < rowBottom; ++y)
            for (int x = 3; x < pixels.cx - 3; ++x)
                if (pixels.At(x, y) != face)
                    left = std::min(left, x);
        return left;
    };
    const int nearStop = inkLeft(20);
    const int farStop = inkLeft(80);
    ASSERT_LT(farStop, list.GetCount() > 0 ? Grab(list).cx : 0) << "no row drawn";
    // 60 units lie between the stops: about 90 pixels at the dialog font's units (the
    // platform measures them in the list's own font, so a margin is left).
    const int expected = DialogUnitsToPixelsX(60);
    EXPECT_GT(farStop - nearStop, expected * 3 / 4);
    EXPECT_LT(farStop - nearStop, expected * 5 / 4);
    EXPECT_GE(nearStop, DialogUnitsToPixelsX(20) * 3 / 4);
}
} // namespace
