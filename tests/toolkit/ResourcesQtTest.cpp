// Bound to the Qt back end: the icon that Qt's top-level window carries.
#include "QtBridge.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <QIcon>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(ResourcesOnQt, DialogIconReachesTheWindow)
{
    const std::vector<std::uint32_t> pixels(32 * 32, 0xFFFF0000);
    RegisterIconResource(7129, 32, 32, pixels.data());
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    EXPECT_TRUE(GetQtTopLevel(&dlg)->windowIcon().isNull());
    dlg.SetIcon(LoadIconResource(7129), TRUE);
    EXPECT_FALSE(GetQtTopLevel(&dlg)->windowIcon().isNull());
    dlg.DestroyWindow();
}
} // namespace
