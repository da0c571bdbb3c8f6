// A static's own paint of its text or icon, which keeps the face of an opaque text static
// between paints.
#include "CRect.h"
#include "Painting.h"
#include "Widgets.h"

#include <QPainter>

namespace
{
// Both ways of painting end here, straight into the window or into the kept face, so the result
// may depend only on the arguments and on what StaticFaceKey records. The font is put back at the
// end; the background mode and the text colour stay changed.
void DrawStaticFace(WndCore* core, HDC hdc, const CRect& rc, HBRUSH hbr)
{
    if ((core->exStyle & WS_EX_TRANSPARENT) == 0)
    {
        // With no parent to ask, the brush is null; when the fill reports failure, the button face
        // colour is used so that no old pixels stay under the text.
        if (FillRect(hdc, &rc, hbr) == 0)
            FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    }
    const DWORD type = core->style & SS_TYPEMASK;
    if (type == SS_ICON)
    {
        // The icon goes to the client origin whatever rc is, and leaves before any text state is
        // touched.
        DrawIcon(hdc, 0, 0, tk::Part<tk::StaticRecord>(core).hIcon);
        return;
    }
    HGDIOBJ previous = ::SelectObject(hdc, core->hFont);
    // A font that cannot be selected gives null, and the default font takes its place; either way
    // `previous` is what the last line restores.
    if (previous == nullptr)
        previous = ::SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    // Set after the parent has answered, so grey wins over the colour the parent chose.
    if ((core->style & WS_DISABLED) != 0)
        ::SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_LEFT | DT_WORDBREAK;
    if (type == SS_CENTER)
        format = DT_CENTER | DT_WORDBREAK;
    else if (type == SS_RIGHT)
        format = DT_RIGHT | DT_WORDBREAK;
    else if (type == SS_LEFTNOWORDWRAP)
        format = DT_LEFT;
    // DrawText honours vertical centring only for a single line, so word breaking has to go.
    if ((core->style & SS_CENTERIMAGE) != 0)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if ((core->style & SS_NOPREFIX) != 0)
        format |= DT_NOPREFIX;
    RECT rcText = rc;
    ::DrawText(hdc, core->text.c_str(), -1, &rcText, format);
    ::SelectObject(hdc, previous);
}

// Everything an opaque text static's face is drawn from, after its parent chose the colours.
std::string StaticFaceKey(WndCore* core, HDC hdc, const CRect& rc, HBRUSH hbr)
{
    // The same fallback as in DrawStaticFace, so the key names the font that is really drawn with.
    const GdiObject* font = tk::CheckObject(core->hFont, OBJ_FONT);
    if (font == nullptr)
        font = tk::CheckObject(GetStockObject(DEFAULT_GUI_FONT), OBJ_FONT);
    COLORREF brush = 0;
    bool bNull = false;
    const bool bValid = tk::ResolveBrush(hbr, brush, bNull);
    // One element type for all the values leaves no padding between them, whose undefined bytes
    // would make equal faces compare as different.
    const long values[] = {
        rc.Width(),
        rc.Height(),
        static_cast<long>(core->style),
        static_cast<long>(hdc->textColor),
        bValid ? 1L : 0L,
        bNull ? 1L : 0L,
        static_cast<long>(brush),
        static_cast<long>(GetSysColor(COLOR_BTNFACE)),
        static_cast<long>(GetSysColor(COLOR_GRAYTEXT)),
    };
    std::string key(reinterpret_cast<const char*>(values), sizeof values);
    // The face holds device pixels: a context of another ratio needs a face of its own.
    const double ratio = tk::DeviceRatio(hdc);
    key.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
    if (font != nullptr)
    {
        key.append(reinterpret_cast<const char*>(&font->lf), sizeof font->lf);
        key += font->strFontKey;
    }
    // The separator keeps the end of the font key apart from the start of the text: "ab" with "c"
    // must not equal "a" with "bc".
    key += '\0';
    key += core->text;
    return key;
}
} // namespace

void tk::PaintStaticNatively(WndCore* core)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(core, &ps);
    if (hdc == nullptr)
        return;
    CRect rc = ps.rcPaint;
    ::SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    // The parent's handler may change the context's text colour as well as return a brush, hence
    // the default colour is set before it is asked.
    HBRUSH hbr = nullptr;
    if (core->parent != nullptr)
        hbr = reinterpret_cast<HBRUSH>(Dispatch(core->parent, WM_CTLCOLORSTATIC,
                                                reinterpret_cast<WPARAM>(hdc),
                                                reinterpret_cast<LPARAM>(core)));
    // The handler may have destroyed the static; its style and record must not be read after that,
    // but the paint still has to be ended.
    if (!IsLiveWindow(core))
    {
        EndPaint(core, &ps);
        return;
    }
    // A static is repainted with every full redraw of its dialog and rarely changes: an opaque
    // text static keeps its face and copies it while nothing it is drawn from has changed.
    const bool bKeepsFace = (core->exStyle & WS_EX_TRANSPARENT) == 0 &&
                            (core->style & SS_TYPEMASK) != SS_ICON && hdc->painter != nullptr &&
                            rc.Width() > 0 && rc.Height() > 0;
    if (!bKeepsFace)
    {
        DrawStaticFace(core, hdc, rc, hbr);
        EndPaint(core, &ps);
        return;
    }
    StaticRecord& part = Part<StaticRecord>(core);
    std::string key = StaticFaceKey(core, hdc, rc, hbr);
    if (key != part.strFaceKey || part.imgFace.isNull())
    {
        // Dropped before the new face is tried, so that a failure leaves an empty image and the
        // text is drawn directly below.
        part.strFaceKey.clear();
        part.imgFace = QImage();
        HDC memDC = CreateCompatibleDC(hdc);
        HBITMAP bitmap = CreateCompatibleBitmap(hdc, rc.Width(), rc.Height());
        if (memDC != nullptr && bitmap != nullptr)
        {
            HGDIOBJ old = ::SelectObject(memDC, bitmap);
            ::SetTextColor(memDC, hdc->textColor);
            DrawStaticFace(core, memDC, rc, hbr);
            ::SelectObject(memDC, old);
            // Taken once the bitmap is out of the context and before it is deleted; the key is
            // stored only together with its image.
            part.imgFace = bitmap->image;
            part.strFaceKey = std::move(key);
        }
        DeleteDC(memDC);
        DeleteObject(bitmap);
    }
    if (part.imgFace.isNull())
        DrawStaticFace(core, hdc, rc, hbr);
    else
        tk::DrawImage(hdc, part.imgFace);
    EndPaint(core, &ps);
}
