// Controls from dialog templates: the window record, its widget of the control's kind, its
// geometry in dialog units, its font and its initial state.
#include "Widgets.h"

#include "DialogTemplate.h"
#include "WinGdi.h"

// Builds one control from a template item in a fixed order: the record first, then the widget its
// kind's traits create inside the dialog's client widget, then geometry, focus, font, content and,
// last, visibility. The two optional hooks of the kind run on either side of WM_SETFONT, so
// pfnInitContent finds the font already set.
WndCore* tk::CreateControl(WndCore* dialog, const DialogItemTemplate& item)
{
    InstallAccessibility();
    QWidget* client = dialog->widget;
    const WndKind kind = KindOfControl(item.kind);
    WndCore* core = CreateWindowCore(kind, dialog);
    core->id = item.id;
    // WS_CHILD is forced on and WS_POPUP taken off, whatever the template says.
    core->style = (item.style | WS_CHILD) & ~WS_POPUP;
    core->exStyle = item.exStyle;
    core->text = item.text != nullptr ? item.text : "";

    const KindTraits& traits = KindOf(core);
    Qt::FocusPolicy clickFocus = Qt::ClickFocus;
    QWidget* widget = traits.pfnCreateWidget(core, client, clickFocus);
    core->widget = widget;
    SetWidgetCore(widget, core);

    RECT rc{item.x, item.y, item.x + item.cx, item.y + item.cy};
    MapDialogRect(&rc);
    // A static with an icon takes the system's icon size; the template's cx and cy are ignored.
    if (auto* part = PartIf<StaticRecord>(core); part != nullptr && part->hIcon != nullptr)
        widget->setGeometry(rc.left, rc.top, GetSystemMetrics(SM_CXICON),
                            GetSystemMetrics(SM_CYICON));
    else
        widget->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    widget->setFocusPolicy((core->style & WS_TABSTOP) != 0 ? Qt::StrongFocus : clickFocus);
    WatchKeys(widget);
    if (traits.pfnInitWidget != nullptr)
        traits.pfnInitWidget(core);
    widget->setEnabled((core->style & WS_DISABLED) == 0);
    Dispatch(core, WM_SETFONT, reinterpret_cast<WPARAM>(Part<DialogRecord>(dialog).hOwnedFont),
             FALSE);
    if (traits.pfnInitContent != nullptr)
        traits.pfnInitContent(core);
    widget->setVisible((core->style & WS_VISIBLE) != 0);
    return core;
}
