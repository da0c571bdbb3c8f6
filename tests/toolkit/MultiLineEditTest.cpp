// Edits of several lines: their text with "\r\n" line ends, offsets that count both characters
// of a line end, Enter as a new line only with ES_WANTRETURN, Tab for the focus, the limit.
#include "OpenDialogTest.h"
#include "UiDriver.h"

#include "Toolkit.h"

#include <gtest/gtest.h>

namespace
{
// Types, writes and selects text in the edits of a small dialog and reads it back through TextOf
// and SelectionOf. Two edits have several lines and differ in who gets Enter: one breaks the line,
// the other leaves the key to the default button. The dialog records the ID of each edit that
// reports a change. Most tests use the fixture's open dialog; the last runs its own modally,
// because there Enter must end the run.
enum : int
{
    IDC_NOTES = 1101,   // ES_WANTRETURN
    IDC_COMMENT = 1102, // Enter is the dialog's
    IDC_SINGLE = 1103,
};

// Leaves out ES_WANTRETURN, which only the notes edit adds, so that the two edits differ in how
// they treat Enter.
constexpr DWORD kLines = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL;
// The order matters: Tab goes from the notes to the comment, and the label stands directly before
// the notes, which take their name from it under Wine.
constexpr DialogItemTemplate kItems[] = {
    {IDC_STATIC, ControlClass::Static, "&Notes", 7, 0, 60, 7, WS_VISIBLE | SS_LEFT, 0},
    {IDC_NOTES, ControlClass::Edit, "", 7, 7, 120, 40, kLines | ES_WANTRETURN | WS_VSCROLL, 0},
    {IDC_COMMENT, ControlClass::Edit, "first\r\nsecond", 7, 52, 120, 24, kLines, 0},
    {IDC_SINGLE, ControlClass::Edit, "", 7, 80, 120, 12,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {IDOK, ControlClass::Button, "OK", 135, 7, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     0},
    {IDCANCEL, ControlClass::Button, "Cancel", 135, 24, 50, 14,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
constexpr DialogTemplate kTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .cx = 192,
    .cy = 98,
    .caption = "Lines",
    .items = kItems,
};

class CLinesDlg : public CDialog
{
public:
    CLinesDlg() : CDialog(kTemplate) {}
    std::vector<UINT> m_changes;

protected:
    const MessageMap* GetMessageMap() const override
    {
        // The range runs from 1101 to 1103, so the edits' IDs must stay consecutive. One handler
        // serves them all and is given the ID.
        static constexpr MessageEntry kEntries[] = {
            msg::NotifyRange<EN_CHANGE, IDC_NOTES, IDC_SINGLE, &CLinesDlg::OnChange>(),
        };
        static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
        return &kMap;
    }
    void OnChange(UINT nID) { m_changes.push_back(nID); }
};

CString TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

std::pair<DWORD, DWORD> SelectionOf(CWnd& edit)
{
    // No text here is 99 characters long, so a value left unwritten does not match the packed
    // result.
    DWORD start = 99;
    DWORD end = 99;
    const LRESULT packed = edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                            reinterpret_cast<LPARAM>(&end));
    // The result packs both offsets into 16 bits each, so this comparison holds for texts below
    // 65536 characters.
    EXPECT_EQ(LOWORD(packed), start);
    EXPECT_EQ(HIWORD(packed), end);
    return {start, end};
}

class MultiLineEdit : public OpenDialogTest<CLinesDlg>
{
protected:
    CWnd& Item(int nID)
    {
        CWnd* pItem = m_dlg.GetDlgItem(nID);
        EXPECT_NE(pItem, nullptr) << nID;
        // After the reported failure the dialog stands in for the missing control, so the test can
        // go on without a null pointer.
        return pItem != nullptr ? *pItem : m_dlg;
    }
};

TEST_F(MultiLineEdit, TextHasCarriageReturnLineFeedLineEnds)
{
    EXPECT_EQ(TextOf(Item(IDC_COMMENT)), "first\r\nsecond");
    EXPECT_EQ(ShownText(Item(IDC_COMMENT)), "first\r\nsecond");
    struct Case
    {
        const char* written;
        const char* read;
    };
    // A lone "\n" is read back as "\r\n": the second text is written with 8 characters and read
    // with 10.
    constexpr Case kCases[] = {
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"\r\n\r\nä\r\n", "\r\n\r\nä\r\n"},
        {"", ""},
    };
    CWnd& notes = Item(IDC_NOTES);
    for (const Case& c : kCases)
    {
        m_dlg.m_changes.clear();
        notes.SetWindowText(c.written);
        EXPECT_EQ(TextOf(notes), c.read) << c.written;
        // The length counts bytes: in UTF-8 the "ä" takes two, so the third text has 8.
        EXPECT_EQ(notes.GetWindowTextLength(), static_cast<int>(std::string(c.read).size()));
        // Written from code, the change is told at once, once.
        EXPECT_EQ(m_dlg.m_changes, std::vector<UINT>{IDC_NOTES});
    }
}

TEST_F(MultiLineEdit, EnterBreaksTheLineWhereTheStyleWantsItAndOffsetsCountBothCharacters)
{
    CWnd& notes = Item(IDC_NOTES);
    TypeKeys(notes, "ab");
    PressKey(notes, Key::Enter);
    TypeKeys(notes, "cde");
    EXPECT_EQ(TextOf(notes), "ab\r\ncde");
    // "ab" is 2, the line end 2 and "cde" 3, so the caret stands at 7 with nothing selected.
    EXPECT_EQ(SelectionOf(notes), std::make_pair(DWORD{7}, DWORD{7}));
    // Offsets 4 to 6 are "cd", after the two characters of the line end.
    notes.SendMessage(EM_SETSEL, 4, 6);
    EXPECT_EQ(SelectionOf(notes), std::make_pair(DWORD{4}, DWORD{6}));
    // Typing replaces the selected "cd", which leaves 2 + 2 + 2 = 6 characters.
    TypeKeys(notes, "X");
    EXPECT_EQ(TextOf(notes), "ab\r\nXe");
    // An end of -1 selects up to the end of the text.
    notes.SendMessage(EM_SETSEL, 0, -1);
    EXPECT_EQ(SelectionOf(notes), std::make_pair(DWORD{0}, DWORD{6}));
    EXPECT_TRUE(IsWindow(m_dlg.m_hWnd)); // Enter did not end the dialog
}

TEST_F(MultiLineEdit, TabMovesTheFocusOnAndTypesNoTab)
{
    CWnd& notes = Item(IDC_NOTES);
    TypeKeys(notes, "x");
    PressKey(notes, Key::Tab);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_COMMENT);
    EXPECT_EQ(TextOf(notes), "x");
    PressOtherKey(Item(IDC_COMMENT), OtherKey::ShiftTab);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_NOTES);
}

