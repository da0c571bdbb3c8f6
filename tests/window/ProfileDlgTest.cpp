// The calculator window as a user meets it: started for real, driven by clicks and typed
// keys as well as through its handlers, and read back control by control.

#include "ProfileWindow.h"

namespace
{
struct WindowCase
{
    const char* userLocale;
    char separator;
    bool german;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.userLocale; }
};

class ProfileWindowStartUp : public ProfileWindow, public testing::WithParamInterface<WindowCase>
{
};

INSTANTIATE_TEST_SUITE_P(Users, ProfileWindowStartUp,
                         testing::Values(WindowCase{"de_DE.UTF-8", ',', true},
                                         WindowCase{"en_US.UTF-8", '.', false}),
                         [](const auto& info) { return info.param.german ? "German" : "English"; });

TEST_P(ProfileWindowStartUp, ShowsTheDefaultDoorCalculated)
{
    const WindowCase& c = GetParam();
    OPEN_WINDOW(c.userLocale);
    EXPECT_EQ(m_pDlg->Language(), c.german ? UiLanguage::German : UiLanguage::English);

    EXPECT_EQ(Text(IDC_LEAF_MASS), "80");
    EXPECT_EQ(Text(IDC_TRAVEL), "500");
    EXPECT_EQ(Text(IDC_ROLLING_FRICTION), "10");
    EXPECT_EQ(Text(IDC_STATIC_FRICTION), "10");
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), "51");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), "3");
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "6");

    EXPECT_GT(Check(IDC_VLM1), 0);
    EXPECT_EQ(Check(IDC_RG2), 0);
    EXPECT_GT(Check(IDC_HORIZONTAL), 0);
    EXPECT_FALSE(Enabled(IDC_HORIZONTAL));
    EXPECT_FALSE(Enabled(IDC_VERTICAL));
    EXPECT_GT(Check(IDC_SINGLE_LEAF), 0);
    for (int hidden :
         {IDC_SECOND_LEAF_MASS, IDC_SECOND_LEAF_UNIT, IDC_FIRST_LEAF_CAPTION,
          IDC_SECOND_LEAF_CAPTION, IDC_CANNOT_MOVE, IDC_SAFETY_EDGE, IDC_BRAKE_UP_LIST})
        EXPECT_FALSE(Visible(hidden)) << hidden;

    const std::string sep(1, c.separator);
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "172"}));
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{"1" + sep + "04", "1" + sep + "27", "3" + sep + "00"}));
    EXPECT_EQ(List(IDC_ENERGY_LIST), (Rows{"36", "10", "1"}));
    EXPECT_EQ(List(IDC_BRAKE_LIST), (Rows{"150", "41", "5"}));
    EXPECT_EQ(LabelText(IDC_TIME_LABEL_EN953), "1" + sep + "27");

    if (c.german)
    {
        EXPECT_EQ(Text(IDOK), "Beenden");
        EXPECT_EQ(Text(IDC_ROLLING_FRICTION_CAPTION), "Reibung:");
        EXPECT_EQ(Text(IDC_BRAKE_CAPTION), "Bremsweg\nbeidseitig");
        EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Vorgegebene Zeit   (3)");
    }
    else
    {
        EXPECT_EQ(Text(IDOK), "Quit");
        EXPECT_EQ(Text(IDC_ROLLING_FRICTION_CAPTION), "Friction:");
        EXPECT_EQ(Text(IDC_BRAKE_CAPTION), "Breaking\nDistance");
        EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Designated time   (3)");
        EXPECT_EQ(LabelText(IDC_CANNOT_MOVE), "A door with this settings can not\nbe moved!");
    }
    // The OK button has the focus.
    EXPECT_EQ(CWnd::GetFocus(), &Item(IDOK));
}

TEST_F(ProfileWindow, LetterAfterTwelveInTheTravelIsTakenBack)
{
    OPEN_WINDOW();
    Retype(IDC_TRAVEL, "12");
    Type(IDC_TRAVEL, "a");
    EXPECT_EQ(Text(IDC_TRAVEL), "12");
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
    EXPECT_NE(List(IDC_TIME_LIST)[0], "1,04");
}

