// The controls: edits and their change notification and limit, plain radio buttons, list boxes
// and statics, as the user's input and the screen meet them on every back end.
#include "OpenDialogTest.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{
class Controls : public OpenDialogTest<CTestDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest::SetUp();
        m_dlg.m_changes.clear();
    }
    CWnd* Item(int nID) { return m_dlg.GetDlgItem(nID); }
    CString Text(int nID)
    {
        CString text;
        Item(nID)->GetWindowText(text);
        return text;
    }
    // A handler that refuses all but digits by writing the last accepted text back, as the
    // window does.
    void RefuseAllButDigits()
    {
        m_dlg.m_onChange = [this](UINT nID)
        {
            const CString text = Text(static_cast<int>(nID));
            if (text.find_first_not_of("0123456789") == CString::npos)
                m_accepted = text;
            else
                Item(static_cast<int>(nID))->SetWindowText(m_accepted);
        };
    }
    CString m_accepted;
};

using Change = std::pair<UINT, CString>;

// The height of a line of the control's font.
int LineHeight(const CWnd& wnd)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* pOld = dc.SelectObject(wnd.GetFont());
    const int cy = dc.GetTextExtent("Mg", 2).cy;
    dc.SelectObject(pOld);
    return cy;
}

// The bounding box of the pixels that differ from the colour, leaving out a margin at each
// side (a border); empty (right < left) when there are none.
CRect InkBox(const Pixels& pixels, std::uint32_t background, int margin = 0)
{
    CRect box(pixels.cx, pixels.cy, -1, -1);
    for (int y = margin; y < pixels.cy - margin; ++y)
        for (int x = margin; x < pixels.cx - margin; ++x)
            if (pixels.At(x, y) != background)
                box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box;
}

