// The chart as the user sees it: pictures of the real window, checked pixel by pixel.

#include "ProfileWindow.h"

#include "Diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace
{
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x006432;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;

class ProfileChart : public ProfileWindow
{
protected:
    // The client area, the window and its controls painted afresh.
    Pixels Picture()
    {
        m_pDlg->RedrawWindow();
        return Grab(*m_pDlg);
    }

    // True when a pixel within one pixel of (x, y) has the colour: the pens are 2 pixels wide.
    static bool Near(const Pixels& image, int x, int y, std::uint32_t colour)
    {
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                if (image.At(x + dx, y + dy) == colour)
                    return true;
            }
        }
        return false;
    }

    // Pixels of blue ink, smoothed edges included.
    static int CountBlueInk(const Pixels& image)
    {
        int count = 0;
        for (std::uint32_t p : image.rgb)
        {
            const int r = static_cast<int>(p >> 16) & 0xFF;
            const int g = static_cast<int>(p >> 8) & 0xFF;
            const int b = static_cast<int>(p) & 0xFF;
            count += b - std::max(r, g) > 80 ? 1 : 0;
        }
        return count;
    }

    void SavePicture(const char* name) { SaveScreenshot(Grab(*m_pDlg), name); }
};

TEST_F(ProfileChart, StartUpCurvesAxesAndLabels)
{
    OPEN_WINDOW();
    const Pixels image = Picture();
    EXPECT_TRUE(Near(image, 423, 100, kRed));   // falling edge of the maximum profile
    EXPECT_TRUE(Near(image, 420, 155, kGreen)); // plateau of the EN953 profile
    EXPECT_TRUE(Near(image, 550, 237, kBlue));  // plateau of the designated profile
    EXPECT_TRUE(Near(image, 355, 33, kBlack));  // tip of the speed axis
    EXPECT_TRUE(Near(image, 662, 280, kBlack)); // tip of the time axis
    EXPECT_TRUE(Near(image, 355, 200, kBlack));
    EXPECT_FALSE(Near(image, 500, 100, kBlue)); // no curve there
    // Each profile is a line of its colour in the chart's half of the window, not a dot.
    int red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.cy; ++y)
        for (int x = image.cx / 2; x < image.cx; ++x)
        {
            red += image.At(x, y) == kRed ? 1 : 0;
            green += image.At(x, y) == kGreen ? 1 : 0;
            blue += image.At(x, y) == kBlue ? 1 : 0;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 200);
    EXPECT_GT(blue, 200);

    // Each label stands at its curve: time under the standstill, speed beside the plateau,
    // the number just right of and above the start of braking.
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_EN953), Box(350 + 127, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_MAXIMUM), Box(350 + 104, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_DESIGNATED), Box(350 + 300, 290, 12, 30));
    EXPECT_EQ(Geometry(IDC_SPEED_LABEL_EN953), Box(295, 272 - 125, 50, 12));
    EXPECT_EQ(Geometry(IDC_SPEED_LABEL_MAXIMUM), Box(295, 272 - 240, 50, 12));
    EXPECT_EQ(Geometry(IDC_NUMBER_EN953), Box(358 + 102, 265 - 125, 12, 12));
    EXPECT_EQ(Geometry(IDC_NUMBER_DESIGNATED), Box(358 + 291, 265 - 43, 12, 12));
    EXPECT_EQ(LabelText(IDC_TIME_LABEL_EN953), "1,27");
    EXPECT_EQ(LabelText(IDC_SPEED_LABEL_MAXIMUM), "960");

    // The same state painted twice gives the same picture.
    EXPECT_EQ(Picture(), image);
    SavePicture("startup-de");
}

TEST_F(ProfileChart, TimeLabelsStandTurned)
{
    OPEN_WINDOW("en_US.UTF-8");
    // The labels of the maximum (red) and EN953 (dark green) profiles: their ink runs down the
    // label, taller than twice its width, and fills most of its 30 pixels ("1.04" upright would
    // be some 20 pixels wide and 8 tall).
    for (const int id : {IDC_TIME_LABEL_MAXIMUM, IDC_TIME_LABEL_EN953})
    {
        SCOPED_TRACE(id);
        const Pixels label = Grab(Item(id));
        ASSERT_GT(label.cx, 0);
        int left = label.cx, top = label.cy, right = -1, bottom = -1;
        for (int y = 0; y < label.cy; ++y)
            for (int x = 0; x < label.cx; ++x)
            {
                const std::uint32_t p = label.At(x, y);
                const int r = static_cast<int>(p >> 16) & 0xFF;
                const int g = static_cast<int>(p >> 8) & 0xFF;
                const int b = static_cast<int>(p) & 0xFF;
                // Ink of the label's colour, smoothed edges of it included; not the face.
                const bool reddish = r > 150 && g < 100 && b < 100;
                const bool greenish = r < 60 && g > 60 && g < 140 && b < 100;
                if (!reddish && !greenish)
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, 0) << "the label shows no ink of its colour";
        EXPECT_GE(bottom - top + 1, 15);
        EXPECT_GT(bottom - top, 2 * (right - left)); // "1.27" read from top to bottom
    }
    SavePicture("startup-en");
}

