/*
 * Fills the inherited handle with a solid brush; the constructor goes through CreateSolidBrush,
 * which refuses to replace a held one.
 */
#include "CBrush.h"

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    if (m_hObject != nullptr)
        return FALSE;
    m_hObject = ::CreateSolidBrush(crColor);
    return m_hObject != nullptr;
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(
        Temporary(hBrush, OBJ_BRUSH, []() -> CGdiObject* { return new CBrush; }));
}
