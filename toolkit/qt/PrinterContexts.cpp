// Printer contexts: the document and its pages on a paged device, and every context's device
// figures.
#include "PrinterContexts.h"
#include "DeviceContexts.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>

#include <cmath>

tk::PrintTarget::~PrintTarget()
{
    // The body runs before the members are destroyed, so the painter ends while a device kept
    // through `owned` still exists.
    if (painter.isActive())
        painter.end();
}

namespace
{
// Gives the target to the document calls below, and null for pictures and borrowed pages, on which
// StartDoc, StartPage, EndPage, EndDoc and AbortDoc therefore return 0.
tk::PrintTarget* PagedTarget(HDC hdc)
{
    tk::PrintTarget* target = tk::PrintTargetOf(hdc);
    return target != nullptr && target->kind != tk::PrintTarget::Kind::Picture && !target->bBorrowed
               ? target
               : nullptr;
}

// A printer smooths its lines and text; the painter draws as it does.
void BeginPainting(tk::PrintTarget& target)
{
    target.painter.setRenderHint(QPainter::Antialiasing, true);
    target.painter.setRenderHint(QPainter::TextAntialiasing, true);
    target.painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

int Millimetres(int nUnits, int nDpi)
{
    // An inch is 25.4 mm: 10200 units at 1200 per inch make 215.9, rounded to 216. A resolution of
    // 0 gives 0 instead of a division by zero.
    return nDpi > 0 ? static_cast<int>(std::lround(nUnits * 25.4 / nDpi)) : 0;
}

// Ends the painter's document and tells the owner: kept (EndDoc) or dropped.
bool FinishDocument(HDC hdc, bool bAbort)
{
    tk::PrintTarget& target = *hdc->print;
    // The order matters. Drawing is cut off first, and the device is aborted while the painter is
    // still active on it. Ending the painter completes the device's output, which `endDocument`
    // then keeps or drops. The state is Idle by then, so even a failed document leaves the context
    // ready for another StartDoc.
    hdc->painter = nullptr;
    if (bAbort && target.abortDevice)
        target.abortDevice();
    if (target.painter.isActive())
        target.painter.end();
    target.state = tk::PrintTarget::State::Idle;
    target.bPagesBegun = false;
    return target.endDocument ? target.endDocument(bAbort) : true;
}
} // namespace

tk::PrintTarget* tk::PrintTargetOf(HDC hdc)
{
    DcCore* dc = tk::CheckDc(hdc);
    return dc != nullptr ? dc->print.get() : nullptr;
}

bool tk::IsPrinterDc(HDC hdc)
{
    PrintTarget* target = PrintTargetOf(hdc);
    return target != nullptr && target->kind != PrintTarget::Kind::Picture;
}

QPaintDevice* tk::MetricsDevice(HDC hdc)
{
    PrintTarget* target = PrintTargetOf(hdc);
    return target != nullptr ? target->device : nullptr;
}

bool tk::BeginBorrowedPage(HDC hdc)
{
    PrintTarget* target = PrintTargetOf(hdc);
    // An active painter means that a page or document is already under way, so a second begin is
    // refused.
    if (target == nullptr || target->painter.isActive() || !target->painter.begin(target->device))
        return false;
    BeginPainting(*target);
    // From here PagedTarget refuses this context: its owner runs the document, and the page ends
    // when the context is deleted.
    target->bBorrowed = true;
    target->state = PrintTarget::State::Page;
    hdc->painter = &target->painter;
    return true;
}

void tk::DeletePrinterDc(HDC hdc)
{
    PrintTarget* target = PrintTargetOf(hdc);
    if (target == nullptr)
        return;
    // A document still open at deletion is dropped, not kept. A borrowed page must skip this, as
    // aborting would hit the printer that its owner is still using.
    if (target->state != PrintTarget::State::Idle && !target->bBorrowed)
        FinishDocument(hdc, true);
    // Cleared before the target is let go, because it points at the painter inside it.
    hdc->painter = nullptr;
    hdc->print.reset();
}

BOOL tk::DrawPrinterLine(DcCore* dc, POINT from, POINT to)
{
    const GdiObject* pen = dc->pen;
    // Having nothing to draw with counts as success, as does a context between pages, where
    // `painter` is null.
    if (pen == nullptr || pen->penStyle == PS_NULL || dc->painter == nullptr)
        return TRUE;
    QPen qpen(tk::ToQColor(pen->color));
    qpen.setWidth(pen->penWidth);
    qpen.setStyle(pen->penStyle == PS_DASH  ? Qt::DashLine
                  : pen->penStyle == PS_DOT ? Qt::DotLine
                                            : Qt::SolidLine);
    // A round cap reaches half the pen's width past each end, 5 units for a width of 10; thin
    // lines stop flat at their end points.
    qpen.setCapStyle(pen->penWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    QPainter& painter = *dc->painter;
    const QPen previousPen = painter.pen();
    painter.setPen(qpen);
    painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    // The painter serves the whole page, so the pen it had is put back.
    painter.setPen(previousPen);
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int nIndex)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr)
        return 0;
    if (const tk::PrintTarget* target = dc->print.get())
    {
        switch (nIndex)
        {
        case HORZRES:
            return target->printable.width();
        case VERTRES:
            return target->printable.height();
        case LOGPIXELSX:
            return target->nDpiX;
        case LOGPIXELSY:
            return target->nDpiY;
        case PHYSICALWIDTH:
            return target->paper.width();
        case PHYSICALHEIGHT:
            return target->paper.height();
        case PHYSICALOFFSETX:
            // The paper's corner is negative when the origin is the printable corner: with the
            // paper starting at -100 the offset is 0 - (-100) = 100.
            return target->printable.left() - target->paper.left();
        case PHYSICALOFFSETY:
            return target->printable.top() - target->paper.top();
        case HORZSIZE:
            return Millimetres(target->printable.width(), target->nDpiX);
        case VERTSIZE:
            return Millimetres(target->printable.height(), target->nDpiY);
        default:
            return 0;
        }
    }
    switch (nIndex)
    {
    case LOGPIXELSX:
    case LOGPIXELSY:
        // Contexts without a print target report a fixed 96 units per inch.
        return 96;
    case HORZRES:
    case VERTRES:
        break;
    default:
        return 0;
    }
    SIZE size{0, 0};
    if (dc->memory)
    {
        // A memory context with no bitmap, or with the stock one, keeps the size 0 by 0.
        if (dc->bitmap != nullptr && !dc->bitmap->stock)
            size = SIZE{dc->bitmap->cx, dc->bitmap->cy};
    }
    else if (dc->wnd != nullptr && tk::IsLiveWindow(dc->wnd))
    {
        const RECT client = tk::GetClientRect(dc->wnd);
        size = SIZE{client.right - client.left, client.bottom - client.top};
    }
    return nIndex == HORZRES ? size.cx : size.cy;
}

