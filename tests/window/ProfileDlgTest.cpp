// The calculator window as a user meets it: started for real, driven by clicks and typed
// keys as well as through its handlers, and read back control by control.

#include "ProfileWindow.h"

#include <algorithm>
#include <functional>

namespace
{
// One kind of user: the locale to start under and what must follow from it, the decimal separator
// and the language of the window. Two suites below run over the same two users.
struct WindowCase
{
    const char* userLocale;
    char separator;
    bool german;
    // GoogleTest finds this by argument-dependent lookup and prints the locale for a failing case.
    // Without it the raw bytes of the struct would be printed, pointer value included.
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.userLocale; }
};

// Adds the user parameter to the common fixture. It is a class of its own because the plain TEST_F
// cases use ProfileWindow itself, which has no parameter.
class ProfileWindowStartUp : public ProfileWindow, public testing::WithParamInterface<WindowCase>
{
};

// The last argument turns the parameter into the test's suffix, German or English. GoogleTest
// needs these suffixes to be unique within the suite, so a third user needs more than the bool to
// tell it apart.
INSTANTIATE_TEST_SUITE_P(Users, ProfileWindowStartUp,
                         testing::Values(WindowCase{"de_DE.UTF-8", ',', true},
                                         WindowCase{"en_US.UTF-8", '.', false}),
                         [](const auto& info) { return info.param.german ? "German" : "English"; });

// Pins the whole start-up state for both users: the default inputs, the chosen buttons, what is
// hidden, and the results. Other tests take these values as their starting point, for example 500
// mm of travel and the fastest time of 1.04 s.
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

    // A set button is tested with > 0 and an unset one with == 0, so a negative answer would fail
    // either way.
    EXPECT_GT(Check(IDC_VLM1), 0);
    EXPECT_EQ(Check(IDC_RG2), 0);
    EXPECT_GT(Check(IDC_HORIZONTAL), 0);
    // The start-up model allows a horizontal door only, so both door kinds are disabled although
    // one of them is set. Tests that want a vertical door must click another model first.
    EXPECT_FALSE(Enabled(IDC_HORIZONTAL));
    EXPECT_FALSE(Enabled(IDC_VERTICAL));
    EXPECT_GT(Check(IDC_SINGLE_LEAF), 0);
    // With one leaf the second mass, its unit and both leaf captions are hidden. The default door
    // can move and is horizontal, so the warnings and the upward braking list are hidden too.
    for (int hidden :
         {IDC_SECOND_LEAF_MASS, IDC_SECOND_LEAF_UNIT, IDC_FIRST_LEAF_CAPTION,
          IDC_SECOND_LEAF_CAPTION, IDC_CANNOT_MOVE, IDC_SAFETY_EDGE, IDC_BRAKE_UP_LIST})
        EXPECT_FALSE(Visible(hidden)) << hidden;

    // The separator comes from the user's locale and is put into the expected texts here, so one
    // set of expectations serves both users.
    const std::string sep(1, c.separator);
    // Rows stand in the order maximum profile, EN953, designated time, and the same index means
    // the same profile in every list.
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "172"}));
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{"1" + sep + "04", "1" + sep + "27", "3" + sep + "00"}));
    // The kinetic energy of 80 kg with its fraction dropped: at 960 mm/s it is 0.5 * 80 * 0.96 *
    // 0.96 = 36.9 J, shown as 36; at 500 mm/s exactly 10 J; at 172 mm/s 1.2 J, shown as 1.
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
        // Read while the warning is still hidden: its text is already in the window's language
        // before it is first needed.
        EXPECT_EQ(LabelText(IDC_CANNOT_MOVE), "A door with this settings can not\nbe moved!");
    }
    // The first field has the focus (the keyboard tests check the rest).
    EXPECT_EQ(CWnd::GetFocus(), &Item(IDC_LEAF_MASS));
}

// A refused letter must leave both the text and the results as they were for 12 mm.
TEST_F(ProfileWindow, LetterAfterTwelveInTheTravelIsTakenBack)
{
    OPEN_WINDOW();
    Retype(IDC_TRAVEL, "12");
    Type(IDC_TRAVEL, "a");
    EXPECT_EQ(Text(IDC_TRAVEL), "12");
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
    // Guards against a list that never changed: 1,04 is the start-up time for 500 mm, so another
    // value shows that the 12 mm were really calculated.
    EXPECT_NE(List(IDC_TIME_LIST)[0], "1,04");
}

