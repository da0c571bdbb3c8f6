// Doors through the file and back: written under one user locale, read under another, they are
// the same door, and each field shows the same text wherever that text was already the shortest.

#include "DoorFile.h"
#include "DriveCatalogue.h"
#include "LocaleScope.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace
{
const std::string kArabicSeparator = "\xD9\xAB"; // U+066B, the separator of ps_AF

// On POSIX systems this probes with newlocale, which builds a separate locale object and leaves
// the process locale as it is; a null result means the name cannot be loaded. On Windows the
// answer is always true, so no test is skipped there for a missing locale.
bool LocaleInstalled(const char* name)
{
#if defined(_WIN32)
    static_cast<void>(name);
    return true;
#else
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return false;
    // The probe object belongs to this function, so it has to be released here or each successful
    // call would leak one.
    freelocale(locale);
    return true;
#endif
}

// One end of a round trip. The two members must agree: the locale goes to CLocaleScope, while the
// separator is passed by hand to the form functions and used to build the expected texts.
struct Side
{
    const char* locale;
    std::string separator;
};

// These three copy their separators while the file's globals are set up from top to bottom, so
// kArabicSeparator has to stay defined above them.
const Side kGerman{"de_DE.UTF-8", ","};
const Side kEnglish{"en_US.UTF-8", "."};
const Side kArabic{"ps_AF.UTF-8", kArabicSeparator};

// A field of the window: its text in the form, whether it takes the separator, its length.
struct FieldRule
{
    // A pointer to member, so that one loop can fill or compare the fields without naming them.
    std::string DoorForm::*text;
    bool decimal;
    int maxChars;
};

// RandomForm fills the fields listed here and the round trip test compares them. A text field of
// DoorForm that is missing from the table would be neither generated nor checked as text. The
// lengths include the separator: "9,8" already fills the three characters of maxTorqueText.
const FieldRule kFieldRules[] = {
    {&DoorForm::maxTorqueText, true, 3},       {&DoorForm::travelText, false, 5},
    {&DoorForm::pinionDiameterText, false, 5}, {&DoorForm::leafMassText, false, 5},
    {&DoorForm::secondLeafMassText, false, 5}, {&DoorForm::rollingFrictionText, false, 5},
    {&DoorForm::staticFrictionText, false, 5}, {&DoorForm::designatedTimeText, true, 5},
};

// Counts the separator as the one character the field counts it as.
int Characters(const std::string& text, const std::string& separator)
{
    // With the two-byte separator of ps_AF, a "2", the separator and a "5" take four bytes.
    // Putting "." in its place first gives size() 3, the length that maxChars is compared with.
    return static_cast<int>(ReplaceSeparator(text, separator, ".").size());
}

// A text the field takes. `shortest`: the one text of its value that the file's reader gives
// back (no leading zeros, no trailing fractional zeros or separator, "0" before a separator
// unless the field has no room for it); otherwise any text, such as "007", "2,50" or ",".
std::string RandomFieldText(std::mt19937& random, const FieldRule& rule, bool shortest,
                            const std::string& separator)
{
    // Draws from the given character up to '9', both included. The distribution works on int
    // because the standard does not allow char as its type.
    auto digit = [&random](char from)
    { return static_cast<char>(std::uniform_int_distribution<int>(from, '9')(random)); };
    // About one field in ten stays empty, so that unset values go through the file as well.
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0)
        return "";
    const int length = std::uniform_int_distribution<int>(1, rule.maxChars)(random);
    std::string text;
    if (!shortest)
    {
        // The position of the separator, or -1 for none. Position 0 is allowed, so a length of 1
        // can give a lone separator, a text with no number in it.
        const int point =
            rule.decimal ? std::uniform_int_distribution<int>(-1, length - 1)(random) : -1;
        // Each turn adds one position, digit or separator, so the text keeps to rule.maxChars even
        // where the separator is two bytes long.
        for (int i = 0; i < length; ++i)
            text += i == point ? separator : std::string(1, digit('0'));
        return text;
    }
    // Integer part, then maybe a fraction that ends in a non-zero digit.
    const bool fraction = rule.decimal && length >= 2 && random() % 2 == 0;
    // Stopping at length - 2 keeps one place for the separator and at least one for a fraction
    // digit. With length 5 the integer part has 0 to 3 digits, and 3 leaves 5 - 1 - 3 = 1 digit
    // for the fraction.
    const int integerDigits =
        fraction ? std::uniform_int_distribution<int>(0, length - 2)(random) : length;
    // The first digit is drawn from '1' only when more follow, which rules out "05" but still lets
    // a single "0" through.
    for (int i = 0; i < integerDigits; ++i)
        text += digit(i == 0 && integerDigits > 1 ? '1' : '0');
    if (!fraction)
        return text;
    const int fractionDigits = length - 1 - integerDigits;
    // The added zero makes the text one character longer than length. In a field of five, length 4
    // without integer digits gives a text like "0,125", while length 5 has to stay like ",0125".
    if (integerDigits == 0 && length < rule.maxChars)
        text = "0"; // the zero before the separator, where the field has room for it
    text += separator;
    // The last fraction digit is drawn from '1', because a trailing zero would be dropped on the
    // way back and the texts would no longer match.
    for (int i = 0; i < fractionDigits; ++i)
        text += digit(i + 1 == fractionDigits ? '1' : '0');
    return text;
}

