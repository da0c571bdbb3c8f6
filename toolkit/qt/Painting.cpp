// Painting: invalidation, the paint of a widget inside its paint scope (BeginPaint and
// EndPaint), a dialog's surface, a static's own paint of its text or icon (which keeps the
// face of an opaque text static between paints), shows and hides deferred during a paint, and
// the full redraw. The paint state of the window records is written here only.
#include "CRect.h"
#include "TestHooks.h"
#include "Widgets.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

int tk::g_nPaintDepth = 0;

namespace
{
// A static's own paint for a new text, held back while the message that set the text runs on:
// a full redraw of the same window that follows at once paints it anyway, with the window's
// own paint, and takes the place of the static's. Anything else the toolkit does first, and
// the end of the message that set the text, paints the static before it goes on, so the screen
// shows the same as if the static had painted at once.
struct DeferredOwnPaint
{
    WndCore* core;
    int nDepth; // messages being handled by the caller that set the text
};

std::vector<DeferredOwnPaint>& DeferredOwnPaints()
{
    static std::vector<DeferredOwnPaint> list;
    return list;
}

int g_nMessageDepth = 0;

void PaintDeferred(int nAboveDepth, const WndCore* superseded)
{
    auto& list = DeferredOwnPaints();
    if (list.empty())
        return;
    std::vector<DeferredOwnPaint> due;
    std::vector<DeferredOwnPaint> kept;
    for (const DeferredOwnPaint& entry : list)
    {
        if (entry.core == superseded)
            continue;
        (entry.nDepth > nAboveDepth ? due : kept).push_back(entry);
    }
    list.swap(kept);
    for (const DeferredOwnPaint& entry : due)
    {
        WndCore* core = entry.core;
        if (!tk::IsLiveWindow(core) || !core->widget || !core->widget->isVisible())
            continue;
        // What was invalidated since stays invalid for the paint that follows.
        const bool bInvalid = core->bInvalid;
        const bool bPartly = core->bPartlyInvalid;
        const QRegion region = core->rgnInvalid;
        const bool bErase = core->bErasePending;
        core->bNativePaintPending = true;
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        const bool bPainted = tk::PaintNowOrLater(core);
        if (!bPainted || !tk::IsLiveWindow(core) || !bInvalid)
            continue;
        core->bNativePaintPending = false;
        core->bInvalid = true;
        core->bPartlyInvalid = bPartly;
        core->rgnInvalid = region;
        core->bErasePending = bErase;
        if (core->widget && core->bRedraw)
        {
            if (bPartly)
                core->widget->update(region);
            else
                core->widget->update();
        }
    }
}

void PaintAllDeferred()
{
    PaintDeferred(-1, nullptr);
}

bool IsDeferred(const WndCore* core)
{
    for (const DeferredOwnPaint& entry : DeferredOwnPaints())
    {
        if (entry.core == core)
            return true;
    }
    return false;
}
} // namespace

namespace
{
std::vector<WndCore*>& PendingVisibility()
{
    static std::vector<WndCore*> list;
    return list;
}

void ApplyPendingVisibility()
{
    std::vector<WndCore*> list;
    list.swap(PendingVisibility());
    for (WndCore* core : list)
    {
        if (!tk::IsLiveWindow(core) || !core->bVisibilityPending)
            continue;
        core->bVisibilityPending = false;
        const bool bShow = (core->style & WS_VISIBLE) != 0;
        if (core->widget && core->widget->isVisibleTo(core->widget->parentWidget()) != bShow)
            core->widget->setVisible(bShow);
    }
}
} // namespace

void tk::ShowChild(WndCore* core, bool bShow)
{
    PaintAllDeferred();
    core->style = bShow ? (core->style | WS_VISIBLE) : (core->style & ~WS_VISIBLE);
    if (!core->widget)
        return;
    if (g_nPaintDepth > 0)
    {
        if (!core->bVisibilityPending)
        {
            core->bVisibilityPending = true;
            PendingVisibility().push_back(core);
        }
        return;
    }
    if (core->widget->isVisibleTo(core->widget->parentWidget()) != bShow)
        core->widget->setVisible(bShow);
}