int StartDoc(HDC hdc, const DOCINFO* lpdi)
{
    tk::PrintTarget* target = PagedTarget(hdc);
    if (target == nullptr || target->state != tk::PrintTarget::State::Idle)
        return 0;
    // Must come before the painter begins: it may put a new device into the target, as the PDF
    // context does for each document.
    if (target->beginDocument && !target->beginDocument(lpdi))
        return 0;
    // The painter begins the device's document and its first page; StartPage takes that page.
    if (!target->painter.begin(target->device))
    {
        // The document was already prepared, so it is ended as aborted to release what
        // `beginDocument` set up.
        if (target->endDocument)
            target->endDocument(true);
        return 0;
    }
    BeginPainting(*target);
    target->state = tk::PrintTarget::State::Document;
    target->bPagesBegun = false;
    return 1;
}

int StartPage(HDC hdc)
{
    tk::PrintTarget* target = PagedTarget(hdc);
    if (target == nullptr || target->state != tk::PrintTarget::State::Document)
        return 0;
    // Beginning the painter has already opened page one, so a new page is asked for from the
    // second StartPage on: three pages take two newPage calls. If that fails, the state stays
    // Document and nothing can be drawn.
    if (target->bPagesBegun)
    {
        auto* paged = dynamic_cast<QPagedPaintDevice*>(target->device);
        if (paged == nullptr || !paged->newPage())
            return 0;
    }
    target->bPagesBegun = true;
    target->state = tk::PrintTarget::State::Page;
    // Each page starts from the printable area's corner, with no clip left from the last.
    target->painter.resetTransform();
    target->painter.setClipping(false);
    hdc->painter = &target->painter;
    return 1;
}

int EndPage(HDC hdc)
{
    tk::PrintTarget* target = PagedTarget(hdc);
    if (target == nullptr || target->state != tk::PrintTarget::State::Page)
        return 0;
    // The device does not move on here but at the next StartPage, so the last EndPage leaves no
    // blank page behind.
    hdc->painter = nullptr;
    target->state = tk::PrintTarget::State::Document;
    return 1;
}

int EndDoc(HDC hdc)
{
    tk::PrintTarget* target = PagedTarget(hdc);
    if (target == nullptr || target->state == tk::PrintTarget::State::Idle)
        return 0;
    // Also accepted while a page is still open. The result is 0 when the owner could not complete
    // the output, for instance when its file was not written.
    return FinishDocument(hdc, false) ? 1 : 0;
}

int AbortDoc(HDC hdc)
{
    tk::PrintTarget* target = PagedTarget(hdc);
    if (target == nullptr || target->state == tk::PrintTarget::State::Idle)
        return 0;
    // The owner's answer is not passed on: once a document was open, the abort reports 1.
    FinishDocument(hdc, true);
    return 1;
}
