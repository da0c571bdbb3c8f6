#include "CStatic.h"

#include "ToolkitCore.h"

HICON CStatic::SetIcon(HICON hIcon)
{
    if (!tk::IsLiveWindow(m_hWnd))
        return nullptr;
    HICON previous = m_hWnd->hStaticIcon;
    m_hWnd->hStaticIcon = tk::IsLiveIcon(hIcon) ? hIcon : nullptr;
    tk::Invalidate(m_hWnd, true);
    return previous;
}

HICON CStatic::GetIcon() const
{
    return tk::IsLiveWindow(m_hWnd) ? m_hWnd->hStaticIcon : nullptr;
}
