// A pen: style (PS_SOLID ...), width in pixels and colour.
#pragma once

#include "CGdiObject.h"

class CPen : public CGdiObject
{
public:
    CPen() = default;
    // Creates the pen at once; when that fails the object holds nothing.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor); // FALSE if one is held
    operator HPEN() const { return m_hObject; }
    static CPen* FromHandle(HPEN hPen); // nullptr unless a valid pen
};