std::uint32_t Rgb(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

TEST_F(Controls, WritingAnEditNotifiesBeforeReturningAlsoWhenUnchanged)
{
    Item(IDC_EDIT2)->SetWindowText("42");
    ASSERT_EQ(m_dlg.m_changes, std::vector<Change>{Change(IDC_EDIT2, "42")});
    Item(IDC_EDIT2)->SetWindowText("42");
    EXPECT_EQ(m_dlg.m_changes.size(), 2u);
    EXPECT_EQ(Text(IDC_EDIT2), "42");
    EXPECT_EQ(ShownText(*Item(IDC_EDIT2)), "42");
}

TEST_F(Controls, NotificationsNestAndEachCompletesBeforeTheOuterGoesOn)
{
    std::vector<std::string> trace;
    m_dlg.m_onChange = [&](UINT nID)
    {
        trace.push_back("enter " + std::to_string(nID));
        if (nID == IDC_EDIT2)
            Item(IDC_EDIT)->SetWindowText("7");
        trace.push_back("leave " + std::to_string(nID));
    };
    Item(IDC_EDIT2)->SetWindowText("1");
    EXPECT_EQ(trace,
              (std::vector<std::string>{"enter 1002", "enter 1001", "leave 1001", "leave 1002"}));
}

// Each keystroke notifies with the text it made; a handler writing the text back undoes it on
// the screen too.
TEST_F(Controls, TypingNotifiesPerKeystrokeAndAnUndoFromTheHandlerTakesEffect)
{
    RefuseAllButDigits();
    TypeKeys(*Item(IDC_EDIT2), "12a");
    EXPECT_EQ(m_dlg.m_changes,
              (std::vector<Change>{Change(IDC_EDIT2, "1"), Change(IDC_EDIT2, "12"),
                                   Change(IDC_EDIT2, "12a"), Change(IDC_EDIT2, "12")}));
    EXPECT_EQ(Text(IDC_EDIT2), "12");
    EXPECT_EQ(ShownText(*Item(IDC_EDIT2)), "12");

    // A refused paste is taken back as a whole.
    PressKey(*Item(IDC_EDIT2), Key::End);
    Paste(*Item(IDC_EDIT2), "3x");
    EXPECT_EQ(Text(IDC_EDIT2), "12");
    EXPECT_EQ(ShownText(*Item(IDC_EDIT2)), "12");
}

// A keystroke that the handler refuses by writing the text back is gone as if never typed: the
// caret and the selection are where the keystroke found them, so the next keystroke lands
// where the user meant it.
TEST_F(Controls, RefusedKeystrokeLeavesTheCaretAndSelectionWhereTheyWere)
{
    struct Case
    {
        const char* name;
        EditSelection before;
        const char* keys;
        const char* expected;
        EditSelection after;
    };
    const Case cases[] = {
        {"caret after the first digit", {1, 1}, "a7", "5700", {2, 2}},
        {"caret at the start", {0, 0}, "-", "500", {0, 0}},
        {"selection drawn to the right", {1, 3}, "x", "500", {1, 3}},
        {"selection drawn to the left", {3, 1}, "x", "500", {3, 1}},
        {"whole text selected, then a digit", {0, 3}, "a9", "9", {1, 1}},
    };
    RefuseAllButDigits();
    CWnd& edit = *Item(IDC_EDIT2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        edit.SetWindowText("500");
        edit.SetFocus();
        SetEditSelection(edit, c.before);
        TypeKeys(edit, c.keys);
        EXPECT_EQ(Text(IDC_EDIT2), c.expected);
        EditSelection after = c.after;
        if (!HasSelectionDirection() && after.anchor > after.cursor)
            std::swap(after.anchor, after.cursor);
        EXPECT_EQ(GetEditSelection(edit), after);
    }

    // A paste that is refused too.
    edit.SetWindowText("500");
    SetEditSelection(edit, {1, 1});
    Paste(edit, "1x");
    EXPECT_EQ(Text(IDC_EDIT2), "500");
    EXPECT_EQ(GetEditSelection(edit), (EditSelection{1, 1}));
}

// An edit keeps one level of undo, as the platform's edit does: the undo takes back the last
// change only, undoing again takes the undo back, and the program hears of each.
TEST_F(Controls, UndoTakesBackTheLastChangeOnly)
{
    CWnd& edit = *Item(IDC_EDIT2);
    edit.SetWindowText("500");
    PressKey(edit, Key::End);
    Paste(edit, "7");
    PressKey(edit, Key::Home);
    Paste(edit, "8");
    ASSERT_EQ(Text(IDC_EDIT2), "85007");
    m_dlg.m_changes.clear();

    // The program hears each undo with the text it made (wine's edit tells it twice).
    auto lastChange = [this]
    { return m_dlg.m_changes.empty() ? Change() : m_dlg.m_changes.back(); };
    PressKey(edit, Key::Undo);
    EXPECT_EQ(Text(IDC_EDIT2), "5007");
    EXPECT_EQ(ShownText(edit), "5007");
    EXPECT_EQ(lastChange(), Change(IDC_EDIT2, "5007"));
    PressKey(edit, Key::Undo);
    EXPECT_EQ(Text(IDC_EDIT2), "85007");
    EXPECT_EQ(lastChange(), Change(IDC_EDIT2, "85007"));

    // A text from the program is no change to take back.
    edit.SetWindowText("12");
    PressKey(edit, Key::Undo);
    EXPECT_EQ(Text(IDC_EDIT2), "12");
}

TEST_F(Controls, LimitBindsTypingAndPastingButNotTheProgram)
{
    // The data exchange of the start-up limited IDC_EDIT to 5 characters.
    CWnd& edit = *Item(IDC_EDIT);
    TypeKeys(edit, "1234567");
    EXPECT_EQ(Text(IDC_EDIT), "12345");

    edit.SetWindowText("12");
    PressKey(edit, Key::End);
    Paste(edit, "abcdef");
    EXPECT_EQ(Text(IDC_EDIT), "12abc");

    edit.SetWindowText("123456789");
    EXPECT_EQ(Text(IDC_EDIT), "123456789");
    PressKey(edit, Key::End);
    TypeKeys(edit, "0");
    EXPECT_EQ(Text(IDC_EDIT), "123456789");
    PressKey(edit, Key::Backspace);
    EXPECT_EQ(Text(IDC_EDIT), "12345678");
    EXPECT_EQ(ShownText(edit), "12345678");

    // The other edit has no limit.
    TypeKeys(*Item(IDC_EDIT2), "1234567890");
    EXPECT_EQ(Text(IDC_EDIT2), "1234567890");
}

// A paste into a limited edit replaces the selection and is cut to the room left, keeping its
// first characters, whatever the pasted text has in common with the text it replaces.
TEST_F(Controls, PasteIsCutToTheRoomLeftAroundTheSelection)
{
    struct Case
    {
        const char* start;
        int selStart; // the caret when selLength is 0
        int selLength;
        const char* pasted;
        const char* expected;
    };
    const Case cases[] = {
        {"80", 0, 2, "1234567890", "12345"}, // ends like the replaced text
        {"51", 0, 2, "999991", "99999"},
        {"10", 0, 0, "1230", "12310"}, // before a text it partly repeats
        {"12", 0, 0, "3456789", "34512"},
        {"15", 1, 0, "5555", "15555"},
        {"12345", 1, 3, "789789", "17895"},
        {"12", 2, 0, "abcdef", "12abc"},
    };
    CWnd& edit = *Item(IDC_EDIT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + " <- " + c.pasted);
        edit.SetWindowText(c.start);
        edit.SetFocus();
        SetEditSelection(edit, {c.selStart, c.selStart + c.selLength});
        Paste(edit, c.pasted);
        EXPECT_EQ(Text(IDC_EDIT), c.expected);
        EXPECT_EQ(ShownText(edit), c.expected);
    }
}

