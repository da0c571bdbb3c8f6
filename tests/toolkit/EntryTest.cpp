// The program entry: run with a German user locale (on Windows the user's regional settings
// with a decimal comma), the program starts in the "C" locale.
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <string>

// Runs run with the user's locale set to locale and puts the old one back (EntryUserLocale.cpp).
int RunInUserLocale(const char* locale, const std::function<int()>& run);
// The decimal separator of the user's locale as the platform's programs read it: the C
// library's for the environment's locale on Linux, the regional settings' on Windows; empty
// when that locale is not installed. Leaves the process's locale as it is.
std::string UserDecimalSeparator();

namespace
{
class CEntryTestApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        m_nResult = RUN_ALL_TESTS();
        return FALSE;
    }
    int ExitInstance() override { return m_nResult; }

private:
    int m_nResult = 1;
};

CEntryTestApp theApp;

TEST(ProgramEntry, InitInstanceRunsInTheCLocaleAfterTheBackEndStarted)
{
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(theApp.m_strAppName, "toolkit_entry_tests");

    // The user's locale does have a decimal comma, so the back end had something to switch to.
    const std::string user = UserDecimalSeparator();
    if (user.empty())
        GTEST_SKIP() << "the German user locale is not installed";
    EXPECT_EQ(user, ",");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RunInUserLocale("de_DE.UTF-8", [&] { return AfxWinMain(argc, argv); });
}
