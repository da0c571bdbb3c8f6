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

// A strong blue with little red and green. 0x0000FF passes; the chart's dark green 0x006432 has b
// = 50 and fails, and a light grey fails on its red.
bool IsBlue(std::uint32_t rgb)
{
    const int r = static_cast<int>((rgb >> 16) & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    return b >= 150 && r <= 100 && g <= 100;
}

// Takes a plain function pointer, so a function such as IsBlue or a lambda without captures fits.
int CountPixels(const Pixels& pixels, bool (*pMatch)(std::uint32_t))
{
    int n = 0;
    for (std::uint32_t p : pixels.rgb)
        n += pMatch(p) ? 1 : 0;
    return n;
}

// GoogleTest builds a new fixture object for each test, so each one has its own driver and opens
// the window itself. When Open fails, the fatal assertion keeps the test body from running.
class WindowsWindow : public ::testing::Test
{
protected:
    std::unique_ptr<WindowDriver> m_window = MakeWindowsDriver(WEGBILD_EXE);
    void SetUp() override { ASSERT_TRUE(m_window->Open()) << "the window did not show"; }
};

// The values checked here are the starting point of other tests: the mass of 80 that refuses a
// letter, the travel of 500 that a keystroke turns into 5000, and the drive model that is set
// before another is clicked.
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
    // The decimal separator follows the user's language, so the first time reads "1,04" for a
    // German user and "1.04" for an English one.
    const bool bGerman = m_window->UserLanguage() == "de";
    const std::string sep = bGerman ? "," : ".";
    // The lists are compared whole, so a missing row, an extra one or a changed order fails as
    // well as a wrong number. The third time is the designated time of 3 s from the field above.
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

// Typing recalculates without a button being pressed. Going back to 500 must also bring back the
// first rows, which shows that the result follows from the field's content and not from the way it
// was reached.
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

// One way to close the window. The action is a function pointer, so the lambdas in the list below
// must not capture anything.
struct CloseCase
{
    const char* name;
    void (*close)(WindowDriver&);
};

// Does not build on WindowsWindow; the test opens its own window because closing it is what is
// tested.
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
    // Waits up to 5 s, since the program ends in its own process some time after the input.
    EXPECT_TRUE(window->WaitClosed(5000));
}

TEST_F(WindowsWindow, TheSystemMenuOpensTheAboutBox)
{
    // Checked before the command, so that the caption found afterwards must belong to the box the
    // command opened.
    EXPECT_EQ(m_window->SecondWindowCaption(), "");
    m_window->SystemCommand(IDM_ABOUTBOX);
    // The same caption is expected for the German and the English user; there is no branch on the
    // language here.
    EXPECT_EQ(m_window->SecondWindowCaption(), "Info über Schutztür Wegbild");
    m_window->CloseSecondWindow();
    EXPECT_EQ(m_window->SecondWindowCaption(), "");
    // Closing the box must not take the main window with it.
    EXPECT_TRUE(m_window->IsOpen());
}

// Too short a designated time: the legend of curve (3) blinks blue on the running event loop,
// 400 ms on and 400 ms off, and the program waits in between instead of spinning.
TEST_F(WindowsWindow, TheTooShortLegendBlinksBlueWithoutABusyLoop)
{
    // Replaces the 3 s with 1 s, less than the 1.04 s in the first row of the default times, so
    // the designated time cannot be met.
    m_window->Type(IDC_DESIGNATED_TIME, "1", true);
    // Gives the program time to react to the new value before the samples and the processor time
    // are counted.
    m_window->RunFor(300);
    int nLit = 0;
    int nDark = 0;
    int nChanges = 0;
    bool bLastLit = false;
    // Taken after the start and the typing, so that their cost does not count against the
    // blinking.
    const double cpuBefore = m_window->CpuSeconds();
    for (int i = 0; i < 48; ++i) // 2.4 s
    {
        // More than 5 blue pixels are asked for, so that a few stray ones do not make a dark
        // legend count as lit.
        const bool bLit = CountPixels(m_window->Grab(IDC_LEGEND_DESIGNATED), &IsBlue) > 5;
        (bLit ? nLit : nDark) += 1;
        // The first sample has no predecessor; without i > 0 a legend that starts lit would count
        // as a change against the initial false.
        if (i > 0 && bLit != bLastLit)
            ++nChanges;
        bLastLit = bLit;
        // A sample about every 50 ms gives some eight in each phase of 400 ms, so no phase is
        // skipped and a change is seen soon after it happens.
        m_window->RunFor(50);
    }
    const double cpu = m_window->CpuSeconds() - cpuBefore;
    // About 24 of the 48 samples should be lit and 24 dark. A limit of 8 allows for a slow
    // machine, yet a legend that stays on or off fails.
    EXPECT_GE(nLit, 8);
    EXPECT_GE(nDark, 8);
    EXPECT_GE(nChanges, 4); // about six in 2.4 s
    // A program spinning between the changes would use close to the whole 2.4 s; the limit is
    // about a fifth of that.
    EXPECT_LT(cpu, 0.5) << "the program used " << cpu << " s of 2.4 s";
}