// A door the window can hold: a model, a door kind and leaves it allows, texts its fields take.
DoorForm RandomForm(std::mt19937& random, bool shortest, const std::string& separator)
{
    const auto catalogue = DriveCatalogue();
    DoorForm form;
    form.model = &catalogue[random() % catalogue.size()];
    // A model without a choice of door kind always gets 1 here; the others get either kind with
    // equal chance.
    form.horizontalCheck = !form.model->doorKindSelectable || random() % 2 == 0 ? 1 : 0;
    // 0, 1 or 2 selects neither check, the opposing leaves or the telescopic leaves, so the two
    // checks are never set together. A door that is not horizontal stays at 0.
    const int leaves = form.horizontalCheck > 0 ? static_cast<int>(random() % 3) : 0;
    form.opposingLeavesCheck = leaves == 1 ? 1 : 0;
    form.telescopicCheck = leaves == 2 ? 1 : 0;
    form.secondLeafMassShown = leaves != 0;
    form.guardCase = random() % 2 == 0 ? GuardCase::ReopeningDevice : GuardCase::NoDevice;
    for (const FieldRule& rule : kFieldRules)
        form.*rule.text = RandomFieldText(random, rule, shortest, separator);
    // This has to follow the loop above, since it replaces the random texts of the two fields that
    // such a model fixes. The torque text comes with the current user's separator and is changed
    // to the one the caller asked for.
    if (form.model->fieldsReadOnly)
    {
        form.pinionDiameterText = form.model->pinionDiameterText;
        form.maxTorqueText =
            ReplaceSeparator(MaxTorqueText(*form.model), DecimalSeparator(), separator);
    }
    return form;
}

// The first Side of the parameter writes the file and the second one reads it.
class DoorFileRoundTrip : public testing::TestWithParam<std::pair<Side, Side>>
{
protected:
    void SetUp() override
    {
        for (const Side& side : {GetParam().first, GetParam().second})
        {
            // Skipping in SetUp keeps the test body from running, so a machine without the locale
            // reports a skip and not a wrong separator.
            if (!LocaleInstalled(side.locale))
                GTEST_SKIP() << side.locale << " is not installed (scripts/setup generates it)";
        }
    }
};