TEST_F(Controls, ReadOnlyEditKeepsItsTextAgainstTypingAndPasting)
{
    CWnd& edit = *Item(IDC_EDIT);
    m_dlg.m_edit.SetWindowText("51");
    m_dlg.m_edit.SetReadOnly(TRUE);
    EXPECT_TRUE(m_dlg.m_edit.GetReadOnly());
    m_dlg.m_changes.clear();
    TypeKeys(edit, "9");
    Paste(edit, "7");
    EXPECT_EQ(Text(IDC_EDIT), "51");
    EXPECT_TRUE(m_dlg.m_changes.empty());
    m_dlg.m_edit.SetReadOnly(FALSE);
    EXPECT_FALSE(m_dlg.m_edit.GetReadOnly());
    PressKey(edit, Key::End);
    TypeKeys(edit, "9");
    EXPECT_EQ(Text(IDC_EDIT), "519");
}

TEST_F(Controls, PlainRadioButtonOnlyNotifiesAndKeepsItsMark)
{
    // The clicks go to alternate buttons: two quick clicks on one are the user's double click.
    Click(m_dlg.m_radio1);
    ASSERT_TRUE(WaitFor([&] { return !m_dlg.m_clicks.empty(); }));
    EXPECT_EQ(m_dlg.m_clicks, std::vector<UINT>{IDC_RADIO1});
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_UNCHECKED);

    m_dlg.m_radio1.SetCheck(BST_CHECKED);
    Click(*Item(IDC_RADIO2));
    Click(m_dlg.m_radio1);
    ASSERT_TRUE(WaitFor([&] { return m_dlg.m_clicks.size() >= 3; }));
    EXPECT_EQ(m_dlg.m_clicks, (std::vector<UINT>{IDC_RADIO1, IDC_RADIO2, IDC_RADIO1}));
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_CHECKED);
    EXPECT_EQ(static_cast<CButton*>(Item(IDC_RADIO2))->GetCheck(), BST_UNCHECKED);

    m_dlg.m_radio1.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_UNCHECKED);
}

