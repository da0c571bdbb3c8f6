// The window as a Windows program: wegbild.exe started under wine and driven from outside
// through WindowDriver, in the language of the user the test runs as (CTest runs it as an
// English and as a German user).
#include "ProfileIds.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#ifndef WEGBILD_EXE
#error "WEGBILD_EXE names the program under test"
#endif

namespace
{
constexpr int kOk = 1; // the Quit button

bool IsBlue(std::uint32_t rgb)
{
    const int r = static_cast<int>((rgb >> 16) & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    return b >= 150 && r <= 100 && g <= 100;
}

int CountPixels(const WindowPixels& pixels, bool (*pMatch)(std::uint32_t))
{
    int n = 0;
    for (std::uint32_t p : pixels.rgb)
        n += pMatch(p) ? 1 : 0;
    return n;
}

class WindowsWindow : public ::testing::Test
{
protected:
    std::unique_ptr<WindowDriver> m_window = MakeWindowsDriver(WEGBILD_EXE);
    void SetUp() override { ASSERT_TRUE(m_window->Open()) << "the window did not show"; }
};

TEST_F(WindowsWindow, StartsWithTheDefaultDoorCalculatedInTheUsersLanguage)
{
    EXPECT_EQ(m_window->Text(IDC_LEAF_MASS), "80");
    EXPECT_EQ(m_window->Text(IDC_TRAVEL), "500");
    EXPECT_EQ(m_window->Text(IDC_ROLLING_FRICTION), "10");
    EXPECT_EQ(m_window->Text(IDC_STATIC_FRICTION), "10");
    EXPECT_EQ(m_window->Text(IDC_PINION_DIAMETER), "51");
    EXPECT_EQ(m_window->Text(IDC_DESIGNATED_TIME), "3");
    EXPECT_EQ(m_window->Text(IDC_MAX_TORQUE), "6");
    EXPECT_TRUE(m_window->IsChecked(IDC_VLM1));
    EXPECT_TRUE(m_window->IsChecked(IDC_SINGLE_LEAF));
    EXPECT_FALSE(m_window->IsChecked(IDC_OPPOSING_LEAVES));
    const bool bGerman = m_window->UserLanguage() == "de";
    const std::string sep = bGerman ? "," : ".";
    EXPECT_EQ(m_window->Rows(IDC_TIME_LIST),
              (std::vector<std::string>{"1" + sep + "04", "1" + sep + "27", "3" + sep + "00"}));
    EXPECT_EQ(m_window->Rows(IDC_SPEED_LIST), (std::vector<std::string>{"960", "500", "172"}));
    EXPECT_EQ(m_window->Rows(IDC_BRAKE_LIST), (std::vector<std::string>{"150", "41", "5"}));
    if (bGerman)
    {
        EXPECT_EQ(m_window->Text(kOk), "Beenden");
        EXPECT_EQ(m_window->Text(IDC_ROLLING_FRICTION_CAPTION), "Reibung:");
    }
    else
    {
        EXPECT_EQ(m_window->Text(kOk), "Quit");
        EXPECT_EQ(m_window->Text(IDC_ROLLING_FRICTION_CAPTION), "Friction:");
    }
}

TEST_F(WindowsWindow, AKeystrokeRecalculates)
{
    const std::vector<std::string> before = m_window->Rows(IDC_TIME_LIST);
    m_window->Type(IDC_TRAVEL, "0", false); // 500 -> 5000 mm
    EXPECT_EQ(m_window->Text(IDC_TRAVEL), "5000");
    EXPECT_NE(m_window->Rows(IDC_TIME_LIST), before);
    m_window->Type(IDC_TRAVEL, "500", true);
    EXPECT_EQ(m_window->Rows(IDC_TIME_LIST), before);
}

TEST_F(WindowsWindow, LettersAreRefusedByTheNumberFields)
{
    m_window->Type(IDC_LEAF_MASS, "x", false);
    EXPECT_EQ(m_window->Text(IDC_LEAF_MASS), "80");
}

struct CloseCase
{
    const char* name;
    void (*close)(WindowDriver&);
};

class WindowsWindowCloses : public ::testing::TestWithParam<CloseCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowsWindowCloses,
    ::testing::Values(CloseCase{"EnterInAField", [](WindowDriver& w)
                                { w.Press(IDC_TRAVEL, WindowDriver::Key::Enter); }},
                      CloseCase{"EscapeInAField", [](WindowDriver& w)
                                { w.Press(IDC_TRAVEL, WindowDriver::Key::Escape); }},
                      CloseCase{"QuitButton", [](WindowDriver& w) { w.Click(kOk); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_P(WindowsWindowCloses, AndTheProgramEnds)
{
    auto window = MakeWindowsDriver(WEGBILD_EXE);
    ASSERT_TRUE(window->Open());
    GetParam().close(*window);
    EXPECT_TRUE(window->WaitClosed(5000));
}

TEST_F(WindowsWindow, TheSystemMenuOpensTheAboutBox)
{
    EXPECT_EQ(m_window->SecondWindowCaption(), "");
    m_window->SystemCommand(IDM_ABOUTBOX);
    EXPECT_EQ(m_window->SecondWindowCaption(), "Info über Schutztür Wegbild");
    m_window->CloseSecondWindow();
    EXPECT_EQ(m_window->SecondWindowCaption(), "");
    EXPECT_TRUE(m_window->IsOpen());
}

// Too short a designated time: the legend of curve (3) blinks blue on the running event loop,
// 400 ms on and 400 ms off, and the program waits in between instead of spinning.
TEST_F(WindowsWindow, TheTooShortLegendBlinksBlueWithoutABusyLoop)
{
    m_window->Type(IDC_DESIGNATED_TIME, "1", true);
    m_window->RunFor(300);
    int nLit = 0;
    int nDark = 0;
    int nChanges = 0;
    bool bLastLit = false;
    const double cpuBefore = m_window->CpuSeconds();
    for (int i = 0; i < 48; ++i) // 2.4 s
    {
        const bool bLit = CountPixels(m_window->Grab(IDC_LEGEND_DESIGNATED), &IsBlue) > 5;
        (bLit ? nLit : nDark) += 1;
        if (i > 0 && bLit != bLastLit)
            ++nChanges;
        bLastLit = bLit;
        m_window->RunFor(50);
    }
    const double cpu = m_window->CpuSeconds() - cpuBefore;
    EXPECT_GE(nLit, 8);
    EXPECT_GE(nDark, 8);
    EXPECT_GE(nChanges, 4); // about six in 2.4 s
    EXPECT_LT(cpu, 0.5) << "the program used " << cpu << " s of 2.4 s";
}

// The chart shows the three profiles in their colours: red, green and blue lines.
TEST_F(WindowsWindow, TheChartDrawsTheThreeProfiles)
{
    const WindowPixels client = m_window->Grab(0);
    ASSERT_GT(client.cx, 0);
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int y = 0; y < client.cy; ++y)
        for (int x = client.cx / 2; x < client.cx; ++x)
        {
            const std::uint32_t p = client.At(x, y);
            red += p == 0xFF0000 ? 1 : 0;
            green += p == 0x006432 ? 1 : 0;
            blue += p == 0x0000FF ? 1 : 0;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 200);
    EXPECT_GT(blue, 200);
}
// The time labels stand turned by 90 degrees: their ink runs down the label, taller than wide,
// and fills most of its 30 pixels ("1.04" upright would be some 20 pixels wide and 8 tall).
TEST_F(WindowsWindow, TheTimeLabelsStandTurned)
{
    for (const int id : {IDC_TIME_LABEL_MAXIMUM, IDC_TIME_LABEL_EN953})
    {
        SCOPED_TRACE(id);
        const WindowPixels label = m_window->Grab(id);
        ASSERT_GT(label.cx, 0);
        int left = label.cx, right = -1, top = label.cy, bottom = -1;
        for (int y = 0; y < label.cy; ++y)
        {
            for (int x = 0; x < label.cx; ++x)
            {
                const std::uint32_t p = label.At(x, y);
                const int r = static_cast<int>((p >> 16) & 0xFF);
                const int g = static_cast<int>((p >> 8) & 0xFF);
                const int b = static_cast<int>(p & 0xFF);
                // Ink of the label's colour, red or dark green, not the face.
                if (!(r > 150 && g < 100 && b < 100) && !(r < 60 && g > 60 && g < 140 && b < 100))
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        ASSERT_GE(right, left) << "no ink";
        EXPECT_GE(bottom - top + 1, 15);
        EXPECT_GT(bottom - top, 2 * (right - left));
    }
}
} // namespace
