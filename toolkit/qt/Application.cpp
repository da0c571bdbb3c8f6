// The application on Qt: the Qt application object, its start-up and its event loop.
#include "CWinApp.h"
#include "Records.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <clocale>

BOOL AfxSetPlatformLanguage(LPCTSTR lpszLanguage)
{
    // One translator of Qt's own texts at a time, owned by the application so that it goes
    // with it.
    static QPointer<QTranslator> s_translator;
    if (qApp == nullptr || lpszLanguage == nullptr)
        return FALSE;
    if (s_translator)
    {
        QCoreApplication::removeTranslator(s_translator);
        delete s_translator;
    }
    const QLocale locale(QString::fromUtf8(lpszLanguage));
    if (locale.language() == QLocale::English)
        return TRUE;
    if (locale.language() == QLocale::C)
        return FALSE;
    auto* translator = new QTranslator(qApp);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        delete translator;
        return FALSE;
    }
    QCoreApplication::installTranslator(translator);
    s_translator = translator;
    return TRUE;
}

void tk::RunMessageLoop()
{
    if (qApp != nullptr)
        QApplication::exec();
}

void tk::SetUpApplication()
{
    std::setlocale(LC_ALL, "C");
    InstallFonts();
    InstallAccessibility();
}

namespace
{
// Qt has taken its own options out of argv; the bytes left are the program's, as given.
void TakeArguments(int argc, char** argv)
{
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr)
            arguments.emplace_back(argv[i]);
    tk::SetProgramArguments(std::move(arguments));
}
} // namespace

int tk::RunWithoutDisplay(int argc, char** argv, const std::function<int()>& work)
{
    static int s_argc = 0;
    s_argc = argc;
    // The offscreen platform needs no window system, whatever DISPLAY names; the environment
    // is put back for the programs this one starts.
    const QByteArray previous = qgetenv("QT_QPA_PLATFORM");
    const bool bHadPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(s_argc, argv);
    if (bHadPlatform)
        qputenv("QT_QPA_PLATFORM", previous);
    else
        qunsetenv("QT_QPA_PLATFORM");
    TakeArguments(s_argc, argv);
    SetUpApplication();
    return work ? work() : 0;
}

int tk::RunApplication(int argc, char** argv, CWinApp* pApp)
{
    static int s_argc = 0;
    s_argc = argc;
    QApplication application(s_argc, argv);
    TakeArguments(s_argc, argv);
    // Qt has just set the C library's locale to the user's; the program starts in "C" and
    // switches when it chooses to, because number parsing depends on when.
    SetUpApplication();
    if (pApp->m_strAppName.empty())
        pApp->m_strAppName =
            ToUtf8(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCoreApplication::setApplicationName(QString::fromStdString(pApp->m_strAppName));
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
