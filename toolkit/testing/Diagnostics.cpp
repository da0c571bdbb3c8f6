#include "Diagnostics.h"

#include "TestHooks.h"

int GetLiveGdiObjectCount()
{
    return tk::GetLiveGdiObjectCount();
}

int GetLiveGdiObjectCount(UINT nObjectType)
{
    return tk::GetLiveGdiObjectCount(nObjectType);
}

void SetReportedVersion(DWORD dwVersion)
{
    tk::SetReportedVersion(dwVersion);
}

void ResetReportedVersion()
{
    tk::ResetReportedVersion();
}

void SimulateClassRegistrationFailure(BOOL bFail)
{
    tk::SimulateClassRegistrationFailure(bFail);
}

long GetTrackMouseEventCount()
{
    return tk::GetTrackMouseEventCount();
}

UINT GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent)
{
    return tk::GetTimerPeriod(hWnd, nIDEvent);
}

long GetPaintMessageCount(HWND hWnd)
{
    return tk::GetPaintMessageCount(hWnd);
}

long GetDispatchedMessageCount()
{
    return tk::GetDispatchedMessageCount();
}
