// Controls from dialog templates: the window record, its widget of the control's kind, its
// geometry in dialog units, its font and its initial state.
#include "Widgets.h"

#include "DialogTemplate.h"
#include "WinGdi.h"

WndCore* tk::CreateControl(WndCore* dialog, const DialogItemTemplate& item)
{
    InstallAccessibility();
    QWidget* client = dialog->widget;
    WndKind kind = WndKind::Static;
    switch (item.kind)
    {
    case ControlClass::Button:
        kind = WndKind::Button;
        break;
    case ControlClass::Edit:
        kind = WndKind::Edit;
        break;
    case ControlClass::Static:
        kind = WndKind::Static;
        break;
    case ControlClass::ListBox:
        kind = WndKind::ListBox;
        break;
    }
    WndCore* core = CreateWindowCore(kind, dialog);
    core->id = item.id;
    core->style = (item.style | WS_CHILD) & ~WS_POPUP;
    core->exStyle = item.exStyle;
    core->text = item.text != nullptr ? item.text : "";

    QWidget* widget = nullptr;
    Qt::FocusPolicy clickFocus = Qt::ClickFocus;
    switch (kind)
    {
    case WndKind::Static:
        widget = CreateStaticWidget(core, client, clickFocus);
        break;
    case WndKind::Button:
        widget = CreateButtonWidget(core, client, clickFocus);
        break;
    case WndKind::Edit:
        widget = CreateEditWidget(core, client);
        break;
    case WndKind::ListBox:
        widget = CreateListBoxWidget(core, client);
        break;
    case WndKind::Dialog:
        break;
    }
    core->widget = widget;
    SetWidgetCore(widget, core);

    RECT rc{item.x, item.y, item.x + item.cx, item.y + item.cy};
    MapDialogRect(&rc);
    if (auto* part = PartIf<StaticRecord>(core); part != nullptr && part->hIcon != nullptr)
        widget->setGeometry(rc.left, rc.top, GetSystemMetrics(SM_CXICON),
                            GetSystemMetrics(SM_CYICON));
    else
        widget->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    widget->setFocusPolicy((core->style & WS_TABSTOP) != 0 ? Qt::StrongFocus : clickFocus);
    WatchKeys(widget);
    if (kind == WndKind::Edit)
        InitEditWidget(core);
    widget->setEnabled((core->style & WS_DISABLED) == 0);
    Dispatch(core, WM_SETFONT, reinterpret_cast<WPARAM>(Part<DialogRecord>(dialog).hOwnedFont),
             FALSE);
    if (kind == WndKind::Edit)
        SetInitialEditText(core);
    widget->setVisible((core->style & WS_VISIBLE) != 0);
    return core;
}
