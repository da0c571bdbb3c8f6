// The window from the keyboard alone, as a dialog user expects it: the focus starts in the
// first field, Tab and Shift+Tab follow the layout, the arrow keys choose within each box of
// radio buttons and Space clicks one, Alt+letter reaches every caption's field and every box,
// F1 opens the About box, F10 and a lone Alt reach the menu bar, and the keypad's decimal key
// types the user's separator.

#include "ProfileWindow.h"

#include <algorithm>
#include <map>
#include <set>

namespace
{
class ProfileKeyboard : public ProfileWindow
{
protected:
    int FocusId()
    {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus != nullptr && pFocus->GetParent() == m_pDlg.get() ? pFocus->GetDlgCtrlID()
                                                                        : 0;
    }
    CWnd& Focus()
    {
        CWnd* pFocus = CWnd::GetFocus();
        EXPECT_NE(pFocus, nullptr);
        return pFocus != nullptr ? *pFocus : *m_pDlg;
    }
    void Press(OtherKey key) { PressOtherKey(Focus(), key); }
    void Tab() { PressKey(Focus(), Key::Tab); }
    // Tabs until the focus is on one of the controls; false when a whole round misses them.
    bool TabTo(std::initializer_list<int> ids)
    {
        for (int i = 0; i < 40; ++i)
        {
            if (std::find(ids.begin(), ids.end(), FocusId()) != ids.end())
                return true;
            Tab();
        }
        return false;
    }
    std::vector<int> Checked(std::initializer_list<int> ids)
    {
        std::vector<int> checked;
        for (int id : ids)
            if (Check(id) > 0)
                checked.push_back(id);
        return checked;
    }
};

constexpr int kFamilyVlm[] = {IDC_VLM1, IDC_VLM2};
constexpr int kFamilyPks[] = {IDC_PKS1, IDC_PKS2, IDC_PKS3};
constexpr int kFamilyRg[] = {IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6};
const std::initializer_list<int> kAllModels = {IDC_VLM1, IDC_VLM2, IDC_PKS1, IDC_PKS2,
                                               IDC_PKS3, IDC_RGE1, IDC_RG2,  IDC_RG3,
                                               IDC_RG4,  IDC_RG5,  IDC_RG6};

TEST_F(ProfileKeyboard, FocusStartsInTheMovedMassWithItsTextSelected)
{
    OPEN_WINDOW();
    EXPECT_EQ(FocusId(), IDC_LEAF_MASS);
    EXPECT_EQ(GetEditSelection(Item(IDC_LEAF_MASS)), (EditSelection{0, 2}));
    // The first digit typed replaces the mass; a Space neither quits nor lands in the field.
    Press(OtherKey::Space);
    EXPECT_NE(m_pDlg->m_hWnd, nullptr);
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
    EXPECT_EQ(Text(IDC_LEAF_MASS), "80");
    TypeKeys(Focus(), "9");
    EXPECT_EQ(Text(IDC_LEAF_MASS), "9");
    // Enter still presses the default button, which closes the window once the changed door
    // is given up.
    AnswerMessageBox(IDNO);
    PressKey(Focus(), Key::Enter);
    EXPECT_TRUE(WaitFor([&] { return m_pDlg->m_hWnd == nullptr || !m_pDlg->IsWindowVisible(); }));
}

struct TabCase
{
    const char* name;
    int model;              // chosen first by a click
    int door;               // door kind clicked next, 0 for none
    int leaves;             // leaf arrangement clicked next, 0 for none
    std::vector<int> order; // one round of Tab from the moved mass
};

void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileTabOrder : public ProfileKeyboard, public testing::WithParamInterface<TabCase>
{
};

// The layout from top to bottom and left to right; each radio group is one stop, at its
// checked button or its first one, a disabled group none; hidden controls are passed over.
INSTANTIATE_TEST_SUITE_P(
    States, ProfileTabOrder,
    testing::Values(TabCase{"StartUp",
                            0,
                            0,
                            0,
                            {IDC_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION, IDC_ROLLING_FRICTION,
                             IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME, IDC_VLM1, IDC_PKS1, IDC_RGE1,
                             IDC_MAX_TORQUE, IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST,
                             IDC_BRAKE_LIST, IDOK, IDC_SINGLE_LEAF}},
                    TabCase{"Rg3OpposingLeaves",
                            IDC_RG3,
                            0,
                            IDC_OPPOSING_LEAVES,
                            {IDC_LEAF_MASS, IDC_SECOND_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION,
                             IDC_ROLLING_FRICTION, IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME,
                             IDC_VLM1, IDC_PKS1, IDC_RG3, IDC_MAX_TORQUE, IDC_SPEED_LIST,
                             IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST, IDOK, IDC_HORIZONTAL,
                             IDC_OPPOSING_LEAVES}},
                    TabCase{"Rg6VerticalDoor",
                            IDC_RG6,
                            IDC_VERTICAL,
                            0,
                            {IDC_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION, IDC_ROLLING_FRICTION,
                             IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME, IDC_VLM1, IDC_PKS1, IDC_RG6,
                             IDC_MAX_TORQUE, IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST,
                             IDC_BRAKE_LIST, IDC_BRAKE_UP_LIST, IDOK, IDC_VERTICAL}},
                    TabCase{"Rg2CannotMoveVerticalDoor",
                            IDC_RG2,
                            IDC_VERTICAL,
                            0,
                            {IDC_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION, IDC_ROLLING_FRICTION,
                             IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME, IDC_VLM1, IDC_PKS1, IDC_RG2,
                             IDC_MAX_TORQUE, IDOK, IDC_VERTICAL}},
                    TabCase{"Pks2FixedPinion",
                            IDC_PKS2,
                            0,
                            0,
                            {IDC_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION, IDC_ROLLING_FRICTION,
                             IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME, IDC_VLM1, IDC_PKS2, IDC_RGE1,
                             IDC_MAX_TORQUE, IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST,
                             IDC_BRAKE_LIST, IDOK, IDC_SINGLE_LEAF}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ProfileTabOrder, TabAndShiftTabFollowTheLayout)
{
    const TabCase& c = GetParam();
    OPEN_WINDOW();
    for (int id : {c.model, c.door, c.leaves})
        if (id != 0)
            Click(id);
    Item(IDC_LEAF_MASS).SetFocus();
    std::vector<int> forward;
    for (std::size_t i = 0; i < c.order.size(); ++i)
    {
        forward.push_back(FocusId());
        if (FocusId() == IDC_TIME_LIST)
            SaveScreenshot(Grab(*m_pDlg), (std::string("keyboard-focus-list-") + c.name).c_str());
        Tab();
    }
    EXPECT_EQ(forward, c.order);
    EXPECT_EQ(FocusId(), IDC_LEAF_MASS) << "one round of Tab ends where it started";
    std::vector<int> backward;
    for (std::size_t i = 0; i < c.order.size(); ++i)
    {
        Press(OtherKey::ShiftTab);
        backward.push_back(FocusId());
    }
    std::vector<int> reversed(c.order.rbegin(), c.order.rend());
    EXPECT_EQ(backward, reversed);
    // Tabbing through the window chooses nothing.
    EXPECT_EQ(Checked(kAllModels), std::vector<int>{c.model != 0 ? c.model : IDC_VLM1});
}

TEST_F(ProfileKeyboard, ArrowsChooseEveryModelWithinItsFamily)
{
    OPEN_WINDOW();
    for (const auto& family : {std::vector<int>(std::begin(kFamilyVlm), std::end(kFamilyVlm)),
                               std::vector<int>(std::begin(kFamilyPks), std::end(kFamilyPks)),
                               std::vector<int>(std::begin(kFamilyRg), std::end(kFamilyRg))})
    {
        ASSERT_TRUE(TabTo({family.front()})) << family.front();
        // Space on the family's tab stop chooses it; each arrow then moves on and chooses.
        Press(OtherKey::Space);
        for (std::size_t i = 0; i < family.size(); ++i)
        {
            SCOPED_TRACE(family[i]);
            EXPECT_EQ(FocusId(), family[i]);
            EXPECT_EQ(Checked(kAllModels), std::vector<int>{family[i]});
            if (i % 2 == 0)
                Press(OtherKey::Down);
            else
                PressKey(Focus(), Key::Right);
        }
        // Past the last the arrow comes round to the first of the same family.
        EXPECT_EQ(FocusId(), family.front());
        EXPECT_EQ(Checked(kAllModels), std::vector<int>{family.front()});
        PressKey(Focus(), Key::Left);
        EXPECT_EQ(FocusId(), family.back());
        Press(OtherKey::Up);
        EXPECT_EQ(FocusId(), family[family.size() - 2]);
        EXPECT_EQ(Checked(kAllModels), std::vector<int>{family[family.size() - 2]});
    }
    Item(IDC_LEAF_MASS).SetFocus();
    // Tab now reaches the RG family at its checked button.
    ASSERT_TRUE(TabTo({IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6}));
    EXPECT_EQ(FocusId(), IDC_RG5);
    SaveScreenshot(Grab(*m_pDlg), "keyboard-focus-rg5");
}

TEST_F(ProfileKeyboard, ArrowsChooseTheDoorKindAndEveryLeafArrangement)
{
    OPEN_WINDOW();
    // A VLM model moves horizontal doors only: both door buttons are disabled and skipped.
    ASSERT_TRUE(TabTo({IDC_HORIZONTAL, IDC_SINGLE_LEAF}));
    EXPECT_EQ(FocusId(), IDC_SINGLE_LEAF);
    Press(OtherKey::Down);
    EXPECT_EQ(Checked({IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC}),
              std::vector<int>{IDC_OPPOSING_LEAVES});
    EXPECT_TRUE(Visible(IDC_SECOND_LEAF_MASS));
    Press(OtherKey::Down);
    EXPECT_EQ(Checked({IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC}),
              std::vector<int>{IDC_TELESCOPIC});
    EXPECT_EQ(Text(IDC_SECOND_LEAF_CAPTION), "untersetzt");

    // An RG model takes vertical doors.
    ASSERT_TRUE(TabTo({IDC_RGE1}));
    Press(OtherKey::Down);
    EXPECT_EQ(Checked(kAllModels), std::vector<int>{IDC_RG2});
    ASSERT_TRUE(TabTo({IDC_HORIZONTAL}));
    Press(OtherKey::Down);
    EXPECT_EQ(Checked({IDC_HORIZONTAL, IDC_VERTICAL}), std::vector<int>{IDC_VERTICAL});
    // A vertical door has one leaf, and its leaf buttons are disabled: Tab passes them over.
    EXPECT_EQ(Checked({IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC}),
              std::vector<int>{IDC_SINGLE_LEAF});
    EXPECT_FALSE(Visible(IDC_SECOND_LEAF_MASS));
    Tab();
    EXPECT_EQ(FocusId(), IDC_LEAF_MASS);
    // Back to a horizontal door with Shift+Tab and the arrow up.
    Press(OtherKey::ShiftTab);
    EXPECT_EQ(FocusId(), IDC_VERTICAL);
    Press(OtherKey::Up);
    EXPECT_EQ(Checked({IDC_HORIZONTAL, IDC_VERTICAL}), std::vector<int>{IDC_HORIZONTAL});
    EXPECT_TRUE(Enabled(IDC_OPPOSING_LEAVES));
}

struct MnemonicCase
{
    const char* userLocale;
    // The letter and where its Alt+letter puts the focus, with RG-2 chosen and two leaves.
    std::vector<std::pair<char, int>> targets;
};

void PrintTo(const MnemonicCase& c, std::ostream* os)
{
    *os << c.userLocale;
}

class ProfileMnemonics : public ProfileKeyboard, public testing::WithParamInterface<MnemonicCase>
{
};

INSTANTIATE_TEST_SUITE_P(Users, ProfileMnemonics,
                         testing::Values(MnemonicCase{"de_DE.UTF-8",
                                                      {{'b', IDC_LEAF_MASS},
                                                       {'l', IDC_SECOND_LEAF_MASS},
                                                       {'f', IDC_TRAVEL},
                                                       {'a', IDC_STATIC_FRICTION},
                                                       {'i', IDC_ROLLING_FRICTION},
                                                       {'s', IDC_PINION_DIAMETER},
                                                       {'g', IDC_DESIGNATED_TIME},
                                                       {'t', IDC_HORIZONTAL},
                                                       {'v', IDC_VLM1},
                                                       {'p', IDC_PKS1},
                                                       {'r', IDC_RG2},
                                                       {'x', IDC_MAX_TORQUE}}},
                                         MnemonicCase{"en_US.UTF-8",
                                                      {{'m', IDC_LEAF_MASS},
                                                       {'l', IDC_SECOND_LEAF_MASS},
                                                       {'t', IDC_TRAVEL},
                                                       {'s', IDC_STATIC_FRICTION},
                                                       {'c', IDC_ROLLING_FRICTION},
                                                       {'w', IDC_PINION_DIAMETER},
                                                       {'g', IDC_DESIGNATED_TIME},
                                                       {'o', IDC_HORIZONTAL},
                                                       {'v', IDC_VLM1},
                                                       {'p', IDC_PKS1},
                                                       {'r', IDC_RG2},
                                                       {'x', IDC_MAX_TORQUE}}}),
                         [](const auto& info)
                         { return info.param.userLocale[0] == 'd' ? "German" : "English"; });

TEST_P(ProfileMnemonics, AltAndTheLetterReachEveryFieldAndBox)
{
    OPEN_WINDOW(GetParam().userLocale);
    Click(IDC_RG2);
    Click(IDC_OPPOSING_LEAVES);
    Item(IDOK).SetFocus();
    for (const auto& [letter, target] : GetParam().targets)
    {
        SCOPED_TRACE(std::string(1, letter));
        PressAltLetter(Focus(), letter);
        EXPECT_EQ(FocusId(), target);
        if (target == IDC_LEAF_MASS || target == IDC_MAX_TORQUE || target == IDC_TRAVEL)
        {
            const int length = static_cast<int>(Text(target).size());
            EXPECT_EQ(GetEditSelection(Item(target)), (EditSelection{0, length}));
        }
    }
    // Reaching a box chooses nothing.
    EXPECT_EQ(Checked(kAllModels), std::vector<int>{IDC_RG2});
    PressAltLetter(Focus(), GetParam().targets.front().first);
    SaveScreenshot(Grab(*m_pDlg),
                   (std::string("keyboard-mnemonic-") + GetParam().userLocale).c_str());
}

TEST_P(ProfileMnemonics, LettersAreUniqueInTheWholeWindowWithItsMenuBar)
{
    OPEN_WINDOW(GetParam().userLocale);
    std::map<char, std::string> owners;
    auto note = [&](const std::string& text)
    {
        const char letter = MnemonicLetter(text);
        if (letter == '\0')
            return;
        const auto [it, bNew] = owners.emplace(letter, text);
        EXPECT_TRUE(bNew) << "'" << letter << "' in \"" << text << "\" and \"" << it->second
                          << "\"";
    };
    for (int leaves : {IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
    {
        Click(leaves);
        owners.clear();
        for (const DialogItemTemplate& item : kProfileDialogTemplate.items)
            note(item.id == IDC_STATIC ? std::string(item.text) : WindowText(item.id));
        CMenu* pBar = m_pDlg->GetMenu();
        ASSERT_NE(pBar, nullptr);
        for (int i = 0; i < pBar->GetMenuItemCount(); ++i)
        {
            CString text;
            pBar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            note(text);
        }
    }
    // Every caption of a field and every box has one.
    for (int caption :
         {IDC_LEAF_MASS_CAPTION, IDC_TRAVEL_CAPTION, IDC_STATIC_FRICTION_CAPTION,
          IDC_ROLLING_FRICTION_CAPTION, IDC_PINION_DIAMETER_CAPTION, IDC_DESIGNATED_TIME_CAPTION,
          IDC_SECOND_LEAF_CAPTION, IDC_DOOR_DATA_GROUP, IDC_RG_GROUP})
        EXPECT_NE(MnemonicLetter(WindowText(caption)), '\0') << caption;
}

TEST_F(ProfileKeyboard, TheHelpMenuAndF1OpenTheAboutBoxInTheWindowsLanguage)
{
    OPEN_WINDOW("en_US.UTF-8");
    CMenu* pBar = m_pDlg->GetMenu();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->GetMenuItemCount(), 5);
    CMenu* pHelp = pBar->GetSubMenu(kHelpMenuPosition);
    ASSERT_NE(pHelp, nullptr);
    CString text;
    pBar->GetMenuString(kHelpMenuPosition, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Help");
    pHelp->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&About Wegbild…\tF1");
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_LANGUAGE_GERMAN));
    pBar->GetMenuString(kHelpMenuPosition, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Hilfe");
    pHelp->GetMenuString(ID_HELP_ABOUT, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Info über Wegbild…\tF1");

    // Each way reads the About box and closes it from within its own modal loop.
    for (const char* way : {"F1", "menu"})
    {
        SCOPED_TRACE(way);
        std::string title;
        const auto closeAbout =
            ReadAndCloseAboutLater(150, [&](CWnd& about) { title = ShownText(about); });
        if (std::string(way) == "F1")
            PressOtherKey(Item(IDC_TRAVEL), OtherKey::F1);
        else
            ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_HELP_ABOUT));
        EXPECT_TRUE(WaitFor([&] { return !title.empty(); }));
        EXPECT_EQ(title, "Info über Schutztür Wegbild");
    }
}

TEST_F(ProfileKeyboard, F10AndALoneAltHighlightTheMenuBar)
{
    OPEN_WINDOW();
    for (OtherKey key : {OtherKey::F10, OtherKey::Alt})
    {
        SCOPED_TRACE(key == OtherKey::F10 ? "F10" : "Alt");
        Item(IDC_TRAVEL).SetFocus();
        ASSERT_FALSE(MenuBarHighlighted(*m_pDlg));
        // Read from within the menu mode, which on some platforms is a loop of its own.
        bool bRead = false;
        bool bHighlighted = false;
        const auto look = RunLater(150,
                                   [&]
                                   {
                                       bRead = true;
                                       bHighlighted = MenuBarHighlighted(*m_pDlg);
                                       LeaveMenuBar(*m_pDlg);
                                   });
        PressOtherKey(Item(IDC_TRAVEL), key);
        ASSERT_TRUE(WaitFor([&] { return bRead; }));
        EXPECT_TRUE(bHighlighted);
        EXPECT_TRUE(WaitFor([&] { return !MenuBarHighlighted(*m_pDlg); }));
        // Nothing was chosen and the window stays open.
        EXPECT_NE(m_pDlg->m_hWnd, nullptr);
        EXPECT_EQ(Text(IDOK), "Beenden");
    }
}

struct DecimalCase
{
    const char* userLocale;
    const char* typed;
};

class ProfileKeypadDecimal : public ProfileKeyboard, public testing::WithParamInterface<DecimalCase>
{
};

INSTANTIATE_TEST_SUITE_P(Users, ProfileKeypadDecimal,
                         testing::Values(DecimalCase{"de_DE.UTF-8", "2,5"},
                                         DecimalCase{"en_US.UTF-8", "2.5"}),
                         [](const auto& info)
                         { return info.param.userLocale[0] == 'd' ? "German" : "English"; });

TEST_P(ProfileKeypadDecimal, TypesTheUsersSeparatorWhateverTheLayoutGives)
{
    OPEN_WINDOW(GetParam().userLocale);
    // The designated time takes a decimal: the separator stays and counts.
    Retype(IDC_DESIGNATED_TIME, "2");
    PressOtherKey(Item(IDC_DESIGNATED_TIME), OtherKey::KeypadDecimal);
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), std::string(GetParam().typed).substr(0, 2));
    // A field of whole numbers refuses it as it refuses the separator's own key.
    Retype(IDC_STATIC_FRICTION, "2");
    PressOtherKey(Item(IDC_STATIC_FRICTION), OtherKey::KeypadDecimal);
    EXPECT_EQ(Text(IDC_STATIC_FRICTION), "2");
}
} // namespace
