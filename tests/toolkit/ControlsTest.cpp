// The controls: edits and their change notification and limit, plain radio buttons, list boxes,
// statics, and what assistive technology reads from them.
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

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
    QLineEdit* Edit(int nID) { return qobject_cast<QLineEdit*>(GetQtWidget(Item(nID))); }
    CString Text(int nID)
    {
        CString text;
        Item(nID)->GetWindowText(text);
        return text;
    }
};

using Change = std::pair<UINT, CString>;

TEST_F(Controls, WritingAnEditNotifiesBeforeReturningAlsoWhenUnchanged)
{
    Item(IDC_EDIT2)->SetWindowText("42");
    ASSERT_EQ(m_dlg.m_changes, std::vector<Change>{Change(IDC_EDIT2, "42")});
    Item(IDC_EDIT2)->SetWindowText("42");
    EXPECT_EQ(m_dlg.m_changes.size(), 2u);
    EXPECT_EQ(Text(IDC_EDIT2), "42");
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

TEST_F(Controls, TypingNotifiesPerKeystrokeAndAnUndoFromTheHandlerTakesEffect)
{
    // A handler that refuses letters by writing the last accepted text back, as the window does.
    CString accepted;
    m_dlg.m_onChange = [&](UINT nID)
    {
        const CString text = Text(static_cast<int>(nID));
        if (text.find_first_not_of("0123456789") == CString::npos)
            accepted = text;
        else
            Item(static_cast<int>(nID))->SetWindowText(accepted);
    };
    QTest::keyClicks(Edit(IDC_EDIT2), "12a3");
    EXPECT_EQ(Text(IDC_EDIT2), "123");
    EXPECT_EQ(Edit(IDC_EDIT2)->text(), QStringLiteral("123"));
}

// A keystroke that the handler refuses by writing the text back is gone as if never typed: the
// caret and the selection (with its direction) are where the keystroke found them, so the next
// keystroke lands where the user meant it.
TEST_F(Controls, RefusedKeystrokeLeavesTheCaretAndSelectionWhereTheyWere)
{
    struct Case
    {
        const char* name;
        int anchor; // the fixed end of the selection; the cursor's place when equal
        int cursor;
        const char* keys;
        const char* expected;
        int selectionStart; // afterwards
        int selectionLength;
        int expectedCursor;
    };
    const Case cases[] = {
        {"caret after the first digit", 1, 1, "a7", "5700", -1, 0, 2},
        {"caret at the start", 0, 0, "-", "500", -1, 0, 0},
        {"selection drawn to the right", 1, 3, "x", "500", 1, 2, 3},
        {"selection drawn to the left", 3, 1, "x", "500", 1, 2, 1},
        {"whole text selected, then a digit", 0, 3, "a9", "9", -1, 0, 1},
    };
    CString accepted;
    m_dlg.m_onChange = [&](UINT nID)
    {
        const CString text = Text(static_cast<int>(nID));
        if (text.find_first_not_of("0123456789") == CString::npos)
            accepted = text;
        else
            Item(static_cast<int>(nID))->SetWindowText(accepted);
    };
    QLineEdit* edit = Edit(IDC_EDIT2);
    edit->setFocus();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Item(IDC_EDIT2)->SetWindowText("500");
        if (c.anchor == c.cursor)
            edit->setCursorPosition(c.cursor);
        else
            edit->setSelection(c.anchor, c.cursor - c.anchor);
        QTest::keyClicks(edit, c.keys);
        EXPECT_EQ(Text(IDC_EDIT2), c.expected);
        EXPECT_EQ(edit->selectionStart(), c.selectionStart);
        EXPECT_EQ(edit->selectionLength(), c.selectionLength);
        EXPECT_EQ(edit->cursorPosition(), c.expectedCursor);
    }

    // A paste that is refused too.
    Item(IDC_EDIT2)->SetWindowText("500");
    edit->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(Text(IDC_EDIT2), "500");
    EXPECT_EQ(edit->cursorPosition(), 1);
}