TEST_F(ProfileChart, CannotMoveLeavesTheChartEmpty)
{
    OPEN_WINDOW();
    const CRect before = Geometry(IDC_TIME_LABEL_EN953);
    Retype(IDC_MAX_TORQUE, "1");
    ASSERT_FALSE(m_pDlg->Chart().valid);
    const Pixels image = Picture();
    const std::uint32_t background = image.At(700, 200);
    // The chart area under the warning text holds nothing but background.
    for (int y = 165; y < 293; ++y)
        for (int x = 344; x < 667; ++x)
            ASSERT_EQ(image.At(x, y), background) << x << ", " << y;
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    EXPECT_EQ(LabelText(IDC_CANNOT_MOVE),
              "Eine Türe mit diesen Einstellungen\nkann nicht bewegt werden!");
    EXPECT_FALSE(Visible(IDC_TIME_LABEL_EN953));
    EXPECT_EQ(Geometry(IDC_TIME_LABEL_EN953), before);
    SavePicture("cannot-move");
}

TEST_F(ProfileChart, TooShortDesignatedTimeBlinksItsLegend)
{
    OPEN_WINDOW();
    Retype(IDC_DESIGNATED_TIME, "0,5");
    ASSERT_FALSE(m_pDlg->Chart().designatedFeasible);
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Vorgegebene Zeit ist zu kurz!");
    EXPECT_FALSE(Visible(IDC_TIME_LABEL_DESIGNATED));
    EXPECT_FALSE(Visible(IDC_SPEED_LABEL_DESIGNATED));
    EXPECT_FALSE(Visible(IDC_NUMBER_DESIGNATED));
    const Pixels image = Picture();
    EXPECT_FALSE(Near(image, 550, 237, kBlue)); // curve (3) collapsed onto the origin
    EXPECT_TRUE(Near(image, 515, 100, kRed));   // curve (1) now ends at x = 246
    SavePicture("too-short");

    // The legend's own timer blinks it: the screen shows it blank, then lit, then blank, and a
    // query reads the stored text in either phase.
    CWnd& legend = Item(IDC_LEGEND_DESIGNATED);
    for (const bool lit : {false, true, false, true})
    {
        SCOPED_TRACE(lit ? "lit" : "blank");
        EXPECT_TRUE(WaitFor([&] { return (CountBlueInk(GrabShown(legend)) > 0) == lit; }, 2000));
        CString shown;
        legend.GetWindowText(shown);
        EXPECT_EQ(shown, "Vorgegebene Zeit ist zu kurz!");
    }

    m_pDlg->OnLanguageEnglish();
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Designated time is too short!");
}

