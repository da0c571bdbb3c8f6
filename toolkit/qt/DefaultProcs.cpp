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

namespace
{
LRESULT CopyText(const std::string& text, WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<char*>(lParam);
    const std::size_t size = static_cast<std::size_t>(wParam);
    if (buffer == nullptr || size == 0)
        return 0;
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

std::string TextOfParam(LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char*>(lParam);
    return text != nullptr ? std::string(text) : std::string();
}

std::string CurrentText(WndCore* core)
{
    if (core->kind == WndKind::Edit && core->widget)
        return tk::ToUtf8(static_cast<QtEdit*>(core->widget.data())->text());
    return core->text;
}

void UpdateFrameIcon(WndCore* core)
{
    if (!core->frame)
        return;
    QIcon icon;
    if (core->hIconBig != nullptr)
        icon.addPixmap(QPixmap::fromImage(core->hIconBig->image));
    if (core->hIconSmall != nullptr)
        icon.addPixmap(QPixmap::fromImage(core->hIconSmall->image));
    core->frame->setWindowIcon(icon);
}

std::optional<LRESULT> StaticProc(WndCore* core, UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        core->text = TextOfParam(lParam);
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

std::optional<LRESULT> ButtonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = qobject_cast<QAbstractButton*>(core->widget.data());
    auto* group = qobject_cast<QGroupBox*>(core->widget.data());
    switch (message)
    {
    case WM_SETTEXT:
        core->text = TextOfParam(lParam);
        if (button != nullptr)
            button->setText(QString::fromStdString(core->text));
        if (group != nullptr)
            group->setTitle(QString::fromStdString(core->text));
        return TRUE;
    case BM_SETCHECK:
        if (button != nullptr && button->isCheckable())
            button->setChecked(wParam != 0);
        return 0;
    case BM_GETCHECK:
        return button != nullptr && button->isCheckable() && button->isChecked() ? BST_CHECKED
                                                                                 : BST_UNCHECKED;
    case BM_CLICK:
        if (button != nullptr && button->isEnabled())
            button->click();
        return 0;
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> EditProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = static_cast<QtEdit*>(core->widget.data());
    if (edit == nullptr)
        return std::nullopt;
    switch (message)
    {
    case WM_SETTEXT:
        edit->SetTextFromCode(QString::fromStdString(TextOfParam(lParam)));
        return TRUE;
    case EM_SETREADONLY:
        core->style = wParam != 0 ? (core->style | ES_READONLY) : (core->style & ~ES_READONLY);
        edit->SetReadOnlyLook(wParam != 0);
        return TRUE;
    case EM_LIMITTEXT:
        core->editLimit = static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
        edit->SetLimit(core->editLimit);
        return 0;
    case EM_GETLIMITTEXT:
        return core->editLimit > 0 ? core->editLimit : 30000;
    case EM_SETSEL:
    {
        const int length = static_cast<int>(edit->text().size());
        const int start = std::clamp(static_cast<int>(static_cast<LONG_PTR>(wParam)), 0, length);
        int end = static_cast<int>(lParam);
        end = end < 0 ? length : std::clamp(end, 0, length);
        edit->setSelection(start, end - start);
        return 0;
    }
    default:
        return std::nullopt;
    }
}

int InsertRow(WndCore* core, QtListBox* list, int index, const std::string& text)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    // A row's text starts at the row's top, as text drawn into a rectangle does: centred, the
    // style's text line, a little taller than the row, would lose its top pixel row.
    item->setTextAlignment(Qt::AlignTop |
                           ((core->exStyle & WS_EX_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft));
    item->setSizeHint(QSize(0, list->RowHeight()));
    item->setFlags((core->style & LBS_NOSEL) != 0 ? Qt::ItemIsEnabled
                                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    list->insertItem(index, item);
    return index;
}

std::optional<LRESULT> ListBoxProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = static_cast<QtListBox*>(core->widget.data());
    if (list == nullptr)
        return std::nullopt;
    const int count = list->count();
    const auto index = static_cast<LONG_PTR>(wParam);
    // The list lays out its rows from the event loop; a full redraw of its dialog lays them
    // out first.
    if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
        message == LB_RESETCONTENT)
        core->bRowsChanged = true;
    switch (message)
    {
    case LB_ADDSTRING:
    {
        if (lParam == 0)
            return LB_ERR;
        const std::string text = TextOfParam(lParam);
        int at = count;
        if ((core->style & LBS_SORT) != 0)
        {
            const QString key = QString::fromStdString(text);
            at = 0;
            while (at < count && list->item(at)->text().compare(key, Qt::CaseInsensitive) <= 0)
                ++at;
        }
        return InsertRow(core, list, at, text);
    }
    case LB_INSERTSTRING:
        if (lParam == 0 || index > count || index < -1)
            return LB_ERR;
        return InsertRow(core, list, index < 0 ? count : static_cast<int>(index),
                         TextOfParam(lParam));
    case LB_DELETESTRING:
        if (index < 0 || index >= count)
            return LB_ERR;
        delete list->takeItem(static_cast<int>(index));
        return list->count();
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETTEXTLEN:
        if (index < 0 || index >= count)
            return LB_ERR;
        return static_cast<LRESULT>(tk::ToUtf8(list->item(static_cast<int>(index))->text()).size());
    case LB_GETTEXT:
    {
        if (index < 0 || index >= count || lParam == 0)
            return LB_ERR;
        // The caller's buffer holds at least LB_GETTEXTLEN + 1 bytes, as the message requires.
        const std::string text = tk::ToUtf8(list->item(static_cast<int>(index))->text());
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    default:
        return std::nullopt;
    }
}

std::optional<LRESULT> DialogProc(WndCore* core, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_SETTEXT:
        return std::nullopt; // the common part stores it; the title follows below
    case WM_ERASEBKGND:
    {
        CRect rc;
        if (core->widget)
            rc.SetRect(0, 0, core->widget->width(), core->widget->height());
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_CLOSE:
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_INITDIALOG:
        return TRUE;
    case WM_CTLCOLORSTATIC:
    {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        ::SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        return std::nullopt;
    }
}

LRESULT CommonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        core->text = TextOfParam(lParam);
        if (core->frame)
            core->frame->setWindowTitle(QString::fromStdString(core->text));
        tk::NotifyNameChanged(core);
        return TRUE;
    case WM_GETTEXT:
        return CopyText(CurrentText(core), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(CurrentText(core).size());
    case WM_SETREDRAW:
        core->bRedraw = wParam != 0;
        if (core->widget)
            core->widget->setUpdatesEnabled(wParam != 0);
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
    std::optional<LRESULT> result;
    switch (core->kind)
    {
    case WndKind::Static:
        result = StaticProc(core, message, wParam, lParam);
        break;
    case WndKind::Button:
        result = ButtonProc(core, message, wParam, lParam);
        break;
    case WndKind::Edit:
        result = EditProc(core, message, wParam, lParam);
        break;
    case WndKind::ListBox:
        result = ListBoxProc(core, message, wParam, lParam);
        break;
    case WndKind::Dialog:
        result = DialogProc(core, message, wParam, lParam);
        break;
    }
    if (result)
        return *result;
    return CommonProc(core, message, wParam, lParam);
}

namespace
{
// The face of a static: background and text, or its icon.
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
