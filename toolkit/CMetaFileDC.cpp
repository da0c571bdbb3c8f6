/*
 * Records drawing between CreateEnhanced and CloseEnhanced, with m_hDC doubling as the sign that a
 * recording is open. The destructor closes an open one and deletes the resulting picture.
 */
#include "CMetaFileDC.h"

CMetaFileDC::~CMetaFileDC()
{
    if (m_hDC != nullptr)
        ::DeleteEnhMetaFile(CloseEnhanced());
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds,
                                 LPCTSTR lpszDescription)
{
    if (m_hDC != nullptr)
        return FALSE;
    HDC hDC = ::CreateEnhMetaFile(pDCRef != nullptr ? pDCRef->m_hDC : nullptr, lpszFileName,
                                  lpBounds, lpszDescription);
    if (hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    m_bOwnsContext = false; // CloseEnhanced deletes it, not DeleteDC
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (m_hDC == nullptr)
        return nullptr;
    HDC hDC = m_hDC;
    // Clearing the handle first keeps the destructor from closing it again.
    m_hDC = nullptr;
    return ::CloseEnhMetaFile(hDC);
}