bool tk::IsChildShown(WndCore* core)
{
    if (!core->widget)
        return false;
    if (!core->bVisibilityPending)
        return core->widget->isVisible();
    QWidget* parent = core->widget->parentWidget();
    return (core->style & WS_VISIBLE) != 0 && (parent == nullptr || parent->isVisible());
}

bool tk::PaintNowOrLater(WndCore* core)
{
    PaintAllDeferred();
    QWidget* widget = core->widget;
    if (widget == nullptr || !widget->isVisible())
        return false;
    // The platform paints one window at a time: inside a paint, the paint is queued instead.
    const bool bPartly = core->bPartlyInvalid;
    if (g_nPaintDepth > 0 || !core->bRedraw || !widget->updatesEnabled())
    {
        if (bPartly)
            widget->update(core->rgnInvalid);
        else
            widget->update();
        return false;
    }
    if (bPartly)
        widget->repaint(core->rgnInvalid);
    else
        widget->repaint();
    return true;
}

void tk::Invalidate(WndCore* core, bool bErase)
{
    core->bInvalid = true;
    core->bPartlyInvalid = false;
    core->rgnInvalid = QRegion();
    core->bNativePaintPending = false;
    if (bErase)
        core->bErasePending = true;
    if (core->widget && core->bRedraw)
        core->widget->update();
}

namespace
{
// The platform's controls repaint themselves on every change of their own.
bool PaintsItself(const WndCore* core)
{
    return KindOf(core).bPaintsItself;
}
} // namespace

void tk::BeginMessage()
{
    PaintAllDeferred();
    ++g_nMessageDepth;
}

void tk::EndMessage(int nDepth)
{
    g_nMessageDepth = nDepth;
    PaintDeferred(nDepth, nullptr);
}

void tk::RequestOwnPaint(WndCore* core)
{
    if (!core->widget || !core->widget->isVisible())
    {
        core->bNativePaintPending = false;
        return;
    }
    // Set from inside another message (not by the event loop's caller), outside any paint, the
    // paint waits for what the caller does next.
    if (g_nMessageDepth > 1 && g_nPaintDepth == 0 && core->bRedraw &&
        core->widget->updatesEnabled())
    {
        if (!IsDeferred(core))
            DeferredOwnPaints().push_back(DeferredOwnPaint{core, g_nMessageDepth - 1});
        return;
    }
    core->bNativePaintPending = true;
    PaintNowOrLater(core);
}

void tk::SetRedraw(WndCore* core, bool bRedraw)
{
    core->bRedraw = bRedraw;
    if (core->widget)
        core->widget->setUpdatesEnabled(bRedraw);
}

void tk::NoteRowsChanged(WndCore* core)
{
    Part<ListBoxRecord>(core).bRowsChanged = true;
}

void tk::InvalidateTree(WndCore* core, bool bErase)
{
    QWidget* widget = core->widget;
    if (widget == nullptr || core->children.empty())
    {
        Invalidate(core, bErase);
        for (WndCore* child : core->children)
            InvalidateTree(child, bErase);
        return;
    }
    // The window's own surface and the children that others paint; not the children that
    // paint themselves, unless another child lies over them.
    QRegion region(widget->rect());
    QRegion others;
    for (WndCore* child : core->children)
    {
        QWidget* w = child->widget;
        if (w == nullptr || w->parentWidget() != widget || w->isHidden())
            continue;
        if (PaintsItself(child))
            region -= w->geometry();
        else
            others += w->geometry();
        if (auto* list = PartIf<ListBoxRecord>(child); list != nullptr && list->bRowsChanged)
        {
            // A list lays out new rows late; laid out now, they are painted with the window.
            list->bRowsChanged = false;
            static_cast<tk::ListBoxWidget*>(w)->LayOutRows();
        }
    }
    region += others;
    const bool bWasInvalid = core->bInvalid;
    const bool bWasPartly = core->bPartlyInvalid;
    core->bInvalid = true;
    core->bNativePaintPending = false;
    if (bErase)
        core->bErasePending = true;
    if (!bWasInvalid || bWasPartly)
    {
        core->bPartlyInvalid = true;
        core->rgnInvalid += region;
    }
    if (core->bRedraw)
        widget->update(region);
    for (WndCore* child : core->children)
    {
        if (!PaintsItself(child))
            InvalidateTree(child, bErase);
    }
}

