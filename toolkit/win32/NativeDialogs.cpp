// The platform's message box and file dialogs behind Native.h.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <commdlg.h>

#include "Native.h"

#include <vector>

namespace
{
// The box being opened on this thread: the labels its buttons take when it is first
// activated, and who is told once it runs. The hook lives only until then.
struct Opening
{
    HHOOK hHook = nullptr;
    const std::wstring* pLabels = nullptr; // Yes, No, Cancel, OK; nullptr: keep the platform's
    w32::ShownFn onShown = nullptr;
    void* pContext = nullptr;
    HWND hBox = nullptr;
    UINT_PTR nTimer = 0;
};
thread_local Opening* t_pOpening = nullptr;

void CALLBACK ShownTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    Opening* pOpening = t_pOpening;
    if (pOpening == nullptr || pOpening->nTimer != nTimer)
        return;
    pOpening->nTimer = 0;
    if (pOpening->onShown != nullptr && IsWindow(pOpening->hBox))
        pOpening->onShown(pOpening->hBox, pOpening->pContext);
}

LRESULT CALLBACK ActivateHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    Opening* pOpening = t_pOpening;
    if (pOpening == nullptr)
        return 0;
    const HHOOK hHook = pOpening->hHook;
    if (nCode == HCBT_ACTIVATE && pOpening->hBox == nullptr)
    {
        HWND hBox = reinterpret_cast<HWND>(wParam);
        pOpening->hBox = hBox;
        if (pOpening->pLabels != nullptr)
        {
            static constexpr int kIds[] = {IDYES, IDNO, IDCANCEL, IDOK};
            for (int i = 0; i < 4; ++i)
            {
                if (!pOpening->pLabels[i].empty() && GetDlgItem(hBox, kIds[i]) != nullptr)
                    SetDlgItemTextW(hBox, kIds[i], pOpening->pLabels[i].c_str());
            }
        }
        // The box's own modal loop dispatches the thread's timers: the first one comes once
        // the box runs.
        pOpening->nTimer = SetTimer(nullptr, 0, 10, &ShownTimer);
        UnhookWindowsHookEx(hHook);
        pOpening->hHook = nullptr;
        return 0;
    }
    return CallNextHookEx(hHook, nCode, wParam, lParam);
}

// Sets the hook for the box that the call opens, and takes it down after.
template <class F> auto WithOpening(Opening& opening, F run)
{
    Opening* pOuter = t_pOpening;
    t_pOpening = &opening;
    opening.hHook = SetWindowsHookExW(WH_CBT, &ActivateHook, nullptr, GetCurrentThreadId());
    auto result = run();
    if (opening.hHook != nullptr)
        UnhookWindowsHookEx(opening.hHook);
    if (opening.nTimer != 0)
        KillTimer(nullptr, opening.nTimer);
    t_pOpening = pOuter;
    return result;
}
} // namespace

int w32::MessageBoxOver(Native hOwner, const std::wstring& text, const std::wstring& caption,
                        unsigned nType, const std::wstring (&labels)[4], ShownFn onShown,
                        void* pContext)
{
    Opening opening;
    opening.pLabels = labels;
    opening.onShown = onShown;
    opening.pContext = pContext;
    return WithOpening(
        opening, [&]
        { return MessageBoxW(static_cast<HWND>(hOwner), text.c_str(), caption.c_str(), nType); });
}

bool w32::FileDialogOver(Native hOwner, const FileDialogSpec& spec, std::wstring& path,
                         ShownFn onShown, void* pContext)
{
    std::vector<wchar_t> buffer(32768, L'\0');
    spec.fileName.copy(buffer.data(), buffer.size() - 1);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = static_cast<HWND>(hOwner);
    ofn.lpstrFilter = spec.filter.empty() ? nullptr : spec.filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = spec.folder.empty() ? nullptr : spec.folder.c_str();
    ofn.lpstrTitle = spec.title.empty() ? nullptr : spec.title.c_str();
    ofn.lpstrDefExt = spec.defExt.empty() ? nullptr : spec.defExt.c_str();
    ofn.Flags = spec.flags | OFN_EXPLORER;
    if (spec.bOpen)
        ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;

    Opening opening;
    opening.onShown = onShown;
    opening.pContext = pContext;
    const BOOL bChosen = WithOpening(
        opening, [&] { return spec.bOpen ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn); });
    if (bChosen == FALSE)
        return false;
    path = buffer.data();
    return true;
}