// Each door is made, converted and written under the writer's locale, then read, rewritten and
// shown under the reader's. The check has two depths: even doors must show the same text again,
// odd ones a text of equal value.
TEST_P(DoorFileRoundTrip, RandomDoorsReadBackAsTheSameDoorUnderTheOtherLocale)
{
    const Side& writer = GetParam().first;
    const Side& reader = GetParam().second;
    // The seed is fixed, so the door number in a failure message leads to the same door again on a
    // build with the same standard library.
    std::mt19937 random(20261226);
    for (int i = 0; i < 400; ++i)
    {
        const bool shortest = i % 2 == 0;
        DoorDocument document;
        std::string file;
        DoorForm form;
        {
            // Sets both the user locale and the process locale. The enclosing block ends this
            // scope before the reader's begins, so the two never overlap.
            CLocaleScope scope(writer.locale, writer.locale);
            form = RandomForm(random, shortest, writer.separator);
            document.door = DoorValuesFromForm(form, writer.separator);
            document.details.notes = "Door " + std::to_string(i) + "\nsecond line";
            // A door that breaks the rules stops the test here, where the message points at the
            // generator and not at the reader.
            ASSERT_EQ(DoorValuesProblem(document.door, UiLanguage::English), "")
                << "door " << i << ", travel '" << form.travelText << "'";
            file = WriteDoorFile(document);
        }
        CLocaleScope scope(reader.locale, reader.locale);
        std::string reason;
        const std::optional<DoorDocument> read = ReadDoorFile(file, UiLanguage::English, reason);
        ASSERT_TRUE(read.has_value()) << "door " << i << ": " << reason << "\n" << file;
        EXPECT_EQ(*read, document) << "door " << i;
        // Writing again under the reader's locale must give identical bytes, which shows that
        // neither locale leaves a trace in the file.
        EXPECT_EQ(WriteDoorFile(*read), file) << "door " << i;

        const DoorForm shown = FormFromDoorValues(read->door, reader.separator);
        // Both are pointers, so this asks for the same catalogue entry and not merely for one with
        // equal contents.
        EXPECT_EQ(shown.model, form.model);
        EXPECT_EQ(shown.horizontalCheck, form.horizontalCheck);
        EXPECT_EQ(shown.opposingLeavesCheck, form.opposingLeavesCheck);
        EXPECT_EQ(shown.telescopicCheck, form.telescopicCheck);
        EXPECT_EQ(shown.secondLeafMassShown, form.secondLeafMassShown);
        EXPECT_EQ(shown.guardCase, form.guardCase);
        for (const FieldRule& rule : kFieldRules)
        {
            const std::string& before = form.*rule.text;
            const std::string& after = shown.*rule.text;
            // False for an empty text and for a lone separator. Both mean that no value was
            // entered, so both must come back as an empty field.
            const bool number = before.find_first_of("0123456789") != std::string::npos;
            if (shortest || !number)
            {
                // From German to English, "2,5" is expected as "2.5": the digits stay and only the
                // separator changes.
                EXPECT_EQ(after, number
                                     ? ReplaceSeparator(before, writer.separator, reader.separator)
                                     : "")
                    << "door " << i;
                continue;
            }
            // Another text of the same value, which the field takes.
            EXPECT_EQ(ParseReal(after, reader.separator), ParseReal(before, writer.separator))
                << "door " << i << ": '" << before << "' -> '" << after << "'";
            EXPECT_TRUE(rule.decimal ? IsDecimalText(after, reader.separator) : IsDigitText(after))
                << after;
            // A text such as "2,50" may come back shorter but must still fit its field, counted in
            // characters because the reader may be ps_AF.
            EXPECT_LE(Characters(after, reader.separator), rule.maxChars) << after;
        }
    }
}

// The names are built from the first two letters of each locale, as in "de_to_ps". GoogleTest
// needs them unique within the suite, so a second pair with the same letters would clash.
INSTANTIATE_TEST_SUITE_P(Locales, DoorFileRoundTrip,
                         testing::Values(std::pair{kGerman, kEnglish}, std::pair{kEnglish, kGerman},
                                         std::pair{kGerman, kArabic}, std::pair{kArabic, kEnglish}),
                         [](const testing::TestParamInfo<std::pair<Side, Side>>& info)
                         {
                             auto name = [](const Side& side)
                             { return std::string(side.locale).substr(0, 2); };
                             return name(info.param.first) + "_to_" + name(info.param.second);
                         });

