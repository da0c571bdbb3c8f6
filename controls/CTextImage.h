// The off-screen picture of a label's text for one paint: the text split into lines, drawn
// into a memory bitmap, turned by 0, 90, 180 or 270 degrees and copied to the target at once.
//
// Lines are split at line feeds; empty pieces are dropped (leading, trailing and doubled line
// feeds make no empty lines); a carriage return stays part of its line. Every line is placed
// within the width of the widest line by the horizontal placement and centred in the height of
// the tallest line. At 90 degrees the text turns clockwise (it reads from top to bottom), at 270
// counter-clockwise, at 180 it stands upside down; any other angle leaves it unturned.
#pragma once

#include "Toolkit.h"

#include <vector>

class CTextImage
{
public:
    // hTargetDC is measured against (with its selected font) and drawn into; not owned.
    // nHAlign 0 left, 1 centred, 2 right; nVAlign 0 top, 1 centred, 2 bottom.
    CTextImage(HDC hTargetDC, const CString& strText, int nHAlign, int nVAlign);
    CTextImage(const CTextImage&) = delete;
    CTextImage& operator=(const CTextImage&) = delete;
    virtual ~CTextImage(); // Clear

    // Composes the image at the angle; TRUE when an image is ready, FALSE when nothing can be
    // drawn (no lines, or a bitmap or context that cannot be had).
    BOOL Render(int nAngle);
    // Places the image in the rectangle by the placements and copies it to the target; an image
    // larger than the rectangle is cut at the right and bottom. The position is relative to the
    // target's origin. Returns the copy's result, 0 without an image.
    BOOL Draw(const RECT& rc);
    // Copies the whole image to the target at (x, y); FALSE without an image.
    BOOL Blit(int x, int y);
    // The width of the widest line and the height of the tallest, measured on the target with
    // its selected font; a line that cannot be measured counts as neither.
    SIZE Measure(const std::vector<CString>& lines) const;
    // Copies the area rc (taken from (0, 0) of hSrc) to (0, 0) of hDst turned by the angle: by
    // parallelogram transfer where SupportsPlgBlt, else pixel by pixel; both give the same pixels,
    // all the device pixels of the area on a scaled screen.
    void Rotate(HDC hSrc, HDC hDst, const RECT& rc, int nAngle) const;
    // Releases the memory context with its bitmap, empties the image, sets the angle to 0.
    void Clear();
    // TRUE when the platform offers parallelogram transfer (the version's high bit is clear).
    static BOOL SupportsPlgBlt();

    // The image (left and top always 0), its angle and its memory context (nullptr when none).
    const RECT& GetImageRect() const { return m_rcImage; }
    int GetAngle() const { return m_nAngle; }
    HDC GetMemDC() const { return m_hMemDC; }

    // Set by the label's paint before Render.
    BOOL m_bEmboss = FALSE; // the embossed look of a disabled control
    BOOL m_bLines = FALSE;  // etched separator lines beside the text
    COLORREF m_crFill;      // background of the image
    COLORREF m_crInk;       // text colour

protected:
    HDC m_hTargetDC;
    HDC m_hMemDC = nullptr;
    RECT m_rcImage{0, 0, 0, 0};
    int m_nHAlign;
    int m_nVAlign;
    int m_nAngle = 0;
    CString m_strImageText;

private:
    void DrawEtchedLines(int x, int y, int nWidth, int nHeight) const;
};
