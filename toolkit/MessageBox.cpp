// CWnd::MessageBox: the common part of the platform's message box.
#include "CWinApp.h"
#include "CWnd.h"
#include "Platform.h"
#include "TestHooks.h"

namespace
{
// Null means nobody is watching. The context pointer is only stored and handed back as the
// watcher's last argument.
tk::PlatformDialogWatcher g_pfnWatcher = nullptr;
void* g_pWatcherContext = nullptr;

// The owner as a dialog would take it: this window's dialog, else the modal run in progress.
HWND OwnerFor(HWND hWnd)
{
    // The first match wins: this window's own dialog, then the running modal, then the main
    // window's dialog. A dead or missing main window leaves the box without an owner.
    if (tk::IsLiveWindow(hWnd))
        return tk::GetDialog(hWnd);
    if (HWND hModal = tk::ActiveModalDialog())
        return hModal;
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr && tk::IsLiveWindow(pMain->m_hWnd) ? tk::GetDialog(pMain->m_hWnd)
                                                               : nullptr;
}

// Rebuilds the type from its button, icon and default fields, so other bits are dropped and
// unknown values become OK, no icon and the first button.
UINT CheckedType(UINT nType)
{
    UINT nButtons = nType & MB_TYPEMASK;
    if (nButtons != MB_OK && nButtons != MB_OKCANCEL && nButtons != MB_YESNOCANCEL &&
        nButtons != MB_YESNO)
        nButtons = MB_OK;
    UINT nIcon = nType & MB_ICONMASK;
    if (nIcon != MB_ICONERROR && nIcon != MB_ICONQUESTION && nIcon != MB_ICONWARNING &&
        nIcon != MB_ICONINFORMATION)
        nIcon = 0;
    const int nCount = nButtons == MB_OK ? 1 : nButtons == MB_YESNOCANCEL ? 3 : 2;
    UINT nDefault = nType & MB_DEFMASK;
    if (nDefault != MB_DEFBUTTON2 && nDefault != MB_DEFBUTTON3)
        nDefault = MB_DEFBUTTON1;
    // Shifted down by 8, the default field is a zero-based button index. MB_YESNO has two buttons,
    // so MB_DEFBUTTON3 gives 2 >= 2 and falls back to the first.
    if (static_cast<int>(nDefault >> 8) >= nCount)
        nDefault = MB_DEFBUTTON1;
    return nButtons | nIcon | nDefault;
}
} // namespace

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType,
                     const MessageBoxButtonTexts* pTexts)
{
    tk::MessageBoxRequest request;
    request.text = lpszText != nullptr ? lpszText : "";
    if (lpszCaption != nullptr)
        request.caption = lpszCaption;
    else if (CWinApp* pApp = AfxGetApp())
        request.caption = pApp->m_strAppName;
    request.nType = CheckedType(nType);
    if (pTexts != nullptr)
    {
        // This order fixes what each index of request.labels means. A null text becomes an empty
        // label.
        LPCTSTR texts[] = {pTexts->lpszYes, pTexts->lpszNo, pTexts->lpszCancel, pTexts->lpszOk};
        for (int i = 0; i < 4; ++i)
            request.labels[i] = texts[i] != nullptr ? texts[i] : "";
    }

    const HWND hOwner = OwnerFor(m_hWnd);
    // A box needs a title: without the application's name, the owner's.
    if (request.caption.empty() && hOwner != nullptr)
        request.caption = tk::WindowText(hOwner);
    // A pointer capture or menu of the owner ends before the box takes the input.
    if (hOwner != nullptr)
        tk::Dispatch(hOwner, WM_CANCELMODE, 0, 0);
    // Handlers run by WM_CANCELMODE may have destroyed the owner, so it is checked again, and the
    // box then opens without one.
    return tk::RunMessageBox(tk::IsLiveWindow(hOwner) ? hOwner : nullptr, request);
}

// There is one watcher at a time: a new one replaces the last, and null stops the notifications.
void tk::SetPlatformDialogWatcher(PlatformDialogWatcher pfnWatcher, void* pContext)
{
    g_pfnWatcher = pfnWatcher;
    g_pWatcherContext = pContext;
}

void tk::NotifyPlatformDialogShown(void* pPlatformDialog, const MessageBoxRequest* pBox,
                                   const FileDialogRequest* pFile,
                                   const PrintDialogRequest* pPrint)
{
    if (g_pfnWatcher != nullptr)
        g_pfnWatcher(pPlatformDialog, pBox, pFile, pPrint, g_pWatcherContext);
}