TEST_F(MultiLineEdit, LimitCountsLineEndsAsTwoCharacters)
{
    CWnd& notes = Item(IDC_NOTES);
    // "abc" and the line end use 5 of the 6 places; "d" takes the last, and "efg" is refused.
    notes.SendMessage(EM_LIMITTEXT, 6);
    TypeKeys(notes, "abc");
    PressKey(notes, Key::Enter);
    TypeKeys(notes, "defg");
    EXPECT_EQ(TextOf(notes), "abc\r\nd");
    PressKey(notes, Key::Enter);
    EXPECT_EQ(TextOf(notes), "abc\r\nd");
    // Text from code is not held to the user's limit.
    notes.SetWindowText("0123456789");
    EXPECT_EQ(TextOf(notes), "0123456789");
}

TEST_F(MultiLineEdit, ReadByTheNameItWasGiven)
{
    CWnd& notes = Item(IDC_NOTES);
    notes.SetAccessibleName("Door notes");
    // Lets the new name reach the accessibility interface before it is read.
    ProcessEvents();
    const std::optional<std::string> name = AccessibleName(notes);
    ASSERT_TRUE(name.has_value());
    // Wine's accessibility takes no name from a program; it names a control after the label
    // before it, as it does the single-line edits.
    EXPECT_EQ(*name, RunsUnderWine() ? "Notes" : "Door notes");
}

TEST(MultiLineEditModal, EnterWithoutWantReturnPressesTheDefaultButton)
{
    CLinesDlg dlg;
    const INT_PTR result = RunModal(dlg,
                                    [&]
                                    {
                                        CWnd* pComment = dlg.GetDlgItem(IDC_COMMENT);
                                        ASSERT_NE(pComment, nullptr);
                                        // Puts the caret after the text, where Enter would add a
                                        // line if the edit took the key.
                                        PressKey(*pComment, Key::End);
                                        PressKey(*pComment, Key::Enter);
                                    });
    // The callback does not end the dialog itself, so IDOK shows that Enter reached the default
    // button.
    EXPECT_EQ(result, IDOK);
}
} // namespace
