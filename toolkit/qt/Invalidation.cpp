// Invalidation: what a window marks for painting, the full redraw of a window with its
// children, and the paint now or later that follows.
#include "Painting.h"
#include "Widgets.h"

#include <QWidget>

#include <algorithm>
#include <vector>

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
    ++g_nChangeSerial;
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
using namespace tk;

// The platform's controls repaint themselves on every change of their own.
bool PaintsItself(const WndCore* core)
{
    return KindOf(core).bPaintsItself;
}

// An opaque static that nothing has changed since its last paint: its paint would draw the
// same pixels again, over pixels its opacity hides.
bool ShowsItsLastPaint(const WndCore* core)
{
    return KindOf(core).bPaintsOwnFace && (core->exStyle & WS_EX_TRANSPARENT) == 0 &&
           !core->bInvalid && !core->bNativePaintPending && core->children.empty();
}

// The part of a window with children that its own paint draws: the window's own surface and
// the children that others paint; not the children that paint themselves, unless another
// child lies over them. A list whose rows changed lays them out now, so that they are painted
// with the window. A child that others paint and that lies within the window beside the
// children that paint themselves is in the window's part already: the region is that of the
// last call while the children that paint themselves stay where they were, and the whole
// region that of the last call while no child moved: no region arithmetic is made per child
// (it was a tenth of a keystroke).
QRegion OwnRegion(WndCore* core)
{
    QWidget* widget = core->widget;
    const QRect whole = widget->rect();
    thread_local std::vector<QRect> selfPainted;
    thread_local std::vector<QRect> others;
    selfPainted.clear();
    others.clear();
    for (WndCore* child : core->children)
    {
        QWidget* w = child->widget;
        if (w == nullptr || w->parentWidget() != widget || w->isHidden())
            continue;
        (PaintsItself(child) ? selfPainted : others).push_back(w->geometry());
        if (auto* list = PartIf<ListBoxRecord>(child); list != nullptr && list->bRowsChanged)
        {
            list->bRowsChanged = false;
            static_cast<tk::ListBoxWidget*>(w)->LayOutRows();
        }
    }
    if (core->rcOwnWhole == whole && core->ownSelfPainted == selfPainted &&
        core->ownOthers == others)
        return core->rgnOwn;
    if (core->rcOwnWhole != whole || core->ownSelfPainted != selfPainted)
    {
        QRegion region(whole);
        for (const QRect& rect : selfPainted)
            region -= rect;
        core->rcOwnWhole = whole;
        core->ownSelfPainted = selfPainted;
        core->rgnOwnLessSelfPainted = region;
    }
    QRegion region = core->rgnOwnLessSelfPainted;
    for (const QRect& rect : others)
    {
        if (!whole.contains(rect) ||
            std::any_of(selfPainted.begin(), selfPainted.end(),
                        [&](const QRect& painted) { return painted.intersects(rect); }))
            region += rect;
    }
    core->ownOthers = others;
    core->rgnOwn = region;
    return region;
}

// Marks that part of the window itself invalid, without asking Qt for a paint.
void MarkOwnRegion(WndCore* core, bool bErase, const QRegion& region)
{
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
}

// Whether the window or any below it is invalid or has its own paint pending.
bool TreeAwaitsPaint(const WndCore* core)
{
    if (core->bInvalid || core->bNativePaintPending)
        return true;
    for (const WndCore* child : core->children)
    {
        if (TreeAwaitsPaint(child))
            return true;
    }
    return false;
}

void InvalidateTreeOf(WndCore* core, bool bErase, bool bRepeated);

