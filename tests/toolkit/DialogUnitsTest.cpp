// Dialog units: base units 6 x 13, each edge rounded by itself, halves up.
#include "QtBridge.h"
#include "TestDialog.h"
#include "TestSupport.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace
{
TEST(DialogUnits, MapAcrossAndDown)
{
    struct Case
    {
        int units;
        int x;
        int y;
    };
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 2, 2}, Case{7, 11, 11}, Case{8, 12, 13}, Case{14, 21, 23},
          Case{281, 422, 457}, Case{477, 716, 775}, Case{-7, -11, -11}})
    {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.x);
        EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.y);
    }
}

TEST(DialogUnits, RectangleEdgesAreMappedSeparately)
{
    // 1 unit across is 1.5 px: a control at 7 that is 1 unit wide spans 11 to 12.
    RECT rc{7, 1, 8, 2};
    ASSERT_TRUE(MapDialogRect(&rc));
    EXPECT_EQ(rc.left, 11);
    EXPECT_EQ(rc.right, 12);
    EXPECT_EQ(rc.top, 2);
    EXPECT_EQ(rc.bottom, 3);
    EXPECT_FALSE(MapDialogRect(nullptr));
}

TEST(DialogUnits, DialogAndControlsTakeTheirPixelPlaces)
{
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 315, 130)); // 210 x 80 units
    QWidget* edit = GetQtWidget(dlg.GetDlgItem(IDC_EDIT));
    EXPECT_EQ(edit->geometry(), QRect(15, 16, 60, 20)); // 10, 10, 40 x 12 units
    QWidget* ok = GetQtWidget(dlg.GetDlgItem(IDOK));
    EXPECT_EQ(ok->geometry(), QRect(225, 11, 75, 23)); // 150, 7, 50 x 14 units
    dlg.DestroyWindow();
}

TEST(DialogUnits, DialogFontIsServedByAMetricCompatibleSans)
{
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    LOGFONT lf{};
    ASSERT_TRUE(dlg.GetFont() != nullptr && dlg.GetFont()->GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(lf.lfHeight, -11); // 8 points at 96 dpi
    const QFont font = GetQtWidget(dlg.GetDlgItem(IDC_LABEL))->font();
    // Ten elevenths of the 11-pixel em, where the stand-in's widths match the layout's.
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
    dlg.DestroyWindow();

    LOGFONT gui{};
    ASSERT_EQ(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui),
              static_cast<int>(sizeof(gui)));
    EXPECT_EQ(gui.lfHeight, -11);
    EXPECT_EQ(gui.lfWeight, FW_NORMAL);
}
} // namespace
