// Pointer tracking: the platform's hover and leave notifications of _TrackMouseEvent, and the
// count of requests that the tests read.
#include "Records.h"

#include "TestHooks.h"
#include "WinUser.h"

namespace
{
long g_nTrackRequests = 0;
} // namespace

BOOL _TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack)
{
    if (lpEventTrack == nullptr || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT))
        return FALSE;
    HWND hWnd = lpEventTrack->hwndTrack;
    if (!tk::IsLiveWindow(hWnd) || hWnd->hwnd == nullptr)
        return FALSE;
    if (!w32::TrackMouseEvent(hWnd->hwnd, lpEventTrack->dwFlags, lpEventTrack->dwHoverTime))
        return FALSE;
    if ((lpEventTrack->dwFlags & TME_CANCEL) == 0 &&
        (lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE)) != 0)
        ++g_nTrackRequests;
    return TRUE;
}

long tk::GetTrackMouseEventCount()
{
    return g_nTrackRequests;
}
