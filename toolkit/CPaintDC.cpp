/*
 * Pairs BeginPaint with EndPaint over the object's lifetime; EndPaint is skipped when no context
 * was obtained.
 */
#include "CPaintDC.h"

#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd)
{
    m_bOwnsContext = false;
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return;
    m_hWnd = pWnd->m_hWnd;
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC != nullptr)
        ::EndPaint(m_hWnd, &m_ps);
    m_hDC = nullptr;
}
