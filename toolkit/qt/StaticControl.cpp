// Static controls on Qt: their widget and their default processing; their own paint of the text
// or icon is StaticFace.cpp's (PaintStaticNatively).
#include "Resources.h"
#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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
    // An opaque control: its repaint never asks its parent to paint beneath it. The background
    // is filled by its paint event only where its face may leave pixels out.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tk::StaticWidget::paintEvent(QPaintEvent*)
{
    WndCore* core = tk::CoreOfWidget(this);
    // The face of an opaque text static, its own or its object's, covers every pixel at a
    // whole-number ratio: the fill beneath it would be painted over. A transparent static, an
    // icon and a face at a fractional ratio get the palette's background first.
    const qreal ratio = devicePixelRatioF();
    if (core == nullptr || (core->exStyle & WS_EX_TRANSPARENT) != 0 ||
        (core->style & SS_TYPEMASK) == SS_ICON || ratio != std::round(ratio))
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    tk::PaintWidget(core);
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

void tk::StaticWidget::showEvent(QShowEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::NotifyShown(core);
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
        tk::RequestOwnPaint(core);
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
        tk::Part<tk::StaticRecord>(core).hIcon = IconOfText(core->text);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, (core->style & SS_NOTIFY) == 0);
    clickFocus = Qt::NoFocus;
    return label;
}

HICON tk::SetStaticIcon(HWND hWnd, HICON hIcon)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    auto* part = PartIf<StaticRecord>(hWnd);
    if (part == nullptr)
        return nullptr;
    HICON previous = part->hIcon;
    part->hIcon = IsLiveIcon(hIcon) ? hIcon : nullptr;
    Invalidate(hWnd, true);
    return previous;
}

HICON tk::GetStaticIcon(HWND hWnd)
{
    auto* part = IsLiveWindow(hWnd) ? PartIf<StaticRecord>(hWnd) : nullptr;
    return part != nullptr ? part->hIcon : nullptr;
}

namespace
{
void StaticStyleChanged(WndCore* core)
{
    if (core->widget)
        core->widget->setAttribute(Qt::WA_TransparentForMouseEvents,
                                   (core->style & SS_NOTIFY) == 0);
}

// A caption's letter leads to the control after it; an icon or a text shown as it is has none.
tk::Mnemonic StaticMnemonic(const WndCore* core)
{
    if ((core->style & SS_NOPREFIX) != 0 || (core->style & SS_TYPEMASK) == SS_ICON)
        return tk::Mnemonic::None;
    return tk::Mnemonic::Label;
}
} // namespace

const tk::KindTraits tk::kStaticKind{.pfnCreateWidget = &CreateStaticWidget,
                                     .pfnInitWidget = nullptr,
                                     .pfnInitContent = nullptr,
                                     .pfnProc = &StaticProc,
                                     .pfnStyleChanged = &StaticStyleChanged,
                                     .bPaintsItself = false,
                                     .bTopLevel = false,
                                     .pfnMnemonic = &StaticMnemonic,
                                     .pfnPreviewKey = nullptr,
                                     .bPaintsOwnFace = true};
