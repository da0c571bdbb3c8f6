// The platform's colours, metrics and version, the metrics in logical pixels.
#include "Records.h"

#include "TestHooks.h"

namespace
{
bool g_bVersionReported = false;
DWORD g_dwReportedVersion = 0;
} // namespace

COLORREF GetSysColor(int nIndex)
{
    return w32::GetSysColor(nIndex);
}

int GetSystemMetrics(int nIndex)
{
    // The platform gives a DPI-aware program its metrics at the system's DPI.
    return tk::ToLogical(w32::GetSystemMetrics(nIndex), w32::SystemDpi());
}

DWORD GetVersion()
{
    return g_bVersionReported ? g_dwReportedVersion : w32::GetVersion();
}

void tk::SetReportedVersion(DWORD dwVersion)
{
    g_bVersionReported = true;
    g_dwReportedVersion = dwVersion;
}

void tk::ResetReportedVersion()
{
    g_bVersionReported = false;
}
