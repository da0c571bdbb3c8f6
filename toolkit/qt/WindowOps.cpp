// The window operations of the class layer on Qt widgets: visibility, enabling, focus,
// geometry, styles, the window tree, painting requests and icons.
#include "Widgets.h"

#include <QApplication>
#include <QDialog>

namespace
{
// Turns a handle that is not live into null, so callers need one test before they read the core's
// fields.
WndCore* Live(HWND h)
{
    return tk::IsLiveWindow(h) ? h : nullptr;
}
} // namespace

// Returns whether the window was visible before the call, judged by WS_VISIBLE and not by the
// widget. The bit is read first because the code below changes it.
BOOL tk::ShowWindow(HWND hWnd, int nCmdShow)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    const BOOL bWasVisible = (core->style & WS_VISIBLE) != 0;
    const bool bShow = nCmdShow != SW_HIDE;
    if (!KindOf(core).bTopLevel)
    {
        ShowChild(core, bShow);
        return bWasVisible;
    }
    // The style is updated even while there is no frame, so the wanted visibility is recorded
    // without a widget to show it.
    core->style = bShow ? (core->style | WS_VISIBLE) : (core->style & ~WS_VISIBLE);
    if (!core->frame)
        return bWasVisible;
    if (nCmdShow == SW_HIDE)
        core->frame->hide();
    else if (nCmdShow == SW_MINIMIZE)
        core->frame->showMinimized();
    else if (nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL)
        core->frame->showNormal();
    else
        core->frame->show();
    return bWasVisible;
}

// A top-level window is judged by its Qt frame and not by its style bit, so one without a frame
// counts as not visible.
BOOL tk::IsWindowVisible(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    if (KindOf(core).bTopLevel)
        return core->frame && core->frame->isVisible();
    return IsChildShown(core);
}

// Returns nonzero if the window was disabled before the call, not whether the call succeeded.
BOOL tk::EnableWindow(HWND hWnd, BOOL bEnable)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return FALSE;
    const BOOL bWasDisabled = (core->style & WS_DISABLED) != 0;
    // Nothing to change: enabling a window without WS_DISABLED compares 0 with false and returns
    // here, so WM_ENABLE is sent only on a real change.
    if (bWasDisabled == (bEnable == FALSE))
        return bWasDisabled;
    core->style = bEnable ? (core->style & ~WS_DISABLED) : (core->style | WS_DISABLED);
    if (KindOf(core).bTopLevel && core->frame)
        core->frame->setEnabled(bEnable != FALSE);
    else if (core->widget)
        core->widget->setEnabled(bEnable != FALSE);
    // Sent last, so a handler that asks for the style or the widget's state already finds the new
    // one.
    Dispatch(core, WM_ENABLE, bEnable != FALSE ? TRUE : FALSE, 0);
    return bWasDisabled;
}

BOOL tk::IsIconic(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr && core->frame && core->frame->isMinimized();
}

// A top-level window with a frame is activated rather than focused itself; any other window needs
// a widget, or the call does nothing.
void tk::SetFocus(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return;
    if (KindOf(core).bTopLevel && core->frame)
        core->frame->activateWindow();
    else if (core->widget)
        core->widget->setFocus(Qt::OtherFocusReason);
}

HWND tk::GetFocus()
{
    return CoreOfWidget(QApplication::focusWidget());
}

// Uses the handle unchecked, unlike its neighbours, so the caller must pass a live window.
// Negative sizes are taken as 0.
void tk::MoveWindow(HWND core, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    if (KindOf(core).bTopLevel)
    {
        // For a top-level window the position goes to the frame but the size to the client widget:
        // 300 by 200 is the area inside the title bar and borders. The fixed size also keeps
        // layouts and the user from changing it.
        if (core->frame)
            core->frame->move(x, y);
        if (core->widget)
            core->widget->setFixedSize(nWidth, nHeight);
    }
    else if (core->widget)
    {
        // A child that stays where it is changes nothing on the screen: as on the platform,
        // nothing is repainted.
        if (core->widget->geometry() == QRect(x, y, nWidth, nHeight))
            return;
        core->widget->setGeometry(x, y, nWidth, nHeight);
    }
    if (bRepaint)
    {
        Invalidate(core, true);
        PaintNowOrLater(core);
    }
}

RECT tk::GetClientRect(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || !core->widget)
        return RECT{0, 0, 0, 0};
    return RECT{0, 0, core->widget->width(), core->widget->height()};
}

// In screen coordinates. A top-level window's rectangle includes the title bar and borders, a
// child's is its widget alone; with neither widget it is all zeros.
RECT tk::GetWindowRect(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return RECT{0, 0, 0, 0};
    QRect rect;
    if (core->frame)
        rect = core->frame->frameGeometry();
    else if (core->widget)
        rect = QRect(core->widget->mapToGlobal(QPoint(0, 0)), core->widget->size());
    // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself: left 10 and width 100 give 110 here, where right() would give 109.
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

DWORD tk::GetStyle(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? core->style : 0;
}

DWORD tk::GetExStyle(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    return core != nullptr ? core->exStyle : 0;
}

// Returns TRUE only if the style changed. The new value is stored before the kind's hook runs,
// since the hook gets just the core and must read the style from it.
BOOL tk::SetStyle(HWND hWnd, DWORD dwStyle)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || dwStyle == core->style)
        return FALSE;
    core->style = dwStyle;
    if (const KindTraits& kind = KindOf(core); kind.pfnStyleChanged != nullptr)
        kind.pfnStyleChanged(core);
    return TRUE;
}

// Only stores the value; unlike SetStyle, it calls no hook, so the widget is not told.
BOOL tk::SetExStyle(HWND hWnd, DWORD dwExStyle)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || dwExStyle == core->exStyle)
        return FALSE;
    core->exStyle = dwExStyle;
    return TRUE;
}
