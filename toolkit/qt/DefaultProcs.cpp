// The default processing of each window class: what a message does when the window's object
// does not handle it (or hands it on with Default).
#include "Widgets.h"

#include "CRect.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QWindow>

#include <cstring>
#include <optional>

std::string tk::TextOfParam(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text != nullptr ? std::string(text) : std::string();
}

namespace
{

// The edge lengths a desktop asks of a window icon: its title bar and task bar (16 to 32 at
// their scales), its window switcher and dock (48 to 256).
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

void AddIconSizes(QIcon& icon, const QImage& image)
{
    if (image.isNull())
        return;
    icon.addPixmap(QPixmap::fromImage(image));
    for (const int size : kWindowIconSizes)
    {
        if (size == image.width() && size == image.height())
            continue;
        // Whole multiples keep every pixel a crisp square; other sizes are filtered, as the
        // installed theme icons are.
        const bool bWhole = size % image.width() == 0 && size % image.height() == 0;
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(size, size, Qt::IgnoreAspectRatio,
                         bWhole ? Qt::FastTransformation : Qt::SmoothTransformation)));
    }
}

void UpdateFrameIcon(WndCore* core)
{
    if (!core->frame)
        return;
    // The window system chooses the size it shows from every size it is given; a picture the
    // program gives is kept as it is for its own size.
    QIcon icon;
    if (core->hIconSmall != nullptr)
        AddIconSizes(icon, core->hIconSmall->image);
    if (core->hIconBig != nullptr)
        AddIconSizes(icon, core->hIconBig->image);
    core->frame->setWindowIcon(icon);
}
LRESULT CommonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        core->text = tk::TextOfParam(lParam);
        if (core->frame)
            core->frame->setWindowTitle(QString::fromStdString(core->text));
        tk::NotifyNameChanged(core);
        return TRUE;
    case WM_GETTEXT:
        return tk::CopyText(core->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(core->text.size());
    case WM_SETREDRAW:
        tk::SetRedraw(core, wParam != 0);
        return 0;
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        BeginPaint(core, &ps);
        EndPaint(core, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 0;
    case WM_ICONERASEBKGND:
    {
        if (wParam == 0 || !core->widget)
            return 0;
        CRect rc(0, 0, core->widget->width(), core->widget->height());
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_SETFONT:
    {
        core->hFont = reinterpret_cast<HFONT>(wParam);
        if (GdiObject* font = tk::CheckObject(core->hFont, OBJ_FONT); font && core->widget)
            core->widget->setFont(font->font);
        if (lParam != 0)
            tk::Invalidate(core, true);
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(tk::CheckObject(core->hFont, OBJ_FONT));
    case WM_SETICON:
    {
        HICON hIcon = reinterpret_cast<HICON>(lParam);
        HICON& slot = wParam == ICON_BIG ? core->hIconBig : core->hIconSmall;
        HICON previous = slot;
        slot = tk::IsLiveIcon(hIcon) ? hIcon : nullptr;
        UpdateFrameIcon(core);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_SETCURSOR:
        if (core->widget)
            core->widget->setCursor(Qt::ArrowCursor);
        return TRUE;
    case WM_SYSCOMMAND:
    {
        if (!core->frame)
            return 0;
        switch (wParam & 0xFFF0)
        {
        case SC_CLOSE:
            tk::Dispatch(core, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            if ((core->style & WS_MINIMIZEBOX) != 0)
                core->frame->showMinimized();
            break;
        case SC_RESTORE:
            core->frame->showNormal();
            break;
        case SC_MOVE:
            if (QWindow* window = core->frame->windowHandle())
                window->startSystemMove();
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_CLOSE:
        tk::DestroyWindow(core);
        return 0;
    case WM_CTLCOLORSTATIC:
    {
        // Outside a dialog the request climbs to the dialog, which answers for its controls.
        if (core->parent != nullptr)
            return tk::Dispatch(core->parent, message, wParam, lParam);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        return 0;
    }
}
} // namespace

LRESULT tk::DefaultProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(core))
        return 0;
    HoldWindows hold;
    const std::optional<LRESULT> result = KindOf(core).pfnProc(core, message, wParam, lParam);
    if (result)
        return *result;
    return CommonProc(core, message, wParam, lParam);
}
