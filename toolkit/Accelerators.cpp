// Keyboard accelerators: the binding of a registered table to a dialog and the match of a key
// against it, which both back ends share.
#include "CWnd.h"

#include "Platform.h"
#include "Resources.h"

BOOL CWnd::SetAccelerators(UINT nIDResource)
{
    HWND hDlg = tk::GetDialog(m_hWnd);
    if (hDlg == nullptr || !tk::IsLiveWindow(hDlg))
        return FALSE;
    if (nIDResource != 0 && FindAcceleratorResource(nIDResource).empty())
        return FALSE;
    return tk::SetAcceleratorTable(hDlg, nIDResource) ? TRUE : FALSE;
}

const ACCEL* tk::MatchAccelerator(std::span<const ACCEL> table, int nVirtKey, BYTE fModifiers)
{
    constexpr BYTE kModifiers = FCONTROL | FSHIFT | FALT;
    for (const ACCEL& entry : table)
    {
        if ((entry.fVirt & FVIRTKEY) == 0 || entry.key != nVirtKey)
            continue;
        if ((entry.fVirt & kModifiers) == (fModifiers & kModifiers))
            return &entry;
    }
    return nullptr;
}
