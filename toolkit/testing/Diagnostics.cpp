/*
 * Hands the tests' queries and switches on to the functions of the same names in tk. The dialog
 * watcher does more: the toolkit calls ForwardDialogShown, which turns the request into one
 * PlatformDialogShown and passes it to the registered function. That function is held in one
 * pointer, so a new watcher replaces the last, while its context travels through the toolkit.
 */
#include "Diagnostics.h"

#include "Platform.h"
#include "TestHooks.h"

int GetLiveGdiObjectCount()
{
    return tk::GetLiveGdiObjectCount();
}

int GetLiveGdiObjectCount(UINT nObjectType)
{
    return tk::GetLiveGdiObjectCount(nObjectType);
}

void SetReportedVersion(DWORD dwVersion)
{
    tk::SetReportedVersion(dwVersion);
}

void ResetReportedVersion()
{
    tk::ResetReportedVersion();
}

void SimulateClassRegistrationFailure(BOOL bFail)
{
    tk::SimulateClassRegistrationFailure(bFail);
}

long GetTrackMouseEventCount()
{
    return tk::GetTrackMouseEventCount();
}

UINT GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    return tk::GetTimerPeriod(hWnd, nIDEvent);
}

long GetPaintMessageCount(HWND hWnd)
{
    return tk::GetPaintMessageCount(hWnd);
}

long GetDispatchedMessageCount()
{
    return tk::GetDispatchedMessageCount();
}

namespace
{
PlatformDialogWatcherFn g_pfnDialogWatcher = nullptr;

void ForwardDialogShown(void* pPlatformDialog, const tk::MessageBoxRequest* pBox,
                        const tk::FileDialogRequest* pFile,
                        const tk::PrintDialogRequest* pPrint, void* pContext)
{
    if (g_pfnDialogWatcher == nullptr)
        return;
    // The fields that do not belong to the dialog at hand keep their defaults.
    PlatformDialogShown shown;
    shown.pPlatformDialog = pPlatformDialog;
    shown.bFileDialog = pFile != nullptr;
    shown.bPrintDialog = pPrint != nullptr;
    shown.bPreview = pPrint != nullptr && pPrint->bPreview;
    if (pBox != nullptr)
        shown.nType = pBox->nType;
    if (pFile != nullptr)
    {
        shown.bOpen = pFile->bOpen;
        shown.strTitle = pFile->title;
        shown.strFileName = pFile->fileName;
        // Filters (Text, *.txt) and (All, *.*) give "Text|*.txt|All|*.*|"; the bar after the loop
        // makes the double end. Without filters the string stays empty.
        for (const auto& [label, patterns] : pFile->filters)
            shown.strFilter += label + "|" + patterns + "|";
        if (!shown.strFilter.empty())
            shown.strFilter += "|";
    }
    g_pfnDialogWatcher(shown, pContext);
}
} // namespace

void SetPlatformDialogWatcher(PlatformDialogWatcherFn fn, void* pContext)
{
    g_pfnDialogWatcher = fn;
    tk::SetPlatformDialogWatcher(fn != nullptr ? &ForwardDialogShown : nullptr, pContext);
}