// The field accepts one decimal separator, at any place including the first, and refuses a second
// one.
TEST_F(ProfileWindow, DesignatedTimeTakesOneSeparator)
{
    OPEN_WINDOW();
    // A separator with no digit before it is a valid start of a number and must not be taken back.
    Retype(IDC_DESIGNATED_TIME, ",5");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), ",5");
    Retype(IDC_DESIGNATED_TIME, "2,5");
    Type(IDC_DESIGNATED_TIME, ",");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), "2,5");
    Type(IDC_DESIGNATED_TIME, ".");
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), "2,5"); // not the German user's separator
    // The third row is the designated time itself with two decimals, so 2,50 shows that the number
    // is still read as 2,5 after the refused keys.
    EXPECT_EQ(List(IDC_TIME_LIST)[2], "2,50");
}

TEST_F(ProfileWindow, RejectedCharactersNeverStayInTheUnlimitedFields)
{
    OPEN_WINDOW();
    // The second mass field shows only with two leaves, so this click must come before any typing
    // into it.
    Click(IDC_OPPOSING_LEAVES);
    // These two fields have no length limit, unlike the others, so refusing a character cannot
    // depend on the text being full.
    for (int id : {IDC_SECOND_LEAF_MASS, IDC_STATIC_FRICTION})
    {
        Retype(id, "25");
        Type(id, "-");
        Type(id, "x");
        EXPECT_EQ(Text(id), "25") << id;
    }
    EXPECT_EQ(List(IDC_ENERGY_LIST), AsRows(Expected().energyRows));
}

// Choosing a vertical door takes back an arrangement of two leaves, hides the second mass and
// locks the leaf buttons.
TEST_F(ProfileWindow, VerticalDoorForcesOneLeaf)
{
    OPEN_WINDOW();
    Click(IDC_RG6); // strong enough to lift the door
    // Two leaves are chosen first so that the vertical door has something to undo. From the single
    // leaf of the start-up state the checks below would prove little.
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

// A model button writes the pinion diameter and T max, and decides whether they and the door kind
// may be changed. The sequence goes from a free model to a fixed one and back, so each lock is
// seen both set and released.
TEST_F(ProfileWindow, ModelButtonsApplyTheCatalogue)
{
    OPEN_WINDOW();
    Click(IDC_RG3);
    // Possible only after the RG3 click, since the start-up model disables the door kinds. It
    // gives the PKS2 a vertical door to turn back to horizontal.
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
    // Every model button is counted, because the models must behave as one group: exactly one is
    // set, whichever family was clicked before.
    for (int id : {IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6, IDC_VLM1, IDC_VLM2,
                   IDC_PKS1, IDC_PKS2, IDC_PKS3})
        marked += Check(id) > 0 ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(List(IDC_SPEED_LIST), AsRows(Expected().speedRows));

    Click(IDC_VLM2);
    // A catalogue value with a fraction is written with the user's separator, so that the field
    // can be read back as a number.
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "9,8");
}

// The captions depend on both the arrangement and the language, so a change of either must rewrite
// them for the present value of the other. Telescopic is therefore read in both languages before
// the arrangement changes.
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

// When the torque cannot move the door, the warning takes the place of the results. The lists are
// only hidden and keep their rows, and they come back once the door can move again.
TEST_F(ProfileWindow, FrictionTooHighHidesTheResults)
{
    OPEN_WINDOW();
    Retype(IDC_MAX_TORQUE, "1");
    EXPECT_FALSE(m_pDlg->Chart().valid);
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    // The unit columns go with their lists.
    const int results[] = {IDC_SPEED_LIST,        IDC_TIME_LIST,   IDC_ENERGY_LIST,
                           IDC_BRAKE_LIST,        IDC_SPEED_UNITS, IDC_TIME_UNITS,
                           IDC_ENERGY_UNITS,      IDC_BRAKE_UNITS, IDC_LEGEND_EN953,
                           IDC_TIME_LABEL_MAXIMUM};
    // Lists, units, legend and chart label are hidden together; one left visible would show a
    // result that no longer belongs to the input.
    for (int id : results)
        EXPECT_FALSE(Visible(id)) << id;
    EXPECT_FALSE(Visible(IDC_SAFETY_EDGE));
    // The texts of the last success stay.
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "172"}));
    // The same controls are tested again after the torque is restored, so hiding them must be
    // fully reversible.
    Retype(IDC_MAX_TORQUE, "6");
    for (int id : results)
        EXPECT_TRUE(Visible(id)) << id;
    EXPECT_FALSE(Visible(IDC_CANNOT_MOVE));
}

