// Pointer tracking of statics: the hover and leave notifications of _TrackMouseEvent.
#include "Records.h"
#include "TestHooks.h"

#include <QCursor>
#include <QTimer>
#include <QWidget>

namespace
{
long g_nTrackRequests = 0;
} // namespace

void tk::OnPointerMove(WndCore* core)
{
    core->bPointerInside = true;
    // Each move starts the single-shot countdown over, so WM_MOUSEHOVER comes once the pointer has
    // rested for `hoverTime` milliseconds.
    if ((core->trackFlags & TME_HOVER) != 0 && core->hoverTimer != nullptr)
        core->hoverTimer->start(static_cast<int>(core->hoverTime));
}

void tk::OnPointerLeave(WndCore* core)
{
    core->bPointerInside = false;
    if ((core->trackFlags & TME_LEAVE) == 0)
        return;
    // Cleared before the dispatch, since a leave ends the request: a handler of WM_MOUSELEAVE that
    // asks for tracking again keeps its new flags. A pending hover goes with it.
    core->trackFlags = 0;
    if (core->hoverTimer != nullptr)
        core->hoverTimer->stop();
    Dispatch(core, WM_MOUSELEAVE, 0, 0);
}

BOOL tk::TrackMouse(WndCore* core, DWORD dwFlags, DWORD dwHoverTime)
{
    if ((dwFlags & TME_CANCEL) != 0)
    {
        // Drops just the kinds named beside TME_CANCEL: cancelling TME_LEAVE leaves a hover
        // countdown running.
        core->trackFlags &= ~(dwFlags & (TME_HOVER | TME_LEAVE));
        if ((core->trackFlags & TME_HOVER) == 0 && core->hoverTimer != nullptr)
            core->hoverTimer->stop();
        return TRUE;
    }
    if ((dwFlags & TME_HOVER) != 0)
    {
        constexpr DWORD kDefaultHover = 400;
        // Both HOVER_DEFAULT and 0 become 400 ms; another value is taken as given.
        core->hoverTime =
            (dwHoverTime == HOVER_DEFAULT || dwHoverTime == 0) ? kDefaultHover : dwHoverTime;
        if (core->hoverTimer == nullptr && core->widget)
        {
            // Made at the first hover request and reused by later ones. As a child of the widget
            // it is deleted with it.
            core->hoverTimer = new QTimer(core->widget);
            core->hoverTimer->setSingleShot(true);
            QObject::connect(core->hoverTimer, &QTimer::timeout, core->hoverTimer,
                             [core]
                             {
                                 // The window may have gone, or the hover been cancelled, by the
                                 // time the timer fires.
                                 if (!IsLiveWindow(core) || (core->trackFlags & TME_HOVER) == 0)
                                     return;
                                 // A hover is told once per request. The flag falls before the
                                 // dispatch, so the handler can ask for the next one.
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
        // Either sign is enough: Qt's own view of the pointer, or the flag kept by OnPointerMove
        // and OnPointerLeave.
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
                                   // Checked again because this runs from the event loop, after
                                   // the caller has returned. `trackFlags` never gets TME_LEAVE on
                                   // this path.
                                   if (IsLiveWindow(core))
                                       Dispatch(core, WM_MOUSELEAVE, 0, 0);
                               });
        }
    }
    return TRUE;
}

BOOL _TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack)
{
    if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT) ||
        !tk::IsLiveWindow(lpEventTrack->hwndTrack))
        return FALSE;
    const BOOL result =
        tk::TrackMouse(lpEventTrack->hwndTrack, lpEventTrack->dwFlags, lpEventTrack->dwHoverTime);
    // Counts accepted requests for a hover or a leave; cancellations and refused calls stay out.
    if (result && (lpEventTrack->dwFlags & TME_CANCEL) == 0 &&
        (lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE)) != 0)
        ++g_nTrackRequests;
    return result;
}

long tk::GetTrackMouseEventCount()
{
    return g_nTrackRequests;
}
