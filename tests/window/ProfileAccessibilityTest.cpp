// The calculator window as a screen reader presents it and as a typist edits it: the roles and
// states of its controls through Qt's accessibility interface, the caret across a refused
// keystroke, and its result lists.
//
// Bound to the Qt back end: it reads roles, states and list items through QAccessible, which
// the Win32 back end leaves to the platform, and the caret and selection of Qt's line edit.

#include "ProfileWindow.h"
#include "QtBridge.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

namespace
{
constexpr int kOptionButtons[] = {
    IDC_RGE1,       IDC_RG2,        IDC_RG3,      IDC_RG4,         IDC_RG5,
    IDC_RG6,        IDC_PKS1,       IDC_PKS2,     IDC_PKS3,        IDC_VLM1,
    IDC_VLM2,       IDC_HORIZONTAL, IDC_VERTICAL, IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES,
    IDC_TELESCOPIC,
};
constexpr int kNumberFields[] = {
    IDC_LEAF_MASS,       IDC_SECOND_LEAF_MASS, IDC_TRAVEL,     IDC_ROLLING_FRICTION,
    IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME,  IDC_MAX_TORQUE, IDC_STATIC_FRICTION,
};
constexpr int kResultLists[] = {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST};

class ProfileAccessibility : public ProfileWindow
{
protected:
    QAccessibleInterface* Accessible(int id)
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Widget(id));
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(Widget(id)); }
    // The rows of the list that a screen reader hears as focused.
    QStringList FocusedRows(int id)
    {
        QAccessibleInterface* list = Accessible(id);
        QStringList rows;
        for (int i = 0; list != nullptr && i < list->childCount(); ++i)
        {
            QAccessibleInterface* child = list->child(i);
            if (child->role() == QAccessible::ListItem && child->state().focused)
                rows << child->text(QAccessible::Name);
        }
        return rows;
    }
    // Every option button's mark as a screen reader hears it must be the button's mark.
    void ExpectMarksAsAnnounced()
    {
        for (int id : kOptionButtons)
        {
            QAccessibleInterface* a = Accessible(id);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::RadioButton) << id;
            EXPECT_TRUE(a->state().checkable) << id;
            EXPECT_EQ(a->state().checked != 0, Check(id) > 0) << id;
        }
    }
};

TEST_F(ProfileAccessibility, OptionButtonsAreRadioButtonsWithTheirMarks)
{
    Open("en_US.UTF-8");
    ExpectMarksAsAnnounced();
    EXPECT_TRUE(Accessible(IDC_VLM1)->state().checked);
    EXPECT_TRUE(Accessible(IDC_HORIZONTAL)->state().disabled);
    for (int id : {IDC_RG3, IDC_VERTICAL, IDC_PKS2, IDC_TELESCOPIC})
    {
        SCOPED_TRACE(id);
        Click(id);
        ExpectMarksAsAnnounced();
    }
    EXPECT_TRUE(Accessible(IDC_PKS2)->state().checked);
    EXPECT_FALSE(Accessible(IDC_RG3)->state().checked);
}

TEST_F(ProfileAccessibility, FixedFieldsOfThePksModelsAreReadOnly)
{
    Open("en_US.UTF-8");
    auto expectEditable = [&](int id, bool bEditable)
    {
        QAccessibleInterface* a = Accessible(id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::EditableText) << id;
        EXPECT_EQ(a->state().editable != 0, bEditable) << id;
        EXPECT_EQ(a->state().readOnly != 0, !bEditable) << id;
    };
    for (int id : kNumberFields)
        expectEditable(id, true);
    Click(IDC_PKS2);
    expectEditable(IDC_PINION_DIAMETER, false);
    expectEditable(IDC_MAX_TORQUE, false);
    EXPECT_EQ(Accessible(IDC_PINION_DIAMETER)->text(QAccessible::Value), QStringLiteral("56"));
    for (int id : {IDC_LEAF_MASS, IDC_TRAVEL, IDC_DESIGNATED_TIME})
        expectEditable(id, true);
    Click(IDC_RG3);
    expectEditable(IDC_PINION_DIAMETER, true);
    expectEditable(IDC_MAX_TORQUE, true);
}

