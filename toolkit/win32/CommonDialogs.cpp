// The message box and the file dialogs: the platform's own, with the toolkit's texts in UTF-8.
#include "Records.h"

#include "CFileDialog.h"

namespace
{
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

std::wstring Wide(const std::string& text)
{
    return w32::Wide(text.c_str(), static_cast<int>(text.size()));
}
} // namespace

int tk::RunMessageBox(HWND hOwner, const MessageBoxRequest& request)
{
    std::wstring labels[4];
    for (int i = 0; i < 4; ++i)
        labels[i] = Wide(request.labels[i]);
    // The type's bits are the platform's; the box is modal to the owner's thread (MB_APPLMODAL).
    return w32::MessageBoxOver(NativeOf(hOwner), Wide(request.text), Wide(request.caption),
                               request.nType, labels, &Shown,
                               const_cast<MessageBoxRequest*>(&request));
}

std::optional<std::string> tk::RunFileDialog(HWND hOwner, const FileDialogRequest& request)
{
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
