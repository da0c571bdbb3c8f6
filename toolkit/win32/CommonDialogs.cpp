// The message box, the file dialogs and the print dialog: the platform's own, with the
// toolkit's texts in UTF-8.
#include "DeviceContexts.h"

#include "CFileDialog.h"

namespace
{
WndCore* g_pCommonDialogOwner = nullptr;

// Marks the owner while the platform's box runs over it: the platform's disabling sends it
// WM_CANCELMODE, which the class layer has sent already.
class OwnerMark
{
public:
    explicit OwnerMark(WndCore* pOwner) : m_pOuter(g_pCommonDialogOwner)
    {
        g_pCommonDialogOwner = pOwner;
    }
    ~OwnerMark() { g_pCommonDialogOwner = m_pOuter; }
    OwnerMark(const OwnerMark&) = delete;
    OwnerMark& operator=(const OwnerMark&) = delete;

private:
    WndCore* m_pOuter;
};

void Shown(w32::Native hBox, void* pContext)
{
    const auto* pBox = static_cast<const tk::MessageBoxRequest*>(pContext);
    tk::NotifyPlatformDialogShown(hBox, pBox, nullptr);
}

void FileShown(w32::Native hDialog, void* pContext)
{
    const auto* pFile = static_cast<const tk::FileDialogRequest*>(pContext);
    tk::NotifyPlatformDialogShown(hDialog, nullptr, pFile);
}

void PrintShown(w32::Native hDialog, void* pContext)
{
    const auto* pPrint = static_cast<const tk::PrintDialogRequest*>(pContext);
    tk::NotifyPlatformDialogShown(hDialog, nullptr, nullptr, pPrint);
}

std::wstring Wide(const std::string& text)
{
    return w32::Wide(text.c_str(), static_cast<int>(text.size()));
}
} // namespace

WndCore* tk::CommonDialogOwner()
{
    return g_pCommonDialogOwner;
}

int tk::RunMessageBox(HWND hOwner, const MessageBoxRequest& request)
{
    OwnerMark mark(IsLiveWindow(hOwner) ? hOwner : nullptr);
    std::wstring labels[4];
    for (int i = 0; i < 4; ++i)
        labels[i] = Wide(request.labels[i]);
    // The type's bits are the platform's; the box is modal to the owner's thread (MB_APPLMODAL).
    const int nResult = w32::MessageBoxOver(NativeOf(hOwner), Wide(request.text),
                                            Wide(request.caption), request.nType, labels, &Shown,
                                            const_cast<MessageBoxRequest*>(&request));
    // Windows answers Escape in a box with only OK with IDOK; wine with IDCANCEL.
    if ((request.nType & MB_TYPEMASK) == MB_OK && nResult == IDCANCEL)
        return IDOK;
    return nResult;
}

std::optional<std::string> tk::RunFileDialog(HWND hOwner, const FileDialogRequest& request)
{
    OwnerMark mark(IsLiveWindow(hOwner) ? hOwner : nullptr);
    w32::FileDialogSpec spec;
    spec.bOpen = request.bOpen;
    spec.title = Wide(request.title);
    spec.defExt = Wide(request.defExt);
    spec.fileName = Wide(request.fileName);
    spec.folder = Wide(request.folder);
    for (const auto& [label, patterns] : request.filters)
    {
        spec.filter += Wide(label);
        spec.filter += L'\0';
        spec.filter += Wide(patterns);
        spec.filter += L'\0';
    }
    if (!spec.filter.empty())
        spec.filter += L'\0';
    // The flags' bits are the platform's.
    spec.flags = request.dwFlags;
    std::wstring path;
    if (!w32::FileDialogOver(NativeOf(hOwner), spec, path, &FileShown,
                             const_cast<FileDialogRequest*>(&request)))
        return std::nullopt;
    return w32::Utf8(path.c_str(), static_cast<int>(path.size()));
}

int tk::RunPrintDialog(HWND hOwner, const PrintDialogRequest& request, HDC& hPrinter,
                       std::string& strDeviceName)
{
    hPrinter = nullptr;
    strDeviceName.clear();
    const std::vector<w32::PrinterInfo> printers = w32::InstalledPrinters();
    if (printers.empty())
        return -1;
    // The default printer is offered, else the first there is.
    std::wstring offered = w32::DefaultPrinterName();
    bool bInstalled = false;
    for (const w32::PrinterInfo& printer : printers)
        bInstalled = bInstalled || printer.name == offered;
    if (!bInstalled)
        offered = printers.front().name;
    OwnerMark mark(IsLiveWindow(hOwner) ? hOwner : nullptr);
    w32::Native hdc = nullptr;
    std::wstring device;
    const int nChosen =
        w32::PrintDialogOver(NativeOf(hOwner), offered, request.nPaper, &PrintShown,
                             const_cast<PrintDialogRequest*>(&request), hdc, device);
    if (nChosen < 0)
        return -1;
    if (nChosen == 0)
        return IDCANCEL;
    // The printer's context draws in its device units.
    DcCore* dc = tk::AdoptDc(hdc, 96);
    dc->printer = true;
    hPrinter = dc;
    strDeviceName = w32::Utf8(device.c_str(), static_cast<int>(device.size()));
    return IDOK;
}

bool tk::HasPrintPreview()
{
    return false;
}

int tk::RunPrintPreview(HWND, const std::string&, short, const std::function<void(HDC)>&)
{
    return -1;
}
