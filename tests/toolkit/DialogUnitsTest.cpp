// Dialog units: base units 6 x 13, each edge rounded by itself, halves up; the dialog font.
#include "TestDialog.h"
#include "UiDriver.h"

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
    // Where the platform maps the template (Win32), these places come from the dialog font's
    // own base units, which must be 6 x 13 for the layout: 6 x 12 would give a client 120 high.
    EXPECT_EQ(client, CRect(0, 0, 315, 130));                                  // 210 x 80 units
    EXPECT_EQ(RectInParent(*dlg.GetDlgItem(IDC_EDIT)), CRect(15, 16, 75, 36)); // 10, 10, 40 x 12
    EXPECT_EQ(RectInParent(*dlg.GetDlgItem(IDOK)), CRect(225, 11, 300, 34));   // 150, 7, 50 x 14
    dlg.DestroyWindow();
}

TEST(DialogUnits, DialogFontIsMsSansSerifOf8Points)
{
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    LOGFONT lf{};
    ASSERT_TRUE(dlg.GetFont() != nullptr && dlg.GetFont()->GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(lf.lfHeight, -11); // 8 points at 96 dpi
    dlg.DestroyWindow();

    LOGFONT gui{};
    ASSERT_EQ(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui),
              static_cast<int>(sizeof(gui)));
    EXPECT_EQ(gui.lfHeight, -11);
    EXPECT_EQ(gui.lfWeight, FW_NORMAL);
}
} // namespace
