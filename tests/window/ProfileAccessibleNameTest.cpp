// The number fields as assistive technology names them, read from the platform's own
// accessibility: each field under the caption the user sees beside it (without its mnemonic
// mark), in the window's language and for the leaf arrangement that it shows, the two masses
// of two leaves under the mass caption and the side above each, T max under its group's title.

#include "ProfileWindow.h"

namespace
{
// A number field and the caption that names it; 0: the field's name is "T max", the title of
// the group around it. A mass field with a side caption is named "<mass caption>, <side>"
// while two leaves show (the second mass always).
struct FieldCaption
{
    int field;
    int caption;
    int side = 0;
};

constexpr FieldCaption kFields[] = {
    {IDC_LEAF_MASS, IDC_LEAF_MASS_CAPTION, IDC_FIRST_LEAF_CAPTION},
    {IDC_SECOND_LEAF_MASS, IDC_LEAF_MASS_CAPTION, IDC_SECOND_LEAF_CAPTION},
    {IDC_TRAVEL, IDC_TRAVEL_CAPTION},
    {IDC_STATIC_FRICTION, IDC_STATIC_FRICTION_CAPTION},
    {IDC_ROLLING_FRICTION, IDC_ROLLING_FRICTION_CAPTION},
    {IDC_PINION_DIAMETER, IDC_PINION_DIAMETER_CAPTION},
    {IDC_DESIGNATED_TIME, IDC_DESIGNATED_TIME_CAPTION},
    {IDC_MAX_TORQUE, 0},
};

// Under wine the platform never gets the window's names (its IAccPropServices::SetHwndPropStr
// is not implemented), and its oleacc names a field after the nearest static control before it
// in the dialog's order. Each caption stands just before its field, so that gives the caption
// as shown (with its colon, without the side of a mass; the second mass is named by its side
// alone), and for T max, whose title is a group box's, the unit before it.
struct WineLabel
{
    int field;
    const char* text;
};

constexpr WineLabel kWineLabels[] = {
    {IDC_MAX_TORQUE, "s"},
};

struct UserCase
{
    const char* userLocale;
    bool german;
};

class ProfileAccessibleName : public ProfileWindow, public testing::WithParamInterface<UserCase>
{
protected:
    std::string WineName(int field, const std::string& caption)
    {
        for (const WineLabel& w : kWineLabels)
            if (w.field == field)
                return w.text;
        return caption;
    }

    // The caption as the user reads it: no mnemonic mark, no colon before a side.
    std::string Caption(int id, bool bBeforeSide)
    {
        std::string text;
        const std::string shown = Text(id);
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != '&' || (i > 0 && shown[i - 1] == '&'))
                text += shown[i];
        if (bBeforeSide && !text.empty() && text.back() == ':')
            text.pop_back();
        return text;
    }

    // Every field's name against its caption's text as the window shows it now.
    void ExpectTheCaptionsAsNames(const char* state, bool bTwoLeaves)
    {
        SCOPED_TRACE(state);
        for (const FieldCaption& f : kFields)
        {
            SCOPED_TRACE(f.field);
            const std::optional<std::string> name = AccessibleName(Item(f.field));
            ASSERT_TRUE(name.has_value()) << "the back end gives the platform no names";
            const bool bSide = f.side != 0 && (bTwoLeaves || f.field == IDC_SECOND_LEAF_MASS);
            std::string caption = f.caption != 0 ? Caption(f.caption, bSide) : "T max";
            if (bSide)
                caption += ", " + Caption(f.side, false);
            ASSERT_FALSE(caption.empty());
            if (RunsUnderWine())
            {
                // The static just before the field: the second mass stands under its side.
                const int before = f.field == IDC_SECOND_LEAF_MASS ? f.side : f.caption;
                EXPECT_EQ(*name, WineName(f.field, before != 0 ? Caption(before, false) : ""));
                continue;
            }
            EXPECT_EQ(*name, caption);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Users, ProfileAccessibleName,
                         testing::Values(UserCase{"de_DE.UTF-8", true},
                                         UserCase{"en_US.UTF-8", false}),
                         [](const auto& info) { return info.param.german ? "German" : "English"; });

TEST_P(ProfileAccessibleName, EveryNumberFieldHasItsCaptionsName)
{
    OPEN_WINDOW(GetParam().userLocale);
    ExpectTheCaptionsAsNames("one leaf", false);
    Click(IDC_OPPOSING_LEAVES); // the second mass shows, under its own caption
    ExpectTheCaptionsAsNames("opposing leaves", true);
    Click(IDC_TELESCOPIC); // the captions above the masses change
    ExpectTheCaptionsAsNames("telescopic door", true);
    ASSERT_TRUE(
        ChooseMenuItem(*m_pDlg, GetParam().german ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_GERMAN));
    ExpectTheCaptionsAsNames("other language", true);
    Click(IDC_SINGLE_LEAF); // the first mass is the only one again
    ExpectTheCaptionsAsNames("one leaf again", false);
}
} // namespace
