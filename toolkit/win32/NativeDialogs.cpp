// The platform's message box and file dialogs behind Native.h.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <commdlg.h>

#include "Native.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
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
    bool bRelabelled = false;
    UINT_PTR nTimer = 0;
};
thread_local Opening* t_pOpening = nullptr;

// The width a button needs for its text in the box's font, the mnemonic's '&' not drawn.
int NeededWidth(HWND hButton)
{
    wchar_t text[256] = {};
    const int nLength = GetWindowTextW(hButton, text, 256);
    std::wstring shown;
    for (int i = 0; i < nLength; ++i)
    {
        if (text[i] == L'&' && i + 1 < nLength)
            ++i;
        shown += text[i];
    }
    HDC hdc = GetDC(hButton);
    HGDIOBJ hOld =
        SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(hButton, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(hdc, shown.c_str(), static_cast<int>(shown.size()), &size);
    TEXTMETRICW tm{};
    GetTextMetricsW(hdc, &tm);
    SelectObject(hdc, hOld);
    ReleaseDC(hButton, hdc);
    // Room on either side of the text as the platform leaves it in its own buttons.
    return size.cx + 2 * tm.tmAveCharWidth + 4 * GetSystemMetrics(SM_CXEDGE);
}

// Gives the box's buttons their labels.
bool SetLabels(HWND hBox, const std::wstring* pLabels)
{
    static constexpr int kIds[] = {IDYES, IDNO, IDCANCEL, IDOK};
    bool bChanged = false;
    for (int i = 0; i < 4; ++i)
    {
        if (!pLabels[i].empty() && GetDlgItem(hBox, kIds[i]) != nullptr)
        {
            SetDlgItemTextW(hBox, kIds[i], pLabels[i].c_str());
            bChanged = true;
        }
    }
    return bChanged;
}

// The box has sized its buttons for its own texts: the row is widened, every button as wide
// as the widest label needs, and the box with it when the row would not fit. Done once the box
// runs: the platform may still lay the box out after it is first activated (wine does).
void FitButtons(HWND hBox)
{
    // The buttons in the row, left to right.
    std::vector<std::pair<HWND, RECT>> buttons;
    for (HWND child = GetWindow(hBox, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        // The box itself may not show yet: the buttons' own style says whether they do.
        if (lstrcmpiW(name, L"Button") != 0 || (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        RECT rc{};
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, hBox, reinterpret_cast<POINT*>(&rc), 2);
        buttons.emplace_back(child, rc);
    }
    if (buttons.empty())
        return;
    std::sort(buttons.begin(), buttons.end(),
              [](const auto& a, const auto& b) { return a.second.left < b.second.left; });
    int nWidth = 0;
    for (const auto& [hButton, rc] : buttons)
        nWidth = std::max({nWidth, static_cast<int>(rc.right - rc.left), NeededWidth(hButton)});
    const int nGap =
        buttons.size() > 1 ? static_cast<int>(buttons[1].second.left - buttons[0].second.right) : 0;
    const int nRow =
        static_cast<int>(buttons.size()) * nWidth + static_cast<int>(buttons.size() - 1) * nGap;
    RECT client{};
    GetClientRect(hBox, &client);
    const int nMargin = static_cast<int>(buttons[0].second.left);
    const int nGrow = std::max(0, nRow + 2 * std::max(nMargin, 8) - static_cast<int>(client.right));
    if (nGrow > 0)
    {
        RECT frame{};
        GetWindowRect(hBox, &frame);
        SetWindowPos(hBox, nullptr, frame.left - nGrow / 2, frame.top,
                     frame.right - frame.left + nGrow, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(hBox, &client);
    }
    int x = (static_cast<int>(client.right) - nRow) / 2;
    for (const auto& [hButton, rc] : buttons)
    {
        SetWindowPos(hButton, nullptr, x, rc.top, nWidth, rc.bottom - rc.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        x += nWidth + nGap;
    }
}

void CALLBACK ShownTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    Opening* pOpening = t_pOpening;
    if (pOpening == nullptr || pOpening->nTimer != nTimer)
        return;
    pOpening->nTimer = 0;
    if (pOpening->bRelabelled && IsWindow(pOpening->hBox))
        FitButtons(pOpening->hBox);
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
            pOpening->bRelabelled = SetLabels(hBox, pOpening->pLabels);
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
    // Windows would otherwise make the chosen folder the working folder, and a process's
    // working folder can be neither removed nor renamed while it runs.
    ofn.Flags = spec.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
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

namespace
{
// A movable global block holding a copy of the bytes, as the print dialog takes its settings.
HGLOBAL GlobalCopy(const void* pData, std::size_t cb)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    if (hBlock == nullptr)
        return nullptr;
    if (void* p = GlobalLock(hBlock))
    {
        std::memcpy(p, pData, cb);
        GlobalUnlock(hBlock);
    }
    return hBlock;
}

// The DEVNAMES of a printer: the spooler's driver name, the printer, no port of its own.
HGLOBAL DevNamesOf(const std::wstring& printer)
{
    static const wchar_t kDriver[] = L"winspool";
    std::vector<wchar_t> block(sizeof(DEVNAMES) / sizeof(wchar_t), L'\0');
    auto offset = [&block] { return static_cast<WORD>(block.size()); };
    DEVNAMES names{};
    names.wDriverOffset = offset();
    block.insert(block.end(), kDriver, kDriver + std::size(kDriver));
    names.wDeviceOffset = offset();
    block.insert(block.end(), printer.begin(), printer.end());
    block.push_back(L'\0');
    names.wOutputOffset = offset();
    block.push_back(L'\0');
    std::memcpy(block.data(), &names, sizeof(names));
    return GlobalCopy(block.data(), block.size() * sizeof(wchar_t));
}
} // namespace

int w32::PrintDialogOver(Native hOwner, const std::wstring& printer, short nPaper, ShownFn onShown,
                         void* pContext, Native& hdc, std::wstring& device)
{
    hdc = nullptr;
    device.clear();
    PRINTDLGEXW pd{};
    pd.lStructSize = sizeof(pd);
    // The dialog needs an owner window; without one it stands over the desktop.
    pd.hwndOwner = hOwner != nullptr ? static_cast<HWND>(hOwner) : GetDesktopWindow();
    // The context is made after the dialog from the printer and settings chosen, without the
    // port the dialog read when it opened: the spooler sends the pages to the printer's port
    // as it is when they print.
    pd.Flags = PD_NOSELECTION | PD_NOCURRENTPAGE | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    pd.nCopies = 1;
    pd.nStartPage = START_PAGE_GENERAL;
    // The printer offered is named, so that the dialog has one chosen even where the system has
    // no default printer (wine then offers none and its Print does nothing).
    const std::vector<unsigned char> settings = PrinterSettings(printer, nPaper);
    if (!settings.empty())
        pd.hDevMode = GlobalCopy(settings.data(), settings.size());
    pd.hDevNames = DevNamesOf(printer);

    Opening opening;
    opening.onShown = onShown;
    opening.pContext = pContext;
    const HRESULT hr = WithOpening(opening, [&] { return PrintDlgExW(&pd); });
    if (SUCCEEDED(hr) && pd.dwResultAction == PD_RESULT_PRINT && pd.hDevNames != nullptr)
    {
        if (auto* pNames = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames)))
        {
            device = reinterpret_cast<const wchar_t*>(pNames) + pNames->wDeviceOffset;
            GlobalUnlock(pd.hDevNames);
        }
        const auto* pMode = pd.hDevMode != nullptr
                                ? static_cast<const DEVMODEW*>(GlobalLock(pd.hDevMode))
                                : nullptr;
        hdc = CreateDCW(L"WINSPOOL", device.c_str(), nullptr, pMode);
        if (pMode != nullptr)
            GlobalUnlock(pd.hDevMode);
    }
    if (pd.hDC != nullptr)
        DeleteDC(pd.hDC);
    if (pd.hDevMode != nullptr)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames != nullptr)
        GlobalFree(pd.hDevNames);
    if (FAILED(hr))
        return -1;
    return hdc != nullptr ? 1 : 0;
}
