// The main of the Qt-based test programs: an offscreen Qt application with the toolkit's set-up,
// and a configuration folder of their own, so that no test reads or writes the user's settings.
#include "QtBridge.h"
#include "UiDriver.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    if (config.isValid())
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InitializeToolkit();
    const int nResult = RUN_ALL_TESTS();
    CancelDialogChecks();
    return nResult;
}