TEST_F(ProfileWindow, DesignatedTimeTakesOneSeparator)
{
    OPEN_WINDOW();
    Retype(IDC_DESIGNATED_TIME, ",5");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), ",5");
    Retype(IDC_DESIGNATED_TIME, "2,5");
    Type(IDC_DESIGNATED_TIME, ",");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), "2,5");
    Type(IDC_DESIGNATED_TIME, ".");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), "2,5"); // not the German user's separator
    EXPECT_EQ(List(IDC_TIME_LIST)[2], "2,50");
}

TEST_F(ProfileWindow, RejectedCharactersNeverStayInTheUnlimitedFields)
{
    OPEN_WINDOW();
    Click(IDC_OPPOSING_LEAVES);
    for (int id : {IDC_SECOND_LEAF_MASS, IDC_STATIC_FRICTION})
    {
        Retype(id, "25");
        Type(id, "-");
        Type(id, "x");
        EXPECT_EQ(Text(id), "25") << id;
    }
    EXPECT_EQ(List(IDC_ENERGY_LIST), AsRows(Expected().energyRows));
}

TEST_F(ProfileWindow, VerticalDoorForcesOneLeaf)
{
    OPEN_WINDOW();
    Click(IDC_RG6); // strong enough to lift the door
    Click(IDC_OPPOSING_LEAVES);
    ASSERT_TRUE(Visible(IDC_SECOND_LEAF_MASS));
    Click(IDC_VERTICAL);
    EXPECT_GT(Check(IDC_VERTICAL), 0);
    EXPECT_GT(Check(IDC_SINGLE_LEAF), 0);
    EXPECT_EQ(Check(IDC_OPPOSING_LEAVES), 0);
    for (int leaf : {IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
        EXPECT_FALSE(Enabled(leaf));
    EXPECT_FALSE(Visible(IDC_SECOND_LEAF_MASS));
    EXPECT_EQ(List(IDC_ENERGY_LIST), AsRows(Expected().energyRows)); // 80 kg, not 160
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_LIST));
}

TEST_F(ProfileWindow, ModelButtonsApplyTheCatalogue)
{
    OPEN_WINDOW();
    Click(IDC_RG3);
    Click(IDC_VERTICAL);
    Click(IDC_PKS2);
    EXPECT_GT(Check(IDC_HORIZONTAL), 0);
    EXPECT_EQ(Check(IDC_VERTICAL), 0);
    EXPECT_FALSE(Enabled(IDC_HORIZONTAL));
    EXPECT_FALSE(Enabled(IDC_VERTICAL));
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), "56");
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "10");
    EXPECT_TRUE(ReadOnly(IDC_PINION_DIAMETER));
    EXPECT_TRUE(ReadOnly(IDC_MAX_TORQUE));
    EXPECT_FALSE(Visible(IDC_BRAKE_UP_LIST));

    Click(IDC_RG3);
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), "73");
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "20");
    EXPECT_FALSE(ReadOnly(IDC_PINION_DIAMETER));
    EXPECT_FALSE(ReadOnly(IDC_MAX_TORQUE));
    EXPECT_TRUE(Enabled(IDC_HORIZONTAL));
    EXPECT_TRUE(Enabled(IDC_VERTICAL));
    int marked = 0;
    for (int id : {IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6, IDC_VLM1, IDC_VLM2,
                   IDC_PKS1, IDC_PKS2, IDC_PKS3})
        marked += Check(id) > 0 ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(List(IDC_SPEED_LIST), AsRows(Expected().speedRows));

    Click(IDC_VLM2);
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "9,8");
}

TEST_F(ProfileWindow, LeafCaptionsFollowTheArrangement)
{
    OPEN_WINDOW();
    Click(IDC_TELESCOPIC);
    EXPECT_EQ(Text(IDC_FIRST_LEAF_CAPTION), "direkt");
    EXPECT_EQ(Text(IDC_SECOND_LEAF_CAPTION), "untersetzt");
    m_pDlg->OnLanguageEnglish();
    EXPECT_EQ(Text(IDC_FIRST_LEAF_CAPTION), "direct");
    EXPECT_EQ(Text(IDC_SECOND_LEAF_CAPTION), "indirect");
    m_pDlg->OnLanguageGerman();
    Click(IDC_OPPOSING_LEAVES);
    EXPECT_EQ(Text(IDC_FIRST_LEAF_CAPTION), "rechts");
    EXPECT_EQ(Text(IDC_SECOND_LEAF_CAPTION), "links");
}

