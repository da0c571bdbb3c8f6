// A device context: the drawing state (selected pen, brush, font, bitmap, text colour,
// background mode, current position) and the drawing operations of WinGdi.h as members.
//
// A CDC made with CreateCompatibleDC owns its memory context and deletes it on destruction.
// FromHandle gives a non-owning wrapper that lives as long as the context.
// Every member does nothing (returning FALSE, 0 or nullptr) when no context is held.
#pragma once

#include "CPoint.h"
#include "WinGdi.h"
#include "WinPrint.h"

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;

class CDC
{
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC); // nullptr for an invalid context

    BOOL CreateCompatibleDC(CDC* pDC); // pDC may be nullptr; FALSE if a context is held
    BOOL DeleteDC();                   // memory contexts only
    BOOL Attach(HDC hDC);              // takes ownership (deleted on destruction)
    HDC Detach();

    // Selects the object and returns a (non-owning) wrapper of the one it replaces, nullptr on
    // failure. Select it back before the selected object is deleted.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectStockObject(int nIndex);

    int SetBkMode(int nBkMode);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);

    CPoint MoveTo(int x, int y); // returns the previous position
    BOOL LineTo(int x, int y);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);

    SIZE GetTextExtent(LPCTSTR lpszString, int nCount) const;
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawIcon(int x, int y, HICON hIcon);

    // Printer contexts (WinPrint.h): the document, its pages and the device's figures.
    int StartDoc(const DOCINFO* lpDocInfo);
    int StartDoc(LPCTSTR lpszDocName); // a document of that name, to the printer itself
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    int GetDeviceCaps(int nIndex) const;

protected:
    // A non-owning wrapper made by FromHandle, or a paint context (released by EndPaint).
    bool m_bOwnsContext = true;
    friend struct DcCore;
};
