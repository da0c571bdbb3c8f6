#include "NumberText.h"

#include "LocaleScope.h"
#include "UserDecimalSetting.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts are written with "." and checked under both a point and a comma user locale.
std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
    {
        if (c == '.')
            c = separator;
    }
    return text;
}

struct SeparatorCase
{
    const char* locale;
    char separator;
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.locale; }
};

class NumberTextInLocale : public testing::TestWithParam<SeparatorCase>
{
protected:
    void SetUp() override { m_scope.emplace(GetParam().locale); }
    char Sep() const { return GetParam().separator; }

private:
    std::optional<CLocaleScope> m_scope;
};

INSTANTIATE_TEST_SUITE_P(UserLocales, NumberTextInLocale,
                         testing::Values(SeparatorCase{"en_US.UTF-8", '.'},
                                         SeparatorCase{"de_DE.UTF-8", ','}),
                         [](const auto& info)
                         { return info.param.separator == '.' ? "Point" : "Comma"; });

TEST_P(NumberTextInLocale, DecimalSeparatorFollowsTheUserLocale)
{
    EXPECT_EQ(DecimalSeparator(), Sep());
}

TEST_P(NumberTextInLocale, FormatSignificantTable)
{
    struct Case
    {
        double x;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {3.0, 2, "3"},
        {3.7, 2, "3.7"},
        {9.8, 3, "9.8"},
        {0.54, 3, "0.54"},
        {2.8, 1, "3"},
        {2.8, 2, "2.8"},
        {2.8, 3, "2.8"},
        {1234.5, 2, "1235"},
        {1234.5, 3, "1235"},
        {150.27, 3, "150"},
        {12.0, 3, "12"},
        {0.00054, 3, "0.00054"},
        {-0.054, 2, "-0.054"},
        {9.96, 2, "10"},
        {999.96, 3, "1000"},
        {0.125, 2, "0.13"},
        {2.675, 3, "2.67"},
        {0.0, 3, "0"},
        {999.0, 3, "999"},
        {999.2, 3, "999.2"},
        {1.27107, 3, "1.27"},
        {-0.0, 3, "0"},
        {1e-20, 3, "0.00000000000000000001"},
        {123456789.0, 25, "123456789"},
        {3.0, 0, "ERROR"},
        {3.0, -5, "ERROR"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.digits << " digits");
        EXPECT_EQ(FormatSignificant(c.x, c.digits), WithSeparator(c.text, Sep()));
    }
}

TEST_P(NumberTextInLocale, FormatFixedTable)
{
    struct Case
    {
        double x;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {2.8, 2, "2.80"},   {2.8, 1, "2.8"},        {0.54, 2, "0.54"},   {0.005, 2, "0.01"},
        {1.005, 2, "1.00"}, {1234.5, 2, "1234.50"}, {-2.8, 2, "-2.80"},  {-1234.567, 2, "-1234.57"},
        {0.0, 2, "0.00"},   {0.04, 1, "0.0"},       {-0.001, 1, "-0.0"}, {2.5, 0, "3"},
        {-2.5, 0, "-3"},    {1.04130, 2, "1.04"},   {3.0, 2, "3.00"},    {2.8, -1, "ERROR"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.decimals << " decimals");
        EXPECT_EQ(FormatFixed(c.x, c.decimals), WithSeparator(c.text, Sep()));
    }
}

TEST_P(NumberTextInLocale, IsDecimalTextAdmitsOnlyTheUserSeparatorOnce)
{
    const char other = Sep() == '.' ? ',' : '.';
    const std::string s(1, Sep());
    for (const std::string& ok :
         {std::string(), "2" + s + "5", s + "5", "25" + s, std::string("120")})
        EXPECT_TRUE(IsDecimalText(ok)) << ok;
    for (const std::string& bad : {"2" + s + "5" + s + "5", "2" + std::string(1, other) + "5",
                                   "-2" + s + "5", std::string(" 5"), std::string("1e3")})
        EXPECT_FALSE(IsDecimalText(bad)) << bad;
}

