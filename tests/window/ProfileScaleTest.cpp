// The window on the screen it is shown on, at that screen's scale: the layout in logical pixels,
// each shown with as many device pixels as the scale asks for, the chart's curves where the
// engine puts them, every text the program draws within its control. At a scale of 1 the same
// checks hold with one device pixel per logical pixel; the Windows check runs these tests at
// 120, 144 and 192 DPI, the Linux tests at Qt scale factors.

#include "ProfileWindow.h"

#include "DialogTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x006432;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kOriginX = 355; // the chart's origin in the window's layout
constexpr int kOriginY = 280;

// The device pixel boundary on which a logical coordinate stands.
int Device(int v, double scale)
{
    return static_cast<int>(std::floor(v * scale + 0.5));
}

class ProfileScale : public ProfileWindow
{
protected:
    void SetUp() override
    {
        OPEN_WINDOW(UserIsGerman() ? "de_DE.UTF-8" : "en_US.UTF-8");
        m_scale = PictureScale(*m_pDlg);
        m_image = Grab(*m_pDlg);
    }

    // True when a pixel within a logical pixel (and the rounding) of the logical point has
    // the colour: the pens are 2 logical pixels wide.
    bool Near(int x, int y, std::uint32_t colour) const
    {
        const int reach = static_cast<int>(std::ceil(m_scale)) + 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (m_image.At(Device(x, m_scale) + dx, Device(y, m_scale) + dy) == colour)
                    return true;
        return false;
    }

    // The control's device pixels in the window's picture.
    CRect DeviceRect(int id)
    {
        const CRect rc = Geometry(id);
        return CRect(Device(rc.left, m_scale), Device(rc.top, m_scale), Device(rc.right, m_scale),
                     Device(rc.bottom, m_scale));
    }

    double m_scale = 1.0;
    Pixels m_image;
};

// A run at a scale names it in percent (WEGBILD_EXPECTED_SCALE), so that a display that is not
// scaled after all does not pass these tests for one that is.
TEST_F(ProfileScale, TheScreenHasTheScaleOfTheRun)
{
    if (IsSkipped())
        return;
    const char* expected = std::getenv("WEGBILD_EXPECTED_SCALE");
    if (expected == nullptr)
        GTEST_SKIP() << "this run names no scale";
    EXPECT_EQ(std::lround(m_scale * 100), std::atol(expected));
}

TEST_F(ProfileScale, TheWindowHasItsLayoutsSizeInTheScreensPixels)
{
    if (IsSkipped())
        return;
    SaveScreenshot(m_image,
                   ("scaled-" + std::to_string(static_cast<int>(std::lround(m_scale * 100))) +
                    (UserIsGerman() ? "-de" : "-en"))
                       .c_str());
    CRect client;
    m_pDlg->GetClientRect(&client);
    EXPECT_EQ(client.Width(), 716);
    EXPECT_EQ(client.Height(), 457);
    EXPECT_EQ(m_image.cx, Device(716, m_scale));
    EXPECT_EQ(m_image.cy, Device(457, m_scale));
    // The controls stand where the template's dialog units put them, in logical pixels at
    // every scale (the mass field is 25 x 12 units at 109, 63).
    // (Win32's own dialog manager at 96 DPI rounds a control's width rather than its right edge:
    // a pixel either way.)
    CRect expected(109, 63, 109 + 25, 63 + 12);
    MapDialogRect(&expected);
    const CRect actual = Geometry(IDC_LEAF_MASS);
    EXPECT_EQ(actual.TopLeft(), expected.TopLeft());
    EXPECT_NEAR(actual.right, expected.right, 1);
    EXPECT_NEAR(actual.bottom, expected.bottom, 1);
}

TEST_F(ProfileScale, TheCurvesBendWhereTheEngineBendsThem)
{
    if (IsSkipped())
        return;
    const ChartPoints& chart = m_pDlg->Chart();
    ASSERT_TRUE(chart.valid);
    ASSERT_TRUE(chart.designatedFeasible);
    // Where each profile starts to slow down: the peak of (1), the ends of the plateaus of (2)
    // and (3); no other curve passes there at start-up.
    const struct
    {
        const ChartCurve& curve;
        std::uint32_t colour;
    } curves[] = {{chart.maximum, kRed}, {chart.en953, kGreen}, {chart.designated, kBlue}};
    for (const auto& c : curves)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        EXPECT_TRUE(Near(kOriginX + c.curve.x2, kOriginY - c.curve.y2, c.colour));
        // Halfway down the falling edge.
        EXPECT_TRUE(
            Near(kOriginX + (c.curve.x2 + c.curve.x3) / 2, kOriginY - c.curve.y2 / 2, c.colour));
    }
    EXPECT_TRUE(Near(kOriginX, 200, kBlack)); // the speed axis
    EXPECT_FALSE(Near(500, 100, kBlue));      // no curve there
    // The axis is drawn with the pen's 2 logical pixels at the screen's scale.
    int black = 0;
    for (int x = Device(kOriginX - 4, m_scale); x <= Device(kOriginX + 4, m_scale); ++x)
        black += m_image.At(x, Device(200, m_scale)) == kBlack ? 1 : 0;
    EXPECT_GE(black, static_cast<int>(std::floor(2 * m_scale)));
    EXPECT_LE(black, static_cast<int>(std::ceil(2 * m_scale)) + 1);
}