// In "500" with the caret after the 5, a refused letter and then a digit make "5700", and the
// results are those of 5700 mm; a field that keeps its own last text does the same.
TEST_F(ProfileAccessibility, RefusedKeystrokeKeepsTheCaretForTheNextOne)
{
    struct Case
    {
        int id;
        const char* start;
        int caret;
        const char* keys;
        const char* expected;
        int expectedCaret;
    };
    const Case cases[] = {
        {IDC_TRAVEL, "500", 1, "a7", "5700", 2},
        {IDC_DESIGNATED_TIME, "35", 1, "..,", "3.5", 2}, // the second separator is refused
        {IDC_STATIC_FRICTION, "20", 0, "x1", "120", 1},
    };
    Open("en_US.UTF-8");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        QLineEdit* edit = Edit(c.id);
        edit->setFocus();
        edit->setText(QString::fromUtf8(c.start));
        edit->setCursorPosition(c.caret);
        QTest::keyClicks(edit, QString::fromUtf8(c.keys));
        QApplication::processEvents();
        EXPECT_EQ(Text(c.id), c.expected);
        EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
        EXPECT_FALSE(edit->hasSelectedText());
    }
    Retype(IDC_STATIC_FRICTION, "10");
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
}

// A refused keystroke over a selection leaves the selection; an accepted one is undone with the
// caret and the selection it replaced.
TEST_F(ProfileAccessibility, SelectionSurvivesARefusedKeystrokeAndComesBackWithUndo)
{
    Open("en_US.UTF-8");
    QLineEdit* edit = Edit(IDC_LEAF_MASS);
    edit->setFocus();
    edit->setText(QStringLiteral("150"));
    edit->setSelection(3, -2); // "50", drawn from the end to the left
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(Text(IDC_LEAF_MASS), "150");
    EXPECT_EQ(edit->selectedText(), QStringLiteral("50"));
    EXPECT_EQ(edit->cursorPosition(), 1);

    QTest::keyClick(edit, Qt::Key_2);
    EXPECT_EQ(Text(IDC_LEAF_MASS), "12");
    QTest::keySequence(edit, QKeySequence::Undo);
    QApplication::processEvents();
    EXPECT_EQ(Text(IDC_LEAF_MASS), "150");
    EXPECT_EQ(edit->selectedText(), QStringLiteral("50"));
    EXPECT_EQ(List(IDC_ENERGY_LIST), AsRows(Expected().energyRows));
}

TEST_F(ProfileAccessibility, ResultRowIsFocusedOnlyWhileItsListHasTheFocus)
{
    Open("en_US.UTF-8");
    for (int id : kResultLists)
    {
        SCOPED_TRACE(id);
        auto* list = qobject_cast<QListWidget*>(Widget(id));
        const QImage before = list->grab().toImage();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QApplication::processEvents();
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(FocusedRows(id).size(), 1);
        EXPECT_EQ(list->grab().toImage(), before) << "a focus frame or a selection shows";

        Edit(IDC_TRAVEL)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(FocusedRows(id).isEmpty());
    }
}

