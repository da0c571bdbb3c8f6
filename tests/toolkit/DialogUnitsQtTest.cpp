// Bound to the Qt back end: which face and pixel size Qt gives the dialog font.
#include "QtBridge.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace
{
TEST(DialogUnitsOnQt, DialogFontIsServedByAMetricCompatibleSans)
{
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    const QFont font = GetQtWidget(dlg.GetDlgItem(IDC_LABEL))->font();
    // Ten elevenths of the 11-pixel em, where the stand-in's widths match the layout's.
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
    dlg.DestroyWindow();
}
} // namespace