// Every double, however many digits it takes, comes back exactly from the text the form shows,
// read by the window's own parser under each locale.
TEST(DoorFileNumbers, FormTextsReadBackAsExactlyTheSameDouble)
{
    std::mt19937_64 random(424242);
    // Besides everyday values the list holds the smallest subnormal, the smallest normal and the
    // largest finite double. 9007199254740993 is 2^53 + 1, which a double cannot hold, so its
    // neighbour is what gets tested.
    std::vector<double> values = {0.0,
                                  0.1,
                                  0.2,
                                  0.3,
                                  1.0 / 3.0,
                                  2.5,
                                  9.8,
                                  1e-5,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  123456789.125,
                                  9007199254740993.0,
                                  0.30000000000000004};
    for (int i = 0; i < 2000; ++i)
    {
        // The shift clears the sign bit. Patterns with all exponent bits set are infinities or
        // NaNs, and the next line leaves them out.
        double x = std::bit_cast<double>(random() >> 1); // positive, any exponent
        if (std::isfinite(x))
            values.push_back(x);
        // Random bit patterns mostly give huge or tiny numbers, so this adds values of ordinary
        // size.
        values.push_back(std::uniform_real_distribution<double>(0.0, 100.0)(random));
    }
    for (const Side& side : {kGerman, kEnglish, kArabic})
    {
        if (!LocaleInstalled(side.locale))
        {
            // A missing locale counts as a failure here, unlike the skip in the round trip test,
            // and the loop still goes on to the other locales.
            ADD_FAILURE() << side.locale << " is not installed (scripts/setup generates it)";
            continue;
        }
        CLocaleScope scope(side.locale, side.locale);
        for (const double x : values)
        {
            DoorValues door;
            door.designatedTime_s = x;
            // The friction field takes digits only, so it gets the whole part of x, which can run
            // to 309 digits.
            door.staticFriction = std::floor(x);
            const DoorForm form = FormFromDoorValues(door, side.separator);
            ASSERT_EQ(ParseReal(form.designatedTimeText, side.separator), x)
                << side.locale << ": '" << form.designatedTimeText << "'";
            ASSERT_EQ(ParseReal(form.staticFrictionText, side.separator), std::floor(x))
                << side.locale << ": '" << form.staticFrictionText << "'";
            ASSERT_TRUE(IsDigitText(form.staticFrictionText)) << form.staticFrictionText;
            // The number fields refuse an exponent, so even 5e-324 has to be written out in full.
            ASSERT_EQ(form.designatedTimeText.find('e'), std::string::npos);
            // Comparing the whole door also shows that the fields left unset come back unset and
            // not as 0.
            EXPECT_EQ(DoorValuesFromForm(form, side.separator), door) << side.locale;
        }
    }
}

// The shortest text of each value, with the zero before the separator where the field has
// room for it.
TEST(DoorFileNumbers, FormTextsAreTheShortestTheFieldTakes)
{
    // Pairs a value in DoorValues with the text that shows it in DoorForm, so one loop can check
    // different fields.
    struct Case
    {
        double value;
        std::optional<double> DoorValues::*field;
        std::string DoorForm::*text;
        const char* shown; // with ","
    };
    using V = DoorValues;
    using F = DoorForm;
    // Field length decides about the leading zero. "0,0125" would need six characters where
    // designatedTimeText takes five, so the zero goes; in the three characters of maxTorqueText
    // "0,5" keeps it and 0.25 has to become ",25".
    const Case cases[] = {
        {3.0, &V::designatedTime_s, &F::designatedTimeText, "3"},
        {2.5, &V::designatedTime_s, &F::designatedTimeText, "2,5"},
        {0.5, &V::designatedTime_s, &F::designatedTimeText, "0,5"},
        {0.125, &V::designatedTime_s, &F::designatedTimeText, "0,125"},
        {0.0125, &V::designatedTime_s, &F::designatedTimeText, ",0125"},
        {9.8, &V::maxTorque_Nm, &F::maxTorqueText, "9,8"},
        {0.5, &V::maxTorque_Nm, &F::maxTorqueText, "0,5"},
        {0.25, &V::maxTorque_Nm, &F::maxTorqueText, ",25"},
        {500.0, &V::travel_mm, &F::travelText, "500"},
        {0.0, &V::leafMass_kg, &F::leafMassText, "0"},
        {99999.0, &V::leafMass_kg, &F::leafMassText, "99999"},
    };
    for (const Case& c : cases)
    {
        DoorValues door;
        door.*c.field = c.value;
        EXPECT_EQ(FormFromDoorValues(door, ",").*c.text, c.shown);
        EXPECT_EQ(DoorValuesProblem(door, UiLanguage::English), "") << c.shown;
    }
}

