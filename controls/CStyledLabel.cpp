/*
 * Paints a static control from a text of its own and keeps that text apart from the window text,
 * which blinking empties and restores on a timer. WindowProc copies outside text changes into the
 * stored text, while the label's own calls raise m_bInternalText to get past it. Painting normally
 * builds a key from everything the face depends on, draws the face into a cached bitmap only when
 * that key differs, and then copies the bitmap to the window. A new input to the drawing therefore
 * has to enter the key as well.
 */
#include "CStyledLabel.h"

#include "CTextImage.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
constexpr UINT_PTR kFlashTextTimer = 1;
constexpr UINT_PTR kFlashBackTimer = 2;
constexpr DWORD kHoverTimeMs = 50;
} // namespace

CStyledLabel::CStyledLabel()
{
    m_crText = GetSysColor(COLOR_WINDOWTEXT);
    m_crBack = GetSysColor(COLOR_BTNFACE);
    m_crTextBack = GetSysColor(COLOR_BTNFACE);
    m_crHover = GetSysColor(COLOR_HIGHLIGHT);
    m_crSavedText = GetSysColor(COLOR_WINDOWTEXT);
    // m_lf starts as the system's GUI font and stays the full description of the label's font; the
    // font setters change one field of it and rebuild.
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof(m_lf), &m_lf);
    m_font.CreateFontIndirect(&m_lf);
    m_hBackBrush = CreateSolidBrush(m_crBack);
}

CStyledLabel::~CStyledLabel()
{
    if (m_hWnd != nullptr)
    {
        KillTimer(kFlashTextTimer);
        KillTimer(kFlashBackTimer);
    }
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
    if (m_hFaceCache != nullptr)
        ::DeleteObject(m_hFaceCache);
    m_font.DeleteObject();
    ::DeleteObject(m_hBackBrush);
}