TEST(FormatSignificant, NonFiniteValuesEndWithTheErrorText)
{
    // The digit count search would never end for an infinity; NaN has no digits.
    EXPECT_EQ(FormatSignificant(kInf, 3), "ERROR");
    EXPECT_EQ(FormatSignificant(-kInf, 3), "ERROR");
    EXPECT_EQ(FormatSignificant(kNaN, 3), "ERROR");
}

TEST(FormatSignificant, HugeFiniteValuesShowEveryIntegerDigit)
{
    CLocaleScope scope("en_US.UTF-8");
    const std::string text = FormatSignificant(1e300, 3);
    EXPECT_EQ(text.size(), 301u);
    // Written out to 17 significant digits, then zeros: 1e300 is stored a hair above.
    EXPECT_EQ(text.substr(0, 18), "100000000000000010");
    EXPECT_EQ(text.find_first_not_of('0', 17), std::string::npos);
    EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::max(), 3).size(), 309u);
}

TEST(FormatSignificant, AnyDigitCountBeyondSeventeenGivesTheSeventeenDigitText)
{
    // Digits past the 17th are zeros that the text drops again; a count near INT_MAX must not
    // build them first.
    CLocaleScope scope("en_US.UTF-8");
    for (const double x : {0.0, 1234.5, -0.054, 2.675, 1e300, -1e-300})
    {
        EXPECT_EQ(FormatSignificant(x, INT_MAX), FormatSignificant(x, 17)) << x;
        EXPECT_EQ(FormatSignificant(x, 40), FormatSignificant(x, 17)) << x;
    }
    EXPECT_EQ(FormatSignificant(0.0, INT_MAX), "0");
    EXPECT_EQ(FormatSignificant(2.675, INT_MAX), "2.6749999999999998");
}

TEST(FormatFixed, ScaledMagnitudeSaturates)
{
    CLocaleScope scope("en_US.UTF-8");
    EXPECT_EQ(FormatFixed(1e12, 2), "21474836.47");
    EXPECT_EQ(FormatFixed(-kInf, 0), "-2147483647");
}

TEST(RoundHalfUp, HalvesGoTowardsPlusInfinity)
{
    struct Case
    {
        double x;
        int rounded;
    };
    const Case cases[] = {
        {2.5, 3},  {2.4999, 2},  {0.5, 1},
        {-0.5, 0}, {-2.5, -2},   {-2.6, -3},
        {0.0, 0},  {126.5, 127}, {2147483646.5, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfUp(c.x), c.rounded) << c.x;
}

TEST(RoundHalfUp, OutsideTheIntRangeSaturates)
{
    EXPECT_EQ(RoundHalfUp(2147483647.5), INT_MAX);
    EXPECT_EQ(RoundHalfUp(1e20), INT_MAX);
    EXPECT_EQ(RoundHalfUp(kInf), INT_MAX);
    EXPECT_EQ(RoundHalfUp(-2147483648.0), INT_MIN);
    EXPECT_EQ(RoundHalfUp(-1e20), INT_MIN);
    EXPECT_EQ(RoundHalfUp(-kInf), INT_MIN);
    EXPECT_EQ(RoundHalfUp(kNaN), 0);
}

TEST(FormatInteger, DigitsWithSign)
{
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(960), "960");
    EXPECT_EQ(FormatInteger(-42), "-42");
    EXPECT_EQ(FormatInteger(INT_MIN), "-2147483648");
    EXPECT_EQ(FormatInteger(INT_MAX), "2147483647");
}

TEST(AbsValue, NegativesFlipAndNaNStays)
{
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(AbsValue(2.5), 2.5);
    EXPECT_TRUE(std::isnan(AbsValue(kNaN)));
}

