#include "CProfileApp.h"

#include "CProfileDlg.h"
#include "MessageMap.h"
#include "ProfileResources.h"

CProfileApp::CProfileApp() : CWinApp(nullptr) {}

const MessageMap* CProfileApp::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Command<ID_HELP, &CWinApp::OnHelp>(),
    };
    static const MessageMap kMap{CWinApp::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CProfileApp::InitInstance()
{
    RegisterProfileResources();
    Enable3dControls();

    // Built here, after the resources exist, so that its constructor finds its icons.
    auto* pDlg = new CProfileDlg(nullptr);
    m_pMainWnd = pDlg;
    pDlg->DoModal(); // OK, Cancel and a window that cannot be created end alike
    m_pMainWnd = nullptr;
    delete pDlg;
    return FALSE;
}
