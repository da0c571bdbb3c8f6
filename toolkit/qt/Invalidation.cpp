// Invalidation: what a window marks for painting, the full redraw of a window with its
// children, and the paint now or later that follows.
#include "Painting.h"
#include "Widgets.h"

#include <QWidget>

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
    return core->kind == WndKind::Button || core->kind == WndKind::Edit ||
           core->kind == WndKind::ListBox;
}
} // namespace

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
        if (child->kind == WndKind::Static || child->kind == WndKind::Dialog)
            InvalidateTree(child, bErase);
    }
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
