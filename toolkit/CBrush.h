// A solid brush.
#pragma once

#include "CGdiObject.h"

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);       // created at once; holds nothing if that fails
    BOOL CreateSolidBrush(COLORREF crColor); // FALSE if one is held
    operator HBRUSH() const { return m_hObject; }
    static CBrush* FromHandle(HBRUSH hBrush); // nullptr unless a valid brush
};
