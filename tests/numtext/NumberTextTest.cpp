/*
 * Checks how numbers become text and text becomes numbers when the user's decimal separator and
 * the process locale differ or change. Tests on the NumberTextInLocale fixture repeat under each
 * user locale in kUserLocales, with expected texts written with "." and converted by
 * WithSeparator. The plain tests cover limits, saturation and single locale combinations, and set
 * up the locale themselves where it matters. CLocaleScope and CEnvironmentScope hold a setting for
 * the length of a block, so they must be alive while the tested function runs. Windows and POSIX
 * have separate tests for choosing the separator.
 */
#include "NumberText.h"

#include "LocaleScope.h"
#include "UserDecimalSetting.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Texts are written with "." and checked under a point, a comma and a two-byte user locale.
std::string WithSeparator(const std::string& text, const std::string& separator)
{
    // "ERROR" holds no point and passes through unchanged, so the tables can list it beside the
    // numbers.
    return ReplaceSeparator(text, ".", separator);
}

// Whether the C library knows the locale; scripts/setup generates every one the tests use.
bool LocaleInstalled(const char* name)
{
#if defined(_WIN32)
    static_cast<void>(name);
    return true;
#else
    // LC_ALL_MASK asks for all categories at once, so a locale that is installed only in part
    // counts as missing.
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return false;
    freelocale(locale);
    return true;
#endif
}

// U+066B ARABIC DECIMAL SEPARATOR, the separator of ps_AF, in UTF-8.
const std::string kArabicSeparator = "\xD9\xAB";

struct SeparatorCase
{
    const char* locale;
    // Becomes part of the test name. GoogleTest allows only letters, digits and underscores there,
    // so the locale name with its "-" and "." cannot be used.
    const char* name;
    std::string separator;
    // GoogleTest finds this by argument lookup and prints the locale name; without it the
    // parameter would appear as raw bytes.
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.locale; }
};

class NumberTextInLocale : public testing::TestWithParam<SeparatorCase>
{
protected:
    // The locale is probed before the scope is built, and a skip leaves both m_scope empty and the
    // test body unrun.
    void SetUp() override
    {
        if (!LocaleInstalled(GetParam().locale))
            GTEST_SKIP() << GetParam().locale
                         << " is not installed here and could not be generated; "
                            "scripts/setup generates it";
        m_scope.emplace(GetParam().locale);
    }
    const std::string& Sep() const { return GetParam().separator; }

private:
    // Optional because the scope can start only after the check in SetUp. GoogleTest makes a new
    // fixture for each test, so the scope ends with the test that used it.
    std::optional<CLocaleScope> m_scope;
};

const SeparatorCase kUserLocales[] = {
    {"en_US.UTF-8", "Point", "."},
    {"de_DE.UTF-8", "Comma", ","},
#if !defined(_WIN32)
    // Windows takes only one ASCII character (below).
    {"ps_AF.UTF-8", "TwoBytes", kArabicSeparator},
#endif
};

INSTANTIATE_TEST_SUITE_P(UserLocales, NumberTextInLocale, testing::ValuesIn(kUserLocales),
                         [](const auto& info) { return std::string(info.param.name); });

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
    // The integer part is never cut: 1234.5 with 2 digits gives "1235". Trailing zeros go, so 9.96
    // with 2 digits rounds to 10.0 and shows "10". 2.675 is stored slightly below its written
    // value and gives "2.67", while 0.125 is exact and its half rounds up to "0.13". A digit count
    // of zero or less gives "ERROR", and minus zero loses its sign.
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
    // Here the zeros stay and halves go away from zero, so -2.5 becomes "-3", where RoundHalfUp
    // gives -2. The stored value decides: 0.005 lies slightly above its decimal text and gives
    // "0.01", 1.005 slightly below and gives "1.00". A negative value that rounds to nothing keeps
    // its sign, as in "-0.0".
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
    const std::string& s = Sep();
    // Point and comma stand in for each other as the wrong separator; under the two-byte locale
    // the point takes that part.
    const std::string other = s == "." ? "," : ".";
    // Unfinished input has to pass, since a field goes through these states while someone types:
    // empty, or with the separator first or last.
    for (const std::string& ok :
         {std::string(), "2" + s + "5", s + "5", "25" + s, std::string("120")})
        EXPECT_TRUE(IsDecimalText(ok)) << ok;
    std::vector<std::string> bad = {"2" + s + "5" + s + "5", "2" + other + "5", "-2" + s + "5",
                                    " 5", "1e3"};
    // A part of a multi-byte separator is no separator, nor are its bytes in another order.
    for (std::size_t cut = 1; cut < s.size(); ++cut)
    {
        // For the bytes D9 AB the one cut gives D9 alone, AB alone and AB D9. A one-byte separator
        // never enters this loop.
        bad.push_back("2" + s.substr(0, cut) + "5");
        bad.push_back("2" + s.substr(cut) + "5");
        bad.push_back("2" + s.substr(cut) + s.substr(0, cut) + "5");
    }
    for (const std::string& text : bad)
        EXPECT_FALSE(IsDecimalText(text)) << text;
}

