/*
 * Creates a bitmap into the inherited m_hObject, only while that is empty, and reads its
 * description back; FromHandle has Temporary supply the wrapper for a handle made elsewhere.
 */
#include "CBitmap.h"

#include "CDC.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    if (m_hObject != nullptr)
        return FALSE;
    m_hObject =
        ::CreateCompatibleBitmap(pDC != nullptr ? pDC->GetSafeHdc() : nullptr, nWidth, nHeight);
    return m_hObject != nullptr;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (pBitMap == nullptr)
        return 0;
    return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(
        Temporary(hBitmap, OBJ_BITMAP, []() -> CGdiObject* { return new CBitmap; }));
}