TEST(IsDigitText, OnlyDigits)
{
    for (const char* ok : {"", "120", "00000"})
        EXPECT_TRUE(IsDigitText(ok)) << ok;
    for (const char* bad : {"1.5", "-3", " 5", "1e3", "12a", "1,5"})
        EXPECT_FALSE(IsDigitText(bad)) << bad;
}

TEST(ParseReal, LeadingNumberOrZero)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    EXPECT_EQ(ParseReal(""), 0.0);
    EXPECT_EQ(ParseReal("12abc"), 12.0);
    EXPECT_EQ(ParseReal(" 7"), 7.0);
    EXPECT_EQ(ParseReal("abc"), 0.0);
    EXPECT_EQ(ParseReal("500"), 500.0);
}

TEST(ParseReal, CommaUserWhileTheProcessIsStillC)
{
    CLocaleScope scope("de_DE.UTF-8", "C");
    EXPECT_EQ(ParseReal("2,8"), 2.8);
    EXPECT_EQ(ParseReal("2.8"), 2.8);
}

TEST(ParseReal, CommaUserOnceTheProcessIsGerman)
{
    CLocaleScope scope("de_DE.UTF-8", "de_DE.UTF-8");
    ASSERT_TRUE(scope.ProcessLocaleSet());
    EXPECT_EQ(ParseReal("2,8"), 2.8);
    EXPECT_EQ(ParseReal("2.8"), 2.0);
}

TEST(ParseReal, ReadsTextsLongerThan255Characters)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    // 300 digits: the value only comes out right when the whole text is read.
    const std::string longText = "1" + std::string(299, '0');
    EXPECT_EQ(ParseReal(longText), 1e299);
    const std::string longFraction = std::string(298, '0') + "5.5";
    EXPECT_EQ(ParseReal(longFraction), 5.5);
}

#if defined(_WIN32)
TEST(DecimalSeparator, UnusableSettingsFallBackToThePoint)
{
    // The user may type any symbol of up to three characters in any script; the code page
    // would turn one it lacks into '?' or an ASCII look-alike.
    for (const wchar_t* symbol : {L"\u066B", L"\uFF0C", L"\u00E4", L"::"})
    {
        CUserDecimalSetting setting(symbol);
        ASSERT_TRUE(setting.Set()) << symbol;
        EXPECT_EQ(DecimalSeparator(), '.') << symbol;
    }
}

TEST(DecimalSeparator, TheUsersOwnSymbolCounts)
{
    // Not the locale's symbol: the one the user chose in the regional settings.
    CLocaleScope scope("en_US.UTF-8");
    CUserDecimalSetting setting(L";");
    ASSERT_TRUE(setting.Set());
    EXPECT_EQ(DecimalSeparator(), ';');
    EXPECT_EQ(FormatFixed(2.8, 2), "2;80");
}
#else
TEST(DecimalSeparator, UnusableSettingsFallBackToThePoint)
{
    // ps_AF uses U+066B, a two-byte separator in UTF-8, where it exists; an unknown locale
    // cannot be read at all.
    for (const char* locale : {"xx_NOWHERE.UTF-8", "ps_AF.UTF-8"})
    {
        CLocaleScope scope(locale);
        EXPECT_EQ(DecimalSeparator(), '.') << locale;
    }
}
#endif

TEST(DecimalSeparator, ReadAfreshAtEveryCall)
{
    CLocaleScope comma("de_DE.UTF-8");
    EXPECT_EQ(DecimalSeparator(), ',');
    {
        CLocaleScope point("en_US.UTF-8");
        EXPECT_EQ(DecimalSeparator(), '.');
        EXPECT_EQ(FormatFixed(2.8, 2), "2.80");
    }
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST(Formatting, DoesNotDependOnTheProcessLocale)
{
    CLocaleScope scope("en_US.UTF-8", "de_DE.UTF-8");
    ASSERT_TRUE(scope.ProcessLocaleSet());
    EXPECT_EQ(FormatSignificant(3.7, 2), "3.7");
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
}
} // namespace
