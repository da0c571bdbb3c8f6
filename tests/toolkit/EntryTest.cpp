// The program entry: run with a German user locale, the program starts in the "C" locale.
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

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

TEST(ProgramEntry, InitInstanceRunsInTheCLocaleAfterQtStarted)
{
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(theApp.m_strAppName, "toolkit_entry_tests");

    // The environment does name a German locale, so Qt had something to switch to.
    const char* user = std::setlocale(LC_ALL, "");
    if (user == nullptr)
        GTEST_SKIP() << "the German user locale is not installed";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    std::setlocale(LC_ALL, "C");
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return AfxWinMain(argc, argv);
}