// Only the program taking the user's change back restores the caret; any other text the program
// writes puts it at the end, as before.
TEST_F(Controls, TextWrittenByTheProgramPutsTheCaretAtTheEnd)
{
    QLineEdit* edit = Edit(IDC_EDIT2);
    m_dlg.m_onChange = [&](UINT nID)
    {
        if (Text(static_cast<int>(nID)) == "5x00")
            Item(static_cast<int>(nID))->SetWindowText("123");
    };
    Item(IDC_EDIT2)->SetWindowText("500");
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(Text(IDC_EDIT2), "123");
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(Controls, LimitBindsTypingAndPastingButNotTheProgram)
{
    // The data exchange of the start-up limited IDC_EDIT to 5 characters.
    QLineEdit* edit = Edit(IDC_EDIT);
    QTest::keyClicks(edit, "1234567");
    EXPECT_EQ(Text(IDC_EDIT), "12345");

    Item(IDC_EDIT)->SetWindowText("12");
    edit->end(false);
    QApplication::clipboard()->setText(QStringLiteral("abcdef"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(Text(IDC_EDIT), "12abc");

    Item(IDC_EDIT)->SetWindowText("123456789");
    EXPECT_EQ(Text(IDC_EDIT), "123456789");
    edit->end(false);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(Text(IDC_EDIT), "123456789");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Text(IDC_EDIT), "12345678");

    // The other edit has no limit.
    QTest::keyClicks(Edit(IDC_EDIT2), "1234567890");
    EXPECT_EQ(Text(IDC_EDIT2), "1234567890");
}

// A paste into a limited edit replaces the selection and is cut to the room left, keeping its
// first characters, whatever the pasted text has in common with the text it replaces.
TEST_F(Controls, PasteIsCutToTheRoomLeftAroundTheSelection)
{
    struct Case
    {
        const char* start;
        int selStart; // the cursor when selLength is 0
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
    QLineEdit* edit = Edit(IDC_EDIT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + " <- " + c.pasted);
        Item(IDC_EDIT)->SetWindowText(c.start);
        if (c.selLength > 0)
            edit->setSelection(c.selStart, c.selLength);
        else
            edit->setCursorPosition(c.selStart);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keySequence(edit, QKeySequence::Paste);
        EXPECT_EQ(Text(IDC_EDIT), c.expected);
    }
}

TEST_F(Controls, ReadOnlyEditKeepsItsTextAgainstTyping)
{
    m_dlg.m_edit.SetWindowText("51");
    m_dlg.m_edit.SetReadOnly(TRUE);
    EXPECT_TRUE(m_dlg.m_edit.GetReadOnly());
    QTest::keyClicks(Edit(IDC_EDIT), "9");
    EXPECT_EQ(Text(IDC_EDIT), "51");
    m_dlg.m_edit.SetReadOnly(FALSE);
    Edit(IDC_EDIT)->end(false);
    QTest::keyClicks(Edit(IDC_EDIT), "9");
    EXPECT_EQ(Text(IDC_EDIT), "519");
}

TEST_F(Controls, PlainRadioButtonOnlyNotifiesAndKeepsItsMark)
{
    QWidget* radio = GetQtWidget(&m_dlg.m_radio1);
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(m_dlg.m_clicks, std::vector<UINT>{IDC_RADIO1});
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_UNCHECKED);

    m_dlg.m_radio1.SetCheck(BST_CHECKED);
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_CHECKED);
    QTest::mouseClick(GetQtWidget(Item(IDC_RADIO2)), Qt::LeftButton);
    EXPECT_EQ(m_dlg.m_clicks, (std::vector<UINT>{IDC_RADIO1, IDC_RADIO1, IDC_RADIO2}));
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_CHECKED);
    EXPECT_EQ(static_cast<CButton*>(Item(IDC_RADIO2))->GetCheck(), BST_UNCHECKED);

    m_dlg.m_radio1.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_UNCHECKED);
}

