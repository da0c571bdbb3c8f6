// The application on Win32: the common controls, its start-up and the platform's message loop.
#include "Records.h"

#include "CWinApp.h"
#include "WinUser.h"

BOOL AfxCanOpenWindows(int, char**, CString& strReason)
{
    // A Windows session always has its desktop.
    strReason.clear();
    return TRUE;
}

BOOL AfxSetPlatformLanguage(LPCTSTR)
{
    // The platform's system menu and edit menu speak the language of the user's session.
    return TRUE;
}

void tk::RunMessageLoop()
{
    w32::RunMessageLoop();
}

int tk::RunApplication(int argc, char** argv, CWinApp* pApp)
{
    w32::InitControls();
    // The command line in UTF-16 keeps every character of a file's name, which the narrow argv
    // of the C library would give in the system's code page.
    tk::SetProgramArguments(w32::CommandLineArguments());
    if (pApp->m_strAppName.empty() && argc > 0 && argv[0] != nullptr)
    {
        std::string name = argv[0];
        const std::size_t slash = name.find_last_of("/\\");
        if (slash != std::string::npos)
            name.erase(0, slash + 1);
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot > 0)
            name.erase(dot);
        pApp->m_strAppName = name;
    }
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}

int tk::RunWithoutDisplay(int, char**, const std::function<int()>& work)
{
    // Windows needs no display for fonts and contexts: the start as ever, without a window.
    w32::InitControls();
    tk::SetProgramArguments(w32::CommandLineArguments());
    return work();
}
