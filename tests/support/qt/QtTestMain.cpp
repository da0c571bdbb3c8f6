// The main of the Qt-based test programs: an offscreen Qt application with the toolkit's set-up.
#include "QtBridge.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InitializeToolkit();
    return RUN_ALL_TESTS();
}
