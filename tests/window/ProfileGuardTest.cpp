// The guard's case from the options menu: its radio items, the limits line below the results,
// the EN953 profile planned for the chosen energy, both languages, and the keyboard's way there.
#include "ProfileWindow.h"

#include "UiTexts.h"

namespace
{
class ProfileGuard : public ProfileWindow
{
protected:
    // The two guard items' check marks as the menu bar shows them, reopening first.
    std::pair<UINT, UINT> GuardMarks()
    {
        return {MenuItemShownCheck(*m_pDlg, ID_GUARD_REOPENING),
                MenuItemShownCheck(*m_pDlg, ID_GUARD_NO_DEVICE)};
    }
    std::string MenuText(UINT nItem, UINT nFlags)
    {
        CString text;
        if (CMenu* pBar = m_pDlg->GetMenu())
            pBar->GetMenuString(nItem, text, nFlags);
        return text;
    }
    // What the window shows of the results and the legends.
    struct Shown
    {
        Rows speed, time, energy, brake;
        std::string legendEn953, limits;
        bool operator==(const Shown&) const = default;
    };
    Shown Results()
    {
        return {List(IDC_SPEED_LIST), List(IDC_TIME_LIST),         List(IDC_ENERGY_LIST),
                List(IDC_BRAKE_LIST), LabelText(IDC_LEGEND_EN953), Text(IDC_LIMITS)};
    }
    static constexpr UINT kRadioOn = MF_CHECKED | MFT_RADIOCHECK;
};

TEST_F(ProfileGuard, TheMenuChoiceSetsTheLimitsAndProfileTwo)
{
    OPEN_WINDOW("de_DE.UTF-8");
    EXPECT_EQ(MenuText(kOptionsMenuPosition, MF_BYPOSITION), "&Optionen");
    EXPECT_EQ(GuardMarks(), std::make_pair(kRadioOn, MFT_RADIOCHECK));
    const Shown startUp = Results();
    EXPECT_EQ(startUp.limits, "Grenzen: 10 J, 150 N");
    EXPECT_EQ(startUp.energy, (Rows{"36", "10", "1"}));
    EXPECT_EQ(startUp.speed, AsRows(Expected().speedRows));

    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    EXPECT_EQ(GuardMarks(), std::make_pair(MFT_RADIOCHECK, kRadioOn));
    const Shown without = Results();
    EXPECT_EQ(without.limits, "Grenzen: 4 J, 75 N");
    EXPECT_EQ(without.energy, (Rows{"36", "4", "1"}));
    // Only profile (2) is planned anew; its legend reads as before.
    const ResultDisplay expected = Expected();
    EXPECT_EQ(without.speed, AsRows(expected.speedRows));
    EXPECT_EQ(without.time, AsRows(expected.timeRows));
    EXPECT_EQ(without.brake, AsRows(expected.brakeRows));
    EXPECT_NE(without.speed[1], startUp.speed[1]);
    EXPECT_EQ(without.speed[0], startUp.speed[0]);
    EXPECT_EQ(without.speed[2], startUp.speed[2]);
    EXPECT_EQ(without.legendEn953, startUp.legendEn953);
    EXPECT_EQ(LabelText(IDC_SPEED_LABEL_EN953), expected.speedLabels[0]);

    // The case stays through a change of the door, and choosing it again changes nothing.
    Retype(IDC_LEAF_MASS, "120");
    EXPECT_EQ(Form().guardCase, GuardCase::NoDevice);
    EXPECT_EQ(List(IDC_SPEED_LIST), AsRows(Expected().speedRows));
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    EXPECT_EQ(GuardMarks(), std::make_pair(MFT_RADIOCHECK, kRadioOn));
    Retype(IDC_LEAF_MASS, "80");
    EXPECT_EQ(Results(), without);

    // Back to the default: every figure and text as at the start.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_REOPENING));
    EXPECT_EQ(GuardMarks(), std::make_pair(kRadioOn, MFT_RADIOCHECK));
    EXPECT_EQ(Results(), startUp);
    SaveScreenshot(Grab(*m_pDlg), "guard-reopening-de");
}

TEST_F(ProfileGuard, TheMenuAndTheLimitsFollowTheLanguage)
{
    OPEN_WINDOW("en_US.UTF-8");
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    struct Case
    {
        UINT command;
        const char* options;
        const char* reopening;
        const char* without;
        const char* limits;
    };
    const Case cases[] = {
        {ID_LANGUAGE_ENGLISH, "Optio&ns", "&With reopening protective device (10 J, 150 N)",
         "W&ithout reopening protective device (4 J, 75 N)", "Limits: 4 J, 75 N"},
        {ID_LANGUAGE_GERMAN, "&Optionen", "&Mit reversierender Schutzeinrichtung (10 J, 150 N)",
         "&Ohne reversierende Schutzeinrichtung (4 J, 75 N)", "Grenzen: 4 J, 75 N"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.limits);
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, c.command));
        EXPECT_EQ(MenuText(kOptionsMenuPosition, MF_BYPOSITION), c.options);
        EXPECT_EQ(MenuText(ID_GUARD_REOPENING, MF_BYCOMMAND), c.reopening);
        EXPECT_EQ(MenuText(ID_GUARD_NO_DEVICE, MF_BYCOMMAND), c.without);
        EXPECT_EQ(Text(IDC_LIMITS), c.limits);
        // The choice and its figures stay through the switch.
        EXPECT_EQ(GuardMarks(), std::make_pair(MFT_RADIOCHECK, kRadioOn));
        EXPECT_EQ(List(IDC_ENERGY_LIST)[1], "4");
        EXPECT_EQ(MenuText(kHelpMenuPosition, MF_BYPOSITION),
                  TextsFor(m_pDlg->Language()).helpMenu);
    }
    SaveScreenshot(Grab(*m_pDlg), "guard-no-device-de");
}