TEST(DoorFileDocument, DetailsGuardAndCatalogueComeBackAsSaved)
{
    DoorDocument document;
    // Quotes, a backslash, a line break, a tab and letters outside ASCII must all survive the
    // file's escaping and encoding.
    document.details = {"Halle 3 \u2013 Pr\u00FCfstand",
                        "T-12 \"links\"",
                        "M\u00FCller & S\u00F6hne",
                        "A. Author",
                        "B. Checker",
                        "first line\nsecond line\\ with \ttab\n"};
    document.door.modelId = "PKS-1";
    document.door.pinionDiameter_mm = 57;
    document.door.maxTorque_Nm = 3.7;
    document.door.travel_mm = 1200;
    document.door.guardCase = GuardCase::NoDevice;
    const std::string file = WriteDoorFile(document, "wegbild-calc 9.9");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), '\n');
    // Nothing that changes between calls, such as the time of writing, may enter the file.
    EXPECT_EQ(WriteDoorFile(document, "wegbild-calc 9.9"), file) << "the same bytes each time";

    std::string reason;
    DoorFileInfo info;
    const std::optional<DoorDocument> read = ReadDoorFile(file, UiLanguage::German, reason, &info);
    ASSERT_TRUE(read.has_value()) << reason;
    EXPECT_EQ(*read, document);
    // ReadDoorFile fills info beside the document it returns: the schema version, the writer's
    // name, the model's catalogue figures and the limits. The comparisons are exact, so a changed
    // figure fails here.
    EXPECT_EQ(info.schemaVersion, 1);
    EXPECT_EQ(info.writtenBy, "wegbild-calc 9.9");
    EXPECT_EQ(info.catalogue.id, "PKS-1");
    EXPECT_EQ(info.catalogue.pinionDiameter_mm, 57.0);
    EXPECT_EQ(info.catalogue.maxTorque_Nm, 3.7);
    EXPECT_EQ(info.catalogue.speedLimit_m_s, 1.0);
    EXPECT_EQ(info.catalogue.torqueFactor, 0.9);
    EXPECT_EQ(info.energyLimit_J, 4.0);
    EXPECT_EQ(info.forceLimit_N, 75.0);
    // Without a second argument the program's own name and version are written. The expected text
    // includes the major number 1, so a new major number means changing this line.
    EXPECT_NE(WriteDoorFile(document).find("\"writtenBy\": \"wegbild 1."), std::string::npos);
}

// A model that fixes its pinion and T max: a file that leaves them empty opens with the values
// the window writes for it.
TEST(DoorFileDocument, EmptyFixedFieldsOpenWithTheModelsValues)
{
    DoorDocument document;
    document.door.modelId = "PKS-3";
    std::string reason;
    const std::optional<DoorDocument> read =
        ReadDoorFile(WriteDoorFile(document), UiLanguage::English, reason);
    ASSERT_TRUE(read.has_value()) << reason;
    EXPECT_EQ(read->door.pinionDiameter_mm, 48.0);
    EXPECT_EQ(read->door.maxTorque_Nm, 18.0);
    // Travel is not fixed by the model, so it must stay unset; the reader fills in just what the
    // model prescribes.
    EXPECT_EQ(read->door.travel_mm, std::nullopt);
}
} // namespace
