// Timers: WM_TIMER from a Qt timer per window and ID, stopped with the window.
#include "Records.h"
#include "TestHooks.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

// Setting an ID again restarts its existing timer with the new period. Returns the ID, or 0 on
// failure, which is why 0 is refused as an ID.
UINT_PTR tk::SetTimer(HWND core, UINT_PTR nIDEvent, UINT nElapse)
{
    if (!IsLiveWindow(core) || nIDEvent == 0 || !core->widget)
        return 0;
    // A reference into the map, so the timer created below is stored in its entry.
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
    // A period of 0 becomes 1, and the upper bound keeps the conversion to int from turning
    // negative.
    timer->start(static_cast<int>(std::clamp<UINT>(nElapse, 1, 0x7FFFFFFF)));
    return nIDEvent;
}

BOOL tk::KillTimer(HWND core, UINT_PTR nIDEvent)
{
    if (!IsLiveWindow(core))
        return FALSE;
    auto it = core->timers.find(nIDEvent);
    if (it == core->timers.end())
        return FALSE;
    it->second->stop();
    // Deleted later because the call may come from this timer's own WM_TIMER handler.
    it->second->deleteLater();
    core->timers.erase(it);
    return TRUE;
}

UINT tk::GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    if (!tk::IsLiveWindow(hWnd))
        return 0;
    auto it = hWnd->timers.find(nIDEvent);
    if (it == hWnd->timers.end() || !it->second->isActive())
        return 0;
    return static_cast<UINT>(it->second->interval());
}
