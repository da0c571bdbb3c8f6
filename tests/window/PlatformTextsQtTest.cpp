// Bound to the Qt back end: the texts Qt itself shows in the window (the system menu, an edit's
// context menu) come from Qt's translations, which the window's language sets. On Win32 the
// platform's texts follow the session's language and the window leaves them alone.
#include "ProfileWindow.h"
#include "TestSupport.h"

#include <QCoreApplication>

namespace
{
// The edit's menu speaks the window's language from the start and follows the language menu.
TEST_F(ProfileWindow, QtsOwnTextsFollowTheWindowsLanguage)
{
    OPEN_WINDOW("de_DE.UTF-8");
    EXPECT_TRUE(EditMenuTexts(Widget(IDC_TRAVEL)).contains(QStringLiteral("Einf&ügen")));
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_LANGUAGE_ENGLISH));
    EXPECT_TRUE(EditMenuTexts(Widget(IDC_TRAVEL)).contains(QStringLiteral("&Paste")));
    EXPECT_EQ(QCoreApplication::translate("QMdiSubWindow", "&Restore"), "&Restore");
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_LANGUAGE_GERMAN));
    EXPECT_TRUE(EditMenuTexts(Widget(IDC_TRAVEL)).contains(QStringLiteral("Einf&ügen")));
    EXPECT_EQ(QCoreApplication::translate("QMdiSubWindow", "&Restore"), "Wieder&herstellen");
}
} // namespace
