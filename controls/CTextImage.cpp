/*
 * Draws a label's text off screen and copies the finished picture to the target context. Render
 * must come first: it splits and measures the text, paints the lines upright into a temporary
 * bitmap, and Rotate turns that into the bitmap held by m_hMemDC. Draw then trims and places the
 * picture and leaves the copy to Blit. m_rcImage carries the picture's size between these steps,
 * and a null m_hMemDC means there is no picture.
 */
#include "CTextImage.h"

#include <algorithm>
#include <new>

namespace
{
std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    std::size_t start = 0;
    while (start <= text.size())
    {
        // min turns npos into the text's size, so the last piece ends there and the next start,
        // size + 1, ends the loop. For a\n\nb the ends are 1, 2 and 4, which gives a, nothing and
        // b.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Places a length inside a room: 0 at the start, 1 centred, 2 at the end.
int Place(int nAlign, int nRoom, int nLength)
{
    if (nAlign == 1)
        return (nRoom - nLength) / 2;
    if (nAlign == 2)
        return nRoom - nLength;
    return 0;
}
} // namespace

CTextImage::CTextImage(HDC hTargetDC, const CString& strText, int nHAlign, int nVAlign)
    : m_crFill(GetSysColor(COLOR_BTNFACE)), m_crInk(GetSysColor(COLOR_WINDOWTEXT)),
      m_hTargetDC(hTargetDC), m_nHAlign(nHAlign), m_nVAlign(nVAlign), m_strImageText(strText)
{
}

CTextImage::~CTextImage()
{
    Clear();
}

void CTextImage::Clear()
{
    if (m_hMemDC != nullptr)
    {
        // The context is the sole holder of the bitmap's handle, so it is fetched before the
        // context goes. The bitmap is deleted second because GDI does not delete one that is still
        // selected.
        HGDIOBJ hBitmap = GetCurrentObject(m_hMemDC, OBJ_BITMAP);
        DeleteDC(m_hMemDC);
        DeleteObject(hBitmap);
        m_hMemDC = nullptr;
    }
    SetRectEmpty(&m_rcImage);
    m_nAngle = 0;
}

BOOL CTextImage::SupportsPlgBlt()
{
    return (GetVersion() & 0x80000000u) == 0 ? TRUE : FALSE;
}

SIZE CTextImage::Measure(const std::vector<CString>& lines) const
{
    SIZE result{0, 0};
    for (const CString& line : lines)
    {
        SIZE size{0, 0};
        if (!GetTextExtentPoint32(m_hTargetDC, line.c_str(), static_cast<int>(line.size()), &size))
            continue;
        result.cx = std::max(result.cx, size.cx);
        result.cy = std::max(result.cy, size.cy);
    }
    return result;
}

BOOL CTextImage::Render(int nAngle)
{
    // Releases the picture of an earlier Render; it also zeroes the angle, so m_nAngle is set
    // after it.
    Clear();
    m_nAngle = nAngle;
    std::vector<CString> lines;
    try
    {
        lines = SplitLines(m_strImageText);
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
    const int n = static_cast<int>(lines.size());
    const SIZE size = Measure(lines);
    const int w = size.cx;
    const int h = size.cy;
    const RECT rcImage{0, 0, w, h * n};
    // A square holds the picture both upright and turned: two lines of 100 x 20 need 100 x 40
    // before and 40 x 100 after a quarter turn, so the side is 100.
    const int side = std::max(w, h * n);

    HBITMAP hDrawBitmap = CreateCompatibleBitmap(m_hTargetDC, side, side);
    HBITMAP hMemBitmap = CreateCompatibleBitmap(m_hTargetDC, side, side);
    HDC hDrawDC = CreateCompatibleDC(m_hTargetDC);
    m_hMemDC = CreateCompatibleDC(m_hTargetDC);
    if (hDrawBitmap == nullptr || hMemBitmap == nullptr || hDrawDC == nullptr ||
        m_hMemDC == nullptr)
    {
        DeleteDC(hDrawDC);
        DeleteDC(m_hMemDC);
        DeleteObject(hDrawBitmap);
        DeleteObject(hMemBitmap);
        // Without this, Clear would work on a context that is already deleted, and Draw and Blit
        // would take it for a picture.
        m_hMemDC = nullptr;
        return FALSE;
    }

    HGDIOBJ hOldDrawBitmap = SelectObject(hDrawDC, hDrawBitmap);
    SelectObject(m_hMemDC, hMemBitmap);
    // A new memory context starts with the default font; the lines were measured with the
    // target's, so they must be drawn with the same one to fit.
    HGDIOBJ hOldFont = SelectObject(hDrawDC, GetCurrentObject(m_hTargetDC, OBJ_FONT));
    SetBkMode(hDrawDC, TRANSPARENT);
    HBRUSH hFill = CreateSolidBrush(m_crFill);
    FillRect(hDrawDC, &rcImage, hFill);
    FillRect(m_hMemDC, &rcImage, hFill);
    SetTextColor(hDrawDC, m_crInk);

    // The placements 0, 1 and 2 equal DT_LEFT, DT_CENTER and DT_RIGHT, so the value serves
    // directly as a flag. DT_VCENTER works only together with DT_SINGLELINE.
    const UINT format = static_cast<UINT>(m_nHAlign) | DT_SINGLELINE | DT_VCENTER;
    for (int i = 0; i < n; ++i)
    {
        RECT rcLine{0, i * h, w, (i + 1) * h};
        const CString& line = lines[static_cast<std::size_t>(i)];
        if (m_bEmboss)
        {
            // The highlight copy goes first, one unit right and down, so that the shadow-coloured
            // text lies on top of it; m_crInk has no effect on embossed text.
            SetTextColor(hDrawDC, GetSysColor(COLOR_BTNHIGHLIGHT));
            RECT rcShifted{rcLine.left + 1, rcLine.top + 1, rcLine.right + 1, rcLine.bottom + 1};
            DrawText(hDrawDC, line.c_str(), -1, &rcShifted, format);
            SetTextColor(hDrawDC, GetSysColor(COLOR_BTNSHADOW));
        }
        DrawText(hDrawDC, line.c_str(), -1, &rcLine, format);
    }

    Rotate(hDrawDC, m_hMemDC, rcImage, m_nAngle);

    // Frees the bitmap from the context so that it can be deleted. The font still belongs to the
    // target and is only deselected.
    SelectObject(hDrawDC, hOldFont);
    SelectObject(hDrawDC, hOldDrawBitmap);
    DeleteDC(hDrawDC);
    DeleteObject(hDrawBitmap);
    DeleteObject(hFill);

    if (m_nAngle == 90 || m_nAngle == 270)
        m_rcImage = RECT{0, 0, h * n, w};
    else
        m_rcImage = rcImage;
    return TRUE;
}

void CTextImage::Rotate(HDC hSrc, HDC hDst, const RECT& rc, int nAngle) const
{
    const int W = rc.right - rc.left;
    const int H = rc.bottom - rc.top;
    if (nAngle == 0)
    {
        BitBlt(hDst, 0, 0, W, H, hSrc, 0, 0, SRCCOPY);
        return;
    }
    if (SupportsPlgBlt())
    {
        // Where the source's upper-left, upper-right and lower-left corners go.
        POINT points[3];
        // PlgBlt derives the fourth corner from these three. At 90 degrees a 100 x 20 source sends
        // its upper edge to the right side, from (20, 0) to (20, 100), and its lower-left corner
        // to (0, 0).
        switch (nAngle)
        {
        case 90:
            points[0] = {H, 0}, points[1] = {H, W}, points[2] = {0, 0};
            break;
        case 180:
            points[0] = {W, H}, points[1] = {0, H}, points[2] = {W, 0};
            break;
        case 270:
            points[0] = {0, W}, points[1] = {0, 0}, points[2] = {H, W};
            break;
        default:
            points[0] = {0, 0}, points[1] = {W, 0}, points[2] = {0, H};
            break;
        }
        PlgBlt(hDst, points, hSrc, 0, 0, W, H, nullptr, 0, 0);
        return;
    }
    // Pixel access reaches the bitmaps' device pixels, which on a scaled screen are more than
    // the logical ones; turning all of them keeps the image as sharp as the screen.
    POINT extent{W, H};
    LPtoDP(hSrc, &extent, 1);
    const int nWidth = extent.x;
    const int nHeight = extent.y;
    for (int y = 0; y < nHeight; ++y)
    {
        for (int x = 0; x < nWidth; ++x)
        {
            const COLORREF color = GetPixel(hSrc, x, y);
            // Pixel indices end one short of the extent, hence the - 1 that the corner points
            // above lack: at 90 degrees pixel (0, 0) of a 100 x 20 area lands on (19, 0), and (99,
            // 0) on (19, 99).
            switch (nAngle)
            {
            case 90:
                SetPixel(hDst, nHeight - 1 - y, x, color);
                break;
            case 180:
                SetPixel(hDst, nWidth - 1 - x, nHeight - 1 - y, color);
                break;
            case 270:
                SetPixel(hDst, y, nWidth - 1 - x, color);
                break;
            default:
                SetPixel(hDst, x, y, color);
                break;
            }
        }
    }
}

BOOL CTextImage::Blit(int x, int y)
{
    if (m_hMemDC == nullptr)
        return FALSE;
    return BitBlt(m_hTargetDC, x, y, m_rcImage.right, m_rcImage.bottom, m_hMemDC, 0, 0, SRCCOPY);
}

BOOL CTextImage::Draw(const RECT& rc)
{
    if (m_hMemDC == nullptr)
        return 0;
    // Blit and DrawEtchedLines read m_rcImage, so it is trimmed for this call and restored
    // afterwards; a later Draw into a larger rectangle then shows the full picture. A centred 120
    // x 20 picture in 100 x 50 is cut to 100 wide and lands at (0, 15).
    const RECT saved = m_rcImage;
    const int W = rc.right - rc.left;
    const int H = rc.bottom - rc.top;
    if (W < m_rcImage.right - m_rcImage.left)
        m_rcImage.right = W;
    if (H < m_rcImage.bottom - m_rcImage.top)
        m_rcImage.bottom = H;
    const int nWidth = m_rcImage.right - m_rcImage.left;
    const int nHeight = m_rcImage.bottom - m_rcImage.top;
    const int x = Place(m_nHAlign, W, nWidth);
    const int y = Place(m_nVAlign, H, nHeight);
    const BOOL result = Blit(x, y);
    if (m_bLines)
        DrawEtchedLines(x, y, W, H);
    m_rcImage = saved;
    return result;
}

// Takes the picture's position and the room's size, and relies on Draw's trimmed m_rcImage. With a
// picture 80 wide at x = 60 in a room of 200, the lines run from 6 to 54 and from 146 to 194; a
// side with no length left gets none.
void CTextImage::DrawEtchedLines(int x, int y, int nWidth, int nHeight) const
{
    constexpr int kGap = 6;
    const int nImageWidth = m_rcImage.right;
    const int nImageHeight = m_rcImage.bottom;
    if (m_nAngle == 90 || m_nAngle == 270)
    {
        const int cx = x + nImageWidth / 2;
        RECT above{cx, kGap, cx + 2, y - kGap};
        RECT below{cx, y + nImageHeight + kGap, cx + 2, nHeight - kGap};
        if (above.bottom > above.top)
            DrawEdge(m_hTargetDC, &above, EDGE_ETCHED, BF_LEFT);
        if (below.bottom > below.top)
            DrawEdge(m_hTargetDC, &below, EDGE_ETCHED, BF_LEFT);
        return;
    }
    const int cy = y + nImageHeight / 2;
    RECT left{kGap, cy, x - kGap, cy + 2};
    RECT right{x + nImageWidth + kGap, cy, nWidth - kGap, cy + 2};
    if (left.right > left.left)
        DrawEdge(m_hTargetDC, &left, EDGE_ETCHED, BF_TOP);
    if (right.right > right.left)
        DrawEdge(m_hTargetDC, &right, EDGE_ETCHED, BF_TOP);
}
