// The application on Qt: the Qt application object, its start-up and its event loop.
#include "CWinApp.h"
#include "QtBridge.h"
#include "Records.h"

#include <QApplication>
#include <QFileInfo>

void tk::RunMessageLoop()
{
    if (qApp != nullptr)
        QApplication::exec();
}

int tk::RunApplication(int argc, char** argv, CWinApp* pApp)
{
    static int s_argc = 0;
    s_argc = argc;
    QApplication application(s_argc, argv);
    // Qt has just set the C library's locale to the user's; the program starts in "C" and
    // switches when it chooses to, because number parsing depends on when.
    InitializeToolkit();
    if (pApp->m_strAppName.empty())
        pApp->m_strAppName =
            ToUtf8(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCoreApplication::setApplicationName(QString::fromStdString(pApp->m_strAppName));
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
