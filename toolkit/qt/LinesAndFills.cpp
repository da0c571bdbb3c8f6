// Lines, fills, edges and icons drawn into a context.
#include "DeviceContexts.h"
#include "PaintRecord.h"

// Copies the pen's colour, width and style into an operation that is either kept by the context or
// drawn at once. Both ways start from the same KeptOp. FALSE means only that the context failed
// its check, or what the printer path returns.
BOOL tk::DrawLine(HDC hdc, POINT from, POINT to)
{
    DcCore* dc = CheckDc(hdc);
    if (dc == nullptr)
        return FALSE;
    // A printer's lines are smooth (PrinterContexts.cpp).
    if (dc->print != nullptr)
        return tk::DrawPrinterLine(dc, from, to);
    GdiObject* pen = dc->pen;
    // Having nothing to draw with counts as success, so callers see TRUE without a pixel changed.
    if (pen == nullptr || pen->penStyle == PS_NULL)
        return TRUE;
    KeptOp op;
    op.kind = KeptOp::Kind::Line;
    op.from = QPoint(from.x, from.y);
    op.to = QPoint(to.x, to.y);
    op.color = pen->color;
    op.penWidth = pen->penWidth;
    op.penStyle = pen->penStyle;
    if (dc->memory || dc->painter == nullptr)
    {
        tk::WithPainter(dc, [&](QPainter& painter) { DrawKeptOp(painter, op); });
        return TRUE;
    }
    // KeepOp returning false leaves the operation to be drawn here; dropping this fallback would
    // lose the line.
    if (!KeepOp(dc, op))
        DrawKeptOp(*dc->painter, op);
    return TRUE;
}

// Returns 0 for a bad context, a null rectangle or a brush that does not resolve, and 1 otherwise.
// The brush is resolved before the empty test, so a bad brush fails even where there is nothing to
// fill.
int FillRect(HDC hdc, LPCRECT lprc, HBRUSH hbr)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || lprc == nullptr)
        return 0;
    COLORREF color = 0;
    bool bNull = false;
    if (!tk::ResolveBrush(hbr, color, bNull))
        return 0;
    if (bNull || IsRectEmpty(lprc))
        return 1;
    QRect rect(lprc->left, lprc->top, lprc->right - lprc->left, lprc->bottom - lprc->top);
    // A bitmap of a fractional ratio ends inside a logical pixel: its last device row and
    // column, rounded up, lie beyond the rounded edge of its last logical pixel. A fill up to
    // the bitmap's edge covers them too, so that none keeps the bitmap's first black.
    if (dc->memory && dc->bitmap != nullptr)
    {
        // QRect's right() is the last column inside: for a bitmap 100 wide, a fill from 0 to 100
        // has right() 99, and this makes it 100, one column more.
        if (lprc->right >= dc->bitmap->cx)
            rect.setRight(std::max(rect.right() + 1, lprc->left));
        if (lprc->bottom >= dc->bitmap->cy)
            rect.setBottom(std::max(rect.bottom() + 1, lprc->top));
    }
    tk::KeptOp op;
    op.kind = tk::KeptOp::Kind::Fill;
    op.rect = rect;
    op.color = color;
    if (!dc->memory && dc->painter != nullptr && tk::KeepOp(dc, op))
        return 1;
    tk::WithPainter(dc, [&](QPainter& painter) { painter.fillRect(rect, tk::ToQColor(color)); });
    return 1;
}

// Draws up to two one-pixel frames, the outer before the inner, on a copy of the caller's
// rectangle, which stays unchanged.
BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || qrc == nullptr)
        return FALSE;
    QRect rect(qrc->left, qrc->top, qrc->right - qrc->left, qrc->bottom - qrc->top);
    tk::WithPainter(
        dc,
        [&](QPainter& painter)
        {
            // Shrinks the shared rect after drawing, so the next call lands inside: with all four
            // sides, a 10 by 10 rect at 0 paints columns 0 and 9, then spans 1 to 8.
            auto border = [&](int topLeft, int bottomRight)
            {
                const QColor tl = tk::ToQColor(GetSysColor(topLeft));
                const QColor br = tk::ToQColor(GetSysColor(bottomRight));
                if (rect.isEmpty())
                    return;
                if ((grfFlags & BF_LEFT) != 0)
                    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), tl);
                if ((grfFlags & BF_TOP) != 0)
                    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), tl);
                // Right and bottom come after left and top, so they win the corners they share.
                if ((grfFlags & BF_RIGHT) != 0)
                    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), br);
                if ((grfFlags & BF_BOTTOM) != 0)
                    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), br);
                // A side that was not asked for keeps its place, so the inner frame reaches the
                // edge there.
                rect.adjust((grfFlags & BF_LEFT) ? 1 : 0, (grfFlags & BF_TOP) ? 1 : 0,
                            (grfFlags & BF_RIGHT) ? -1 : 0, (grfFlags & BF_BOTTOM) ? -1 : 0);
            };
            if ((edge & BDR_RAISEDOUTER) != 0)
                border(COLOR_3DLIGHT, COLOR_3DDKSHADOW);
            else if ((edge & BDR_SUNKENOUTER) != 0)
                border(COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
            if ((edge & BDR_RAISEDINNER) != 0)
                border(COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
            else if ((edge & BDR_SUNKENINNER) != 0)
                border(COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        });
    return TRUE;
}

// The liveness test must precede the read of the image through the handle. The image is scaled to
// the system icon size, whatever its own.
BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    DcCore* dc = tk::CheckDc(hdc);
    if (dc == nullptr || !tk::IsLiveIcon(hIcon))
        return FALSE;
    const QRect target(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    tk::WithPainter(dc, [&](QPainter& painter) { painter.drawImage(target, hIcon->image); });
    return TRUE;
}