TEST_F(Controls, DisabledButtonDoesNotNotify)
{
    m_dlg.m_radio1.EnableWindow(FALSE);
    EXPECT_FALSE(m_dlg.m_radio1.IsWindowEnabled());
    QTest::mouseClick(GetQtWidget(&m_dlg.m_radio1), Qt::LeftButton);
    EXPECT_TRUE(m_dlg.m_clicks.empty());
    EXPECT_NE(m_dlg.m_radio1.EnableWindow(TRUE), FALSE); // it was disabled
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

    auto* widget = qobject_cast<QListWidget*>(GetQtWidget(&list));
    EXPECT_TRUE(widget->item(0)->textAlignment() & Qt::AlignRight);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                      widget->visualItemRect(widget->item(0)).center());
    EXPECT_TRUE(widget->selectedItems().isEmpty());
}

struct QueryCase
{
    WPARAM size;
    LRESULT copied;
    const char* text;
};

TEST_F(Controls, TextQueryNeverWritesBeyondTheBuffer)
{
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
    EXPECT_TRUE(GetQtWidget(label)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(label->ModifyStyle(0, SS_NOTIFY));
    EXPECT_FALSE(label->ModifyStyle(0, SS_NOTIFY));
    EXPECT_TRUE(label->GetStyle() & SS_NOTIFY);
    EXPECT_FALSE(GetQtWidget(label)->testAttribute(Qt::WA_TransparentForMouseEvents));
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
    CRect rc;
    edit->GetClientRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 40, 18));
    EXPECT_EQ(GetQtWidget(edit)->pos(), QPoint(20, 30));
}

TEST_F(Controls, StaticTextIsPlacedByItsStyle)
{
    // The two-line static is 60 x 31 pixels.
    CWnd* label = Item(IDC_LABEL_MULTI);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto ink = [&](DWORD style, const char* text)
    {
        label->ModifyStyle(SS_TYPEMASK | SS_CENTERIMAGE | SS_NOPREFIX, style);
        label->SetWindowText(text);
        const QImage image = GrabImage(*label);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) !=
                    (qRgb(GetRValue(face), GetGValue(face), GetBValue(face)) & 0xFFFFFF))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const int lineHeight = QFontMetrics(GetQtWidget(label)->font()).height();
    EXPECT_LE(ink(SS_LEFT, "mm").left(), 1);
    EXPECT_GE(ink(SS_RIGHT, "mm").right(), 57);
    const QRect centred = ink(SS_CENTER, "mm");
    EXPECT_LE(std::abs(centred.center().x() - 30), 2);
    EXPECT_GT(ink(SS_RIGHT, "mm\nmm").height(), lineHeight);
    EXPECT_LE(ink(SS_LEFTNOWORDWRAP, "aaa bbb ccc ddd eee").height(), lineHeight);
    EXPECT_GT(ink(SS_LEFT, "aaa bbb ccc ddd eee").height(), lineHeight);
    const QRect vcentred = ink(SS_RIGHT | SS_CENTERIMAGE, "2000");
    EXPECT_LE(std::abs(vcentred.center().y() - 15), 2);
    EXPECT_TRUE(ink(SS_LEFT, "").isEmpty());
    const int withPrefix = ink(SS_LEFT, "&&x").width();
    const int withoutPrefix = ink(SS_LEFT | SS_NOPREFIX, "&&x").width();
    EXPECT_LT(withPrefix, withoutPrefix);
}