// A recalculation repaints only what the platform's own controls do not keep current
// themselves; what stays on the screen must still be what a paint of the whole window draws.
TEST_F(ProfileChart, ScreenAfterEachActionIsTheWholeWindowPaintedAfresh)
{
    OPEN_WINDOW();
    struct Step
    {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"travel digit removed", [&] { Type(IDC_TRAVEL, "\b"); }},
        {"travel digit typed", [&] { Type(IDC_TRAVEL, "0"); }},
        {"letter refused", [&] { Type(IDC_LEAF_MASS, "x"); }},
        {"mass retyped", [&] { Retype(IDC_LEAF_MASS, "60"); }},
        {"designated time", [&] { Retype(IDC_DESIGNATED_TIME, "4"); }},
        {"RG model", [&] { Click(IDC_RG6); }},
        {"vertical door", [&] { Click(IDC_VERTICAL); }},
        {"horizontal door", [&] { Click(IDC_HORIZONTAL); }},
        {"opposing leaves", [&] { Click(IDC_OPPOSING_LEAVES); }},
        {"telescopic door", [&] { Click(IDC_TELESCOPIC); }},
        {"PKS model", [&] { Click(IDC_PKS2); }},
        {"language", [&] { m_pDlg->OnLanguageEnglish(); }},
        {"torque too low",
         [&]
         {
             Click(IDC_RG6);
             Retype(IDC_MAX_TORQUE, "1");
         }},
        {"torque enough", [&] { Retype(IDC_MAX_TORQUE, "20"); }},
        // From code, with no event processed afterwards: the full redraw has painted it all.
        {"travel from code", [&] { Item(IDC_TRAVEL).SetWindowText("800"); }},
        {"mass from code", [&] { Item(IDC_LEAF_MASS).SetWindowText("95"); }},
        {"model from code", [&] { m_pDlg->OnModelButton(IDC_VLM1); }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.act();
        // A blinking legend shows either phase on the screen; these states have none.
        ASSERT_EQ(GetTimerPeriod(Item(IDC_LEGEND_DESIGNATED).m_hWnd, 1), 0u);
        const Pixels screen = GrabShown(*m_pDlg);
        // The window keeps its own pixels; redrawn, it paints them all afresh.
        const Pixels fresh = Picture();
        ASSERT_EQ(screen.cx, fresh.cx);
        ASSERT_EQ(screen.cy, fresh.cy);
        int differing = 0;
        for (std::size_t i = 0; i < screen.rgb.size(); ++i)
            differing += screen.rgb[i] != fresh.rgb[i] ? 1 : 0;
        EXPECT_EQ(differing, 0);
        if (differing != 0)
        {
            SaveScreenshot(screen, (std::string("stale-") + step.name).c_str());
            SaveScreenshot(fresh, (std::string("fresh-") + step.name).c_str());
        }
    }
}

TEST_F(ProfileChart, PaintingLeavesNoDrawingObjectsBehind)
{
    OPEN_WINDOW();
    m_pDlg->RedrawWindow();
    const int before = GetLiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i)
        m_pDlg->RedrawWindow();
    EXPECT_EQ(GetLiveGdiObjectCount(), before);
}

// Minimised, the window paints only its icon, centred, where the client area was; restored,
// the chart comes back from the unchanged points.
TEST_F(ProfileChart, MinimisedWindowShowsOnlyItsIcon)
{
    OPEN_WINDOW();
    m_pDlg->ShowWindow(SW_MINIMIZE);
    ProcessEvents();
    ASSERT_TRUE(m_pDlg->IsIconic());
    // Win32 shows a minimised window as its caption alone, without a client area to grab.
    if (!IsWin32BackEnd())
    {
        const Pixels image = Picture();
        const int cx = (image.cx - 32 + 1) / 2;
        const int cy = (image.cy - 32 + 1) / 2;
        int blue = 0;
        int red = 0;
        for (int y = cy; y < cy + 32; ++y)
        {
            for (int x = cx; x < cx + 32; ++x)
            {
                blue += image.At(x, y) == kBlue ? 1 : 0;
                red += image.At(x, y) == kRed ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 20);
        EXPECT_GT(red, 20);
        EXPECT_FALSE(Near(image, 420, 155, kGreen)); // no chart
    }

    m_pDlg->ShowWindow(SW_RESTORE);
    ASSERT_TRUE(WaitFor([&] { return !m_pDlg->IsIconic(); }));
    EXPECT_TRUE(Near(Picture(), 420, 155, kGreen));
}

TEST_F(ProfileChart, ChangeWhileMinimisedShowsOnRestoring)
{
    OPEN_WINDOW();
    m_pDlg->ShowWindow(SW_MINIMIZE);
    ProcessEvents();
    // From code: a minimised window has no keyboard focus on Win32 that keys could reach.
    Item(IDC_MAX_TORQUE).SetWindowText("1"); // the door can no longer be moved
    ProcessEvents();
    ASSERT_FALSE(m_pDlg->Chart().valid);
    m_pDlg->ShowWindow(SW_RESTORE);
    ProcessEvents();
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    EXPECT_FALSE(Visible(IDC_SPEED_LIST));
}

TEST_F(ProfileChart, VerticalAndTelescopicPictures)
{
    OPEN_WINDOW("en_US.UTF-8");
    Click(IDC_RG6);
    Click(IDC_VERTICAL);
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_LIST));
    SavePicture("vertical");
    Click(IDC_HORIZONTAL);
    EXPECT_FALSE(Visible(IDC_BRAKE_UP_LIST));
    Click(IDC_TELESCOPIC);
    SavePicture("telescopic");
}
} // namespace
