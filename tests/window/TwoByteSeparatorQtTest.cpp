// Bound to the Qt back end: a user locale whose decimal separator is U+066B, two bytes in
// UTF-8 (ps_AF.UTF-8), is a Linux user's. Windows takes only a one-byte decimal symbol from
// the regional settings and shows "." for this one.
#include "ProfileWindow.h"

#include "NumberText.h"

#include <locale.h>

namespace
{
const char* const kLocale = "ps_AF.UTF-8";
const std::string kSep = "\xD9\xAB"; // U+066B

// ',' in a text stands for the two-byte separator.
std::string WithSep(const std::string& text)
{
    return ReplaceSeparator(text, ",", kSep);
}

class TwoByteSeparatorWindow : public ProfileWindow
{
protected:
    void SetUp() override
    {
        const locale_t locale = newlocale(LC_ALL_MASK, kLocale, static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0))
            GTEST_SKIP() << kLocale << " is not installed here and could not be generated; "
                         << "scripts/setup generates it";
        freelocale(locale);
    }
};

TEST_F(TwoByteSeparatorWindow, TypingTheSeparatorGivesTheFraction)
{
    OPEN_WINDOW(kLocale);
    EXPECT_EQ(List(IDC_TIME_LIST), (Rows{WithSep("1,04"), WithSep("1,27"), WithSep("3,00")}));
    EXPECT_EQ(LabelText(IDC_TIME_LABEL_EN953), WithSep("1,27"));
    const Rows speedsAtThreeSeconds = List(IDC_SPEED_LIST);

    Retype(IDC_DESIGNATED_TIME, WithSep("2,5").c_str());
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), WithSep("2,5"));
    EXPECT_EQ(ReadDoorInputs(Form()).designatedTime, 2.5);
    EXPECT_EQ(List(IDC_TIME_LIST)[2], WithSep("2,50"));
    EXPECT_EQ(LabelText(IDC_TIME_LABEL_DESIGNATED), WithSep("2,5"));
    EXPECT_NE(List(IDC_SPEED_LIST)[2], speedsAtThreeSeconds[2]);
    EXPECT_EQ(List(IDC_SPEED_LIST), AsRows(Expected().speedRows));

    // T max keeps its fraction too: 6.9 Nm move the door faster than 6.
    const Rows timesAtSixNm = List(IDC_TIME_LIST);
    Retype(IDC_MAX_TORQUE, WithSep("6,9").c_str());
    EXPECT_EQ(ReadDoorInputs(Form()).maxTorque, 6.9);
    EXPECT_NE(List(IDC_TIME_LIST)[0], timesAtSixNm[0]);
    EXPECT_EQ(List(IDC_TIME_LIST), AsRows(Expected().timeRows));
}

// What a field keeps of the keys typed into it, the separator counting as one character
// against the field's length limit.
TEST_F(TwoByteSeparatorWindow, TheSeparatorIsOneCharacterOfTheField)
{
    struct Case
    {
        int id;
        const char* first;
        const char* then;
        const char* kept;
    };
    const Case cases[] = {
        {IDC_DESIGNATED_TIME, "1,5", ",", "1,5"},     // a second separator
        {IDC_DESIGNATED_TIME, ",", "5", ",5"},        // the separator first
        {IDC_DESIGNATED_TIME, "2,5", ".", "2,5"},     // not the point
        {IDC_DESIGNATED_TIME, "1,234", "5", "1,234"}, // five characters, six bytes
        {IDC_MAX_TORQUE, "1,5", "7", "1,5"},          // three characters, four bytes
        {IDC_TRAVEL, "12", ",", "12"},                // whole numbers only
        {IDC_LEAF_MASS, "80", ",", "80"},
    };
    OPEN_WINDOW(kLocale);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(WithSep(c.first) + " then " + WithSep(c.then) + " in " + std::to_string(c.id));
        Retype(c.id, WithSep(c.first).c_str());
        ASSERT_EQ(Text(c.id), WithSep(c.first));
        const Rows rows = List(IDC_TIME_LIST);
        Type(c.id, WithSep(c.then).c_str());
        EXPECT_EQ(Text(c.id), WithSep(c.kept));
        if (std::string(c.kept) == c.first)
        {
            EXPECT_EQ(List(IDC_TIME_LIST), rows) << "the refused key changed the results";
        }
    }
}

TEST_F(TwoByteSeparatorWindow, TheKeypadsDecimalKeyTypesTheSeparator)
{
    OPEN_WINDOW(kLocale);
    Retype(IDC_DESIGNATED_TIME, "2");
    PressOtherKey(Item(IDC_DESIGNATED_TIME), OtherKey::KeypadDecimal);
    EXPECT_EQ(Text(IDC_DESIGNATED_TIME), WithSep("2,"));
    Type(IDC_DESIGNATED_TIME, "5");
    EXPECT_EQ(ReadDoorInputs(Form()).designatedTime, 2.5);
}
} // namespace