void tk::PaintWidget(WndCore* core)
{
    if (!IsLiveWindow(core))
        return;
    HoldWindows hold;
    core->bInPaint = true;
    core->bPaintValidated = false;
    // A paint that the program did not ask for (an exposure) always erases.
    if (!core->bInvalid)
        core->bErasePending = true;
    if (auto* dialog = PartIf<DialogRecord>(core))
        dialog->rgnPaintClip = core->bPartlyInvalid ? core->rgnInvalid : QRegion();
    core->bInvalid = false;
    core->bPartlyInvalid = false;
    core->rgnInvalid = QRegion();
    ++g_nPaintDepth;
    CountPaint(core);
    if (core->kind == WndKind::Static && core->bNativePaintPending)
    {
        core->bNativePaintPending = false;
        PaintStaticNatively(core);
    }
    else
    {
        Dispatch(core, WM_PAINT, 0, 0);
    }
    --g_nPaintDepth;
    core->bInPaint = false;
    if (g_nPaintDepth == 0)
        ApplyPendingVisibility();
}

void tk::PaintDialog(WndCore* core, const QRegion& exposed)
{
    HoldWindows hold;
    if (!IsLiveWindow(core) || !core->widget || PartIf<DialogRecord>(core) == nullptr)
        return;
    DialogRecord& dialog = Part<DialogRecord>(core);
    QWidget* widget = core->widget;
    const qreal ratio = widget->devicePixelRatioF();
    qreal targetRatio = ratio;
    {
        QPainter probe(widget);
        targetRatio = probe.deviceTransform().m11();
    }
    if (std::abs(targetRatio - ratio) > 1e-6)
    {
        // The window rendered into a picture of another resolution: painted into it afresh,
        // at that resolution, and its surface left as it is.
        dialog.bPaintsDirectly = true;
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
        PaintWidget(core);
        if (IsLiveWindow(core))
            dialog.bPaintsDirectly = false;
        return;
    }
    const QSize size = (QSizeF(widget->size()) * ratio).toSize();
    if (dialog.imgSurface.size() != size || dialog.imgSurface.devicePixelRatio() != ratio)
    {
        // A new surface holds nothing yet: the whole window is painted as on an exposure.
        dialog.imgSurface = QImage(size, QImage::Format_RGB32);
        dialog.imgSurface.setDevicePixelRatio(ratio);
        dialog.imgSurface.fill(widget->palette().color(QPalette::Window));
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
        PaintWidget(core);
    }
    else if (core->bInvalid)
    {
        PaintWidget(core);
    }
    if (!IsLiveWindow(core) || !core->widget)
        return;
    // Only what the window system asked for is copied, each rectangle at the surface's own
    // pixels: a copy of the whole surface per paint is most of a small paint's time.
    QPainter painter(core->widget);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect whole = widget->rect();
    for (const QRect& piece : exposed.isEmpty() ? QRegion(whole) : exposed)
    {
        const QRect target = piece & whole;
        if (target.isEmpty())
            continue;
        const QRect source(QPoint(qRound(target.x() * ratio), qRound(target.y() * ratio)),
                           QPoint(qRound((target.right() + 1) * ratio) - 1,
                                  qRound((target.bottom() + 1) * ratio) - 1));
        painter.drawImage(QRectF(target), dialog.imgSurface, QRectF(source));
    }
}