// A designated time below that of the maximum profile cannot be met. The third row then holds a
// dash in every list, while the first two rows keep their values because they do not depend on
// that time.
TEST_F(ProfileWindow, TooShortTimeLeavesADashInEveryColumnOfRowThree)
{
    OPEN_WINDOW("en_US.UTF-8");
    // Just too short: the maximum profile needs 1.04 s for this travel.
    Retype(IDC_DESIGNATED_TIME, "1");
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "-"}));
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{"1.04", "1.27", "-"}));
    EXPECT_EQ(List(IDC_ENERGY_LIST), (Rows{"36", "10", "-"}));
    EXPECT_EQ(List(IDC_BRAKE_LIST), (Rows{"150", "41", "-"}));
    // The upward braking list belongs to the vertical door only, and the model must be changed
    // before the vertical button can be used.
    Click(IDC_RG6);
    Click(IDC_VERTICAL);
    Retype(IDC_TRAVEL, "1000");
    // Too short again: with this model and 1000 mm of travel the maximum profile takes 0.66 s.
    Retype(IDC_DESIGNATED_TIME, "0.5");
    EXPECT_EQ(List(IDC_BRAKE_LIST), (Rows{"125", "8", "-"}));
    EXPECT_EQ(List(IDC_BRAKE_UP_LIST), (Rows{"56", "4", "-"}));
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_UNITS));
}

// The limit counts characters and cuts text that is too long instead of refusing it whole: five
// for the travel and the mass, three for T max, none for the second mass.
TEST_F(ProfileWindow, LengthLimitsForTypedAndPastedText)
{
    OPEN_WINDOW();
    Retype(IDC_TRAVEL, "123456");
    EXPECT_EQ(Text(IDC_TRAVEL), "12345");
    Retype(IDC_MAX_TORQUE, "1234");
    EXPECT_EQ(Text(IDC_MAX_TORQUE), "123");
    // Emptied first, since the two characters of the old 80 would use up part of the five and less
    // of the pasted text would fit.
    Clear(IDC_LEAF_MASS);
    Paste(Item(IDC_LEAF_MASS), "9876543210");
    EXPECT_EQ(Text(IDC_LEAF_MASS), "98765");
    Click(IDC_OPPOSING_LEAVES);
    Clear(IDC_SECOND_LEAF_MASS);
    Paste(Item(IDC_SECOND_LEAF_MASS), "9876543210");
    // All ten digits stay, which shows that the second mass is not cut as the first one is.
    EXPECT_EQ(Text(IDC_SECOND_LEAF_MASS), "9876543210");
}

// A field without a length limit keeps one level of undo like the others: the undo takes back
// the last change only, undoing again takes the undo back, and the results follow each.
TEST_F(ProfileWindow, UndoInTheStaticFrictionTakesBackTheLastChangeOnly)
{
    OPEN_WINDOW("en_US.UTF-8");
    CWnd& field = Item(IDC_STATIC_FRICTION);
    // With everything selected, the paste replaces the old 10 in one change, so the field goes
    // straight from 10 to 120.
    PressKey(field, Key::SelectAll);
    Paste(field, "120");
    ASSERT_TRUE(Visible(IDC_CANNOT_MOVE)); // 120 N hold the start-up door
    // Home puts the caret before the first digit, so Delete removes the 1 and leaves 20. This is
    // the second change, and the only one an undo may take back.
    PressKey(field, Key::Home);
    PressKey(field, Key::Delete);
    ASSERT_EQ(Text(IDC_STATIC_FRICTION), "20");
    ASSERT_FALSE(Visible(IDC_CANNOT_MOVE));

    // One level back gives 120. An undo that went back over both changes would give the 10 the
    // field started with.
    PressKey(field, Key::Undo);
    EXPECT_EQ(Text(IDC_STATIC_FRICTION), "120");
    EXPECT_TRUE(Visible(IDC_CANNOT_MOVE));
    // The second undo acts as a redo: it returns to 20 and not to the older 10.
    PressKey(field, Key::Undo);
    EXPECT_EQ(Text(IDC_STATIC_FRICTION), "20");
    EXPECT_FALSE(Visible(IDC_CANNOT_MOVE));
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
}

// A worked example of a vertical door over 1000 mm. At 500 mm/s the way alone takes 2 s, and
// speeding up and braking bring it to 2.04 s.
TEST_F(ProfileWindow, VerticalExampleInTheLists)
{
    OPEN_WINDOW("en_US.UTF-8");
    Click(IDC_RG6);
    Click(IDC_VERTICAL);
    Retype(IDC_TRAVEL, "1000");
    EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"2000", "500", "336"}));
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{"0.66", "2.04", "3.00"}));
    // Again half the mass times the speed squared, fraction dropped: 0.5 * 80 * 2 * 2 = 160 J, and
    // 4.5 J at 336 mm/s is shown as 4.
    EXPECT_EQ(List(IDC_ENERGY_LIST), (Rows{"160", "10", "4"}));
    EXPECT_EQ(List(IDC_BRAKE_LIST), (Rows{"125", "8", "4"}));
    // Braking upward takes less distance than downward in each row, 56 mm against 125 mm for the
    // maximum profile, which is why a vertical door needs two lists.
    EXPECT_EQ(List(IDC_BRAKE_UP_LIST), (Rows{"56", "4", "2"}));
    EXPECT_EQ(Text(IDC_BRAKE_CAPTION), "Breaking dist.\ndownward");
    EXPECT_EQ(Text(IDC_BRAKE_UP_CAPTION), "Breaking dist.\nupward");
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_LIST));
    EXPECT_TRUE(Visible(IDC_BRAKE_UP_CAPTION));
}