// Dragged to a screen of another DPI, the window takes the rectangle the platform suggests
// and shows its layout at the new scale; and back.
TEST_F(ProfileScale, AChangeOfDpiRedrawsTheWindowAtTheNewScale)
{
    if (IsSkipped())
        return;
    if (m_scale != 1.0)
        GTEST_SKIP() << "starts from an unscaled screen";
    CRect before = RectInParent(*m_pDlg);
    const CRect larger(40, 30, 40 + Device(before.Width(), 1.5), 30 + Device(before.Height(), 1.5));
    if (!ChangeWindowDpi(*m_pDlg, 144, larger))
        GTEST_SKIP() << "the platform's screens give the scale";
    m_image = Grab(*m_pDlg);
    m_scale = 1.5;
    EXPECT_EQ(m_image.cx, Device(716, 1.5));
    EXPECT_EQ(m_image.cy, Device(457, 1.5));
    EXPECT_EQ(RectInParent(*m_pDlg).TopLeft(), larger.TopLeft());
    CRect client;
    m_pDlg->GetClientRect(&client);
    EXPECT_EQ(client.Width(), 716);
    const ChartCurve& maximum = m_pDlg->Chart().maximum;
    EXPECT_TRUE(Near(kOriginX + maximum.x2, kOriginY - maximum.y2, kRed));
    EXPECT_TRUE(Near(kOriginX, 200, kBlack));

    ASSERT_TRUE(ChangeWindowDpi(*m_pDlg, 96, before));
    m_image = Grab(*m_pDlg);
    m_scale = 1.0;
    EXPECT_EQ(m_image.cx, 716);
    EXPECT_EQ(m_image.cy, 457);
    EXPECT_EQ(RectInParent(*m_pDlg), before);
    EXPECT_TRUE(Near(kOriginX + maximum.x2, kOriginY - maximum.y2, kRed));
}

// How far a colour lies from another, in the channel that differs most.
int Contrast(std::uint32_t a, std::uint32_t b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
    {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        most = std::max(most, d < 0 ? -d : d);
    }
    return most;
}