TEST_P(NumberTextInLocale, ParseRealReadsTheUserSeparatorUnderEitherProcessLocale)
{
    struct Case
    {
        const char* text; // with "." for the user's separator
        double value;
    };
    // Reading stops at the first character that does not fit, so "7.25x" gives 7.25 and the second
    // separator in "2.8.4" ends the number at 2.8.
    const Case cases[] = {
        {"2.5", 2.5},         {"6.9", 6.9},    {".5", 0.5}, {"25.", 25.0},  {"1234.50", 1234.5},
        {"0.00054", 0.00054}, {"7.25x", 7.25}, {"3", 3.0},  {"2.8.4", 2.8},
    };
    // The user locale stays the same while the process runs first under "C" and then under the
    // user's own locale. The result must not depend on which of the two is in force.
    for (const char* process : {"C", GetParam().locale})
    {
        CLocaleScope scope(GetParam().locale, process);
        // If the process locale could not be set, the checks below would pass or fail under
        // another one and prove nothing.
        ASSERT_TRUE(scope.ProcessLocaleSet()) << process;
        for (const Case& c : cases)
            EXPECT_EQ(ParseReal(WithSeparator(c.text, Sep())), c.value)
                << c.text << " under the process locale " << process;
    }
}

TEST_P(NumberTextInLocale, FormattedTextsReadBackUnderTheUserLocale)
{
    CLocaleScope scope(GetParam().locale, GetParam().locale);
    ASSERT_TRUE(scope.ProcessLocaleSet());
    for (const double x : {2.5, 6.9, 0.00054, 1234.5, 150.27})
    {
        // Seventeen significant digits identify a double, so the value must come back exactly and
        // not just closely.
        EXPECT_EQ(ParseReal(FormatSignificant(x, 17)), x) << x;
        // Two decimals lose digits, so the expected value is rounded the same way: 0.00054 is
        // written as zero and reads back as 0.
        EXPECT_EQ(ParseReal(FormatFixed(x, 2)), std::round(x * 100.0) / 100.0) << x;
    }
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
    // 1e300 is a 1 followed by 300 zeros, hence 301 characters; the largest double, about 1.8e308,
    // needs 309.
    EXPECT_EQ(text.size(), 301u);
    // Written out to 17 significant digits, then zeros: 1e300 is stored a hair above.
    EXPECT_EQ(text.substr(0, 18), "100000000000000010");
    // The search starts at index 17, right after the seventeen significant digits, and must find
    // nothing but zeros to the end.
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
    // This is the stored value of 2.675 to seventeen digits, and it shows why three digits give
    // "2.67" in the table above.
    EXPECT_EQ(FormatSignificant(2.675, INT_MAX), "2.6749999999999998");
}

TEST(FormatFixed, ScaledMagnitudeSaturates)
{
    CLocaleScope scope("en_US.UTF-8");
    // The value is scaled by the decimals before it is rounded to an int. 1e12 * 100 is far beyond
    // that range and stops at 2147483647, which two decimals turn into 21474836.47.
    EXPECT_EQ(FormatFixed(1e12, 2), "21474836.47");
    // The magnitude is capped and the sign put back afterwards, so the result is -2147483647 and
    // not INT_MIN.
    EXPECT_EQ(FormatFixed(-kInf, 0), "-2147483647");
}

TEST(RoundHalfUp, HalvesGoTowardsPlusInfinity)
{
    struct Case
    {
        double x;
        int rounded;
    };
    // A negative half moves up: -2.5 gives -2 and -0.5 gives 0, while -2.6 is past the half and
    // gives -3. 2147483646.5 is the last half whose rounded value still fits an int.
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
    // Exactly INT_MIN is still in range; the two lines after it lie below and stop at the same
    // value.
    EXPECT_EQ(RoundHalfUp(-2147483648.0), INT_MIN);
    EXPECT_EQ(RoundHalfUp(-1e20), INT_MIN);
    EXPECT_EQ(RoundHalfUp(-kInf), INT_MIN);
    // NaN has no nearest integer and no side to saturate to, so it has its own result, 0.
    EXPECT_EQ(RoundHalfUp(kNaN), 0);
}