namespace
{
void DrawStaticFace(WndCore* core, HDC hdc, const CRect& rc, HBRUSH hbr)
{
    if ((core->exStyle & WS_EX_TRANSPARENT) == 0)
    {
        if (FillRect(hdc, &rc, hbr) == 0)
            FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    }
    const DWORD type = core->style & SS_TYPEMASK;
    if (type == SS_ICON)
    {
        DrawIcon(hdc, 0, 0, tk::Part<tk::StaticRecord>(core).hIcon);
        return;
    }
    HGDIOBJ previous = ::SelectObject(hdc, core->hFont);
    if (previous == nullptr)
        previous = ::SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    if ((core->style & WS_DISABLED) != 0)
        ::SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_LEFT | DT_WORDBREAK;
    if (type == SS_CENTER)
        format = DT_CENTER | DT_WORDBREAK;
    else if (type == SS_RIGHT)
        format = DT_RIGHT | DT_WORDBREAK;
    else if (type == SS_LEFTNOWORDWRAP)
        format = DT_LEFT;
    if ((core->style & SS_CENTERIMAGE) != 0)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if ((core->style & SS_NOPREFIX) != 0)
        format |= DT_NOPREFIX;
    RECT rcText = rc;
    ::DrawText(hdc, core->text.c_str(), -1, &rcText, format);
    ::SelectObject(hdc, previous);
}

// Everything an opaque text static's face is drawn from, after its parent chose the colours.
std::string StaticFaceKey(WndCore* core, HDC hdc, const CRect& rc, HBRUSH hbr)
{
    const GdiObject* font = tk::CheckObject(core->hFont, OBJ_FONT);
    if (font == nullptr)
        font = tk::CheckObject(GetStockObject(DEFAULT_GUI_FONT), OBJ_FONT);
    COLORREF brush = 0;
    bool bNull = false;
    const bool bValid = tk::ResolveBrush(hbr, brush, bNull);
    const long values[] = {
        rc.Width(),
        rc.Height(),
        static_cast<long>(core->style),
        static_cast<long>(hdc->textColor),
        bValid ? 1L : 0L,
        bNull ? 1L : 0L,
        static_cast<long>(brush),
        static_cast<long>(GetSysColor(COLOR_BTNFACE)),
        static_cast<long>(GetSysColor(COLOR_GRAYTEXT)),
    };
    std::string key(reinterpret_cast<const char*>(values), sizeof values);
    // The face holds device pixels: a context of another ratio needs a face of its own.
    const double ratio = tk::DeviceRatio(hdc);
    key.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
    if (font != nullptr)
    {
        key.append(reinterpret_cast<const char*>(&font->lf), sizeof font->lf);
        key += tk::ToUtf8(font->font.key());
    }
    key += '\0';
    key += core->text;
    return key;
}
} // namespace

