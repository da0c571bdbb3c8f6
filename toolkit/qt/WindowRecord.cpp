#include "CWnd.h"
#include "Diagnostics.h"
#include "Widgets.h"

#include <QCursor>
#include <QDialog>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <unordered_set>

namespace
{
std::unordered_set<WndCore*>& Windows()
{
    static std::unordered_set<WndCore*> set;
    return set;
}

// Destroyed windows whose records may still be referred to by a message being handled;
// freed once no message is being handled.
std::vector<WndCore*>& Graveyard()
{
    static std::vector<WndCore*> list;
    return list;
}

int g_nDispatchDepth = 0;

void FreeGraveyard()
{
    if (g_nDispatchDepth > 0)
        return;
    std::vector<WndCore*> list;
    list.swap(Graveyard());
    for (WndCore* core : list)
        delete core;
}

void DestroyTree(WndCore* core)
{
    for (WndCore* child : core->children)
        DestroyTree(child);
    tk::Dispatch(core, WM_DESTROY, 0, 0);
    for (auto& [id, timer] : core->timers)
    {
        timer->stop();
        timer->deleteLater();
    }
    core->timers.clear();
    if (core->hoverTimer != nullptr)
    {
        core->hoverTimer->stop();
        core->hoverTimer->deleteLater();
        core->hoverTimer = nullptr;
    }
    if (core->pWnd != nullptr)
        core->pWnd->m_hWnd = nullptr;
    core->pWnd = nullptr;
    if (core->pOwnWnd)
        core->pOwnWnd->m_hWnd = nullptr;
    if (core->widget)
        core->widget->setProperty("tkCore", QVariant());
    if (core->frame)
        core->frame->setProperty("tkCore", QVariant());
    if (core->hOwnedFont != nullptr)
    {
        ::DeleteObject(core->hOwnedFont);
        core->hOwnedFont = nullptr;
    }
    Windows().erase(core);
    Graveyard().push_back(core);
}
} // namespace

int tk::g_nPaintDepth = 0;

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

namespace
{
long g_nAllPaintMessages = 0;
}

tk::HoldWindows::HoldWindows()
{
    ++g_nDispatchDepth;
}

tk::HoldWindows::~HoldWindows()
{
    --g_nDispatchDepth;
    FreeGraveyard();
}

std::vector<WndCore*>& tk::ModalStack()
{
    static std::vector<WndCore*> stack;
    return stack;
}

WndCore* tk::CoreOfWidget(const QObject* widget)
{
    if (widget == nullptr)
        return nullptr;
    const QVariant value = widget->property("tkCore");
    if (!value.isValid())
        return nullptr;
    auto* core = reinterpret_cast<WndCore*>(value.value<quintptr>());
    return IsLiveWindow(core) ? core : nullptr;
}

void tk::SetWidgetCore(QObject* widget, WndCore* core)
{
    widget->setProperty("tkCore", QVariant::fromValue(reinterpret_cast<quintptr>(core)));
}

bool tk::IsLiveWindow(HWND h)
{
    return h != nullptr && Windows().count(h) != 0;
}

tk::WndKind tk::GetWindowKind(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->kind : WndKind::Static;
}

CWnd* tk::GetBoundObject(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->pWnd : nullptr;
}

void tk::SetBoundObject(HWND hWnd, CWnd* pWnd)
{
    if (IsLiveWindow(hWnd))
        hWnd->pWnd = pWnd;
}

CWnd* tk::GetOwnObject(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->pOwnWnd.get() : nullptr;
}

void tk::SetOwnObject(HWND hWnd, std::unique_ptr<CWnd> pWnd)
{
    if (IsLiveWindow(hWnd))
        hWnd->pOwnWnd = std::move(pWnd);
}

WndCore* tk::CreateWindowCore(WndKind kind, WndCore* parent)
{
    auto* core = new WndCore;
    core->kind = kind;
    core->parent = parent;
    if (parent != nullptr)
        parent->children.push_back(core);
    Windows().insert(core);
    return core;
}

void tk::DestroyWindow(HWND core)
{
    if (!IsLiveWindow(core))
        return;
    QPointer<QWidget> top = core->frame ? static_cast<QWidget*>(core->frame.data())
                                        : static_cast<QWidget*>(core->widget.data());
    if (core->parent != nullptr && IsLiveWindow(core->parent))
    {
        auto& siblings = core->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), core), siblings.end());
    }
    DestroyTree(core);
    if (top)
    {
        top->hide();
        // Deleting a widget whose own event may be on the stack would pull the ground from
        // under Qt; then the deletion waits for the event loop.
        if (g_nDispatchDepth > 0)
            top->deleteLater();
        else
            delete top.data();
    }
    FreeGraveyard();
}

