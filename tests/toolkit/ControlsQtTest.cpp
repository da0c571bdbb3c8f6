// Bound to the Qt back end: what assistive technology reads through Qt's accessibility
// interface, the caret that Qt's line edit puts at the end of a text the program writes (on
// Win32 the platform's own edit places it), the rows of Qt's list widget (its item rectangles
// and viewport), and Qt's pointer transparency of a static without SS_NOTIFY.
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
class ControlsOnQt : public OpenDialogTest<CTestDlg>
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

// Qt hands every press to a static unless it is made transparent for the pointer; one without
// SS_NOTIFY must let the click through to the dialog, as a Win32 static does by itself.
TEST_F(ControlsOnQt, StaticWithoutNotifyStyleIsTransparentForThePointer)
{
    CWnd* label = Item(IDC_LABEL);
    EXPECT_TRUE(GetQtWidget(label)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(label->ModifyStyle(0, SS_NOTIFY));
    EXPECT_FALSE(GetQtWidget(label)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Only the program taking the user's change back restores the caret; any other text the program
// writes puts it at the end, as before.
TEST_F(ControlsOnQt, TextWrittenByTheProgramPutsTheCaretAtTheEnd)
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

TEST_F(ControlsOnQt, AssistiveTechnologyReadsEveryControl)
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
TEST_F(ControlsOnQt, ListRowsSitWhereTheLinesOfAStaticSit)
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

// What a screen reader announces: the role and the states, not only the names.
TEST_F(ControlsOnQt, RadioButtonsAreAnnouncedAsRadioButtonsWithTheirMark)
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

TEST_F(ControlsOnQt, ReadOnlyEditIsAnnouncedAsNotEditable)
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
TEST_F(ControlsOnQt, TextGivenByAssistiveTechnologyIsTypedText)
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
TEST_F(ControlsOnQt, ListRowIsFocusedOnlyWhileTheListHasTheFocus)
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