// The warnings read as alerts, the legend of curve (3) only while it warns; each number field
// is labelled by its caption; each radio button sits inside its box and tells its place there
// after its name.
TEST_F(ProfileAccessibility, WarningsAreAlertsFieldsHaveLabelsRadiosTheirPlace)
{
    Open("en_US.UTF-8");
    for (int id : {IDC_CANNOT_MOVE, IDC_SAFETY_EDGE})
        EXPECT_EQ(Accessible(id)->role(), QAccessible::AlertMessage) << id;
    EXPECT_EQ(Accessible(IDC_LEGEND_DESIGNATED)->role(), QAccessible::StaticText);
    Type(IDC_TRAVEL, "0"); // too long a travel for the designated time
    EXPECT_EQ(Accessible(IDC_LEGEND_DESIGNATED)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(Accessible(IDC_LEGEND_DESIGNATED)->text(QAccessible::Name),
              QStringLiteral("Designated time is too short!"));
    PressKey(Item(IDC_TRAVEL), Key::Backspace);
    EXPECT_EQ(Accessible(IDC_LEGEND_DESIGNATED)->role(), QAccessible::StaticText);

    const std::pair<int, int> labels[] = {
        {IDC_LEAF_MASS, IDC_LEAF_MASS_CAPTION},
        {IDC_SECOND_LEAF_MASS, IDC_SECOND_LEAF_CAPTION},
        {IDC_TRAVEL, IDC_TRAVEL_CAPTION},
        {IDC_STATIC_FRICTION, IDC_STATIC_FRICTION_CAPTION},
        {IDC_ROLLING_FRICTION, IDC_ROLLING_FRICTION_CAPTION},
        {IDC_PINION_DIAMETER, IDC_PINION_DIAMETER_CAPTION},
        {IDC_DESIGNATED_TIME, IDC_DESIGNATED_TIME_CAPTION},
    };
    for (const auto& [field, caption] : labels)
    {
        const auto relations = Accessible(field)->relations(QAccessible::Label);
        ASSERT_EQ(relations.size(), 1) << field;
        EXPECT_EQ(relations[0].first->object(), Widget(caption)) << field;
    }

    const std::pair<int, const char*> places[] = {
        {IDC_RGE1, "1 of 6, Typ RG"},          {IDC_RG3, "3 of 6, Typ RG"},
        {IDC_RG6, "6 of 6, Typ RG"},           {IDC_VLM2, "2 of 2, Typ VLM"},
        {IDC_PKS1, "1 of 3, Typ PKS"},         {IDC_HORIZONTAL, "1 of 2, Door data"},
        {IDC_TELESCOPIC, "3 of 3, Door data"},
    };
    for (const auto& [id, place] : places)
    {
        QAccessibleInterface* radio = Accessible(id);
        EXPECT_EQ(radio->text(QAccessible::Description), QString::fromUtf8(place)) << id;
        // Inside the box that holds it, named by the box's title.
        QAccessibleInterface* box = radio->parent();
        ASSERT_NE(box, nullptr) << id;
        EXPECT_EQ(box->role(), QAccessible::Grouping) << id;
        EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(place).section(", ", 1)) << id;
        EXPECT_EQ(box->child(box->indexOfChild(radio)), radio) << id;
    }
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_LANGUAGE_GERMAN));
    EXPECT_EQ(Accessible(IDC_RG3)->text(QAccessible::Description),
              QStringLiteral("3 von 6, Typ RG"));
    EXPECT_EQ(Accessible(IDC_OPPOSING_LEAVES)->text(QAccessible::Description),
              QStringLiteral("2 von 3, Türdaten"));
}

// The About box's icon is a picture without a name: its resource name is nothing to read.
TEST_F(ProfileAccessibility, AboutIconHasNoName)
{
    Open("en_US.UTF-8");
    QStringList graphics;
    const auto look = RunLater(
        100,
        [&]
        {
            // Modal to the window when it has an owner, else a
            // top-level window of its own.
            QWidget* about = QApplication::activeModalWidget();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (about == nullptr && top->isVisible() && top != GetQtTopLevel(m_pDlg.get()) &&
                    qobject_cast<QDialog*>(top) != nullptr)
                    about = top;
            if (about == nullptr)
                return;
            for (QWidget* w : about->findChildren<QWidget*>())
            {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                if (a != nullptr && a->role() == QAccessible::Graphic)
                    graphics << a->text(QAccessible::Name);
            }
            if (CWnd* pFocus = CWnd::GetFocus())
                PressKey(*pFocus, Key::Escape);
        });
    m_pDlg->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_EQ(graphics, QStringList{QString()});
}
} // namespace