// A language switch may rewrite texts but no input, button or result. The door is first moved away
// from its defaults, so that a reset to the defaults would be noticed.
TEST_F(ProfileWindow, SwitchingLanguageKeepsEveryValueAndState)
{
    OPEN_WINDOW();
    Click(IDC_RG4);
    Click(IDC_TELESCOPIC);
    Retype(IDC_DESIGNATED_TIME, "0,5"); // too short
    // Reads the controls anew on each call, so the same lambda gives the state before and after a
    // switch.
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
    // The rows are compared as text: the English window still shows this user's comma, because the
    // separator belongs to the locale and not to the language.
    EXPECT_EQ(List(IDC_TIME_LIST), times);
    // The legend has two texts, and the switch must translate the one now in force, the warning,
    // rather than fall back to the ordinary legend.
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

// The About box is German even for an English user. The command is sent directly here, and the
// system menu is then read entry by entry.
TEST_F(ProfileWindow, SystemCommandOpensTheGermanAboutBox)
{
    OPEN_WINDOW("en_US.UTF-8");
    // Read and closed from within the About box's own modal loop, as the user would.
    std::string title;
    // Arranged before the command is sent, because SendMessage returns only after the modal box
    // has ended; nothing after it could close the box.
    const auto closeAbout =
        ReadAndCloseAboutLater(100, [&](CWnd& about) { title = ShownText(about); });
    // Windows uses the four lowest bits of a system command itself, so a handler has to mask them
    // before comparing: 0x0011 & 0xFFF0 is 0x0010. The box must open although the lowest bit is
    // set.
    m_pDlg->SendMessage(WM_SYSCOMMAND, 0x0011, 0);
    EXPECT_EQ(title, "Info über Schutztür Wegbild");
    // FALSE asks for the window's own copy of the menu. TRUE would reset it to the default and
    // drop the added entries.
    CMenu* pSysMenu = m_pDlg->GetSystemMenu(FALSE);
    ASSERT_NE(pSysMenu, nullptr);
    const int last = pSysMenu->GetMenuItemCount() - 1;
    EXPECT_EQ(pSysMenu->GetMenuItemID(last), IDM_ABOUTBOX);
    // GetMenuItemID returns 0 for a separator.
    EXPECT_EQ(pSysMenu->GetMenuItemID(last - 1), 0u); // the separator
}

// Both losing and gaining the activation must run the calculation.
TEST_F(ProfileWindow, EveryActivationChangeRecalculates)
{
    OPEN_WINDOW();
    // A marker in place of the first result: each recalculation writes back every row whose
    // value differs, so the marker is gone after each change of the activation.
    auto& speeds = static_cast<CListBox&>(Item(IDC_SPEED_LIST));
    for (WPARAM state : {WA_INACTIVE, WA_ACTIVE})
    {
        // Deleting and inserting at the same index keeps three rows, so only the text of the first
        // one is wrong.
        speeds.DeleteString(0);
        speeds.InsertString(0, "marker");
        // Proves that the marker stands before the message is sent; otherwise the correct rows
        // afterwards would show nothing.
        ASSERT_EQ(List(IDC_SPEED_LIST)[0], "marker");
        m_pDlg->SendMessage(WM_ACTIVATE, state, 0);
        EXPECT_EQ(List(IDC_SPEED_LIST), (Rows{"960", "500", "172"})) << state;
    }
}

// Enter in a field acts as the Quit button. Since the door was changed, the window first asks, and
// after the answer No it still closes with IDOK.
TEST(ProfileWindowModal, EnterInAFieldClosesTheWindow)
{
    // A plain TEST has no fixture to choose the locale, so the test sets it here, before the
    // dialog exists, and puts it back at its end.
    UseUserLocale("de_DE.UTF-8");
    if (testing::Test::IsSkipped())
        return;
    RegisterProfileResources();
    CProfileDlg dlg;
    bool typed = false;
    // Returns only when the dialog has ended, so the keys are pressed from the callback while the
    // modal loop is running.
    const INT_PTR result = RunModal(dlg,
                                    [&]
                                    {
                                        CWnd* pTravel = dlg.GetDlgItem(IDC_TRAVEL);
                                        if (pTravel == nullptr)
                                            return;
                                        TypeKeys(*pTravel, "7");
                                        // Confirms that the digit reached the field. Without a
                                        // change there would be no question to answer.
                                        typed = ShownText(*pTravel).find('7') != std::string::npos;
                                        // The door changed: it is given up when asked.
                                        AnswerMessageBox(IDNO);
                                        PressKey(*pTravel, Key::Enter);
                                    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(typed);
    // Exactly one question: none would mean the change went unnoticed, two that closing asked
    // again.
    EXPECT_EQ(TakeShownMessageBoxes().size(), 1u);
    // The locale is global to the process, so it goes back to "C" for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
#if !defined(_WIN32)
    // The environment is global too. unsetenv belongs to POSIX and is missing from the Windows
    // runtime, hence the condition around it.
    unsetenv("LC_ALL");
#endif
}
} // namespace

namespace
{
// A field's accessible name must be the caption seen beside it and must follow the language and
// the leaf arrangement.
TEST_F(ProfileWindow, AssistiveTechnologyReadsTheFieldsByTheirCaptions)
{
    OPEN_WINDOW("en_US.UTF-8");
    // The name is optional; an empty one means that this back end supplies none, and the test has
    // nothing to compare.
    if (!AccessibleName(Item(IDC_TRAVEL)))
        GTEST_SKIP() << "the " << BackEndName()
                     << " back end gives no names of its own: the platform reads the captions";
    auto name = [&](int id) { return AccessibleName(Item(id)).value_or("(none)"); };
    auto value = [&](int id) { return ShownText(Item(id)); };
    EXPECT_EQ(value(IDC_TRAVEL), "500");
    EXPECT_EQ(name(IDOK), "Quit");
    // Wine's oleacc takes no names from the program; what it reads for the fields instead is
    // checked by ProfileAccessibleName.
    if (RunsUnderWine())
        return;
    EXPECT_EQ(name(IDC_TRAVEL), "Travers path:");
    EXPECT_EQ(name(IDC_ROLLING_FRICTION), "Friction:");
    EXPECT_EQ(name(IDC_MAX_TORQUE), "T max");
    m_pDlg->OnLanguageGerman();
    EXPECT_EQ(name(IDC_TRAVEL), "Verfahrweg:");
    Click(IDC_TELESCOPIC);
    // With two leaves the caption of the masses alone would name both fields alike, so the name of
    // the leaf is added: "Bewegte Masse" and "direkt".
    EXPECT_EQ(name(IDC_LEAF_MASS), "Bewegte Masse, direkt");
    EXPECT_EQ(name(IDC_SECOND_LEAF_MASS), "Bewegte Masse, untersetzt");
}
} // namespace

// The window for either user: the results follow every keystroke, the menus do what they say,
// and the window ends by each of the user's ways.
namespace
{
// Has the same parameter as the start-up fixture but is a suite of its own, and so needs its own
// instantiation below to run.
class ProfileWindowOfUser : public ProfileWindow, public testing::WithParamInterface<WindowCase>
{
};

INSTANTIATE_TEST_SUITE_P(Users, ProfileWindowOfUser,
                         testing::Values(WindowCase{"de_DE.UTF-8", ',', true},
                                         WindowCase{"en_US.UTF-8", '.', false}),
                         [](const auto& info) { return info.param.german ? "German" : "English"; });

// The results must depend on the present input alone: after going to 5000 mm and back, the rows
// are again those of the start.
TEST_P(ProfileWindowOfUser, AKeystrokeRecalculatesAndRetypingRestoresTheResults)
{
    OPEN_WINDOW(GetParam().userLocale);
    const Rows before = List(IDC_TIME_LIST);
    Type(IDC_TRAVEL, "0"); // 500 mm become 5000 mm
    EXPECT_EQ(Text(IDC_TRAVEL), "5000");
    // Without this, a list that never changed could pass the last comparison of the test.
    EXPECT_NE(List(IDC_TIME_LIST), before);
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
    Retype(IDC_TRAVEL, "500");
    EXPECT_EQ(List(IDC_TIME_LIST), before);
}

// The second mass counts only while it shows: two leaves move more than one, and back at one
// leaf the results are those of one leaf again.
TEST_P(ProfileWindowOfUser, TheSecondMassCountsOnlyWhileItShows)
{
    OPEN_WINDOW(GetParam().userLocale);
    // The comparison below needs a model whose listed speeds change with the moved mass.
    Click(IDC_RG3);
    const Rows oneLeaf = List(IDC_SPEED_LIST);
    Click(IDC_OPPOSING_LEAVES);
    ASSERT_TRUE(Visible(IDC_SECOND_LEAF_MASS));
    EXPECT_NE(List(IDC_SPEED_LIST), oneLeaf);
    Click(IDC_SINGLE_LEAF);
    // The second mass field keeps its number while hidden, or at least may do so; the calculation
    // must leave it out either way.
    EXPECT_EQ(List(IDC_SPEED_LIST), oneLeaf);
}

// The menu bar's languages write every language-dependent text, the captions above the
// masses too; the numbers keep the user's separator whatever the language.
TEST_P(ProfileWindowOfUser, TheLanguageMenuSwitchesTheTexts)
{
    // A language to choose from the menu, the command of the other one, and the texts expected
    // afterwards. The first leaf's caption is the one for opposing leaves.
    struct LanguageCase
    {
        const char* name;
        unsigned command;
        unsigned other;
        const char* title;
        const char* quit;
        const char* friction;
        const char* firstLeaf;
        const char* brake;
    };
    const LanguageCase cases[] = {
        {"English", ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN,
         "Motion Profile - KALVOR Door Acutators", "Quit", "Friction:", "right",
         "Breaking\nDistance"},
        {"German", ID_LANGUAGE_GERMAN, ID_LANGUAGE_ENGLISH, "Wegbild - KALVOR Schutztürantriebe",
         "Beenden", "Reibung:", "rechts", "Bremsweg\nbeidseitig"},
    };
    OPEN_WINDOW(GetParam().userLocale);
    // Two leaves make the captions above the masses visible, so that they are among the texts
    // being switched.
    Click(IDC_OPPOSING_LEAVES);
    for (const LanguageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Away from the language first, so that its command has something to change.
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, c.other));
        // Confirms the other language is really showing, so the next command has to rewrite the
        // text.
        ASSERT_NE(Text(IDOK), c.quit);
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, c.command));
        // The leaves clicked above are an unsaved change.
        EXPECT_EQ(ShownText(*m_pDlg), std::string("*") + c.title);
        EXPECT_EQ(Text(IDOK), c.quit);
        EXPECT_EQ(Text(IDC_ROLLING_FRICTION_CAPTION), c.friction);
        EXPECT_EQ(Text(IDC_FIRST_LEAF_CAPTION), c.firstLeaf);
        EXPECT_EQ(Text(IDC_BRAKE_CAPTION), c.brake);
        // The fastest time has one digit before its separator, as in 1,04, so the user's separator
        // must be found at index 1 in either language.
        EXPECT_EQ(List(IDC_TIME_LIST).front().find(GetParam().separator), 1u);
    }
    // The bar must report that it has no such entry; the About box is reached through the system
    // menu alone.
    EXPECT_FALSE(ChooseMenuItem(*m_pDlg, IDM_ABOUTBOX)) << "the About box is not on the bar";
}