TEST_F(Controls, AssistiveTechnologyReadsEveryControl)
{
    auto name = [](QWidget* widget)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    QAccessibleInterface* label =
        QAccessible::queryAccessibleInterface(GetQtWidget(Item(IDC_LABEL)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText);
    EXPECT_EQ(name(GetQtWidget(Item(IDC_LABEL))), QStringLiteral("Caption"));
    Item(IDC_LABEL)->SetWindowText("Travel:");
    EXPECT_EQ(name(GetQtWidget(Item(IDC_LABEL))), QStringLiteral("Travel:"));
    EXPECT_EQ(name(GetQtWidget(Item(IDC_LABEL_MULTI))), QStringLiteral("one\ntwo"));
    EXPECT_EQ(name(GetQtWidget(Item(IDOK))), QStringLiteral("OK"));
    EXPECT_EQ(name(GetQtWidget(Item(IDC_RADIO2))), QStringLiteral("Second"));

    Item(IDC_EDIT)->SetAccessibleName("Travel:");
    Item(IDC_EDIT)->SetWindowText("500");
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(GetQtWidget(Item(IDC_EDIT)));
    EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("Travel:"));
    EXPECT_EQ(edit->text(QAccessible::Value), QStringLiteral("500"));

    m_dlg.m_list.AddString("1200");
    m_dlg.m_list.AddString("900");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(GetQtWidget(&m_dlg.m_list));
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ListItem)
            rows << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(rows, (QStringList{"1200", "900"}));
}

// Where a list draws the ink of each row, by pixel rows of the image: first and last inked row.
std::vector<std::pair<int, int>> InkRowsPerLine(const QImage& image, int lineHeight, int lines)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    std::vector<std::pair<int, int>> rows;
    for (int line = 0; line < lines; ++line)
    {
        int first = -1;
        int last = -1;
        for (int y = line * lineHeight; y < (line + 1) * lineHeight && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                {
                    first = first < 0 ? y - line * lineHeight : first;
                    last = y - line * lineHeight;
                }
        rows.emplace_back(first, last);
    }
    return rows;
}

// The result lists stand beside statics that give each row's unit, so a row's text must sit in
// its row as a line of a static does, not a pixel higher with its top cut by the border.
TEST_F(Controls, ListRowsSitWhereTheLinesOfAStaticSit)
{
    for (const char* row : {"960", "500", "172"})
        m_dlg.m_list.AddString(row);
    CWnd* label = Item(IDC_LABEL_MULTI);
    label->ModifyStyle(SS_TYPEMASK, SS_RIGHT);
    label->SetWindowText("960\n500"); // the static has room for two lines
    auto* list = qobject_cast<QListWidget*>(GetQtWidget(&m_dlg.m_list));
    ProcessEvents();
    const int lineHeight = QFontMetrics(list->font()).height();
    ASSERT_EQ(list->visualItemRect(list->item(1)).top(), lineHeight);
    const QImage rows = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto listInk = InkRowsPerLine(rows, lineHeight, 2);
    EXPECT_EQ(listInk, InkRowsPerLine(GrabImage(*label), lineHeight, 2));
    EXPECT_GE(listInk[0].first, 1); // a pixel row of the glyphs' own leading above the digits
}

// The lists take no selection and show no caret: a click leaves the list's picture as it was.
TEST_F(Controls, ClickedRowOfAListWithoutSelectionShowsNoFocusFrame)
{
    for (const char* row : {"960", "500", "172"})
        m_dlg.m_list.AddString(row);
    auto* list = qobject_cast<QListWidget*>(GetQtWidget(&m_dlg.m_list));
    ProcessEvents();
    const QImage before = list->grab().toImage();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    ProcessEvents();
    ASSERT_TRUE(list->hasFocus());
    ASSERT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->grab().toImage(), before);
}