TEST_F(ProfileWindow, FrictionTooHighHidesTheResults)
{
    OPEN_WINDOW();
    Retype(IDC_MAX_TORQUE, "1");
    EXPECT_FALSE(m_pDlg->Chart().valid);
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    for (int id : {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST, IDC_LEGEND_EN953,
                   IDC_TIME_LABEL_MAXIMUM, IDC_SAFETY_EDGE})
        EXPECT_FALSE(Visible(id)) << id;
    // The texts of the last success stay.
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "172"}));
    Retype(IDC_MAX_TORQUE, "6");
    EXPECT_TRUE(Visible(IDC_SPEED_LIST));
    EXPECT_FALSE(Visible(IDC_CANNOT_MOVE));
}

TEST_F(ProfileWindow, LengthLimitsForTypedAndPastedText)
{
    OPEN_WINDOW();
    Retype(IDC_TRAVEL, "123456");
    EXPECT_EQ(Text(IDC_TRAVEL), "12345");
    Retype(IDC_MAX_TORQUE, "1234");
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "123");
    Clear(IDC_LEAF_MASS);
    Paste(Item(IDC_LEAF_MASS), "9876543210");
    EXPECT_EQ(Text(IDC_LEAF_MASS), "98765");
    Click(IDC_OPPOSING_LEAVES);
    Clear(IDC_SECOND_LEAF_MASS);
    Paste(Item(IDC_SECOND_LEAF_MASS), "9876543210");
    EXPECT_EQ(Text(IDC_SECOND_LEAF_MASS), "9876543210");
}

TEST_F(ProfileWindow, VerticalExampleInTheLists)
{
    OPEN_WINDOW("en_US.UTF-8");
    Click(IDC_RG6);
    Click(IDC_VERTICAL);
    Retype(IDC_TRAVEL, "1000");
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"2000", "500", "336"}));
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{"0.66", "2.04", "3.00"}));
    EXPECT_EQ(List(IDC_ENERGY_LIST), (Rows{"160", "10", "4"}));
    EXPECT_EQ(List(IDC_BRAKE_LIST), (Rows{"125", "8", "4"}));
    EXPECT_EQ(List(IDC_BRAKE_UP_LIST), (Rows{"56", "4", "2"}));
    EXPECT_EQ(Text(IDC_BRAKE_CAPTION), "Breaking dist.\ndownward");
    EXPECT_EQ(Text(IDC_BRAKE_UP_CAPTION), "Breaking dist.\nupward");
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_LIST));
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_CAPTION));
}

TEST_F(ProfileWindow, SwitchingLanguageKeepsEveryValueAndState)
{
    OPEN_WINDOW();
    Click(IDC_RG4);
    Click(IDC_TELESCOPIC);
    Retype(IDC_DESIGNATED_TIME, "0,5"); // too short
    const auto state = [&]
    {
        return std::vector<std::string>{Text(IDC_LEAF_MASS),
                                        Text(IDC_TRAVEL),
                                        Text(IDC_MAX_TORQUE),
                                        Text(IDC_DESIGNATED_TIME),
                                        std::to_string(Check(IDC_RG4)),
                                        std::to_string(Check(IDC_TELESCOPIC)),
                                        std::to_string(Check(IDC_HORIZONTAL))};
    };
    const auto before = state();
    const Rows times = List(IDC_TIME_LIST);
    m_pDlg->OnLanguageEnglish();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(List(IDC_TIME_LIST), times);
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Designated time is too short!");
    EXPECT_EQ(Text(IDC_TRAVEL_CAPTION), "Travers path:");
    m_pDlg->OnLanguageGerman();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(LabelText(IDC_LEGEND_DESIGNATED), "Vorgegebene Zeit ist zu kurz!");
    EXPECT_EQ(Text(IDC_TRAVEL_CAPTION), "Verfahrweg:");
    m_pDlg->OnLanguageGerman(); // the same language again changes nothing
    EXPECT_EQ(state(), before);
    EXPECT_EQ(List(IDC_TIME_LIST), times);
}