// The system menu's last entry opens the About box, German for every user, over the window;
// closed, it leaves the window open.
TEST_P(ProfileWindowOfUser, TheSystemMenuOpensTheAboutBox)
{
    OPEN_WINDOW(GetParam().userLocale);
    std::string title;
    // Once the box shows, notes its title and ends it with the key.
    const auto closeAboutWith = [&](Key key)
    {
        // The key is copied because it is a parameter of the outer lambda, which has returned by
        // the time this runs. The title is captured by reference and outlives both calls.
        return RunLater(200,
                        [&, key]
                        {
                            CWnd* pFocus = CWnd::GetFocus();
                            // The focus lies on a control of the open box, so its parent is the
                            // box itself.
                            CWnd* pAbout = pFocus != nullptr ? pFocus->GetParent() : nullptr;
                            // If the focus is still in the main window, its parent is that window.
                            // The key must not go there, since it would close the calculator
                            // instead.
                            if (pAbout == nullptr || pAbout == m_pDlg.get())
                                return;
                            title = ShownText(*pAbout);
                            PressKey(*pFocus, key);
                        });
    };
    // Set up before the entry is chosen, as choosing it does not return until the box has closed.
    const auto closeAbout = closeAboutWith(Key::Enter);
    ASSERT_TRUE(ChooseSystemMenuItem(*m_pDlg, IDM_ABOUTBOX));
    EXPECT_EQ(title, "Info über Schutztür Wegbild");
    ASSERT_NE(m_pDlg->m_hWnd, nullptr);
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
    // A modal box disables its owner while it is open; the window must be usable again afterwards.
    EXPECT_TRUE(m_pDlg->IsWindowEnabled());
    // Chosen once more, the entry opens the box again: nothing of the first one is left.
    title.clear();
    // The second round uses Escape, so both closing keys are covered, and the cleared title must
    // be filled in anew.
    const auto closeAgain = closeAboutWith(Key::Escape);
    ASSERT_TRUE(ChooseSystemMenuItem(*m_pDlg, IDM_ABOUTBOX));
    EXPECT_EQ(title, "Info über Schutztür Wegbild");
    EXPECT_NE(m_pDlg->m_hWnd, nullptr);
}

