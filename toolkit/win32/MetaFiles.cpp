// Enhanced metafiles on the platform's GDI: a context that records, drawing in logical pixels
// at the resolution of its reference (in device units at a printer's), and the pictures it
// makes, played into any context.
#include "DeviceContexts.h"

#include "WinPrint.h"

#include <cmath>
#include <unordered_set>

namespace
{
std::unordered_set<MetaFileObject*>& Pictures()
{
    static std::unordered_set<MetaFileObject*> set;
    return set;
}

MetaFileObject* CheckPicture(HENHMETAFILE hemf)
{
    return hemf != nullptr && Pictures().count(hemf) != 0 ? hemf : nullptr;
}

// The description's "application\0picture\0\0" in UTF-16, its separators kept.
std::wstring DescriptionOf(LPCTSTR lpszDescription)
{
    std::wstring description;
    if (lpszDescription == nullptr || lpszDescription[0] == '\0')
        return description;
    const char* p = lpszDescription;
    for (int nPart = 0; nPart < 2 && *p != '\0'; ++nPart)
    {
        const std::string part(p);
        description += w32::Wide(part.c_str(), static_cast<int>(part.size()));
        description += L'\0';
        p += part.size() + 1;
    }
    description += L'\0';
    return description;
}

int HundredthsToLogical(long n)
{
    return static_cast<int>(std::lround(n * 96.0 / 2540.0));
}
} // namespace

HDC CreateEnhMetaFile(HDC hdcRef, LPCTSTR lpszFile, LPCRECT lpRect, LPCTSTR lpszDescription)
{
    DcCore* ref = nullptr;
    if (hdcRef != nullptr && (ref = tk::CheckDc(hdcRef)) == nullptr)
        return nullptr;
    if (lpRect != nullptr && (lpRect->right <= lpRect->left || lpRect->bottom <= lpRect->top))
        return nullptr;
    std::optional<std::wstring> file;
    if (lpszFile != nullptr && lpszFile[0] != '\0')
        file = w32::Wide(lpszFile);
    std::optional<w32::Rect> frame;
    if (lpRect != nullptr)
        frame = w32::Rect{lpRect->left, lpRect->top, lpRect->right, lpRect->bottom};
    w32::Native native =
        w32::NewEnhMetaFile(ref != nullptr ? ref->handle : nullptr, file ? &*file : nullptr,
                            frame ? &*frame : nullptr, DescriptionOf(lpszDescription));
    if (native == nullptr)
        return nullptr;
    const bool bPrinterReference =
        ref != nullptr && (ref->printer || (ref->metafile && ref->bPrinterReference));
    // The picture's frame is mapped onto its reference's device by that device's resolution,
    // so a logical pixel is drawn as 1/96 inch of it (a printer's context keeps its units).
    const int nDpi = w32::GetDeviceCaps(native, LOGPIXELSX);
    DcCore* dc =
        tk::AdoptDc(native, bPrinterReference || nDpi <= 0 ? 96u : static_cast<unsigned>(nDpi));
    if (dc == nullptr)
        return nullptr;
    dc->metafile = true;
    dc->bPrinterReference = bPrinterReference;
    if (lpRect != nullptr)
    {
        dc->nFrameCx = HundredthsToLogical(lpRect->right - lpRect->left);
        dc->nFrameCy = HundredthsToLogical(lpRect->bottom - lpRect->top);
    }
    return dc;
}

HENHMETAFILE CloseEnhMetaFile(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !dc->metafile)
        return nullptr;
    w32::Native native = w32::CloseEnhMetaFile(dc->handle);
    // The platform has deleted its context with the recording's end.
    tk::ReturnDc(dc);
    if (native == nullptr)
        return nullptr;
    auto* picture = new MetaFileObject;
    picture->handle = native;
    Pictures().insert(picture);
    return picture;
}

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hemf, LPCRECT lpRect)
{
    DcCore* dc = tk::CheckDc(hdc);
    MetaFileObject* picture = CheckPicture(hemf);
    if (dc == nullptr || picture == nullptr || lpRect == nullptr)
        return FALSE;
    return w32::PlayEnhMetaFile(dc->handle, picture->handle, tk::ToNative(*lpRect, tk::DpiOfDc(dc)))
               ? TRUE
               : FALSE;
}

BOOL DeleteEnhMetaFile(HENHMETAFILE hemf)
{
    MetaFileObject* picture = CheckPicture(hemf);
    if (picture == nullptr)
        return FALSE;
    w32::DeleteEnhMetaFile(picture->handle);
    Pictures().erase(picture);
    delete picture;
    return TRUE;
}
