// The application object and the program entry.
//
// Exactly one CWinApp-derived object exists, a global constructed before main runs; the
// constructor registers it (a second one is not registered; AfxGetApp keeps the first).
// The program's main calls AfxWinMain:
//
//   int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
//
// AfxWinMain builds the Qt application, sets the C library's locale back to "C" at once (Qt sets
// it to the user's when it starts), installs the dialog fonts, and calls InitInstance. When that
// returns TRUE it runs the event loop until the last window closes (Run); either way it ends
// with ExitInstance, whose value it returns. Without an application object it returns -1.
#pragma once

#include "CCmdTarget.h"

#include <functional>
#include <vector>

class CWnd;

class CWinApp : public CCmdTarget
{
public:
    // lpszAppName nullptr: the application's name is the executable's file name (once known).
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance(); // the base returns TRUE
    virtual int Run();           // the event loop; returns ExitInstance()
    virtual int ExitInstance();  // the base returns 0

    // The three-dimensional look of dialog controls is always on; returns TRUE.
    BOOL Enable3dControls();
    HICON LoadIcon(UINT nIDResource) const; // see LoadIconResource
    // The standard help command: no help exists; does nothing.
    void OnHelp();

    const MessageMap* GetMessageMap() const override;

    // The user's settings. SetRegistryKey names the store (lpszRegistryKey, e.g. "Wegbild"):
    // on Windows the registry key HKEY_CURRENT_USER\Software\<key>\<application>\<section>
    // (the application's name, m_strAppName); elsewhere the UTF-8 file
    // $XDG_CONFIG_HOME/<key>/<key>.ini with the key in lower case ($HOME/.config when
    // XDG_CONFIG_HOME is unset, empty or not absolute), a "[section]" per section, written
    // anew (to a temporary file renamed over it) on every write. Names of sections and entries compare without regard to ASCII case; texts are
    // UTF-8 and may hold any character, line ends and '=' too. Before SetRegistryKey (or with
    // nullptr or "") there is no store: reads give the default and writes FALSE.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // The entry's text; lpszDefault (nullptr: "") when the entry, its section or the store is
    // missing or cannot be read. A file that is broken in part is read as far as it makes sense
    // (lines that are no entry are passed over).
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    // Writes the entry (lpszValue nullptr: removes it; lpszEntry nullptr: removes the whole
    // section). FALSE when the store cannot be written (the old one is then left as it was) or
    // for a null or empty section.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // The entry as a number (the registry's DWORD; in the file a decimal integer), nDefault
    // when it is missing or is no number.
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
    CString m_strRegistryKey; // SetRegistryKey's; empty: no store
};

CWinApp* AfxGetApp();  // the application object, nullptr when there is none
CWnd* AfxGetMainWnd(); // its m_pMainWnd, nullptr without an application object
int AfxWinMain(int argc, char** argv);
// Starts the platform for a program that draws into files and opens no window (Qt: on its
// offscreen platform, whatever the display; Windows: as ever), fills AfxGetArguments, runs work
// and returns its status. The application object's InitInstance is not called; fonts, memory
// and printer contexts (WinPrint.h) work as with a display. argv as main got it.
int AfxRunWithoutDisplay(int argc, char** argv, const std::function<int()>& work);

// The program's arguments in UTF-8, the program's name (argv[0]) left out and the platform's
// own options taken out (Qt's -platform NAME, -display NAME, ...); on Windows read from the
// platform's UTF-16 command line with its quoting rules. Filled when AfxWinMain starts the
// platform, before InitInstance; empty before.
const std::vector<CString>& AfxGetArguments();

// Whether the program can open windows here; for its main to ask before AfxWinMain, which cannot
// go on without a display. A platform chosen through QT_QPA_PLATFORM or a -platform argument is
// taken as given, but for the X platform alone; otherwise a Wayland display (WAYLAND_DISPLAY) or
// an X display that answers (-display or DISPLAY) is needed. On FALSE, strReason tells in a few
// words what is missing ("DISPLAY and WAYLAND_DISPLAY are unset"). argv as main got it.
BOOL AfxCanOpenWindows(int argc, char** argv, CString& strReason);

// Makes the texts that the platform itself shows in the program's windows (the system menu,
// an edit's context menu) speak the language, an ISO 639-1 code such as "de" or "en", from the
// next time they show. TRUE when the platform has texts for it (English is its own); FALSE
// for nullptr, an unknown code or a language without texts, which leave them in English. On
// Windows these texts follow the user's Windows language: the call does nothing there (TRUE).
BOOL AfxSetPlatformLanguage(LPCTSTR lpszLanguage);
