// A static's own paint for a new text and a static's full redraw, held back while the message
// that asked for them runs on, and the depth of the messages being handled that decides how
// long they wait.
#include "Painting.h"
#include "Widgets.h"

namespace
{
// A static's own paint for a new text, held back while the message that set the text runs on:
// a full redraw of the same window or of its dialog that follows paints it anyway, with the
// window's own paint, and takes the place of the static's. A paint asked for by the toolkit
// first, and the end of the message that set the text, paint the static before they go on;
// nothing in between reads the screen, so it shows the same as if the static had painted at
// once.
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

// A static's full redraw asked for by a handler, outside any paint: the static is invalid,
// and its paint waits for the end of the message that asked for it, or for the full redraw of
// its dialog that the handler makes next, whose paint takes it in. Nothing in between reads the
// screen, so it shows what it would have shown had the static painted at once.
struct DeferredRedraw
{
    WndCore* core;
    int nDepth; // messages being handled by the caller that asked for the redraw
};

std::vector<DeferredRedraw>& DeferredRedraws()
{
    static std::vector<DeferredRedraw> list;
    return list;
}

int g_nMessageDepth = 0;

void PaintDeferredRedraws(int nAboveDepth)
{
    auto& list = DeferredRedraws();
    if (list.empty())
        return;
    std::vector<DeferredRedraw> due;
    std::vector<DeferredRedraw> kept;
    for (const DeferredRedraw& entry : list)
        (entry.nDepth > nAboveDepth ? due : kept).push_back(entry);
    list.swap(kept);
    for (const DeferredRedraw& entry : due)
    {
        // A paint since, of the static or of its dialog, has painted it already.
        if (tk::IsLiveWindow(entry.core) && entry.core->bInvalid)
            tk::PaintNowOrLater(entry.core);
    }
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

void tk::PaintDeferred(int nAboveDepth, const WndCore* superseded)
{
    auto& list = DeferredOwnPaints();
    if (list.empty())
        return;
    std::vector<DeferredOwnPaint> due;
    std::vector<DeferredOwnPaint> kept;
    for (const DeferredOwnPaint& entry : list)
    {
        // A full redraw of the static, or of its dialog, paints it with the window's own paint.
        if (entry.core == superseded ||
            (superseded != nullptr && entry.core->parent == superseded &&
             KindOf(entry.core).bPaintsOwnFace))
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

void tk::PaintAllDeferred()
{
    PaintDeferred(-1, nullptr);
}

long tk::g_nChangeSerial = 0;

void tk::BeginMessage()
{
    ++g_nChangeSerial;
    ++g_nMessageDepth;
}

void tk::EndMessage(int nDepth)
{
    g_nMessageDepth = nDepth;
    PaintDeferred(nDepth, nullptr);
    PaintDeferredRedraws(nDepth);
}

void tk::RequestOwnPaint(WndCore* core)
{
    ++g_nChangeSerial;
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

bool tk::DeferRedraw(WndCore* core)
{
    if (g_nMessageDepth < 1 || g_nPaintDepth > 0 || !KindOf(core).bPaintsOwnFace ||
        core->parent == nullptr)
        return false;
    for (const DeferredRedraw& entry : DeferredRedraws())
    {
        if (entry.core == core)
            return true;
    }
    DeferredRedraws().push_back(DeferredRedraw{core, g_nMessageDepth});
    return true;
}
