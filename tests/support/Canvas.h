// A white memory picture for drawing tests, released with the object.
#pragma once

#include "Toolkit.h"

#include <algorithm>

class Canvas
{
public:
    Canvas(int cx, int cy) : m_cx(cx), m_cy(cy)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, cx, cy);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        CRect rc(0, 0, cx, cy);
        m_dc.FillSolidRect(&rc, RGB(255, 255, 255));
    }
    ~Canvas() { m_dc.SelectObject(m_pOld); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC& dc() { return m_dc; }
    HDC hdc() { return m_dc.GetSafeHdc(); }

    // The bounding box of the pixels in the area that differ from the background colour;
    // an empty box (right < left) when there are none.
    CRect Ink(CRect area, COLORREF background = RGB(255, 255, 255))
    {
        CRect box(area.right, area.bottom, -1, -1);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (m_dc.GetPixel(x, y) != background)
                    box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
        return box;
    }
    CRect Ink() { return Ink(CRect(0, 0, m_cx, m_cy)); }

private:
    int m_cx;
    int m_cy;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};