// The chart shows the three profiles in their colours: red, green and blue lines.
TEST_F(WindowsWindow, TheChartDrawsTheThreeProfiles)
{
    // ID 0 grabs the whole client area, so the coordinates below count from its top left corner.
    const Pixels client = m_window->Grab(0);
    ASSERT_GT(client.cx, 0);
    int red = 0;
    int green = 0;
    int blue = 0;
    // Only the right half is searched: at a client width of 716 pixels that is from x = 358 on.
    for (int y = 0; y < client.cy; ++y)
        for (int x = client.cx / 2; x < client.cx; ++x)
        {
            const std::uint32_t p = client.At(x, y);
            // The colours must match exactly, so blended pixels do not count. 0x006432 is the dark
            // green with r 0, g 100 and b 50.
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
        const Pixels label = m_window->Grab(id);
        ASSERT_GT(label.cx, 0);
        // Starts with an empty box turned inside out: the first ink pixel pulls all four edges
        // onto itself, and without ink right stays at -1, which the assertion below catches.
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
        // Must come before the measurements, which mean nothing for an empty box.
        ASSERT_GE(right, left) << "no ink";
        // Half of the label's 30 pixels is enough, which upright text some 8 pixels tall does not
        // reach.
        EXPECT_GE(bottom - top + 1, 15);
        // Ink 20 rows tall and 8 columns wide gives 19 > 14 and passes; the same text upright
        // gives 7 > 38 and fails.
        EXPECT_GT(bottom - top, 2 * (right - left));
    }
}
// A drive model writes the pinion diameter and T max and decides what the user may change:
// a PKS makes both read-only and fixes the door to horizontal; an RG frees both again.
struct ModelCase
{
    const char* name;
    // Clicked in this order. The last one must be a drive model, because the test expects that
    // button to be set at the end.
    std::vector<int> clicks;
    const char* pinion;
    const char* maxTorque;
    // Also tells the test which kind of model it has: true stands for a PKS when the expected door
    // kind is worked out.
    bool bReadOnly;
    bool bDoorKindsEnabled;
};

// WindowsWindow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WindowsWindowModels : public WindowsWindow, public ::testing::WithParamInterface<ModelCase>
{
};