TEST(FormatInteger, DigitsWithSign)
{
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(960), "960");
    EXPECT_EQ(FormatInteger(-42), "-42");
    // The magnitude of INT_MIN does not fit an int, so negating it first and then writing the
    // digits would overflow.
    EXPECT_EQ(FormatInteger(INT_MIN), "-2147483648");
    EXPECT_EQ(FormatInteger(INT_MAX), "2147483647");
}

TEST(AbsValue, NegativesFlipAndNaNStays)
{
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(AbsValue(2.5), 2.5);
    // NaN equals nothing, itself included, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(AbsValue(kNaN)));
}

TEST(IsDigitText, OnlyDigits)
{
    // The empty text passes, as in IsDecimalText, and leading zeros are no fault.
    for (const char* ok : {"", "120", "00000"})
        EXPECT_TRUE(IsDigitText(ok)) << ok;
    for (const char* bad : {"1.5", "-3", " 5", "1e3", "12a", "1,5"})
        EXPECT_FALSE(IsDigitText(bad)) << bad;
}

// ParseReal reports no errors: an empty text and "abc" both give 0. It also skips a leading space
// that IsDecimalText refuses, so a caller that cares must check the text first.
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
    // As long as the process locale is "C", the point reads as a decimal point too, although the
    // user's separator is a comma.
    EXPECT_EQ(ParseReal("2.8"), 2.8);
}

TEST(ParseReal, CommaUserOnceTheProcessIsGerman)
{
    CLocaleScope scope("de_DE.UTF-8", "de_DE.UTF-8");
    ASSERT_TRUE(scope.ProcessLocaleSet());
    EXPECT_EQ(ParseReal("2,8"), 2.8);
    // Under a German process locale the point is no longer part of a number, so reading stops
    // after the 2.
    EXPECT_EQ(ParseReal("2.8"), 2.0);
}

#if !defined(_WIN32)
TEST(ParseReal, TwoByteUserSeparatorAndTheProcessLocale)
{
    if (!LocaleInstalled("ps_AF.UTF-8"))
        GTEST_SKIP() << "ps_AF.UTF-8 is not installed here and could not be generated; "
                        "scripts/setup generates it";
    const std::string s = kArabicSeparator;
    {
        // While the process is still "C", both the user's separator and "." read.
        CLocaleScope scope("ps_AF.UTF-8", "C");
        EXPECT_EQ(ParseReal("2" + s + "8"), 2.8);
        EXPECT_EQ(ParseReal("2.8"), 2.8);
    }
    {
        // Once it is the user's, only the user's separator does.
        CLocaleScope scope("ps_AF.UTF-8", "ps_AF.UTF-8");
        ASSERT_TRUE(scope.ProcessLocaleSet());
        EXPECT_EQ(ParseReal("2" + s + "8"), 2.8);
        EXPECT_EQ(ParseReal("2.8"), 2.0);
        // A point given as the user's separator becomes the process's whole decimal point,
        // not its first byte.
        EXPECT_EQ(ParseReal("2.8", "."), 2.8);
        EXPECT_EQ(ParseReal("6.9", "."), 6.9);
    }
}
#endif

TEST(ParseReal, ReadsTextsLongerThan255Characters)
{
    CLocaleScope scope("en_US.UTF-8", "C");
    // 300 digits: the value only comes out right when the whole text is read.
    const std::string longText = "1" + std::string(299, '0');
    // Cut off at 255 characters, this text would read as 1e254.
    EXPECT_EQ(ParseReal(longText), 1e299);
    const std::string longFraction = std::string(298, '0') + "5.5";
    // The 298 zeros push the digits past position 255, so a shortened text would read as 0. The
    // whole text has 301 characters.
    EXPECT_EQ(ParseReal(longFraction), 5.5);
}

#if defined(_WIN32)
TEST(DecimalSeparator, UnusableSettingsFallBackToThePoint)
{
    // The user may type any symbol of up to three characters in any script; the code page
    // would turn one it lacks into '?' or an ASCII look-alike.
    // A digit, a sign or a space would change what a typed text reads as.
    for (const wchar_t* symbol : {L"\u066B", L"\uFF0C", L"\u00E4", L"::", L"5", L"-", L" "})
    {
        CUserDecimalSetting setting(symbol);
        // Without this check a setting that was never applied could go unnoticed, because "." may
        // also be the machine's own separator.
        ASSERT_TRUE(setting.Set()) << symbol;
        EXPECT_EQ(DecimalSeparator(), ".") << symbol;
    }
}

