/*
 * Wraps a device context and forwards drawing, text and printing to the global functions of the
 * same names. CreateCompatibleDC and Attach fill m_hDC only while it is empty, and DeleteDC and
 * Detach empty it; FromHandle instead lends a wrapper that does not own its context. Selecting an
 * object returns the one it displaced, for the caller to put back later. Printing runs from
 * StartDoc through a StartPage and EndPage pair for each page to EndDoc, or AbortDoc to give up.
 */
#include "CDC.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "Platform.h"

CDC::~CDC()
{
    // Ownership alone is not enough: a context that is neither memory nor printer is left alone
    // even when attached.
    if (m_bOwnsContext && m_hDC != nullptr && (tk::IsMemoryDc(m_hDC) || tk::IsPrinterDc(m_hDC)))
        ::DeleteDC(m_hDC);
}

CDC* CDC::FromHandle(HDC hDC)
{
    std::unique_ptr<CDC>* pSlot = tk::WrapperOf(hDC);
    if (pSlot == nullptr)
        return nullptr;
    // The slot owns the wrapper and is filled on first use, so later calls for the same slot
    // return the same pointer.
    if (!*pSlot)
    {
        *pSlot = std::make_unique<CDC>();
        (*pSlot)->m_hDC = hDC;
        (*pSlot)->m_bOwnsContext = false;
    }
    return pSlot->get();
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC != nullptr)
        return FALSE;
    m_hDC = ::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr);
    m_bOwnsContext = true;
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC()
{
    // If the deletion fails the handle is kept, so the object still refers to its context.
    if (m_hDC == nullptr || !::DeleteDC(m_hDC))
        return FALSE;
    m_hDC = nullptr;
    return TRUE;
}

BOOL CDC::Attach(HDC hDC)
{
    if (m_hDC != nullptr || !tk::IsLiveDc(hDC))
        return FALSE;
    m_hDC = hDC;
    m_bOwnsContext = true;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    // The caller now has the handle; with m_hDC null the destructor deletes nothing.
    return hDC;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    if (pPen == nullptr)
        return nullptr;
    return CPen::FromHandle(::SelectObject(m_hDC, pPen->m_hObject));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (pBrush == nullptr)
        return nullptr;
    // The result wraps the brush that was selected before, not pBrush, and is nullptr if the call
    // gave no valid brush.
    return CBrush::FromHandle(::SelectObject(m_hDC, pBrush->m_hObject));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (pFont == nullptr)
        return nullptr;
    return CFont::FromHandle(::SelectObject(m_hDC, pFont->m_hObject));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    if (pBitmap == nullptr)
        return nullptr;
    return CBitmap::FromHandle(::SelectObject(m_hDC, pBitmap->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hStock = GetStockObject(nIndex);
    if (hStock == nullptr)
        return nullptr;
    // A stock object may be a pen, brush or font, so the displaced one is wrapped by the general
    // FromHandle.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, hStock));
}

int CDC::SetBkMode(int nBkMode)
{
    return ::SetBkMode(m_hDC, nBkMode);
}
COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ::SetTextColor(m_hDC, crColor);
}
COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return ::SetBkColor(m_hDC, crColor);
}

CPoint CDC::MoveTo(int x, int y)
{
    // Starts at the origin, so a move that fails without writing a position returns (0, 0).
    POINT previous{0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (pBrush != nullptr)
        ::FillRect(m_hDC, lpRect, pBrush->m_hObject);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    // The brush lives only for this call and is never selected, so the context's own brush stays
    // as it was.
    HBRUSH hBrush = ::CreateSolidBrush(crColor);
    ::FillRect(m_hDC, lpRect, hBrush);
    ::DeleteObject(hBrush);
}

SIZE CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // Stays 0 by 0 if the measurement fails without writing a size.
    SIZE size{0, 0};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    // Passing the length means the text is not measured by its terminator.
    return ::DrawText(m_hDC, str.c_str(), static_cast<int>(str.size()), lpRect, nFormat);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop)
{
    // A source is required even for a raster operation that reads none.
    if (pSrcDC == nullptr)
        return FALSE;
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->m_hDC, xSrc, ySrc, dwRop);
}

int CDC::StartDoc(const DOCINFO* lpDocInfo)
{
    return ::StartDoc(m_hDC, lpDocInfo);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info;
    info.lpszDocName = lpszDocName;
    return ::StartDoc(m_hDC, &info);
}

int CDC::StartPage()
{
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    return ::EndPage(m_hDC);
}

int CDC::EndDoc()
{
    return ::EndDoc(m_hDC);
}

int CDC::AbortDoc()
{
    return ::AbortDoc(m_hDC);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hDC, nIndex);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return ::GetPixel(m_hDC, x, y);
}
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return ::SetPixel(m_hDC, x, y, crColor);
}
BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}
BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}