// Rg3AfterPks2 expects the same as Rg3 alone, so nothing of the PKS lock may remain.
// Pks2WhileVertical first makes the door vertical, so that the PKS has something to set back.
INSTANTIATE_TEST_SUITE_P(
    Buttons, WindowsWindowModels,
    ::testing::Values(
        ModelCase{"Pks2", {IDC_PKS2}, "56", "10", true, false},
        ModelCase{"Rg3", {IDC_RG3}, "73", "20", false, true},
        ModelCase{"Rg3AfterPks2", {IDC_PKS2, IDC_RG3}, "73", "20", false, true},
        ModelCase{"Pks2WhileVertical", {IDC_RG3, IDC_VERTICAL, IDC_PKS2}, "56", "10", true, false}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST_P(WindowsWindowModels, WriteTheirFieldsAndFreeOrFixThem)
{
    const ModelCase& c = GetParam();
    for (const int id : c.clicks)
        m_window->Click(id);
    // Checks the set button and the one set at the start, so a click that adds a second model
    // instead of moving the choice fails.
    EXPECT_TRUE(m_window->IsChecked(c.clicks.back()));
    EXPECT_FALSE(m_window->IsChecked(IDC_VLM1));
    EXPECT_EQ(m_window->Text(IDC_PINION_DIAMETER), c.pinion);
    EXPECT_EQ(m_window->Text(IDC_MAX_TORQUE), c.maxTorque);
    EXPECT_EQ(m_window->IsReadOnly(IDC_PINION_DIAMETER), c.bReadOnly);
    EXPECT_EQ(m_window->IsReadOnly(IDC_MAX_TORQUE), c.bReadOnly);
    EXPECT_EQ(m_window->IsEnabled(IDC_HORIZONTAL), c.bDoorKindsEnabled);
    EXPECT_EQ(m_window->IsEnabled(IDC_VERTICAL), c.bDoorKindsEnabled);
    // A PKS sets the door back to horizontal; an RG keeps it as it was.
    const bool bVertical = std::count(c.clicks.begin(), c.clicks.end(), IDC_VERTICAL) > 0;
    // For Pks2WhileVertical both bReadOnly and bVertical are true, so horizontal is expected set
    // and vertical not. Without a click on vertical the door is expected horizontal for either
    // kind of model.
    EXPECT_EQ(m_window->IsChecked(IDC_HORIZONTAL), c.bReadOnly || !bVertical);
    EXPECT_EQ(m_window->IsChecked(IDC_VERTICAL), !c.bReadOnly && bVertical);
}

// The door kind and the leaf arrangement: which leaf button is set, whether the leaf buttons
// may be used, whether the second mass shows and what the captions above the masses read.
struct LeafCase
{
    const char* name;
    std::vector<int> clicks;
    // Not always the last click: after the clicks on vertical or horizontal it is the single leaf,
    // which the window sets or keeps by itself.
    int set; // the leaf button that is set
    bool bLeafButtonsEnabled;
    bool bSecondMassShown;
    // The four captions are either all given or all null. Null goes with a hidden second mass,
    // whose captions are not compared.
    const char* firstGerman;
    const char* secondGerman;
    const char* firstEnglish;
    const char* secondEnglish;
};

// Takes the open window from WindowsWindow, so a case starts from the default door with one leaf
// and applies its clicks to that.
class WindowsWindowLeaves : public WindowsWindow, public ::testing::WithParamInterface<LeafCase>
{
};

// The cases with two clicks on leaf buttons check that the captions and the second mass follow the
// later choice. VerticalDoorForcesOneLeaf sets two leaves first, so that the vertical door has to
// undo them; HorizontalAgainFreesTheLeaves checks that the lock ends with the vertical door.
INSTANTIATE_TEST_SUITE_P(Arrangements, WindowsWindowLeaves,
                         ::testing::Values(LeafCase{"OpposingLeaves",
                                                    {IDC_OPPOSING_LEAVES},
                                                    IDC_OPPOSING_LEAVES,
                                                    true,
                                                    true,
                                                    "rechts",
                                                    "links",
                                                    "right",
                                                    "left"},
                                           LeafCase{"TelescopicDoor",
                                                    {IDC_TELESCOPIC},
                                                    IDC_TELESCOPIC,
                                                    true,
                                                    true,
                                                    "direkt",
                                                    "untersetzt",
                                                    "direct",
                                                    "indirect"},
                                           LeafCase{"OpposingAfterTelescopic",
                                                    {IDC_TELESCOPIC, IDC_OPPOSING_LEAVES},
                                                    IDC_OPPOSING_LEAVES,
                                                    true,
                                                    true,
                                                    "rechts",
                                                    "links",
                                                    "right",
                                                    "left"},
                                           LeafCase{"BackToOneLeaf",
                                                    {IDC_OPPOSING_LEAVES, IDC_SINGLE_LEAF},
                                                    IDC_SINGLE_LEAF,
                                                    true,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr},
                                           LeafCase{"VerticalDoorForcesOneLeaf",
                                                    {IDC_RG3, IDC_OPPOSING_LEAVES, IDC_VERTICAL},
                                                    IDC_SINGLE_LEAF,
                                                    false,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr},
                                           LeafCase{"HorizontalAgainFreesTheLeaves",
                                                    {IDC_RG3, IDC_VERTICAL, IDC_HORIZONTAL},
                                                    IDC_SINGLE_LEAF,
                                                    true,
                                                    false,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr}),
                         [](const ::testing::TestParamInfo<LeafCase>& info)
                         { return std::string(info.param.name); });

TEST_P(WindowsWindowLeaves, SetTheButtonsAndTheSecondMass)
{
    const LeafCase& c = GetParam();
    for (const int id : c.clicks)
        m_window->Click(id);
    for (const int id : {IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
    {
        SCOPED_TRACE(id);
        // Comparing all three buttons with c.set demands that exactly one is set, not just that
        // the right one is.
        EXPECT_EQ(m_window->IsChecked(id), id == c.set);
        EXPECT_EQ(m_window->IsEnabled(id), c.bLeafButtonsEnabled);
    }
    // These four controls show and hide together. The caption above the first mass belongs to
    // them, since it is needed only to tell two masses apart.
    for (const int id : {IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_CAPTION, IDC_SECOND_LEAF_MASS,
                         IDC_SECOND_LEAF_UNIT})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(m_window->IsShown(id), c.bSecondMassShown);
    }
    // Looking at the first German caption is enough, because the four are null together.
    if (c.firstGerman == nullptr)
        return;
    const bool bGerman = m_window->UserLanguage() == "de";
    EXPECT_EQ(m_window->Text(IDC_FIRST_LEAF_CAPTION), bGerman ? c.firstGerman : c.firstEnglish);
    EXPECT_EQ(m_window->Text(IDC_SECOND_LEAF_CAPTION), bGerman ? c.secondGerman : c.secondEnglish);
}

// The second mass counts only while it shows: two leaves move more than one, and a vertical
// door, which forces one leaf, moves no more than one.
TEST_F(WindowsWindow, TheSecondMassCountsOnlyWhileItShows)
{
    // The model is chosen before the first reading, so that the rows compared below differ by the
    // leaves alone.
    m_window->Click(IDC_RG3);
    const std::vector<std::string> oneLeaf = m_window->Rows(IDC_SPEED_LIST);
    m_window->Click(IDC_OPPOSING_LEAVES);
    EXPECT_NE(m_window->Rows(IDC_SPEED_LIST), oneLeaf);
    m_window->Click(IDC_SINGLE_LEAF);
    // The second mass has not been cleared, only hidden, so equal rows show that it no longer
    // enters the calculation.
    EXPECT_EQ(m_window->Rows(IDC_SPEED_LIST), oneLeaf);
}

// What a number field keeps of what is typed into it: first a text replacing its own, then
// more keys at its end. A ',' in these texts stands for the user's decimal separator.
struct KeysCase
{
    const char* name;
    int id;
    const char* first;
    const char* then;
    // Equal to first when the key is refused; otherwise the text with the key added.
    const char* kept;
};

class WindowsWindowKeys : public WindowsWindow, public ::testing::WithParamInterface<KeysCase>
{
protected:
    // Turns "1,5" into "1.5" for a user who is not German. Typed and expected texts both go
    // through here, so one table serves both users.
    std::string WithSeparator(const char* text)
    {
        std::string s = text;
        const char sep = m_window->UserLanguage() == "de" ? ',' : '.';
        std::replace(s.begin(), s.end(), ',', sep);
        return s;
    }
};

// The limits count characters, not digits: "1,234" fills the five places of the time and "1,5" the
// three of T max. SeparatorFirst is the one case whose second key is accepted.
INSTANTIATE_TEST_SUITE_P(
    Fields, WindowsWindowKeys,
    ::testing::Values(KeysCase{"LetterAfterDigits", IDC_TRAVEL, "12", "a", "12"},
                      KeysCase{"MinusInTheMass", IDC_LEAF_MASS, "80", "-", "80"},
                      KeysCase{"SecondSeparator", IDC_DESIGNATED_TIME, "1,5", ",", "1,5"},
                      KeysCase{"SeparatorFirst", IDC_DESIGNATED_TIME, ",", "5", ",5"},
                      KeysCase{"LetterInTMax", IDC_MAX_TORQUE, "6", "x", "6"},
                      KeysCase{"SixthDigitOfTheTravel", IDC_TRAVEL, "12345", "6", "12345"},
                      KeysCase{"SixthDigitOfTheMass", IDC_LEAF_MASS, "12345", "6", "12345"},
                      KeysCase{"SixthDigitOfThePinion", IDC_PINION_DIAMETER, "12345", "6", "12345"},
                      KeysCase{"SixthDigitOfTheTime", IDC_DESIGNATED_TIME, "1,234", "5", "1,234"},
                      KeysCase{"FourthCharacterOfTMax", IDC_MAX_TORQUE, "123", "4", "123"},
                      KeysCase{"FourthCharacterOfADecimalTMax", IDC_MAX_TORQUE, "1,5", "7", "1,5"}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST_P(WindowsWindowKeys, AreKeptOrRefused)
{
    const KeysCase& c = GetParam();
    const std::string first = WithSeparator(c.first);
    m_window->Type(c.id, first, true);
    // The first text must have arrived whole. Otherwise a field that refuses everything would pass
    // the check on the second key.
    ASSERT_EQ(m_window->Text(c.id), first);
    // Read after the first text, so that a difference later can come only from the second key.
    const std::vector<std::string> rows = m_window->Rows(IDC_TIME_LIST);
    m_window->Type(c.id, WithSeparator(c.then), false);
    const std::string kept = WithSeparator(c.kept);
    EXPECT_EQ(m_window->Text(c.id), kept);
    // Skipped for SeparatorFirst, where "," becomes ",5" and the times may rightly change.
    if (kept == first)
    {
        EXPECT_EQ(m_window->Rows(IDC_TIME_LIST), rows); // the refused key changed nothing
    }
}

// The language menu writes every language-dependent text, the captions above the masses too.
struct LanguageCase
{
    // The texts expected after the command. firstLeaf is the caption for opposing leaves, and
    // brake holds a line break that must come back as it stands.
    const char* name;
    unsigned command;
    const char* title;
    const char* quit;
    const char* friction;
    const char* firstLeaf;
    const char* brake;
};

// Runs for both users, so each menu command is tested once towards the user's own language and
// once away from it.
class WindowsWindowLanguage : public WindowsWindow,
                              public ::testing::WithParamInterface<LanguageCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Menu, WindowsWindowLanguage,
    ::testing::Values(LanguageCase{"English", ID_LANGUAGE_ENGLISH,
                                   "Motion Profile - KALVOR Door Acutators", "Quit",
                                   "Friction:", "right", "Breaking\nDistance"},
                      LanguageCase{"German", ID_LANGUAGE_GERMAN,
                                   "Wegbild - KALVOR Schutztürantriebe", "Beenden",
                                   "Reibung:", "rechts", "Bremsweg\nbeidseitig"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info)
    { return std::string(info.param.name); });

TEST_P(WindowsWindowLanguage, SwitchesTheTexts)
{
    const LanguageCase& c = GetParam();
    // The caption above the first mass depends on the arrangement as well as the language; with
    // opposing leaves it is shown and reads "right" or "rechts".
    m_window->Click(IDC_OPPOSING_LEAVES);
    // Away from the language first, so that the command has something to change.
    m_window->MenuCommand(c.command == ID_LANGUAGE_ENGLISH ? ID_LANGUAGE_GERMAN
                                                           : ID_LANGUAGE_ENGLISH);
    // Proves that the first command really changed the language. If it had done nothing, the texts
    // below could be right from the start without the second command working.
    ASSERT_NE(m_window->Text(kOk), c.quit);
    m_window->MenuCommand(c.command);
    // ID 0 reads the window's own caption.
    EXPECT_EQ(m_window->Text(0), c.title);
    EXPECT_EQ(m_window->Text(kOk), c.quit);
    EXPECT_EQ(m_window->Text(IDC_ROLLING_FRICTION_CAPTION), c.friction);
    EXPECT_EQ(m_window->Text(IDC_FIRST_LEAF_CAPTION), c.firstLeaf);
    EXPECT_EQ(m_window->Text(IDC_BRAKE_CAPTION), c.brake);
    // The numbers keep the user's separator whatever the language.
    const std::string sep = m_window->UserLanguage() == "de" ? "," : ".";
    // In a time such as "1,04" the separator stands at index 1. The other separator would give
    // npos, so this also fails when the menu's language has changed the number format.
    EXPECT_EQ(m_window->Rows(IDC_TIME_LIST).front().find(sep), 1u);
}
} // namespace
