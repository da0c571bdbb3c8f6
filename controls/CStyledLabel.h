// A static text that paints itself in its own colour and font, turned by 0, 90, 180 or 270
// degrees, and that can blink its text on timer 1.
//
// The stored text (m_strText) is the label's truth: it is what the label paints and what
// GetText and a text query (WM_GETTEXT) answer, also while blinking has blanked the window text.
// Setters store their value, redraw the label at once (invalidate with erasing and paint before
// returning) and return the label. Without a window they only store.
//
// Blinking: in the blank phase the window text is empty and no text is visible (the static
// shows its new, empty text in its own way); any later paint shows the stored text again.
//
// Modes that this program leaves off (native painting, custom background colours, background
// bitmap, background blinking, link, hover highlight, stacked text, letter case, etched lines)
// exist as members, are off after construction and nothing switches them on.
#pragma once

#include "CControlToolTip.h"
#include "Toolkit.h"

class CStyledLabel : public CStatic
{
public:
    CStyledLabel();
    ~CStyledLabel() override;

    // m_strText := text (nullptr = empty); the window text := text (stacked when stacked).
    CStyledLabel& SetText(LPCTSTR lpszText);
    CStyledLabel& SetText(const CString& strText) { return SetText(strText.c_str()); }
    CString GetText() const;
    // The text colour; the colour no longer follows the system's.
    CStyledLabel& SetTextColor(COLORREF crText);
    // Weight FW_BOLD for any non-zero bBold, else FW_NORMAL.
    CStyledLabel& SetFontBold(BOOL bBold);
    // The italic byte := the low byte of bItalic (so 0x100 is not italic).
    CStyledLabel& SetFontItalic(BOOL bItalic);
    // The font height, as given, in logical units (see LOGFONT).
    CStyledLabel& SetFontHeight(int nHeight);
    // The text angle; 90, 180 and 270 are drawn turned, any other value unturned.
    CStyledLabel& SetRotation(int nDegrees);
    // Non-zero bFlash: blink with the period (restarting timer 1 and restoring the text if it
    // was blinking; the blink phase stays). Zero: stop blinking and restore the text if it was
    // blinking, else only invalidate.
    CStyledLabel& FlashText(BOOL bFlash, UINT nPeriodMs);

    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A line feed between every two characters (bytes) of the text.
    static CString MakeStackedText(const CString& strText);
    static BOOL HasLineBreak(const CString& strText);

protected:
    const MessageMap* GetMessageMap() const override;
    // Adds SS_NOTIFY, takes the alignment from the style and the stored text from the window.
    void PreSubclassWindow() override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnEnable(BOOL bEnable);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    // The first of 1, 2, 4 (horizontal) or of 8, 16, 32 (vertical) set in m_nAlign, else 0.
    UINT GetHorzAlign() const;
    UINT GetVertAlign() const;
    void RebuildFont();
    void RedrawNow();
    void SetWindowTextQuiet(LPCTSTR lpszText);
    // Restores the stored text as the window text and lets the label paint it in its style.
    void ShowStoredText();
    CString GetWindowTextQuiet() const;
    void TrackMouse();
    // The text as painted: stacked and letter case applied.
    CString PaintedText() const;
    // Draws the text straight into the context (background bitmap mode).
    void DrawTextDirect(CDC& dc, const CString& strText, const RECT& rc);
    // Paints the label's whole client rectangle into the context: background, text image,
    // etched lines.
    void PaintFace(CDC& dc, const CString& strText, const CRect& rc);
    // Everything the face of a label without a background bitmap is drawn from, the device
    // pixel ratio of the surface included.
    CString FaceKey(const CString& strText, const CRect& rc, double dRatio) const;

    CString m_strText;
    COLORREF m_crText;
    BOOL m_bSysText = TRUE;
    LOGFONT m_lf{};
    CFont m_font;
    UINT m_nAlign = 9; // horizontal bits 1, 2, 4; vertical bits 8, 16, 32
    int m_nRotation = 0;
    BOOL m_bFlashText = FALSE;
    BOOL m_bTextBlanked = FALSE;
    BOOL m_bInternalText = FALSE;
    BOOL m_bTracking = FALSE;
    COLORREF m_crBack;
    HBRUSH m_hBackBrush = nullptr;

    // The modes that stay off.
    BOOL m_bNativePaint = FALSE;
    BOOL m_bSysBack = TRUE;
    BOOL m_bTextBackIsBack = TRUE;
    COLORREF m_crTextBack;
    HBITMAP m_hBitmap = nullptr;
    BOOL m_bStretchBitmap = FALSE;
    BOOL m_bFlashBack = FALSE;
    BOOL m_bBackPhase = FALSE;
    BOOL m_bLink = FALSE;
    HCURSOR m_hLinkCursor = nullptr;
    BOOL m_bHoverHighlight = FALSE;
    COLORREF m_crHover;
    COLORREF m_crSavedText;
    BOOL m_bHoverNeedsTip = FALSE;
    BOOL m_bHoverTipFilled = FALSE;
    BOOL m_bStacked = FALSE;
    BOOL m_bLowerCase = FALSE;
    BOOL m_bUpperCase = FALSE;
    BOOL m_bEtched = FALSE;

    CControlToolTip m_toolTip;

    // The face as last painted, and what it was drawn from: a label is repainted far more
    // often than it changes (every full redraw of its dialog), and its face depends on
    // nothing but the key, so an unchanged face is copied instead of drawn again.
    HBITMAP m_hFaceCache = nullptr;
    CString m_strFaceKey;
};