// The keyboard alone: Alt and the drop-down's letter, an arrow, Enter; then a lone Alt, the
// arrows along the bar and down the drop-down, Enter.
TEST_F(ProfileGuard, TheKeyboardChoosesTheCase)
{
    OPEN_WINDOW("de_DE.UTF-8");
    Item(IDC_TRAVEL).SetFocus();
    {
        const auto keys = RunLater(150,
                                   [&]
                                   {
                                       PressMenuKey(*m_pDlg, MenuKey::Down);
                                       PressMenuKey(*m_pDlg, MenuKey::Enter);
                                   });
        PressAltLetter(Item(IDC_TRAVEL), 'o');
        EXPECT_TRUE(WaitFor([&] { return m_pDlg->Guard() == GuardCase::NoDevice; }));
    }
    EXPECT_EQ(GuardMarks(), std::make_pair(MFT_RADIOCHECK, kRadioOn));
    EXPECT_EQ(Text(IDC_LIMITS), "Grenzen: 4 J, 75 N");
    EXPECT_EQ(List(IDC_ENERGY_LIST)[1], "4");
    EXPECT_TRUE(WaitFor([&] { return !MenuBarHighlighted(*m_pDlg); }));

    Item(IDC_TRAVEL).SetFocus();
    {
        // Datei, Deutsch, English, Optionen: three to the right, open, the first item.
        const auto keys = RunLater(150,
                                   [&]
                                   {
                                       PressMenuKey(*m_pDlg, MenuKey::Right);
                                       PressMenuKey(*m_pDlg, MenuKey::Right);
                                       PressMenuKey(*m_pDlg, MenuKey::Right);
                                       PressMenuKey(*m_pDlg, MenuKey::Down);
                                       PressMenuKey(*m_pDlg, MenuKey::Enter);
                                   });
        PressOtherKey(Item(IDC_TRAVEL), OtherKey::Alt);
        EXPECT_TRUE(WaitFor([&] { return m_pDlg->Guard() == GuardCase::ReopeningDevice; }));
    }
    EXPECT_EQ(GuardMarks(), std::make_pair(kRadioOn, MFT_RADIOCHECK));
    EXPECT_EQ(Text(IDC_LIMITS), "Grenzen: 10 J, 150 N");
    EXPECT_EQ(List(IDC_ENERGY_LIST)[1], "10");
    // The keys ended in the window: the travel is as it was.
    EXPECT_EQ(Text(IDC_TRAVEL), "500");
}
} // namespace