// Enter or Escape in a field, or the Quit button, ends the window's modal loop, which ends the
// program.
TEST(ProfileWindowModal, EveryWayOfClosingEndsTheWindow)
{
    // A way of closing the window and the result the modal loop must return for it.
    struct CloseCase
    {
        const char* name;
        std::function<void(CProfileDlg&)> close;
        INT_PTR result;
    };
    // Only Escape gives IDCANCEL. None of the cases changes the door, so no answer to a message
    // box is prepared here.
    const CloseCase cases[] = {
        {"Enter in a field",
         [](CProfileDlg& dlg) { PressKey(*dlg.GetDlgItem(IDC_LEAF_MASS), Key::Enter); }, IDOK},
        {"Escape in a field",
         [](CProfileDlg& dlg) { PressKey(*dlg.GetDlgItem(IDC_TRAVEL), Key::Escape); }, IDCANCEL},
        {"Quit button", [](CProfileDlg& dlg) { ::Click(*dlg.GetDlgItem(IDOK)); }, IDOK},
    };
    UseUserLocale(UserIsGerman() ? "de_DE.UTF-8" : "en_US.UTF-8");
    RegisterProfileResources();
    for (const CloseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, as every case ends the window it is given.
        CProfileDlg dlg;
        const INT_PTR result = RunModal(dlg,
                                        [&]
                                        {
                                            if (dlg.GetDlgItem(IDOK) != nullptr)
                                                c.close(dlg);
                                        });
        EXPECT_EQ(result, c.result);
        // The modal loop has destroyed the window, so the object no longer holds a handle.
        EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
    std::setlocale(LC_ALL, "C");
#if !defined(_WIN32)
    unsetenv("LC_ALL");
#endif
}

// A drive model writes the pinion diameter and T max and decides what the user may change: a
// PKS makes both read-only and fixes the door to horizontal; an RG frees both again and keeps
// the door as it was.
struct ModelCase
{
    const char* name;
    // Clicked in this order. The last one must be a model button, because the test expects it to
    // be the one set at the end.
    std::vector<int> clicks;
    // This and the torque are whole numbers in every case, so the expected text is the same
    // whichever separator the user has.
    const char* pinion;
    const char* maxTorque;
    // Also tells that the door is fixed to horizontal, which the test relies on for the two door
    // buttons.
    bool readOnly;
    bool doorKindsEnabled;
};

class ProfileWindowModels : public ProfileWindow, public testing::WithParamInterface<ModelCase>
{
};

// Besides the single clicks, the cases cover what was set before: an RG after a PKS must release
// the fields, an RG keeps a vertical door, and a PKS overrides it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ProfileWindowModels,
    testing::Values(
        ModelCase{"Pks2", {IDC_PKS2}, "56", "10", true, false},
        ModelCase{"Rg3", {IDC_RG3}, "73", "20", false, true},
        ModelCase{"Rg3AfterPks2", {IDC_PKS2, IDC_RG3}, "73", "20", false, true},
        ModelCase{
            "Rg3KeepsTheVerticalDoor", {IDC_RG6, IDC_VERTICAL, IDC_RG3}, "73", "20", false, true},
        ModelCase{"Pks2WhileVertical", {IDC_RG3, IDC_VERTICAL, IDC_PKS2}, "56", "10", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileWindowModels, WriteTheirFieldsAndFreeOrFixThem)
{
    const ModelCase& c = GetParam();
    OpenForTheUser();
    // A skip or fatal failure in the helper ends only the helper, so the test has to return by
    // itself before it uses the window.
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const int id : c.clicks)
        Click(id);
    EXPECT_GT(Check(c.clicks.back()), 0);
    // The model set at start-up must have given way to the clicked one.
    EXPECT_EQ(Check(IDC_VLM1), 0);
    EXPECT_EQ(Text(IDC_PINION_DIAMETER), c.pinion);
    EXPECT_EQ(Text(IDC_MAX_TORQUE), c.maxTorque);
    EXPECT_EQ(ReadOnly(IDC_PINION_DIAMETER), c.readOnly);
    EXPECT_EQ(ReadOnly(IDC_MAX_TORQUE), c.readOnly);
    EXPECT_EQ(Enabled(IDC_HORIZONTAL), c.doorKindsEnabled);
    EXPECT_EQ(Enabled(IDC_VERTICAL), c.doorKindsEnabled);
    const bool vertical = std::count(c.clicks.begin(), c.clicks.end(), IDC_VERTICAL) > 0;
    // Horizontal is expected if the model fixes it or vertical was never clicked. RG6, vertical,
    // RG3 leaves vertical set; RG3, vertical, PKS2 ends at horizontal although vertical was
    // clicked.
    EXPECT_EQ(Check(IDC_HORIZONTAL) > 0, c.readOnly || !vertical);
    EXPECT_EQ(Check(IDC_VERTICAL) > 0, !c.readOnly && vertical);
}

// The door kind and the leaf arrangement: which leaf button is set, whether the leaf buttons
// may be used, whether the second mass shows and what the captions above the masses read.
struct LeafCase
{
    const char* name;
    // Cases with a vertical door start with RG3, because the start-up model disables the door
    // kinds.
    std::vector<int> clicks;
    int set; // the leaf button that is set
    bool leafButtonsEnabled;
    bool secondMassShown;
    // The four captions are null where the second mass is hidden: the captions are hidden with it
    // and their text is not compared.
    const char* firstGerman;
    const char* secondGerman;
    const char* firstEnglish;
    const char* secondEnglish;
};

class ProfileWindowLeaves : public ProfileWindow, public testing::WithParamInterface<LeafCase>
{
};

// Some cases go through another arrangement first, so that captions, visibility and locks left
// over from it would show.
INSTANTIATE_TEST_SUITE_P(Arrangements, ProfileWindowLeaves,
                         testing::Values(LeafCase{"OpposingLeaves",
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
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileWindowLeaves, SetTheButtonsAndTheSecondMass)
{
    const LeafCase& c = GetParam();
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    for (const int id : c.clicks)
        Click(id);
    for (const int id : {IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
    {
        SCOPED_TRACE(id);
        // Tested for all three buttons, so exactly the expected one is set and the other two are
        // not.
        EXPECT_EQ(Check(id) > 0, id == c.set);
        EXPECT_EQ(Enabled(id), c.leafButtonsEnabled);
    }
    // Captions, second mass and unit appear and disappear together.
    for (const int id : {IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_CAPTION, IDC_SECOND_LEAF_MASS,
                         IDC_SECOND_LEAF_UNIT})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(Visible(id), c.secondMassShown);
    }
    // No captions are expected for one leaf; comparing with a null text has to be avoided.
    if (c.firstGerman == nullptr)
        return;
    const bool german = m_pDlg->Language() == UiLanguage::German;
    EXPECT_EQ(Text(IDC_FIRST_LEAF_CAPTION), german ? c.firstGerman : c.firstEnglish);
    EXPECT_EQ(Text(IDC_SECOND_LEAF_CAPTION), german ? c.secondGerman : c.secondEnglish);
}

// What a number field keeps of the keys typed into it: first a text replacing its own, then
// more keys at its end. A ',' in these texts stands for the user's decimal separator.
struct KeysCase
{
    const char* name;
    // The field that receives the keys, followed by the text that replaces its content, the keys
    // added at the end, and the text that must remain.
    int id;
    const char* first;
    const char* then;
    const char* kept;
};

class ProfileWindowKeys : public ProfileWindow, public testing::WithParamInterface<KeysCase>
{
protected:
    // Turns a text of the table into what this user would type: "1,5" becomes "1.5" with a point
    // as separator and stays as it is with a comma.
    static std::string WithSeparator(const char* text)
    {
        std::string s = text;
        std::replace(s.begin(), s.end(), ',', Separator());
        return s;
    }
};

// The separator counts towards the length limit: "1,234" already fills the five characters of the
// time and "1,5" the three of T max, so one more digit is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileWindowKeys,
    testing::Values(KeysCase{"LetterAfterDigits", IDC_TRAVEL, "12", "a", "12"},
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
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileWindowKeys, AreKeptOrRefused)
{
    const KeysCase& c = GetParam();
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string first = WithSeparator(c.first);
    Retype(c.id, first.c_str());
    // The first text must be accepted whole; otherwise the comparison after the second one would
    // start from the wrong state.
    ASSERT_EQ(Text(c.id), first);
    // Taken after the first text, so any later difference comes from the added key alone.
    const Rows rows = List(IDC_TIME_LIST);
    Type(c.id, WithSeparator(c.then).c_str());
    const std::string kept = WithSeparator(c.kept);
    EXPECT_EQ(Text(c.id), kept);
    // Holds for each case but SeparatorFirst, where the 5 is accepted and turns "," into ",5", so
    // the results are allowed to change.
    if (kept == first)
    {
        EXPECT_EQ(List(IDC_TIME_LIST), rows) << "the refused key changed the results";
    }
}
} // namespace
