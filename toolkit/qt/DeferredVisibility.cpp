// Shows and hides of controls asked for during a paint, applied when the paint ends.
#include "Painting.h"
#include "Widgets.h"

namespace
{
// Keeps WS_VISIBLE in a control's style current at once, while the widget itself changes only
// outside a paint. During a paint ShowChild queues the control here, ApplyPendingVisibility
// settles the queue afterwards, and IsChildShown answers from the style in between.
std::vector<WndCore*>& PendingVisibility()
{
    static std::vector<WndCore*> list;
    return list;
}
} // namespace

void tk::ApplyPendingVisibility()
{
    std::vector<WndCore*> list;
    // Emptying the shared list first lets a request set off by setVisible queue afresh without
    // disturbing the loop.
    list.swap(PendingVisibility());
    for (WndCore* core : list)
    {
        if (!tk::IsLiveWindow(core) || !core->bVisibilityPending)
            continue;
        core->bVisibilityPending = false;
        // The last request wins: a hide then a show in one paint leaves a shown widget untouched.
        const bool bShow = (core->style & WS_VISIBLE) != 0;
        if (core->widget && core->widget->isVisibleTo(core->widget->parentWidget()) != bShow)
            core->widget->setVisible(bShow);
    }
}

void tk::ShowChild(WndCore* core, bool bShow)
{
    ++g_nChangeSerial;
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
