// Bound to the Qt back end: how it shows a dialog's frame and system menu with Qt's own window
// flags and popup menu. On Win32 the platform draws both from the window's style and menu.
#include "OpenDialogTest.h"
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
TEST(ModalDialogQt, FrameIsFixedWithMinimiseAndCloseButtonsOnly)
{
    CTestDlg dlg;
    RunModal(dlg,
             [&]
             {
                 QWidget* top = GetQtTopLevel(&dlg);
                 ASSERT_NE(top, nullptr);
                 const Qt::WindowFlags flags = top->windowFlags();
                 EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
                 EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
                 EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
                 EXPECT_EQ(top->minimumSize(), top->maximumSize());
                 dlg.EndDialog(IDOK);
             });
}

class ModelessDialogQt : public OpenDialogTest<CTestDlg>
{
};

// Alt+Space shows the system menu at the window's top-left; choosing the appended item sends
// its ID.
TEST_F(ModelessDialogQt, SystemMenuShowsItsEntriesAndSendsTheChosenOne)
{
    CMenu* pMenu = m_dlg.GetSystemMenu(FALSE);
    ASSERT_NE(pMenu, nullptr);
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_STRING, 0x0010, "Inf&o about");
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
    QTest::keyClick(GetQtWidget(m_dlg.GetDlgItem(IDC_EDIT)), Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(shown, (QStringList{"&Restore", "&Move", "Mi&nimize", "-", "&Close Alt+F4", "-",
                                  "Inf&o about"}));
    EXPECT_EQ(popupPos, top->geometry().topLeft());
    EXPECT_EQ(m_dlg.m_sysCommands, std::vector<UINT>{0x0010});
}
} // namespace
