#include "CWinApp.h"

#include "MessageMap.h"
#include "QtBridge.h"
#include "Resources.h"
#include "ToolkitCore.h"

#include <QApplication>
#include <QFileInfo>

namespace
{
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (g_pApp == nullptr)
        g_pApp = this;
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (qApp != nullptr)
        QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

BOOL CWinApp::Enable3dControls()
{
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIconResource(nIDResource);
}

void CWinApp::OnHelp() {}

const MessageMap* CWinApp::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Command<ID_HELP, &CWinApp::OnHelp>(),
    };
    static const MessageMap kMap{CCmdTarget::GetMessageMap(), kEntries};
    return &kMap;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    static int s_argc = 0;
    s_argc = argc;
    QApplication application(s_argc, argv);
    // Qt has just set the C library's locale to the user's; the program starts in "C" and
    // switches when it chooses to, because number parsing depends on when.
    InitializeToolkit();
    if (pApp->m_strAppName.empty())
        pApp->m_strAppName =
            tk::ToUtf8(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCoreApplication::setApplicationName(QString::fromStdString(pApp->m_strAppName));
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