// A text larger than its control is cut at the control's edges: strokes of full ink on its
// outermost rows ("Driving" without its descenders, a turned time label without its ends) or
// columns ("v [mm/s]" without its bracket, "mm" without its last stem). The faint edge of a
// smoothed glyph set flush against an edge is no cut.
TEST_F(ProfileScale, EveryTextTheProgramDrawsLiesWithinItsControl)
{
    if (IsSkipped())
        return;
    // The labels were sized for Windows' own dialog fonts at 96 DPI, whose cells they fill to
    // the pixel: there the parentheses of the legends reach both edges.
    if (IsWin32BackEnd() && m_scale == 1.0)
        GTEST_SKIP() << "the platform's own dialog fonts fill the labels to their edges";
    // The program's labels, then the platform's statics whose texts are nearest their edges:
    // the unit columns beside the result lists and the lists' headings. An aligned text may
    // stand flush at the edge it is aligned to; the other edge, which a text only reaches when
    // it is wider than its control, must stay clear.
    enum Side
    {
        kLeftClear = 1,
        kRightClear = 2,
        kBothClear = 3,
    };
    const struct
    {
        int id;
        int clear;
    } controls[] = {
        {IDC_SPEED_LABEL_EN953, kLeftClear},
        {IDC_SPEED_LABEL_MAXIMUM, kLeftClear},
        {IDC_SPEED_LABEL_DESIGNATED, kLeftClear},
        {IDC_TIME_LABEL_EN953, kBothClear},
        {IDC_TIME_LABEL_MAXIMUM, kBothClear},
        {IDC_TIME_LABEL_DESIGNATED, kBothClear},
        {IDC_LEGEND_EN953, kLeftClear},
        {IDC_LEGEND_MAXIMUM, kLeftClear},
        {IDC_LEGEND_DESIGNATED, kLeftClear},
        {IDC_NUMBER_MAXIMUM, kRightClear},
        {IDC_NUMBER_EN953, kRightClear},
        {IDC_NUMBER_DESIGNATED, kRightClear},
        {IDC_SPEED_AXIS_CAPTION, kLeftClear},
        {IDC_TIME_AXIS_CAPTION, kRightClear},
        {IDC_SPEED_UNITS, kLeftClear},
        {IDC_TIME_UNITS, kLeftClear},
        {IDC_ENERGY_UNITS, kLeftClear},
        {IDC_BRAKE_UNITS, kLeftClear},
        {IDC_SPEED_CAPTION, kBothClear},
        {IDC_TIME_CAPTION, kBothClear},
        {IDC_ENERGY_CAPTION, kBothClear},
        {IDC_BRAKE_CAPTION, kBothClear},
    };
    for (const auto& [id, clear] : controls)
    {
        SCOPED_TRACE(testing::Message() << "control " << id << " " << Text(id));
        ASSERT_TRUE(Visible(id));
        const CRect rc = DeviceRect(id);
        // The picture's own edge cuts nothing of the control's.
        const int right = std::min<int>(rc.right, m_image.cx);
        const int bottom = std::min<int>(rc.bottom, m_image.cy);
        const std::uint32_t background = m_image.At(rc.left, rc.top);
        int darkest = 0;
        for (int y = rc.top; y < bottom; ++y)
            for (int x = rc.left; x < right; ++x)
                darkest = std::max(darkest, Contrast(m_image.At(x, y), background));
        EXPECT_GT(darkest, 0) << "no text";
        int cutRows = 0;
        int cutColumns = 0;
        for (int y = rc.top; y < bottom; ++y)
        {
            for (int x = rc.left; x < right; ++x)
            {
                if (2 * Contrast(m_image.At(x, y), background) <= darkest)
                    continue;
                cutRows += y == rc.top || y == bottom - 1 ? 1 : 0;
                const bool left = x == rc.left && (clear & kLeftClear) != 0;
                cutColumns += left || (x == right - 1 && (clear & kRightClear) != 0) ? 1 : 0;
            }
        }
        EXPECT_EQ(cutRows, 0) << "cut at the top or bottom of " << rc.Width() << " x "
                              << rc.Height() << " pixels at " << rc.left << ", " << rc.top;
        EXPECT_EQ(cutColumns, 0) << "cut at the left or right of " << rc.Width() << " x "
                                 << rc.Height() << " pixels at " << rc.left << ", " << rc.top;
    }
}
// A unit column shows its unit on every row of its list: a unit wider than its column is
// broken onto lines of its own, which push the rows below out of step or out of sight.
TEST_F(ProfileScale, EveryUnitColumnShowsEachOfItsRows)
{
    if (IsSkipped())
        return;
    for (int id : {IDC_SPEED_UNITS, IDC_TIME_UNITS, IDC_ENERGY_UNITS, IDC_BRAKE_UNITS})
    {
        const std::string text = Text(id);
        SCOPED_TRACE(testing::Message() << "control " << id << " " << text);
        ASSERT_TRUE(Visible(id));
        const CRect rc = DeviceRect(id);
        const std::uint32_t background = m_image.At(rc.left, rc.top);
        // The bands of rows with ink, each a line of text.
        int bands = 0;
        bool inked = false;
        for (int y = rc.top; y < std::min<int>(rc.bottom, m_image.cy); ++y)
        {
            bool row = false;
            for (int x = rc.left; x < std::min<int>(rc.right, m_image.cx); ++x)
                row = row || Contrast(m_image.At(x, y), background) > 0x60;
            bands += row && !inked ? 1 : 0;
            inked = row;
        }
        EXPECT_EQ(bands, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
    }
}
// The About box, a dialog of its own, has its layout's size in logical pixels too, shown with
// the screen's device pixels.
TEST_F(ProfileScale, TheAboutBoxHasItsLayoutsSizeInTheScreensPixels)
{
    if (IsSkipped())
        return;
    CRect client;
    Pixels picture;
    const auto closeAbout = ReadAndCloseAboutLater(100,
                                                   [&](CWnd& about)
                                                   {
                                                       about.GetClientRect(&client);
                                                       picture = Grab(about);
                                                   });
    m_pDlg->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    ASSERT_GT(picture.cx, 0) << "no About box";
    CRect expected(0, 0, 235, 55);
    MapDialogRect(&expected);
    EXPECT_NEAR(client.Width(), expected.Width(), 1);
    EXPECT_NEAR(client.Height(), expected.Height(), 1);
    EXPECT_NEAR(picture.cx, Device(client.Width(), m_scale), 1);
    EXPECT_NEAR(picture.cy, Device(client.Height(), m_scale), 1);
}
} // namespace
