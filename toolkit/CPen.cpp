/*
 * Creates pens through the global API and keeps the handle in the base object.
 */
#include "CPen.h"

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    CreatePen(nPenStyle, nWidth, crColor);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (m_hObject != nullptr)
        return FALSE;
    // Without the leading :: this would call the method itself.
    m_hObject = ::CreatePen(nPenStyle, nWidth, crColor);
    return m_hObject != nullptr;
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(Temporary(hPen, OBJ_PEN, []() -> CGdiObject* { return new CPen; }));
}