TEST_F(ProfileWindow, SystemCommandOpensTheGermanAboutBox)
{
    OPEN_WINDOW("en_US.UTF-8");
    // Read and closed from within the About box's own modal loop, as the user would.
    std::string title;
    const auto closeAbout = RunLater(100,
                                     [&]
                                     {
                                         CWnd* pFocus = CWnd::GetFocus();
                                         CWnd* pAbout =
                                             pFocus != nullptr ? pFocus->GetParent() : nullptr;
                                         if (pAbout == nullptr || pAbout == m_pDlg.get())
                                             return;
                                         title = ShownText(*pAbout);
                                         PressKey(*pFocus, Key::Escape);
                                     });
    m_pDlg->SendMessage(WM_SYSCOMMAND, 0x0011, 0);
    EXPECT_EQ(title, "Info über Schutztür Wegbild");
    CMenu* pSysMenu = m_pDlg->GetSystemMenu(FALSE);
    ASSERT_NE(pSysMenu, nullptr);
    const int last = pSysMenu->GetMenuItemCount() - 1;
    EXPECT_EQ(pSysMenu->GetMenuItemID(last), IDM_ABOUTBOX);
    EXPECT_EQ(pSysMenu->GetMenuItemID(last - 1), 0u); // the separator
}

TEST_F(ProfileWindow, EveryActivationChangeRecalculates)
{
    OPEN_WINDOW();
    // A marker row behind the three results: each recalculation removes the three top rows
    // and appends three, so the marker moves to the top after one and is gone after two.
    auto& speeds = static_cast<CListBox&>(Item(IDC_SPEED_LIST));
    speeds.AddString("marker");
    m_pDlg->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(List(IDC_SPEED_LIST)[0], "marker");
    m_pDlg->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"172", "960", "500", "172"}));
}

TEST(ProfileWindowModal, EnterInAFieldClosesTheWindow)
{
    UseUserLocale("de_DE.UTF-8");
    if (testing::Test::IsSkipped())
        return;
    RegisterProfileResources();
    CProfileDlg dlg;
    bool typed = false;
    const INT_PTR result = RunModal(dlg,
                                    [&]
                                    {
                                        CWnd* pTravel = dlg.GetDlgItem(IDC_TRAVEL);
                                        if (pTravel == nullptr)
                                            return;
                                        TypeKeys(*pTravel, "7");
                                        typed = ShownText(*pTravel).find('7') != std::string::npos;
                                        PressKey(*pTravel, Key::Enter);
                                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(typed);
    std::setlocale(LC_ALL, "C");
#if !defined(_WIN32)
    unsetenv("LC_ALL");
#endif
}
} // namespace

namespace
{
TEST_F(ProfileWindow, AssistiveTechnologyReadsTheFieldsByTheirCaptions)
{
    OPEN_WINDOW("en_US.UTF-8");
    if (!AccessibleName(Item(IDC_TRAVEL)))
        GTEST_SKIP() << "the " << BackEndName()
                     << " back end gives no names of its own: the platform reads the captions";
    auto name = [&](int id) { return AccessibleName(Item(id)).value_or("(none)"); };
    auto value = [&](int id) { return ShownText(Item(id)); };
    EXPECT_EQ(name(IDC_TRAVEL), "Travers path:");
    EXPECT_EQ(name(IDC_ROLLING_FRICTION), "Friction:");
    EXPECT_EQ(name(IDC_MAX_TORQUE), "T max");
    EXPECT_EQ(value(IDC_TRAVEL), "500");
    EXPECT_EQ(name(IDOK), "Quit");
    m_pDlg->OnLanguageGerman();
    EXPECT_EQ(name(IDC_TRAVEL), "Verfahrweg:");
    Click(IDC_TELESCOPIC);
    EXPECT_EQ(name(IDC_SECOND_LEAF_MASS), "untersetzt");
}
} // namespace