TEST(DecimalSeparator, TheUsersOwnSymbolCounts)
{
    // Not the locale's symbol: the one the user chose in the regional settings.
    CLocaleScope scope("en_US.UTF-8");
    CUserDecimalSetting setting(L";");
    ASSERT_TRUE(setting.Set());
    EXPECT_EQ(DecimalSeparator(), ";");
    EXPECT_EQ(FormatFixed(2.8, 2), "2;80");
}
#else
TEST(DecimalSeparator, UnusableSettingsFallBackToThePoint)
{
    // An unknown locale cannot be read at all.
    CLocaleScope scope("xx_NOWHERE.UTF-8");
    EXPECT_EQ(DecimalSeparator(), ".");
}

// Sets the four variables that choose the user's numeric locale for the life of the object.
class CEnvironmentScope
{
public:
    // A null argument removes the variable, while "" sets it to an empty text; the cases below
    // need both. The order of the arguments has to match kNames, since values is walked with the
    // same index.
    CEnvironmentScope(const char* all, const char* numeric, const char* ctype, const char* lang)
    {
        const char* values[] = {all, numeric, ctype, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i)
        {
            // The old text is copied before anything is changed, because setenv and unsetenv may
            // invalidate the pointer that getenv returned.
            if (const char* old = std::getenv(kNames[i]))
                m_old[i] = old;
            if (values[i] != nullptr)
                setenv(kNames[i], values[i], 1);
            else
                unsetenv(kNames[i]);
        }
    }
    ~CEnvironmentScope()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
        {
            // An empty entry means that the variable did not exist before, so it is removed again
            // and not left behind as an empty text.
            if (m_old[i])
                setenv(kNames[i], m_old[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    // A copy would put the old values back a second time, possibly in the middle of another scope.
    CEnvironmentScope(const CEnvironmentScope&) = delete;
    CEnvironmentScope& operator=(const CEnvironmentScope&) = delete;

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG"};
    std::optional<std::string> m_old[std::size(kNames)];
};

TEST(DecimalSeparator, TheNumericLocaleDecidesWhateverTheCharacterTypesSay)
{
    if (!LocaleInstalled("ps_AF.UTF-8"))
        GTEST_SKIP() << "ps_AF.UTF-8 is not installed here and could not be generated; "
                        "scripts/setup generates it";
    struct Case
    {
        const char* all;
        const char* numeric;
        const char* ctype;
        const char* lang;
        std::string separator;
    };
    // The first of LC_ALL, LC_NUMERIC and LANG that is set and not empty decides. With LC_ALL ""
    // the Arabic LC_NUMERIC wins over a German LANG, while a German LC_ALL overrides it and gives
    // a comma. With none of them set, the "C" locale's point remains.
    const Case cases[] = {
        // The two bytes are UTF-8 by the numeric locale's own name, not by LC_CTYPE's.
        {nullptr, "ps_AF.UTF-8", "C", "C", kArabicSeparator},
        {nullptr, nullptr, "C", "ps_AF.UTF-8", kArabicSeparator},
        {"", "ps_AF.UTF-8", nullptr, "de_DE.UTF-8", kArabicSeparator},
        {"de_DE.UTF-8", "ps_AF.UTF-8", nullptr, nullptr, ","},
        {nullptr, "en_US.UTF-8", "ps_AF.UTF-8", "ps_AF.UTF-8", "."},
        {nullptr, nullptr, nullptr, nullptr, "."},
    };
    for (const Case& c : cases)
    {
        CEnvironmentScope scope(c.all, c.numeric, c.ctype, c.lang);
        EXPECT_EQ(DecimalSeparator(), c.separator)
            << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " "
            << (c.ctype ? c.ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}
#endif

// The inner scope changes the user locale between two calls, and its end brings the comma back. A
// separator remembered from the first call would fail the second and third checks.
TEST(DecimalSeparator, ReadAfreshAtEveryCall)
{
    CLocaleScope comma("de_DE.UTF-8");
    EXPECT_EQ(DecimalSeparator(), ",");
    {
        CLocaleScope point("en_US.UTF-8");
        EXPECT_EQ(DecimalSeparator(), ".");
        EXPECT_EQ(FormatFixed(2.8, 2), "2.80");
    }
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST(Formatting, DoesNotDependOnTheProcessLocale)
{
    // The user locale has a point and the process locale a comma, so formatting through the C
    // library without converting its decimal point would show "3,7".
    CLocaleScope scope("en_US.UTF-8", "de_DE.UTF-8");
    ASSERT_TRUE(scope.ProcessLocaleSet());
    EXPECT_EQ(FormatSignificant(3.7, 2), "3.7");
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
}
} // namespace
