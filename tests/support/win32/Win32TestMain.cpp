// The main of the test programs on the Win32 back end: the toolkit's set-up, then the tests.
#include "Win32Bridge.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::setlocale(LC_ALL, "C");
    InitializeToolkit();
    return RUN_ALL_TESTS();
}
