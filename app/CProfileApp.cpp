#include "CProfileApp.h"

#include "CProfileDlg.h"
#include "MessageMap.h"
#include "ProfileResources.h"

#include <filesystem>

namespace
{
// The first argument that is not an option ("-x", "--xyz"; after "--" none is), made absolute
// so that the recent files name it from anywhere; empty when there is none.
std::string StartFile()
{
    bool bOptions = true;
    for (const CString& argument : AfxGetArguments())
    {
        if (bOptions && argument == "--")
        {
            bOptions = false;
            continue;
        }
        if (argument.empty() || (bOptions && argument[0] == '-'))
            continue;
        std::error_code error;
        const std::filesystem::path path =
            std::filesystem::absolute(std::u8string(argument.begin(), argument.end()), error);
        if (error)
            return argument;
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
    return std::string();
}
} // namespace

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
    // The user's settings: the recent files.
    SetRegistryKey("Wegbild");

    // Built here, after the resources exist, so that its constructor finds its icons.
    auto* pDlg = new CProfileDlg(nullptr);
    m_pMainWnd = pDlg;
    pDlg->SetStartFile(StartFile());
    pDlg->DoModal(); // OK, Cancel and a window that cannot be created end alike
    m_pMainWnd = nullptr;
    delete pDlg;
    return FALSE;
}