void tk::PaintStaticNatively(WndCore* core)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(core, &ps);
    if (hdc == nullptr)
        return;
    CRect rc = ps.rcPaint;
    ::SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    HBRUSH hbr = nullptr;
    if (core->parent != nullptr)
        hbr = reinterpret_cast<HBRUSH>(Dispatch(core->parent, WM_CTLCOLORSTATIC,
                                                reinterpret_cast<WPARAM>(hdc),
                                                reinterpret_cast<LPARAM>(core)));
    if (!IsLiveWindow(core))
    {
        EndPaint(core, &ps);
        return;
    }
    // A static is repainted with every full redraw of its dialog and rarely changes: an opaque
    // text static keeps its face and copies it while nothing it is drawn from has changed.
    const bool bKeepsFace = (core->exStyle & WS_EX_TRANSPARENT) == 0 &&
                            (core->style & SS_TYPEMASK) != SS_ICON && hdc->painter != nullptr &&
                            rc.Width() > 0 && rc.Height() > 0;
    if (!bKeepsFace)
    {
        DrawStaticFace(core, hdc, rc, hbr);
        EndPaint(core, &ps);
        return;
    }
    StaticRecord& part = Part<StaticRecord>(core);
    std::string key = StaticFaceKey(core, hdc, rc, hbr);
    if (key != part.strFaceKey || part.imgFace.isNull())
    {
        part.strFaceKey.clear();
        part.imgFace = QImage();
        HDC memDC = CreateCompatibleDC(hdc);
        HBITMAP bitmap = CreateCompatibleBitmap(hdc, rc.Width(), rc.Height());
        if (memDC != nullptr && bitmap != nullptr)
        {
            HGDIOBJ old = ::SelectObject(memDC, bitmap);
            ::SetTextColor(memDC, hdc->textColor);
            DrawStaticFace(core, memDC, rc, hbr);
            ::SelectObject(memDC, old);
            part.imgFace = bitmap->image;
            part.strFaceKey = std::move(key);
        }
        DeleteDC(memDC);
        DeleteObject(bitmap);
    }
    if (part.imgFace.isNull())
        DrawStaticFace(core, hdc, rc, hbr);
    else
        tk::DrawImage(hdc, part.imgFace);
    EndPaint(core, &ps);
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint)
{
    if (!tk::IsLiveWindow(hWnd) || lpPaint == nullptr)
        return nullptr;
    WndCore* core = hWnd;
    QPainter* painter = nullptr;
    bool bErase = false;
    // Only the first context of a paint draws: afterwards the window counts as validated.
    if (core->bInPaint && !core->bPaintValidated && !core->bPainterActive && core->widget)
    {
        auto* dialog = tk::PartIf<tk::DialogRecord>(core);
        if (dialog != nullptr && !dialog->imgSurface.isNull() && !dialog->bPaintsDirectly)
        {
            painter = new QPainter(&dialog->imgSurface);
            if (!dialog->rgnPaintClip.isEmpty())
                painter->setClipRegion(dialog->rgnPaintClip);
        }
        else
        {
            painter = new QPainter(core->widget);
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        core->bPainterActive = true;
        core->bPaintValidated = true;
        bErase = core->bErasePending;
        core->bErasePending = false;
    }
    HDC hdc = tk::CreatePaintDc(core, painter);
    lpPaint->hdc = hdc;
    lpPaint->fErase = FALSE;
    lpPaint->rcPaint = RECT{0, 0, 0, 0};
    if (core->widget)
        lpPaint->rcPaint = RECT{0, 0, core->widget->width(), core->widget->height()};
    if (bErase)
        lpPaint->fErase = tk::Dispatch(core, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr || !tk::IsLiveDc(lpPaint->hdc))
        return FALSE;
    HDC hdc = lpPaint->hdc;
    if (hdc->painter != nullptr)
    {
        hdc->painter->end();
        delete hdc->painter;
        hdc->painter = nullptr;
        if (tk::IsLiveWindow(hWnd))
            hWnd->bPainterActive = false;
    }
    tk::ReleasePaintDc(hdc);
    return TRUE;
}

void tk::InvalidateRect(HWND hWnd, BOOL bErase)
{
    PaintAllDeferred();
    if (WndCore* core = (IsLiveWindow(hWnd) ? hWnd : nullptr))
        Invalidate(core, bErase != FALSE);
}

void tk::UpdateWindow(HWND hWnd)
{
    PaintAllDeferred();
    if (WndCore* core = (IsLiveWindow(hWnd) ? hWnd : nullptr); core != nullptr && core->bInvalid)
        PaintNowOrLater(core);
}

BOOL tk::RedrawWindow(HWND hWnd, UINT flags)
{
    WndCore* core = (IsLiveWindow(hWnd) ? hWnd : nullptr);
    if (core == nullptr)
        return FALSE;
    // A full redraw that paints the window now paints over its own deferred paint.
    const UINT kRepaintNow = RDW_INVALIDATE | RDW_UPDATENOW;
    const bool bPaintsNow = (flags & kRepaintNow) == kRepaintNow && (flags & RDW_VALIDATE) == 0 &&
                            core->widget && core->widget->isVisible() && g_nPaintDepth == 0 &&
                            core->bRedraw && core->widget->updatesEnabled();
    PaintDeferred(-1, bPaintsNow ? core : nullptr);
    if ((flags & RDW_INVALIDATE) != 0)
        InvalidateTree(core, (flags & RDW_ERASE) != 0 && (flags & RDW_NOERASE) == 0);
    if ((flags & RDW_VALIDATE) != 0)
    {
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
    }
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0 && core->bInvalid)
        PaintNowOrLater(core);
    return TRUE;
}