TEST_F(Controls, DisabledButtonDoesNotNotify)
{
    m_dlg.m_radio1.EnableWindow(FALSE);
    EXPECT_FALSE(m_dlg.m_radio1.IsWindowEnabled());
    Click(m_dlg.m_radio1);
    RunEventLoopFor(100);
    EXPECT_TRUE(m_dlg.m_clicks.empty());
    EXPECT_NE(m_dlg.m_radio1.EnableWindow(TRUE), FALSE); // it was disabled
    Click(m_dlg.m_radio1);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.m_clicks == std::vector<UINT>{IDC_RADIO1}; }));
}

TEST_F(Controls, ListBoxAppendsAtTheEndAndDeletesRowsByIndex)
{
    CListBox& list = m_dlg.m_list;
    EXPECT_EQ(list.AddString("300"), 0);
    EXPECT_EQ(list.AddString("100"), 1);
    EXPECT_EQ(list.AddString("200"), 2);
    EXPECT_EQ(list.AddString(nullptr), LB_ERR);
    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    CString row;
    EXPECT_EQ(list.GetText(1, row), 3);
    EXPECT_EQ(row, "200");
    EXPECT_EQ(list.GetText(7, row), LB_ERR);
    EXPECT_EQ(row, "");
    EXPECT_EQ(list.GetCount(), 2);
}

// The lists are right-aligned (WS_EX_RIGHT): each row's text ends at the list's right side.
TEST_F(Controls, ListRowsAreDrawnAtTheRight)
{
    // The platform's own list box draws the rows on Win32; wine's draws them at the left
    // whatever WS_EX_RIGHT says, where Windows' right-aligns them.
    if (RunsUnderWine())
        GTEST_SKIP() << "wine ignores WS_EX_RIGHT on list boxes";
    m_dlg.m_list.AddString("1");
    m_dlg.m_list.AddString("1");
    const Pixels pixels = Grab(m_dlg.m_list);
    ASSERT_FALSE(pixels.IsEmpty());
    // Below the two rows, inside the border, is the list's face; the grab may or may not hold
    // the border, so a few pixels at the sides are left out.
    const CRect ink = InkBox(pixels, pixels.At(pixels.cx / 2, pixels.cy - 4), 3);
    ASSERT_GE(ink.right, ink.left) << "no row drawn";
    EXPECT_GT(ink.left, pixels.cx / 2);
}

TEST_F(Controls, TextQueryNeverWritesBeyondTheBuffer)
{
    struct QueryCase
    {
        WPARAM size;
        LRESULT copied;
        const char* text;
    };
    for (const QueryCase& c :
         {QueryCase{1, 0, ""}, QueryCase{4, 3, "Cap"}, QueryCase{100, 7, "Caption"}})
    {
        SCOPED_TRACE(c.size);
        std::string buffer(c.size + 4, 'x');
        const LRESULT copied = Item(IDC_LABEL)->SendMessage(
            WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer.data()));
        EXPECT_EQ(copied, c.copied);
        EXPECT_STREQ(buffer.c_str(), c.text);
        EXPECT_EQ(buffer[c.size], 'x');
    }
    EXPECT_EQ(Item(IDC_LABEL)->SendMessage(WM_GETTEXT, 0, 0), 0);
}

TEST_F(Controls, StylesAreReadAndModified)
{
    CWnd* label = Item(IDC_LABEL);
    EXPECT_EQ(label->GetStyle() & SS_TYPEMASK, SS_LEFT);
    EXPECT_FALSE(label->GetStyle() & SS_NOTIFY);
    EXPECT_TRUE(label->ModifyStyle(0, SS_NOTIFY));
    EXPECT_FALSE(label->ModifyStyle(0, SS_NOTIFY));
    EXPECT_TRUE(label->GetStyle() & SS_NOTIFY);
    EXPECT_TRUE(label->ModifyStyle(SS_NOTIFY, 0));
    EXPECT_FALSE(label->GetStyle() & SS_NOTIFY);
    EXPECT_EQ(Item(IDC_EDIT)->GetExStyle() & WS_EX_RIGHT, WS_EX_RIGHT);
    EXPECT_EQ(Item(IDC_LABEL)->GetDlgCtrlID(), IDC_LABEL);
    EXPECT_EQ(m_dlg.GetDlgItem(4242), nullptr);
}

