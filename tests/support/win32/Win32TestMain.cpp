// The main of the test programs on the Win32 back end: the user's regional settings as the
// user's locale has them, a printer under wine (which has none), the toolkit's set-up, then
// the tests.
#include "NativeInput.h"
#include "RegionalSettings.h"
#include "TestPrinter.h"
#include "UiDriver.h"
#include "Win32Bridge.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Each program sets up what it reads of the user: whatever an earlier program left in the
    // prefix's settings, a test sees those of the locale the program runs for.
    if (!native::UseLocaleDefaultRegionalSettings())
        std::fprintf(stderr, "the platform refused the regional settings of the user's locale\n");
    // The print dialog's tests print on it; a test of a system without printers removes it.
    if (native::IsWine() && !native::InstallTestPrinter())
        std::fprintf(stderr, "wine refused the test printer\n");
    std::setlocale(LC_ALL, "C");
    InitializeToolkit();
    const int nResult = RUN_ALL_TESTS();
    CancelDialogChecks();
    return nResult;
}
