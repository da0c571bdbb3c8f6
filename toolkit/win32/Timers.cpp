// Timers: the platform's WM_TIMER per window and ID, with the period the toolkit asked for.
#include "Records.h"
#include "TestHooks.h"

namespace
{
WndCore* Live(HWND hWnd)
{
    return tk::IsLiveWindow(hWnd) && hWnd->hwnd != nullptr ? hWnd : nullptr;
}
} // namespace

UINT_PTR tk::SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse)
{
    WndCore* core = Live(hWnd);
    // The platform would give a timer of ID 0 an ID of its own; the toolkit refuses it.
    if (core == nullptr || nIDEvent == 0)
        return 0;
    const UINT_PTR id = w32::SetTimer(core->hwnd, nIDEvent, nElapse);
    if (id != 0)
        core->timers[id] = nElapse;
    return id;
}

BOOL tk::KillTimer(HWND hWnd, UINT_PTR nIDEvent)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    core->timers.erase(nIDEvent);
    return w32::KillTimer(core->hwnd, nIDEvent) ? TRUE : FALSE;
}

UINT tk::GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    if (!tk::IsLiveWindow(hWnd))
        return 0;
    auto it = hWnd->timers.find(nIDEvent);
    return it != hWnd->timers.end() ? it->second : 0;
}