const MessageMap* CStyledLabel::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {
        msg::Paint<&CStyledLabel::OnPaint>(),
        msg::EraseBkgnd<&CStyledLabel::OnEraseBkgnd>(),
        msg::Enable<&CStyledLabel::OnEnable>(),
        msg::MouseMove<&CStyledLabel::OnMouseMove>(),
        msg::Raw<WM_MOUSEHOVER, &CStyledLabel::OnMouseHover>(),
        msg::Raw<WM_MOUSELEAVE, &CStyledLabel::OnMouseLeave>(),
        msg::Timer<&CStyledLabel::OnTimer>(),
        msg::SetCursor<&CStyledLabel::OnSetCursor>(),
        msg::LButtonDown<&CStyledLabel::OnLButtonDown>(),
        msg::ReflectCtlColor<&CStyledLabel::CtlColor>(),
    };
    static const MessageMap kMap{CStatic::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CStyledLabel::DestroyWindow()
{
    return CStatic::DestroyWindow();
}

LRESULT CStyledLabel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only text traffic from outside is caught here. While m_bInternalText is set, both messages
    // reach the static itself, so blanking the window text cannot overwrite m_strText.
    if (!m_bInternalText)
    {
        if (message == WM_SETTEXT)
        {
            const auto* text = reinterpret_cast<LPCTSTR>(lParam);
            m_strText = text != nullptr ? text : "";
        }
        else if (message == WM_GETTEXT)
        {
            // Answered from the stored text, which the blank phase of blinking leaves alone.
            auto* buffer = reinterpret_cast<LPTSTR>(lParam);
            const auto size = static_cast<std::size_t>(wParam);
            if (buffer == nullptr || size == 0)
                return 0;
            // The size counts the terminating zero: for a stored text of 9 bytes and a buffer of
            // 5, n is min(9, 4) = 4, and 4 is returned.
            const std::size_t n = std::min(m_strText.size(), size - 1);
            std::memcpy(buffer, m_strText.data(), n);
            buffer[n] = '\0';
            return static_cast<LRESULT>(n);
        }
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CStyledLabel::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A static without SS_NOTIFY lets the mouse through to its parent, so the hover, cursor and
    // click handlers would get no messages.
    ModifyStyle(0, SS_NOTIFY, 0);
    const DWORD style = GetStyle();
    // Each style bit replaces one half of m_nAlign and keeps the other. From the initial 9 (1 and
    // 8), SS_CENTER gives 8 | 2 = 10, and SS_CENTERIMAGE then gives 2 | 16 = 18.
    if ((style & SS_CENTER) != 0)
        m_nAlign = GetVertAlign() | 2;
    if ((style & SS_RIGHT) != 0)
        m_nAlign = GetVertAlign() | 4;
    if ((style & SS_CENTERIMAGE) != 0)
        m_nAlign = GetHorzAlign() | 16;
    // Read past WindowProc's own answer, which would only return m_strText itself instead of the
    // text the window already has.
    m_strText = GetWindowTextQuiet();
    // The face cache exists from binding on (replaced, never added, by the paints), so the
    // label holds the same number of drawing objects before and after any paint.
    if (m_hFaceCache == nullptr)
        m_hFaceCache = CreateCompatibleBitmap(nullptr, 1, 1);
}

CStyledLabel& CStyledLabel::SetText(LPCTSTR lpszText)
{
    // Stored first and then written quietly: in stacked mode an ordinary WM_SETTEXT would put the
    // text with its added line feeds into m_strText.
    m_strText = lpszText != nullptr ? lpszText : "";
    SetWindowTextQuiet(m_bStacked ? MakeStackedText(m_strText).c_str() : m_strText.c_str());
    RedrawNow();
    return *this;
}

CString CStyledLabel::GetText() const
{
    return m_strText;
}

CStyledLabel& CStyledLabel::SetTextColor(COLORREF crText)
{
    m_crText = crText;
    m_bSysText = FALSE;
    RedrawNow();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontBold(BOOL bBold)
{
    m_lf.lfWeight = bBold != 0 ? FW_BOLD : FW_NORMAL;
    RebuildFont();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontItalic(BOOL bItalic)
{
    m_lf.lfItalic = LOBYTE(static_cast<UINT_PTR>(static_cast<unsigned>(bItalic)));
    RebuildFont();
    return *this;
}

CStyledLabel& CStyledLabel::SetFontHeight(int nHeight)
{
    m_lf.lfHeight = nHeight;
    RebuildFont();
    return *this;
}

CStyledLabel& CStyledLabel::SetRotation(int nDegrees)
{
    m_nRotation = nDegrees;
    RedrawNow();
    return *this;
}

CStyledLabel& CStyledLabel::FlashText(BOOL bFlash, UINT nPeriodMs)
{
    // A running blink is undone first, so the text is back before the timer restarts or stops.
    // m_bTextBlanked is kept: after a restart in the blank phase the first tick clears the flag
    // and shows the text again, and the second tick blanks it.
    if (m_bFlashText)
    {
        ShowStoredText();
        KillTimer(kFlashTextTimer);
    }
    if (bFlash)
        SetTimer(kFlashTextTimer, nPeriodMs, nullptr);
    else
        Invalidate(FALSE);
    m_bFlashText = bFlash;
    return *this;
}

void CStyledLabel::ShowStoredText()
{
    // The platform static would show the restored text at once in its own plain black face;
    // with its redraw off it only stores it, and the label's own painting shows it.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    SetWindowTextQuiet(m_strText.c_str());
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate(FALSE);
}

CString CStyledLabel::MakeStackedText(const CString& strText)
{
    CString stacked;
    for (std::size_t i = 0; i < strText.size(); ++i)
    {
        if (i != 0)
            stacked += '\n';
        stacked += strText[i];
    }
    return stacked;
}

BOOL CStyledLabel::HasLineBreak(const CString& strText)
{
    return strText.find('\n') != CString::npos ? TRUE : FALSE;
}

UINT CStyledLabel::GetHorzAlign() const
{
    for (UINT bit : {1u, 2u, 4u})
        if ((m_nAlign & bit) != 0)
            return bit;
    return 0;
}

UINT CStyledLabel::GetVertAlign() const
{
    for (UINT bit : {8u, 16u, 32u})
        if ((m_nAlign & bit) != 0)
            return bit;
    return 0;
}

void CStyledLabel::RebuildFont()
{
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
    RedrawNow();
}

void CStyledLabel::RedrawNow()
{
    // RedrawWindow with a null window would redraw the desktop, hence the check; RDW_UPDATENOW
    // makes the paint happen before the call returns.
    if (m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CStyledLabel::SetWindowTextQuiet(LPCTSTR lpszText)
{
    m_bInternalText = TRUE;
    SetWindowText(lpszText);
    m_bInternalText = FALSE;
}

CString CStyledLabel::GetWindowTextQuiet() const
{
    // The flag has to change even in this const method, because GetWindowText comes back through
    // WindowProc as WM_GETTEXT; the flag is down again before the return.
    auto* self = const_cast<CStyledLabel*>(this);
    self->m_bInternalText = TRUE;
    CString text;
    GetWindowText(text);
    self->m_bInternalText = FALSE;
    return text;
}

void CStyledLabel::TrackMouse()
{
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof(tme);
    // Hover and leave are each reported once per request, so a new request is needed for each
    // visit of the mouse.
    tme.dwFlags = TME_HOVER | TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = kHoverTimeMs;
    _TrackMouseEvent(&tme);
}

BOOL CStyledLabel::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CStyledLabel::OnEnable(BOOL)
{
    // The static's own disabled look is suppressed; the label repaints in its own style.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    Default();
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate(TRUE);
}

void CStyledLabel::OnMouseMove(UINT, CPoint)
{
    if (!m_bTracking)
    {
        m_bTracking = TRUE;
        TrackMouse();
    }
    Default();
}

LRESULT CStyledLabel::OnMouseHover(WPARAM wParam, LPARAM lParam)
{
    if (m_bHoverHighlight)
    {
        const bool bTipMissing = !m_bHoverTipFilled || m_toolTip.GetToolTipText().empty();
        if (!(m_bHoverNeedsTip && bTipMissing))
        {
            m_crSavedText = m_crText;
            SetTextColor(m_crHover);
        }
    }
    return DefWindowProc(WM_MOUSEHOVER, wParam, lParam);
}

LRESULT CStyledLabel::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    m_bTracking = FALSE;
    if (m_bHoverHighlight)
        SetTextColor(m_crSavedText);
    return DefWindowProc(WM_MOUSELEAVE, wParam, lParam);
}

void CStyledLabel::OnTimer(UINT_PTR nIDEvent)
{
    // KillTimer does not remove a WM_TIMER already queued, so the flag is checked along with the
    // timer's number to ignore a late tick.
    if (nIDEvent == kFlashTextTimer && m_bFlashText)
    {
        m_bTextBlanked = !m_bTextBlanked;
        if (m_bTextBlanked)
            SetWindowTextQuiet("");
        else
            ShowStoredText();
        if (!m_bSysBack && m_crBack != GetSysColor(COLOR_BTNFACE))
            Invalidate(FALSE);
    }
    else if (nIDEvent == kFlashBackTimer && m_bFlashBack)
    {
        m_bBackPhase = !m_bBackPhase;
        Invalidate(TRUE);
    }
    Default();
}

BOOL CStyledLabel::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_bLink && m_hLinkCursor != nullptr)
    {
        ::SetCursor(m_hLinkCursor);
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CStyledLabel::OnLButtonDown(UINT, CPoint)
{
    if (m_bLink)
        ShellExecute(nullptr, "open", m_strText.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    Default();
}

HBRUSH CStyledLabel::CtlColor(CDC* pDC, UINT)
{
    if (!m_bNativePaint || pDC == nullptr)
        return nullptr;
    pDC->SelectObject(&m_font);
    pDC->SetTextColor(m_bSysText ? GetSysColor(COLOR_WINDOWTEXT) : m_crText);
    pDC->SetBkMode(TRANSPARENT);
    return m_hBackBrush;
}

CString CStyledLabel::PaintedText() const
{
    CString text = m_bStacked ? MakeStackedText(m_strText) : m_strText;
    // The casts to unsigned char keep bytes above 127 from reaching tolower and toupper as
    // negative values, which is undefined. With both flags set, upper case wins because it runs
    // last.
    if (m_bLowerCase)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (m_bUpperCase)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void CStyledLabel::DrawTextDirect(CDC& dc, const CString& strText, const RECT& rc)
{
    RECT rcText = rc;
    dc.SetTextColor(m_bSysText ? GetSysColor(COLOR_WINDOWTEXT) : m_crText);
    UINT format = DT_NOPREFIX | ((m_nAlign & 4) != 0   ? DT_RIGHT
                                 : (m_nAlign & 2) != 0 ? DT_CENTER
                                                       : DT_LEFT);
    // DrawText honours DT_VCENTER and DT_BOTTOM only with DT_SINGLELINE, so a text with line
    // breaks starts at the top.
    if (!HasLineBreak(strText))
        format |= DT_SINGLELINE | ((m_nAlign & 32) != 0   ? DT_BOTTOM
                                   : (m_nAlign & 16) != 0 ? DT_VCENTER
                                                          : DT_TOP);
    dc.DrawText(strText, &rcText, format);
}

void CStyledLabel::OnPaint()
{
    // Checked before CPaintDC is made, because its BeginPaint validates the update region and the
    // static's own painting would then find nothing to draw.
    if (m_bNativePaint)
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    const CString text = PaintedText();
    CRect rc;
    GetClientRect(&rc);
    // A background bitmap is not part of the face key, so such a label is drawn straight to the
    // window, as is one without area.
    if (m_hBitmap != nullptr || rc.Width() <= 0 || rc.Height() <= 0)
    {
        PaintFace(dc, text, rc);
        return;
    }

    CDC memDC;
    if (!memDC.CreateCompatibleDC(&dc))
    {
        PaintFace(dc, text, rc);
        return;
    }
    // The face is drawn at the device pixels of the surface, so it is as sharp as the platform's
    // own controls; a surface of another ratio needs a face of its own.
    CString key = FaceKey(text, rc, GetDevicePixelRatio(dc.GetSafeHdc()));
    if (m_hFaceCache == nullptr || key != m_strFaceKey)
    {
        if (m_hFaceCache != nullptr)
            ::DeleteObject(m_hFaceCache);
        // Dropped with the old bitmap: if creating or drawing the new one ends early, no key can
        // match it and the next paint tries again.
        m_strFaceKey.clear();
        // Made from the window's context, since a fresh memory context holds a monochrome bitmap
        // and would give a monochrome cache.
        m_hFaceCache = CreateCompatibleBitmap(dc.GetSafeHdc(), rc.Width(), rc.Height());
        if (m_hFaceCache == nullptr)
        {
            PaintFace(dc, text, rc);
            return;
        }
        HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), m_hFaceCache);
        PaintFace(memDC, text, rc);
        ::SelectObject(memDC.GetSafeHdc(), hOld);
        m_strFaceKey = std::move(key);
    }
    HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), m_hFaceCache);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
    ::SelectObject(memDC.GetSafeHdc(), hOld);
}

// Two paints share a face only when these bytes are equal, so whatever PaintFace newly reads has
// to be added here, or a stale face stays on the window.
CString CStyledLabel::FaceKey(const CString& strText, const CRect& rc, double dRatio) const
{
    // Every input of PaintFace, the system colours it reads included.
    const long values[] = {
        rc.Width(),
        rc.Height(),
        static_cast<long>(m_crText),
        static_cast<long>(m_crBack),
        static_cast<long>(m_crTextBack),
        m_bSysText,
        m_bSysBack,
        m_bTextBackIsBack,
        m_bFlashBack,
        m_bBackPhase,
        m_bEtched,
        static_cast<long>(m_nAlign),
        m_nRotation,
        (GetStyle() & WS_DISABLED) != 0 ? 1L : 0L,
        CTextImage::SupportsPlgBlt(),
        static_cast<long>(GetSysColor(COLOR_BTNFACE)),
        static_cast<long>(GetSysColor(COLOR_WINDOWTEXT)),
        static_cast<long>(GetSysColor(COLOR_BTNHIGHLIGHT)),
        static_cast<long>(GetSysColor(COLOR_BTNSHADOW)),
        static_cast<long>(GetSysColor(COLOR_3DLIGHT)),
        static_cast<long>(GetSysColor(COLOR_3DDKSHADOW)),
    };
    // Lengths are passed explicitly because the raw values contain zero bytes. The text, the one
    // part of variable length, comes last, so two different inputs cannot run together into the
    // same key.
    CString key(reinterpret_cast<const char*>(values), sizeof values);
    key.append(reinterpret_cast<const char*>(&dRatio), sizeof dRatio);
    key.append(reinterpret_cast<const char*>(&m_lf), sizeof m_lf);
    key += strText;
    return key;
}

void CStyledLabel::PaintFace(CDC& dc, const CString& text, const CRect& rc)
{
    CFont* pOldFont = dc.SelectObject(&m_font);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);

    // Turns the alignment bits into 0, 1 or 2 for each direction; the higher bit wins, as in
    // DrawTextDirect. An m_nAlign of 18 (2 and 16) gives 1 and 1, the centre both ways.
    int nHAlign = 0;
    if ((m_nAlign & 2) != 0)
        nHAlign = 1;
    if ((m_nAlign & 4) != 0)
        nHAlign = 2;
    int nVAlign = 0;
    if ((m_nAlign & 16) != 0)
        nVAlign = 1;
    if ((m_nAlign & 32) != 0)
        nVAlign = 2;

    {
        CTextImage image(dc.GetSafeHdc(), text, nHAlign, nVAlign);
        image.m_crInk = m_crText;
        image.m_bEmboss = (GetStyle() & WS_DISABLED) != 0;
        image.m_bLines = m_bEtched;
        if (m_bTextBackIsBack)
            image.m_crFill = m_bSysBack ? GetSysColor(COLOR_BTNFACE) : m_crBack;
        else
            image.m_crFill = m_crTextBack;

        COLORREF crBackground = m_bSysBack ? GetSysColor(COLOR_BTNFACE) : m_crBack;
        if (m_bFlashBack && m_bBackPhase)
        {
            crBackground = m_bSysBack ? (m_crBack >> 1) : GetSysColor(COLOR_BTNFACE);
            image.m_crFill = crBackground;
        }
        {
            CBrush brush(crBackground);
            dc.FillRect(&rc, &brush);
        }

        bool bDrawn = false;
        if (m_hBitmap != nullptr)
        {
            CDC memDC;
            if (memDC.CreateCompatibleDC(&dc))
            {
                BITMAP bm{};
                GetObject(m_hBitmap, sizeof(bm), &bm);
                HGDIOBJ hOld = ::SelectObject(memDC.GetSafeHdc(), m_hBitmap);
                // Without a stretching transfer the bitmap is centred in both modes.
                dc.BitBlt((rc.Width() - bm.bmWidth) / 2, (rc.Height() - bm.bmHeight) / 2,
                          bm.bmWidth, bm.bmHeight, &memDC, 0, 0, SRCCOPY);
                ::SelectObject(memDC.GetSafeHdc(), hOld);
            }
            // DrawText alone cannot centre several lines vertically, and turned text needs the
            // image too, so such cases are left to it. Two unturned lines with top alignment (8)
            // go direct, the same lines with 16 do not.
            if (m_nRotation == 0 && (!HasLineBreak(text) || GetVertAlign() == 8))
            {
                DrawTextDirect(dc, text, rc);
                bDrawn = true;
            }
        }
        if (!bDrawn && image.Render(m_nRotation))
            image.Draw(rc);
    }

    // m_font must not stay selected, since RebuildFont deletes it and a font should be deleted
    // only when no context holds it.
    dc.SelectObject(pOldFont);
    dc.SetBkMode(nOldMode);
}
