#include "CWinApp.h"

#include "MessageMap.h"
#include "Platform.h"
#include "Resources.h"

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
    tk::RunMessageLoop();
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
    return tk::RunApplication(argc, argv, pApp);
}