// A dialog's full redraw repeated with nothing changed since the last: its paint runs again
// into its surface, and where it draws the same pixels, nothing of the window or its children
// needs to reach the screen again. What it draws otherwise is shown as a full redraw shows it.
// False, with nothing done, where the surface cannot take the paint.
bool RepeatRedraw(WndCore* core, bool bErase)
{
    QWidget* widget = core->widget;
    if (core->bInvalid || !SurfaceServes(core))
        return false;
    HoldWindows hold;
    const QRegion region = OwnRegion(core);
    // A child that awaits a paint still (invalidated by the last paint of the window) is
    // invalidated as a full redraw does; Qt paints it with its other pending paints.
    for (WndCore* child : core->children)
    {
        if (child->widget != nullptr && !child->widget->isHidden() && !PaintsItself(child) &&
            TreeAwaitsPaint(child))
            InvalidateTreeOf(child, bErase, false);
    }
    MarkOwnRegion(core, bErase, region);
    if (RepaintSurfaceUnchanged(core))
    {
        // Qt's pending paints (of a child invalidated, moved or shown by the last paint) are
        // done now, as a repaint of the window does them: a repaint of one pixel, which the
        // surface holds already, makes Qt paint them all.
        if (IsLiveWindow(core) && core->widget == widget)
            widget->repaint(QRect(0, 0, 1, 1));
        return true;
    }
    if (!IsLiveWindow(core) || core->widget != widget)
        return true;
    // The surface holds the new paint already: the screen takes it with the children over it.
    InvalidateTreeOf(core, bErase, true);
    core->bInvalid = false;
    core->bPartlyInvalid = false;
    core->rgnInvalid = QRegion();
    core->bErasePending = false;
    widget->repaint(region);
    return true;
}
} // namespace

void tk::SetRedraw(WndCore* core, bool bRedraw)
{
    ++g_nChangeSerial;
    core->bRedraw = bRedraw;
    if (core->widget)
        core->widget->setUpdatesEnabled(bRedraw);
}

void tk::NoteRowsChanged(WndCore* core)
{
    ++g_nChangeSerial;
    Part<ListBoxRecord>(core).bRowsChanged = true;
}

void tk::InvalidateTree(WndCore* core, bool bErase)
{
    InvalidateTreeOf(core, bErase, false);
}

namespace
{
using namespace tk;

// With bRepeated, the tree was painted whole by a full redraw, and nothing has changed since:
// the children that show their last paint are left out, as they would be painted alike.
void InvalidateTreeOf(WndCore* core, bool bErase, bool bRepeated)
{
    QWidget* widget = core->widget;
    if (widget == nullptr || core->children.empty())
    {
        Invalidate(core, bErase);
        for (WndCore* child : core->children)
            InvalidateTreeOf(child, bErase, false);
        return;
    }
    const QRegion region = OwnRegion(core);
    MarkOwnRegion(core, bErase, region);
    if (core->bRedraw)
        widget->update(region);
    for (WndCore* child : core->children)
    {
        if (bRepeated && ShowsItsLastPaint(child))
            continue;
        if (!PaintsItself(child))
            InvalidateTreeOf(child, bErase, false);
    }
}
} // namespace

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
    // A dialog's full redraw that follows its last one with nothing changed in between (a
    // window that redraws twice at once) paints the dialog again and none of the children
    // that show their last paint.
    auto* dialog = PartIf<DialogRecord>(core);
    const bool bRepeated = bPaintsNow && (flags & RDW_UPDATENOW) != 0 && dialog != nullptr &&
                           dialog->nRedrawnAtChange == g_nChangeSerial;
    const bool bErase = (flags & RDW_ERASE) != 0 && (flags & RDW_NOERASE) == 0;
    if (bRepeated && (flags & RDW_INVALIDATE) != 0 && (flags & RDW_VALIDATE) == 0 &&
        RepeatRedraw(core, bErase))
    {
        if (IsLiveWindow(core) && (dialog = PartIf<DialogRecord>(core)) != nullptr)
            dialog->nRedrawnAtChange = g_nChangeSerial;
        return TRUE;
    }
    if ((flags & RDW_INVALIDATE) != 0)
        InvalidateTreeOf(core, bErase, bRepeated);
    if ((flags & RDW_VALIDATE) != 0)
    {
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
    }
    if (bPaintsNow && core->bInvalid && DeferRedraw(core))
        return TRUE;
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0 && core->bInvalid)
    {
        const bool bPainted = PaintNowOrLater(core);
        if (IsLiveWindow(core) && (dialog = PartIf<DialogRecord>(core)) != nullptr)
            dialog->nRedrawnAtChange = bPainted && bPaintsNow ? g_nChangeSerial : -1;
    }
    return TRUE;
}