// What a screen reader announces: the role and the states, not only the names.
TEST_F(Controls, RadioButtonsAreAnnouncedAsRadioButtonsWithTheirMark)
{
    QAccessibleInterface* radio =
        QAccessible::queryAccessibleInterface(GetQtWidget(&m_dlg.m_radio1));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton);
    EXPECT_EQ(radio->text(QAccessible::Name), QStringLiteral("First"));
    for (const int check : {BST_CHECKED, BST_UNCHECKED, BST_CHECKED})
    {
        m_dlg.m_radio1.SetCheck(check);
        EXPECT_TRUE(radio->state().checkable);
        EXPECT_EQ(radio->state().checked != 0, check == BST_CHECKED) << check;
    }

    // Its action is a click: the program hears it and decides about the mark.
    m_dlg.m_radio1.SetCheck(BST_UNCHECKED);
    QAccessibleActionInterface* action = radio->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_FALSE(action->actionNames().isEmpty());
    action->doAction(action->actionNames().first());
    EXPECT_EQ(m_dlg.m_clicks, std::vector<UINT>{IDC_RADIO1});
    EXPECT_EQ(m_dlg.m_radio1.GetCheck(), BST_UNCHECKED);
}

TEST_F(Controls, ReadOnlyEditIsAnnouncedAsNotEditable)
{
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(GetQtWidget(&m_dlg.m_edit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->role(), QAccessible::EditableText);
    for (const BOOL bReadOnly : {TRUE, FALSE, TRUE})
    {
        SCOPED_TRACE(bReadOnly);
        m_dlg.m_edit.SetReadOnly(bReadOnly);
        EXPECT_EQ(edit->state().readOnly != 0, bReadOnly != FALSE);
        EXPECT_EQ(edit->state().editable != 0, bReadOnly == FALSE);
        EXPECT_EQ(edit->editableTextInterface() != nullptr, bReadOnly == FALSE);
        ASSERT_NE(edit->textInterface(), nullptr);
    }
}

// Text given through the accessibility interface goes the way typing goes: the program is told
// and may refuse it; a read-only edit takes none.
TEST_F(Controls, TextGivenByAssistiveTechnologyIsTypedText)
{
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Edit(IDC_EDIT2));
    ASSERT_NE(edit, nullptr);
    Item(IDC_EDIT2)->SetWindowText("50");
    m_dlg.m_changes.clear();
    edit->editableTextInterface()->insertText(1, QStringLiteral("7"));
    EXPECT_EQ(Text(IDC_EDIT2), "570");
    EXPECT_EQ(m_dlg.m_changes, std::vector<Change>{Change(IDC_EDIT2, "570")});
    EXPECT_EQ(edit->textInterface()->text(0, 2), QStringLiteral("57"));
    EXPECT_EQ(edit->textInterface()->characterCount(), 3);
    EXPECT_TRUE(edit->textInterface()->characterRect(1).isValid());

    static_cast<CEdit*>(Item(IDC_EDIT2))->SetReadOnly(TRUE);
    edit->setText(QAccessible::Value, QStringLiteral("1"));
    EXPECT_EQ(Text(IDC_EDIT2), "570");
}

// A list row is "focused" only while the list has the keyboard focus.
TEST_F(Controls, ListRowIsFocusedOnlyWhileTheListHasTheFocus)
{
    for (const char* row : {"960", "500", "172"})
        m_dlg.m_list.AddString(row);
    auto* list = qobject_cast<QListWidget*>(GetQtWidget(&m_dlg.m_list));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(table, nullptr);
    auto focusedRows = [&]
    {
        QStringList rows;
        for (int i = 0; i < table->childCount(); ++i)
        {
            QAccessibleInterface* child = table->child(i);
            if (child->role() == QAccessible::ListItem && child->state().focused)
                rows << child->text(QAccessible::Name);
        }
        return rows;
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    ProcessEvents();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(focusedRows(), QStringList{"500"});

    Edit(IDC_EDIT2)->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    ASSERT_FALSE(list->hasFocus());
    EXPECT_EQ(focusedRows(), QStringList{});

    list->setFocus(Qt::BacktabFocusReason);
    ProcessEvents();
    EXPECT_EQ(focusedRows(), QStringList{"500"});
}
} // namespace