bool tk::PaintNowOrLater(WndCore* core)
{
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
        if (child->kind == WndKind::ListBox && child->bRowsChanged)
        {
            // A list lays out new rows late; laid out now, they are painted with the window.
            child->bRowsChanged = false;
            static_cast<QtListBox*>(w)->LayOutRows();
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
    core->rgnPaintClip = core->bPartlyInvalid ? core->rgnInvalid : QRegion();
    core->bInvalid = false;
    core->bPartlyInvalid = false;
    core->rgnInvalid = QRegion();
    ++g_nPaintDepth;
    ++core->nPaintMessages;
    ++g_nAllPaintMessages;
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

void tk::PaintDialog(WndCore* core)
{
    HoldWindows hold;
    if (!IsLiveWindow(core) || !core->widget)
        return;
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
        core->bPaintsDirectly = true;
        core->bInvalid = false;
        core->bPartlyInvalid = false;
        core->rgnInvalid = QRegion();
        PaintWidget(core);
        if (IsLiveWindow(core))
            core->bPaintsDirectly = false;
        return;
    }
    const QSize size = (QSizeF(widget->size()) * ratio).toSize();
    if (core->imgSurface.size() != size || core->imgSurface.devicePixelRatio() != ratio)
    {
        // A new surface holds nothing yet: the whole window is painted as on an exposure.
        core->imgSurface = QImage(size, QImage::Format_RGB32);
        core->imgSurface.setDevicePixelRatio(ratio);
        core->imgSurface.fill(widget->palette().color(QPalette::Window));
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
    QPainter painter(core->widget);
    painter.drawImage(QPoint(0, 0), core->imgSurface);
}

QWidget* tk::TopLevelOf(WndCore* core)
{
    WndCore* dialog = DialogOf(core);
    if (dialog == nullptr)
        return nullptr;
    return dialog->frame;
}

WndCore* tk::DialogOf(WndCore* core)
{
    while (core != nullptr && core->kind != WndKind::Dialog)
        core = core->parent;
    return core;
}

void tk::OnPointerMove(WndCore* core)
{
    core->bPointerInside = true;
    if ((core->trackFlags & TME_HOVER) != 0 && core->hoverTimer != nullptr)
        core->hoverTimer->start(static_cast<int>(core->hoverTime));
}

void tk::OnPointerLeave(WndCore* core)
{
    core->bPointerInside = false;
    if ((core->trackFlags & TME_LEAVE) == 0)
        return;
    core->trackFlags = 0;
    if (core->hoverTimer != nullptr)
        core->hoverTimer->stop();
    Dispatch(core, WM_MOUSELEAVE, 0, 0);
}

namespace tk
{
BOOL TrackMouse(WndCore* core, DWORD dwFlags, DWORD dwHoverTime)
{
    if ((dwFlags & TME_CANCEL) != 0)
    {
        core->trackFlags &= ~(dwFlags & (TME_HOVER | TME_LEAVE));
        if ((core->trackFlags & TME_HOVER) == 0 && core->hoverTimer != nullptr)
            core->hoverTimer->stop();
        return TRUE;
    }
    if ((dwFlags & TME_HOVER) != 0)
    {
        constexpr DWORD kDefaultHover = 400;
        core->hoverTime =
            (dwHoverTime == HOVER_DEFAULT || dwHoverTime == 0) ? kDefaultHover : dwHoverTime;
        if (core->hoverTimer == nullptr && core->widget)
        {
            core->hoverTimer = new QTimer(core->widget);
            core->hoverTimer->setSingleShot(true);
            QObject::connect(core->hoverTimer, &QTimer::timeout, core->hoverTimer,
                             [core]
                             {
                                 if (!IsLiveWindow(core) || (core->trackFlags & TME_HOVER) == 0)
                                     return;
                                 core->trackFlags &= ~TME_HOVER;
                                 QPoint pos = core->widget
                                                  ? core->widget->mapFromGlobal(QCursor::pos())
                                                  : QPoint();
                                 Dispatch(core, WM_MOUSEHOVER, 0, MAKELPARAM(pos.x(), pos.y()));
                             });
        }
        core->trackFlags |= TME_HOVER;
        if (core->hoverTimer != nullptr)
            core->hoverTimer->start(static_cast<int>(core->hoverTime));
    }
    if ((dwFlags & TME_LEAVE) != 0)
    {
        const bool bInside = core->widget && core->widget->underMouse();
        if (bInside || core->bPointerInside)
        {
            core->trackFlags |= TME_LEAVE;
        }
        else
        {
            // The pointer is not over the window: the leave notification follows at once.
            QTimer::singleShot(0, core->widget,
                               [core]
                               {
                                   if (IsLiveWindow(core))
                                       Dispatch(core, WM_MOUSELEAVE, 0, 0);
                               });
        }
    }
    return TRUE;
}

UINT_PTR StartTimer(WndCore* core, UINT_PTR nIDEvent, UINT nElapse)
{
    if (nIDEvent == 0 || !core->widget)
        return 0;
    QTimer*& timer = core->timers[nIDEvent];
    if (timer == nullptr)
    {
        timer = new QTimer(core->widget);
        QObject::connect(timer, &QTimer::timeout, timer,
                         [core, nIDEvent]
                         {
                             if (IsLiveWindow(core))
                                 Dispatch(core, WM_TIMER, nIDEvent, 0);
                         });
    }
    timer->start(static_cast<int>(std::clamp<UINT>(nElapse, 1, 0x7FFFFFFF)));
    return nIDEvent;
}

BOOL StopTimer(WndCore* core, UINT_PTR nIDEvent)
{
    auto it = core->timers.find(nIDEvent);
    if (it == core->timers.end())
        return FALSE;
    it->second->stop();
    it->second->deleteLater();
    core->timers.erase(it);
    return TRUE;
}
} // namespace tk

UINT GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    if (!tk::IsLiveWindow(hWnd))
        return 0;
    auto it = hWnd->timers.find(nIDEvent);
    if (it == hWnd->timers.end() || !it->second->isActive())
        return 0;
    return static_cast<UINT>(it->second->interval());
}

long GetPaintMessageCount(HWND hWnd)
{
    if (hWnd == nullptr)
        return g_nAllPaintMessages;
    return tk::IsLiveWindow(hWnd) ? hWnd->nPaintMessages : 0;
}
