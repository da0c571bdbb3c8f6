/*
 * Passes icon calls to the platform by window handle, storing nothing here.
 */
#include "CStatic.h"

#include "Platform.h"

HICON CStatic::SetIcon(HICON hIcon)
{
    return tk::SetStaticIcon(m_hWnd, hIcon);
}

HICON CStatic::GetIcon() const
{
    return tk::GetStaticIcon(m_hWnd);
}
