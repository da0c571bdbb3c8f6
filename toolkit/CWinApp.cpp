/*
 * Registers the application object, starts the platform with it and gives access to its settings.
 * The constructor must have run before AfxWinMain, which looks the object up through AfxGetApp.
 * Profile calls check the registry key, section and entry first, then hand them with m_strAppName
 * to the platform's store, so SetRegistryKey has to come before them.
 */
#include "CWinApp.h"

#include "MessageMap.h"
#include "Platform.h"
#include "Resources.h"

namespace
{
// Set to null before any constructor runs, so a global application object in another source file
// can register itself.
CWinApp* g_pApp = nullptr;

std::vector<CString>& Arguments()
{
    // Built at first use, which makes it independent of the order in which globals are
    // constructed.
    static std::vector<CString> arguments;
    return arguments;
}

bool IsGiven(LPCTSTR lpsz)
{
    return lpsz != nullptr && *lpsz != '\0';
}
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (g_pApp == nullptr)
        g_pApp = this;
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
}

CWinApp::~CWinApp()
{
    // An object that was never registered must not unregister the first one.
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

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : "";
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CString strDefault = lpszDefault != nullptr ? lpszDefault : "";
    if (m_strRegistryKey.empty() || !IsGiven(lpszSection) || !IsGiven(lpszEntry))
        return strDefault;
    std::optional<std::string> value =
        tk::ReadProfileValue(m_strRegistryKey, m_strAppName, lpszSection, lpszEntry);
    // An entry that exists with an empty text gives that text, not the default; only a missing
    // value falls back.
    return value ? *value : strDefault;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_strRegistryKey.empty() || !IsGiven(lpszSection) ||
        (lpszEntry != nullptr && *lpszEntry == '\0'))
        return FALSE;
    const std::string strEntry = lpszEntry != nullptr ? lpszEntry : "";
    const std::string strValue = lpszValue != nullptr ? lpszValue : "";
    // Null pointers keep "remove" apart from "write an empty text", which the plain strings alone
    // could not tell.
    return tk::WriteProfileValue(m_strRegistryKey, m_strAppName, lpszSection,
                                 lpszEntry != nullptr ? &strEntry : nullptr,
                                 lpszValue != nullptr ? &strValue : nullptr)
               ? TRUE
               : FALSE;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (m_strRegistryKey.empty() || !IsGiven(lpszSection) || !IsGiven(lpszEntry))
        return static_cast<UINT>(nDefault);
    std::optional<UINT> value =
        tk::ReadProfileNumber(m_strRegistryKey, m_strAppName, lpszSection, lpszEntry);
    // A negative default comes back as its unsigned counterpart: -1 gives 4294967295 with a 32-bit
    // UINT, and casting to int restores -1.
    return value ? *value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_strRegistryKey.empty() || !IsGiven(lpszSection) || !IsGiven(lpszEntry))
        return FALSE;
    return tk::WriteProfileNumber(m_strRegistryKey, m_strAppName, lpszSection, lpszEntry, nValue)
               ? TRUE
               : FALSE;
}

const MessageMap* CWinApp::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Command<ID_HELP, &CWinApp::OnHelp>(),
    };
    // Static because a pointer to it is returned. The base class's map is linked in so its entries
    // stay reachable.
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

const std::vector<CString>& AfxGetArguments()
{
    return Arguments();
}

void tk::SetProgramArguments(std::vector<CString> arguments)
{
    // The vector object stays the same, so references from AfxGetArguments remain valid and see
    // the new contents, but references to single arguments do not.
    Arguments() = std::move(arguments);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    return tk::RunApplication(argc, argv, pApp);
}

int AfxRunWithoutDisplay(int argc, char** argv, const std::function<int()>& work)
{
    return tk::RunWithoutDisplay(argc, argv, work);
}
