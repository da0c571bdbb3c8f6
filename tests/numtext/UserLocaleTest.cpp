/*
 * Runs IsGermanLocaleName over a table of locale names, each paired with the expected answer. The
 * names take the POSIX form, the Windows form, or the form with one setting per category, joined
 * by semicolons; in the last, only LC_MESSAGES decides.
 */
#include "UserLocale.h"

#include <gtest/gtest.h>

namespace
{
struct LocaleCase
{
    // One case passes nullptr, so code that prints the name must check it first.
    const char* name;
    bool german;
};

class UserLocaleTest : public ::testing::TestWithParam<LocaleCase>
{
};

TEST_P(UserLocaleTest, GermanExactlyForAGermanMessagesLocale)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(IsGermanLocaleName(c.name), c.german) << (c.name ? c.name : "(null)");
}

constexpr const char* kAllGermanButNumbers =
    "LC_CTYPE=de_DE.UTF-8;LC_NUMERIC=en_US.UTF-8;LC_TIME=de_DE.UTF-8;LC_COLLATE=de_DE.UTF-8;"
    "LC_MONETARY=de_DE.UTF-8;LC_MESSAGES=de_DE.UTF-8;LC_PAPER=de_DE.UTF-8";
// The reverse: German everywhere except in LC_MESSAGES, so the expected answer is false.
constexpr const char* kGermanButMessages =
    "LC_CTYPE=de_DE.UTF-8;LC_NUMERIC=de_DE.UTF-8;LC_MESSAGES=en_US.UTF-8;LC_PAPER=de_DE.UTF-8";
constexpr const char* kOnlyMessagesGerman =
    "LC_CTYPE=en_US.UTF-8;LC_NUMERIC=en_US.UTF-8;LC_MESSAGES=de_AT.UTF-8";
// LC_MESSAGES ends the string, so no semicolon follows its value.
constexpr const char* kMessagesLast = "LC_CTYPE=C.UTF-8;LC_MESSAGES=de_CH.UTF-8";

// Some false cases are near misses: in en_DE only the country is German, and dsb and nds are
// language codes of their own.
INSTANTIATE_TEST_SUITE_P(
    Names, UserLocaleTest,
    ::testing::Values(LocaleCase{"de", true}, LocaleCase{"de_DE", true},
                      LocaleCase{"de_DE.UTF-8", true}, LocaleCase{"de_AT.UTF-8", true},
                      LocaleCase{"de_CH.utf8", true}, LocaleCase{"de_LU@euro", true},
                      LocaleCase{"de.ISO-8859-1", true}, LocaleCase{"German_Germany.1252", true},
                      LocaleCase{"German_Switzerland.1252", true},
                      LocaleCase{kAllGermanButNumbers, true}, LocaleCase{kOnlyMessagesGerman, true},
                      LocaleCase{kMessagesLast, true}, LocaleCase{kGermanButMessages, false},
                      LocaleCase{"en_US.UTF-8", false}, LocaleCase{"C", false},
                      LocaleCase{"POSIX", false}, LocaleCase{"C.UTF-8", false},
                      LocaleCase{"", false}, LocaleCase{nullptr, false},
                      LocaleCase{"dsb_DE.UTF-8", false}, LocaleCase{"nds_DE.UTF-8", false},
                      LocaleCase{"fr_CH.UTF-8", false}, LocaleCase{"en_DE.UTF-8", false},
                      LocaleCase{"german", false}));
} // namespace
