// The program's arguments as AfxGetArguments gives them: run by CTest with the arguments of
// kGiven (and on Qt the platform's own option before them, which Qt takes), each arrives whole,
// in UTF-8, whatever characters and spaces it holds. On Windows they come from the UTF-16
// command line, not from the narrow argv of the C library.
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::vector<CString> kGiven = {
    "Tür Maß.wegbild",
    "/tmp/Türen mit  zwei Leerzeichen/Tor ä.wegbild",
    "--flag",
    "ä",
};

class CArgumentsTestApp : public CWinApp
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

CArgumentsTestApp theApp;

TEST(ProgramArguments, ArriveWholeInUtf8WithoutThePlatformsOptions)
{
    EXPECT_EQ(AfxGetArguments(), kGiven)
        << "run by CTest (toolkit_arguments_tests), which gives the arguments";
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return AfxWinMain(argc, argv);
}