TEST_F(Controls, ShowHideMoveAndVisibility)
{
    CWnd* edit = Item(IDC_EDIT2);
    EXPECT_TRUE(edit->ShowWindow(SW_HIDE));
    EXPECT_FALSE(edit->IsWindowVisible());
    EXPECT_FALSE(edit->GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(edit->ShowWindow(SW_SHOW));
    EXPECT_TRUE(edit->IsWindowVisible());
    edit->MoveWindow(20, 30, 40, 18, TRUE);
    EXPECT_EQ(RectInParent(*edit), CRect(20, 30, 60, 48));
    CRect rc;
    edit->GetWindowRect(&rc);
    EXPECT_EQ(rc.Width(), 40);
    EXPECT_EQ(rc.Height(), 18);
}

TEST_F(Controls, StaticTextIsPlacedByItsStyle)
{
    // The two-line static (40 x 19 units) is about 60 x 30 pixels, as the platform maps it.
    CWnd* label = Item(IDC_LABEL_MULTI);
    CRect client;
    label->GetClientRect(&client);
    const int cx = client.Width();
    const int cy = client.Height();
    const std::uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
    auto ink = [&](DWORD style, const char* text)
    {
        label->ModifyStyle(SS_TYPEMASK | SS_CENTERIMAGE | SS_NOPREFIX, style);
        label->SetWindowText(text);
        label->Invalidate();
        const Pixels pixels = Grab(*label);
        EXPECT_EQ(pixels.cx, cx);
        EXPECT_EQ(pixels.cy, cy);
        return InkBox(pixels, face);
    };
    const int lineHeight = LineHeight(*label);
    ASSERT_GT(lineHeight, 8);
    ASSERT_GE(cy, 2 * lineHeight);
    EXPECT_LE(ink(SS_LEFT, "mm").left, 1);
    EXPECT_GE(ink(SS_RIGHT, "mm").right, cx - 2);
    const CRect centred = ink(SS_CENTER, "mm");
    EXPECT_LE(std::abs(centred.CenterPoint().x - cx / 2), 2);
    EXPECT_GT(ink(SS_RIGHT, "mm\nmm").Height(), lineHeight);
    EXPECT_LE(ink(SS_LEFTNOWORDWRAP, "aaa bbb ccc ddd eee").Height(), lineHeight);
    EXPECT_GT(ink(SS_LEFT, "aaa bbb ccc ddd eee").Height(), lineHeight);
    const CRect vcentred = ink(SS_RIGHT | SS_CENTERIMAGE, "2000");
    EXPECT_LE(std::abs(vcentred.CenterPoint().y - cy / 2), 2);
    EXPECT_LT(ink(SS_LEFT, "").right, 0);
    const int withPrefix = ink(SS_LEFT, "&&x").Width();
    const int withoutPrefix = ink(SS_LEFT | SS_NOPREFIX, "&&x").Width();
    EXPECT_LT(withPrefix, withoutPrefix);
}

// The lists take no selection and show no focus frame: a click on a row takes the focus and
// leaves the list's picture as it was.
TEST_F(Controls, ClickedRowOfAListWithoutSelectionShowsNoFocusFrame)
{
    for (const char* row : {"960", "500", "172"})
        m_dlg.m_list.AddString(row);
    Item(IDC_EDIT2)->SetFocus();
    const Pixels before = Grab(m_dlg.m_list);
    Click(m_dlg.m_list); // the middle row
    ASSERT_TRUE(WaitFor([&] { return CWnd::GetFocus() == &m_dlg.m_list; }));
    // The platform's own list box draws its row caret on Win32: Windows' keeps it hidden
    // while the dialog's focus cues are (until the keyboard is used there); wine's, which has
    // no hidden focus cues, draws it on a click, in an LBS_NOSEL list too.
    if (RunsUnderWine())
        GTEST_SKIP() << "wine's list box draws a focus frame in a list without selection";
    EXPECT_EQ(Grab(m_dlg.m_list), before);
}
} // namespace
