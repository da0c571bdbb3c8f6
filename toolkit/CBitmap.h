// A 32-bit colour bitmap.
#pragma once

#include "CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    // See ::CreateCompatibleBitmap; pDC may be nullptr. FALSE if one is held or on failure.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const; // bytes copied, 0 on failure
    operator HBITMAP() const { return m_hObject; }
    static CBitmap* FromHandle(HBITMAP hBitmap); // nullptr unless a valid bitmap
};
