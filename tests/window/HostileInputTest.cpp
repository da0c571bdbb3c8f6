// Hostile entries into every number field of the real window, typed key by key and pasted
// over the whole field: what each field then holds, and that the whole window still obeys
// its rules (the engine's results or the cannot-move state, the painting, no drawing object
// left behind).

#include "CheckedProfileWindow.h"

namespace
{
enum class FieldKind
{
    Digits,          // digits only, 5 characters
    Decimal,         // digits and one user separator, 5 characters
    ShortDecimal,    // T max: digits and one user separator, 3 characters
    UnlimitedDigits, // digits only, no limit of its own
};

struct FieldCase
{
    int id;
    FieldKind kind;
    const char* startText;
    const char* userLocale;
    friend void PrintTo(const FieldCase& c, std::ostream* os)
    {
        *os << c.id << " " << c.userLocale;
    }
};

enum class Entry
{
    Typed,
    Pasted
};

// "=" stands for the field's text before the entry; "text|c" for the text when the user's
// separator is c, else the text before.
struct HostileValue
{
    const char* name;
    std::string text;
    // What each kind of field holds afterwards: typed, then pasted; nullptr = not tried.
    const char* digitsTyped;
    const char* digitsPasted;
    const char* decimalTyped;
    const char* decimalPasted;
    const char* shortTyped;
    const char* shortPasted;
    const char* unlimitedTyped;
    const char* unlimitedPasted;
};

const std::string kDigits300 = []
{
    std::string s;
    for (int i = 0; i < 30; ++i)
        s += "1234567890";
    return s;
}();
const std::string kMixed300 = []
{
    std::string s;
    for (int i = 0; i < 30; ++i)
        s += "1,5.e-9 a\xC3\xA4";
    return s.substr(0, 300);
}();
const std::string kLongestUnlimited(32767, '7');

// The longest text each kind admits is given per kind below; this table holds the rest.
const HostileValue kValues[] = {
    {"empty", "", "", "", "", "", "", "", "", ""},
    {"zero", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
    {"five zeros", "00000", "00000", "00000", "00000", "00000", "000", "000", "00000", "00000"},
    {"1e999", "1e999", "1999", "=", "1999", "=", "199", "=", "1999", "="},
    {"nan", "nan", "=", "=", "=", "=", "=", "=", "=", "="},
    {"minus", "-", "=", "=", "=", "=", "=", "=", "=", "="},
    {"comma", ",", "=", "=", ",|,", ",|,", ",|,", ",|,", "=", "="},
    {"point", ".", "=", "=", ".|.", ".|.", ".|.", ".|.", "=", "="},
    {"300 digits", kDigits300, nullptr, "12345", nullptr, "12345", nullptr, "123", nullptr,
     kDigits300.c_str()},
    // cut to the room first: T max keeps "1,5", a number with the German separator
    {"300 characters", kMixed300, nullptr, "=", nullptr, "=", nullptr, "1,5|,", nullptr, "="},
};

class HostileInput : public CheckedProfileWindow, public testing::WithParamInterface<FieldCase>
{
protected:
    void Enter(int id, const std::string& text, Entry entry)
    {
        CWnd& field = Item(id);
        PressKey(field, Key::SelectAll);
        if (entry == Entry::Pasted)
            Paste(field, text);
        else if (text.empty())
            PressKey(field, Key::Delete);
        else
            TypeKeys(field, text);
    }

    // Enters the text, checks what the field and the window hold, and writes the field back.
    void Try(const char* name, const std::string& text, Entry entry, const char* pattern)
    {
        if (pattern == nullptr)
            return;
        const FieldCase& c = GetParam();
        SCOPED_TRACE(std::string(name) + (entry == Entry::Typed ? ", typed" : ", pasted"));
        std::string expected = pattern;
        if (const std::size_t bar = expected.find('|'); bar != std::string::npos)
            expected = expected[bar + 1] == m_chSeparator ? expected.substr(0, bar) : "=";
        if (expected == "=")
            expected = c.startText;
        Enter(c.id, text, entry);
        const std::string held = Text(c.id);
        EXPECT_EQ(held.size(), expected.size());
        EXPECT_TRUE(held == expected) << "field holds \"" << held.substr(0, 60) << "\"";
        EXPECT_EQ(Violations(), std::vector<std::string>{});

        Item(c.id).SetWindowText(c.startText);
        ProcessEvents();
        ASSERT_EQ(Text(c.id), c.startText);
    }

    std::string Longest() const
    {
        const std::string sep(1, m_chSeparator);
        switch (GetParam().kind)
        {
        case FieldKind::Digits:
            return "99999";
        case FieldKind::Decimal:
            return "12" + sep + "34";
        case FieldKind::ShortDecimal:
            return "9" + sep + "5";
        case FieldKind::UnlimitedDigits:
            // Windows' edit control takes 32767 characters unless told otherwise; wine's takes
            // 30000 by default.
            return RunsUnderWine() ? kLongestUnlimited.substr(0, 30000) : kLongestUnlimited;
        }
        return {};
    }
};

TEST_P(HostileInput, EveryValueTypedAndPasted)
{
    const FieldCase& c = GetParam();
    OPEN_CHECKED_WINDOW(c.userLocale);
    if (c.id == IDC_SECOND_LEAF_MASS)
        Click(IDC_OPPOSING_LEAVES); // the field is shown for two leaves only
    ASSERT_EQ(Text(c.id), c.startText);
    ASSERT_EQ(Violations(), std::vector<std::string>{});

    for (const HostileValue& v : kValues)
    {
        const char* typed = nullptr;
        const char* pasted = nullptr;
        switch (c.kind)
        {
        case FieldKind::Digits:
            typed = v.digitsTyped, pasted = v.digitsPasted;
            break;
        case FieldKind::Decimal:
            typed = v.decimalTyped, pasted = v.decimalPasted;
            break;
        case FieldKind::ShortDecimal:
            typed = v.shortTyped, pasted = v.shortPasted;
            break;
        case FieldKind::UnlimitedDigits:
            typed = v.unlimitedTyped, pasted = v.unlimitedPasted;
            break;
        }
        Try(v.name, v.text, Entry::Typed, typed);
        Try(v.name, v.text, Entry::Pasted, pasted);
    }
    const std::string longest = Longest();
    // Typing 32767 keys would only take long; pasting reaches the same text.
    if (longest.size() <= 5)
        Try("longest admitted", longest, Entry::Typed, longest.c_str());
    Try("longest admitted", longest, Entry::Pasted, longest.c_str());
    // One character more than the limit is refused, typed or pasted.
    if (longest.size() <= 5)
    {
        Try("one over the limit", longest + "1", Entry::Typed, longest.c_str());
        Try("one over the limit", longest + "1", Entry::Pasted, longest.c_str());
    }
}

const FieldCase kFields[] = {
    {IDC_LEAF_MASS, FieldKind::Digits, "80", "de_DE.UTF-8"},
    {IDC_TRAVEL, FieldKind::Digits, "500", "de_DE.UTF-8"},
    {IDC_ROLLING_FRICTION, FieldKind::Digits, "10", "de_DE.UTF-8"},
    {IDC_PINION_DIAMETER, FieldKind::Digits, "51", "de_DE.UTF-8"},
    {IDC_DESIGNATED_TIME, FieldKind::Decimal, "3", "de_DE.UTF-8"},
    {IDC_MAX_TORQUE, FieldKind::ShortDecimal, "6", "de_DE.UTF-8"},
    {IDC_SECOND_LEAF_MASS, FieldKind::UnlimitedDigits, "80", "de_DE.UTF-8"},
    {IDC_STATIC_FRICTION, FieldKind::UnlimitedDigits, "10", "de_DE.UTF-8"},
    {IDC_LEAF_MASS, FieldKind::Digits, "80", "en_US.UTF-8"},
    {IDC_TRAVEL, FieldKind::Digits, "500", "en_US.UTF-8"},
    {IDC_ROLLING_FRICTION, FieldKind::Digits, "10", "en_US.UTF-8"},
    {IDC_PINION_DIAMETER, FieldKind::Digits, "51", "en_US.UTF-8"},
    {IDC_DESIGNATED_TIME, FieldKind::Decimal, "3", "en_US.UTF-8"},
    {IDC_MAX_TORQUE, FieldKind::ShortDecimal, "6", "en_US.UTF-8"},
    {IDC_SECOND_LEAF_MASS, FieldKind::UnlimitedDigits, "80", "en_US.UTF-8"},
    {IDC_STATIC_FRICTION, FieldKind::UnlimitedDigits, "10", "en_US.UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Fields, HostileInput, testing::ValuesIn(kFields),
                         [](const auto& info)
                         {
                             return "Field" + std::to_string(info.param.id) +
                                    (info.param.userLocale[0] == 'd' ? "German" : "English");
                         });

// A PKS model fixes the pinion and T max fields: nothing typed or pasted changes them.
TEST_F(CheckedProfileWindow, ReadOnlyFieldsRefuseEveryHostileValue)
{
    OPEN_CHECKED_WINDOW("de_DE.UTF-8");
    Click(IDC_PKS2);
    for (int id : {IDC_PINION_DIAMETER, IDC_MAX_TORQUE})
    {
        const std::string before = Text(id);
        for (const HostileValue& v : kValues)
        {
            SCOPED_TRACE(std::string(v.name) + " into " + std::to_string(id));
            CWnd& field = Item(id);
            PressKey(field, Key::SelectAll);
            PressKey(field, Key::Delete);
            TypeKeys(field, v.text.substr(0, 8));
            Paste(field, v.text);
            EXPECT_EQ(Text(id), before);
        }
    }
    EXPECT_EQ(Violations(), std::vector<std::string>{});
}
} // namespace
