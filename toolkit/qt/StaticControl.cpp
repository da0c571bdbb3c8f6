// Static controls on Qt: their widget, their default processing and their own paint of the
// text or icon, which keeps the face of an opaque text static between paints.
#include "CRect.h"
#include "Resources.h"
#include "Widgets.h"

#include <QMouseEvent>

namespace
{
UINT MouseKeys(const QMouseEvent* event)
{
    UINT keys = 0;
    if (event->buttons() & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

LPARAM MousePoint(const QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    return MAKELPARAM(pos.x(), pos.y());
}

void SendMouse(QWidget* widget, UINT message, const QMouseEvent* event)
{
    WndCore* core = tk::CoreOfWidget(widget);
    if (core == nullptr)
        return;
    tk::HoldWindows hold;
    tk::Dispatch(core, WM_SETCURSOR, reinterpret_cast<WPARAM>(core), MAKELPARAM(HTCLIENT, message));
    if (message == WM_MOUSEMOVE && tk::IsLiveWindow(core))
        tk::OnPointerMove(core);
    tk::Dispatch(core, message, MouseKeys(event), MousePoint(event));
}

HICON IconOfText(const CString& text)
{
    if (text.size() < 2 || text[0] != '#')
        return nullptr;
    char* end = nullptr;
    const unsigned long id = std::strtoul(text.c_str() + 1, &end, 10);
    if (end == nullptr || *end != '\0')
        return nullptr;
    return LoadIconResource(static_cast<UINT>(id));
}
} // namespace

tk::StaticWidget::StaticWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // An opaque control: its repaint never asks its parent to paint beneath it.
    setAutoFillBackground(true);
}

void tk::StaticWidget::paintEvent(QPaintEvent*)
{
    tk::PaintWidget(tk::CoreOfWidget(this));
}

void tk::StaticWidget::mouseMoveEvent(QMouseEvent* event)
{
    SendMouse(this, WM_MOUSEMOVE, event);
}

void tk::StaticWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(this, WM_LBUTTONDOWN, event);
}

void tk::StaticWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(this, WM_LBUTTONUP, event);
}

void tk::StaticWidget::enterEvent(QEnterEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        core->bPointerInside = true;
}

void tk::StaticWidget::leaveEvent(QEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::OnPointerLeave(core);
}

std::optional<LRESULT> tk::StaticProc(WndCore* core, UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        core->text = tk::TextOfParam(lParam);
        tk::NotifyNameChanged(core);
        // The static shows its new text at once in its own way; the paint that follows is
        // not the object's.
        core->bNativePaintPending = true;
        if (!core->widget || !core->widget->isVisible())
            core->bNativePaintPending = false;
        else
            tk::PaintNowOrLater(core);
        return TRUE;
    case WM_ENABLE:
        tk::Invalidate(core, true);
        return 0;
    case WM_PAINT:
        tk::PaintStaticNatively(core);
        return 0;
    default:
        return std::nullopt;
    }
}

QWidget* tk::CreateStaticWidget(WndCore* core, QWidget* client, Qt::FocusPolicy& clickFocus)
{
    auto* label = new tk::StaticWidget(client);
    if ((core->style & SS_TYPEMASK) == SS_ICON)
        core->hStaticIcon = IconOfText(core->text);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, (core->style & SS_NOTIFY) == 0);
    clickFocus = Qt::NoFocus;
    return label;
}

namespace
{
void DrawStaticFace(WndCore* core, HDC hdc, const CRect& rc, HBRUSH hbr)
{
    if ((core->exStyle & WS_EX_TRANSPARENT) == 0)
    {
        if (FillRect(hdc, &rc, hbr) == 0)
            FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    }
    const DWORD type = core->style & SS_TYPEMASK;
    if (type == SS_ICON)
    {
        DrawIcon(hdc, 0, 0, core->hStaticIcon);
        return;
    }
    HGDIOBJ previous = ::SelectObject(hdc, core->hFont);
    if (previous == nullptr)
        previous = ::SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    if ((core->style & WS_DISABLED) != 0)
        ::SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_LEFT | DT_WORDBREAK;
    if (type == SS_CENTER)
        format = DT_CENTER | DT_WORDBREAK;
    else if (type == SS_RIGHT)
        format = DT_RIGHT | DT_WORDBREAK;
    else if (type == SS_LEFTNOWORDWRAP)
        format = DT_LEFT;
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
    const GdiObject* font = tk::CheckObject(core->hFont, OBJ_FONT);
    if (font == nullptr)
        font = tk::CheckObject(GetStockObject(DEFAULT_GUI_FONT), OBJ_FONT);
    COLORREF brush = 0;
    bool bNull = false;
    const bool bValid = tk::ResolveBrush(hbr, brush, bNull);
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
        key += tk::ToUtf8(font->font.key());
    }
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
    HBRUSH hbr = nullptr;
    if (core->parent != nullptr)
        hbr = reinterpret_cast<HBRUSH>(Dispatch(core->parent, WM_CTLCOLORSTATIC,
                                                reinterpret_cast<WPARAM>(hdc),
                                                reinterpret_cast<LPARAM>(core)));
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
    std::string key = StaticFaceKey(core, hdc, rc, hbr);
    if (key != core->strFaceKey || core->imgFace.isNull())
    {
        core->strFaceKey.clear();
        core->imgFace = QImage();
        HDC memDC = CreateCompatibleDC(hdc);
        HBITMAP bitmap = CreateCompatibleBitmap(hdc, rc.Width(), rc.Height());
        if (memDC != nullptr && bitmap != nullptr)
        {
            HGDIOBJ old = ::SelectObject(memDC, bitmap);
            ::SetTextColor(memDC, hdc->textColor);
            DrawStaticFace(core, memDC, rc, hbr);
            ::SelectObject(memDC, old);
            core->imgFace = bitmap->image;
            core->strFaceKey = std::move(key);
        }
        DeleteDC(memDC);
        DeleteObject(bitmap);
    }
    if (core->imgFace.isNull())
        DrawStaticFace(core, hdc, rc, hbr);
    else
        tk::DrawImage(hdc, core->imgFace);
    EndPaint(core, &ps);
}

HICON tk::SetStaticIcon(HWND hWnd, HICON hIcon)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    HICON previous = hWnd->hStaticIcon;
    hWnd->hStaticIcon = IsLiveIcon(hIcon) ? hIcon : nullptr;
    Invalidate(hWnd, true);
    return previous;
}

HICON tk::GetStaticIcon(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->hStaticIcon : nullptr;
}
