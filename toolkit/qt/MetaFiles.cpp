// Enhanced metafiles on Qt: a context that records on a QPicture at the reference context's
// resolution, and the picture played back into any context, its frame scaled to a rectangle.
#include "DeviceContexts.h"
#include "PrinterContexts.h"

#include <QPicture>

#include <unordered_set>

struct MetaFileObject
{
    QPicture picture;
    QRectF frame; // in the recording's units
};

namespace
{
std::unordered_set<MetaFileObject*>& LivePictures()
{
    static auto* set = new std::unordered_set<MetaFileObject*>;
    return *set;
}

// What a recording context holds until it is closed.
struct Recording
{
    QPicture picture;
    QRectF frame; // empty: as large as what is drawn
};

// The units of the frame, hundredths of a millimetre, in units of nDpi per inch.
double FromHundredthsOfMm(LONG v, int nDpi)
{
    return v * static_cast<double>(nDpi) / 2540.0;
}
} // namespace

HDC CreateEnhMetaFile(HDC hdcRef, LPCTSTR lpszFile, LPCRECT lpRect, LPCTSTR)
{
    // A file of its own is Windows's; here a picture is kept in memory.
    if ((hdcRef != nullptr && !tk::IsLiveDc(hdcRef)) || lpszFile != nullptr)
        return nullptr;
    auto target = std::make_unique<tk::PrintTarget>();
    target->kind = tk::PrintTarget::Kind::Picture;
    if (const tk::PrintTarget* ref = tk::PrintTargetOf(hdcRef))
    {
        target->nDpiX = ref->nDpiX;
        target->nDpiY = ref->nDpiY;
        target->paper = ref->paper;
        target->printable = ref->printable;
    }
    else if (hdcRef != nullptr)
    {
        target->printable =
            QRect(0, 0, GetDeviceCaps(hdcRef, HORZRES), GetDeviceCaps(hdcRef, VERTRES));
        target->paper = target->printable;
    }
    auto recording = std::make_shared<Recording>();
    if (lpRect != nullptr && lpRect->right > lpRect->left && lpRect->bottom > lpRect->top)
    {
        const double left = FromHundredthsOfMm(lpRect->left, target->nDpiX);
        const double top = FromHundredthsOfMm(lpRect->top, target->nDpiY);
        recording->frame =
            QRectF(left, top, FromHundredthsOfMm(lpRect->right, target->nDpiX) - left,
                   FromHundredthsOfMm(lpRect->bottom, target->nDpiY) - top);
        if (hdcRef == nullptr)
        {
            target->printable = recording->frame.toAlignedRect();
            target->paper = target->printable;
        }
    }
    target->device = &recording->picture;
    target->owned = recording;
    HDC hdc = tk::NewPrinterDc(std::move(target));
    // Recording begins at once: a metafile has no document or pages.
    if (hdc != nullptr && !tk::BeginBorrowedPage(hdc))
    {
        DeleteDC(hdc);
        return nullptr;
    }
    return hdc;
}

HENHMETAFILE CloseEnhMetaFile(HDC hdc)
{
    tk::PrintTarget* target = tk::PrintTargetOf(hdc);
    if (target == nullptr || target->kind != tk::PrintTarget::Kind::Picture)
        return nullptr;
    hdc->painter = nullptr;
    target->painter.end();
    const auto recording = std::static_pointer_cast<Recording>(target->owned);
    auto* picture = new MetaFileObject;
    picture->picture = recording->picture;
    picture->frame =
        recording->frame.isEmpty() ? QRectF(recording->picture.boundingRect()) : recording->frame;
    DeleteDC(hdc);
    LivePictures().insert(picture);
    return picture;
}

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hemf, LPCRECT lpRect)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || hemf == nullptr || LivePictures().count(hemf) == 0 || lpRect == nullptr)
        return FALSE;
    const QRectF frame = hemf->frame;
    if (frame.isEmpty())
        return TRUE;
    tk::WithPainter(dc,
                    [&](QPainter& painter)
                    {
                        painter.translate(lpRect->left, lpRect->top);
                        painter.scale((lpRect->right - lpRect->left) / frame.width(),
                                      (lpRect->bottom - lpRect->top) / frame.height());
                        painter.translate(-frame.left(), -frame.top());
                        painter.drawPicture(0, 0, hemf->picture);
                    });
    return TRUE;
}

BOOL DeleteEnhMetaFile(HENHMETAFILE hemf)
{
    if (hemf == nullptr || LivePictures().erase(hemf) == 0)
        return FALSE;
    delete hemf;
    return TRUE;
}
