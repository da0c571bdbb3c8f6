// Modal runs: the keys and the close box that end them, the frame, nesting, the system menu and
// the menu bar.
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
QWidget* Widget(CDialog& dlg, int nID)
{
    return GetQtWidget(dlg.GetDlgItem(nID));
}

struct EndingCase
{
    const char* name;
    int focusId;
    Qt::Key key;
    INT_PTR expected;
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModalEnding : public ::testing::TestWithParam<EndingCase>
{
};

TEST_P(ModalEnding, KeyEndsTheRunWithTheButtonItPresses)
{
    const EndingCase& c = GetParam();
    CTestDlg dlg;
    const INT_PTR result = RunModal(dlg,
                                    [&]
                                    {
                                        QWidget* focus = Widget(dlg, c.focusId);
                                        focus->setFocus();
                                        if (c.focusId == IDC_EDIT)
                                            QTest::keyClicks(focus, "123");
                                        QTest::keyClick(focus, c.key);
                                    });
    EXPECT_EQ(result, c.expected);
    // OK saves the fields first; Cancel does not.
    EXPECT_EQ(dlg.m_strEdit, c.expected == IDOK && c.focusId == IDC_EDIT ? "123" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModalEnding,
    ::testing::Values(EndingCase{"ReturnInEdit", IDC_EDIT, Qt::Key_Return, IDOK},
                      EndingCase{"KeypadEnterInEdit", IDC_EDIT, Qt::Key_Enter, IDOK},
                      EndingCase{"EscapeInEdit", IDC_EDIT, Qt::Key_Escape, IDCANCEL},
                      EndingCase{"ReturnOnFocusedCancelButton", IDCANCEL, Qt::Key_Return, IDCANCEL},
                      EndingCase{"SpaceOnDefaultButton", IDOK, Qt::Key_Space, IDOK}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST(ModalDialog, CloseBoxIsASystemCommandThatCancels)
{
    CTestDlg dlg;
    const INT_PTR result = RunModal(dlg, [&] { GetQtTopLevel(&dlg)->close(); });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_FALSE(dlg.m_sysCommands.empty());
    EXPECT_EQ(dlg.m_sysCommands.front() & 0xFFF0, SC_CLOSE);
}

TEST(ModalDialog, EndingInOnInitDialogReturnsWithoutShowing)
{
    CTestDlg dlg;
    bool bShown = false;
    dlg.m_onInit = [&] { dlg.EndDialog(7); };
    QTimer::singleShot(0, [&] { bShown = GetQtTopLevel(&dlg) != nullptr; });
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_EQ(dlg.m_nInitDialog, 1);
    EXPECT_TRUE(dlg.m_activations.empty());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    ProcessEvents();
    EXPECT_FALSE(bShown);
}

TEST(ModalDialog, MissingTemplateFails)
{
    CDialog dlg(4711u);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.CreateModeless());
}

TEST(ModalDialog, WindowIsCentredFixedWithMinimiseBoxOnly)
{
    CTestDlg dlg;
    RunModal(dlg,
             [&]
             {
                 QWidget* top = GetQtTopLevel(&dlg);
                 const Qt::WindowFlags flags = top->windowFlags();
                 EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
                 EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
                 EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
                 EXPECT_EQ(top->minimumSize(), top->maximumSize());
                 const QPoint screenCentre = top->screen()->availableGeometry().center();
                 const QPoint centre = top->frameGeometry().center();
                 EXPECT_LE(std::abs(centre.x() - screenCentre.x()), 1);
                 EXPECT_LE(std::abs(centre.y() - screenCentre.y()), 1);
                 EXPECT_EQ(top->windowTitle(), QStringLiteral("Test dialog"));
                 dlg.EndDialog(IDOK);
             });
}

TEST(ModalDialog, NestedRunBlocksItsOwnerWhileTimersGoOn)
{
    CTestDlg owner;
    bool bInnerRan = false;
    owner.m_onInit = [&] { owner.SetTimer(5, 10); };
    RunModal(owner,
             [&]
             {
                 owner.m_activations.clear();
                 CTestDlg inner;
                 RunModal(inner,
                          [&]
                          {
                              bInnerRan = true;
                              EXPECT_EQ(QApplication::activeModalWidget(), GetQtTopLevel(&inner));
                              EXPECT_EQ(owner.m_nCancelModes, 1);
                              ClickAsTheUser(Widget(owner, IDC_PUSH));
                              ProcessEvents();
                              EXPECT_TRUE(owner.m_clicks.empty());
                              const std::size_t before = owner.m_timers.size();
                              EXPECT_TRUE(
                                  WaitFor([&] { return owner.m_timers.size() >= before + 2; }));
                              inner.EndDialog(IDOK);
                          });
                 EXPECT_TRUE(WaitFor(
                     [&] {
                         return !owner.m_activations.empty() &&
                                owner.m_activations.back() != WA_INACTIVE;
                     }));
                 // The owner lost the activation to the nested dialog and got it back.
                 EXPECT_NE(
                     std::find(owner.m_activations.begin(), owner.m_activations.end(), WA_INACTIVE),
                     owner.m_activations.end());
                 ClickAsTheUser(Widget(owner, IDC_PUSH));
                 EXPECT_TRUE(WaitFor([&] { return !owner.m_clicks.empty(); }));
                 EXPECT_EQ(owner.m_clicks, std::vector<UINT>{IDC_PUSH});
                 owner.EndDialog(IDOK);
             });
    EXPECT_TRUE(bInnerRan);
}

class ModelessDialog : public OpenDialogTest<CTestDlg>
{
protected:
};

TEST_F(ModelessDialog, SystemMenuHasTheStandardEntriesAndAppendedItems)
{
    CMenu* pMenu = m_dlg.GetSystemMenu(FALSE);
    ASSERT_NE(pMenu, nullptr);
    const std::vector<UINT> standard{SC_RESTORE, SC_MOVE, SC_MINIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(pMenu->GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pMenu->GetMenuItemID(i), standard[static_cast<std::size_t>(i)]);
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_STRING, 0x0010, "Inf&o about");
    ASSERT_EQ(pMenu->GetMenuItemCount(), 7);
    EXPECT_EQ(pMenu->GetMenuItemID(5), 0u);
    EXPECT_EQ(pMenu->GetMenuItemID(6), 0x0010u);
    CString text;
    EXPECT_EQ(pMenu->GetMenuString(0x0010, text, MF_BYCOMMAND), 11);
    EXPECT_EQ(text, "Inf&o about");

    // Alt+Space shows it at the window's top-left; choosing the last item sends its ID.
    QStringList shown;
    QPoint popupPos;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           ASSERT_NE(popup, nullptr);
                           for (QAction* action : popup->actions())
                               shown << (action->isSeparator() ? QStringLiteral("-")
                                                               : action->text());
                           popupPos = popup->pos();
                           popup->setActiveAction(popup->actions().last());
                           QTest::keyClick(popup, Qt::Key_Return);
                       });
    QWidget* top = GetQtTopLevel(&m_dlg);
    QTest::keyClick(Widget(m_dlg, IDC_EDIT), Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(shown, (QStringList{"&Restore", "&Move", "Mi&nimize", "-", "&Close Alt+F4", "-",
                                  "Inf&o about"}));
    EXPECT_EQ(popupPos, top->geometry().topLeft());
    EXPECT_EQ(m_dlg.m_sysCommands, std::vector<UINT>{0x0010});
    EXPECT_EQ(m_dlg.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(m_dlg.GetSystemMenu(FALSE)->GetMenuItemCount(), 5);
}

TEST_F(ModelessDialog, MinimiseFromTheSystemMenuMakesTheWindowIconic)
{
    EXPECT_FALSE(m_dlg.IsIconic());
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.IsIconic() != FALSE; }));
    m_dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitFor([&] { return m_dlg.IsIconic() == FALSE; }));
}

TEST_F(ModelessDialog, MenuBarItemsSendTheirCommands)
{
    auto* bar = GetQtTopLevel(&m_dlg)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    for (QAction* action : bar->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Deutsch", "English"}));
    bar->actions().at(1)->trigger();
    bar->actions().at(0)->trigger();
    EXPECT_EQ(m_dlg.m_commands, (std::vector<UINT>{ID_CMD_ENGLISH, ID_CMD_GERMAN}));
    // The menu bar lies outside the client area.
    CRect rc;
    m_dlg.GetClientRect(&rc);
    EXPECT_EQ(rc.Height(), DialogUnitsToPixelsY(80));
}

TEST_F(ModelessDialog, FocusStartsOnTheFirstTabStopAndTabFollowsTheTemplate)
{
    QWidget* top = GetQtTopLevel(&m_dlg);
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDOK);
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetDlgCtrlID() : 0);
    }
    // The radio buttons and statics have no tab stop.
    EXPECT_EQ(order, (std::vector<int>{IDCANCEL, IDC_EDIT, IDC_EDIT2, IDC_LIST, IDC_PUSH}));
    (void)top;
}
} // namespace
