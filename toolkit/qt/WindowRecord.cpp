// The Qt side of the window records: making them, the link from a widget to its record, and
// the widgets and timers that a destroyed window lets go.
#include "CWnd.h"
#include "Widgets.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <iterator>
#include <utility>

WndCore* tk::CoreOfWidget(const QObject* widget)
{
    if (widget == nullptr)
        return nullptr;
    const QVariant value = widget->property("tkCore");
    if (!value.isValid())
        return nullptr;
    auto* core = reinterpret_cast<WndCore*>(value.value<quintptr>());
    return IsLiveWindow(core) ? core : nullptr;
}

void tk::SetWidgetCore(QObject* widget, WndCore* core)
{
    widget->setProperty("tkCore", QVariant::fromValue(reinterpret_cast<quintptr>(core)));
}

namespace
{
// Makes the record of the kind: the alternative at the kind's place in KindRecord.
template <std::size_t... I>
void EmplaceRecord(tk::KindRecord& part, std::size_t nKind, std::index_sequence<I...>)
{
    ((nKind == I ? static_cast<void>(part.emplace<I>()) : static_cast<void>(0)), ...);
}
} // namespace

const tk::KindTraits& tk::KindOf(const WndCore* core)
{
    // In the order of WndKind.
    static const KindTraits* const kinds[] = {&kDialogKind, &kButtonKind, &kEditKind, &kStaticKind,
                                              &kListBoxKind};
    static_assert(std::size(kinds) == std::variant_size_v<KindRecord>);
    return *kinds[static_cast<std::size_t>(core->kind)];
}

WndCore* tk::CreateWindowCore(WndKind kind, WndCore* parent)
{
    auto* core = new WndCore;
    EmplaceRecord(core->part, static_cast<std::size_t>(kind),
                  std::make_index_sequence<std::variant_size_v<KindRecord>>{});
    AddWindow(core, *core, kind, parent);
    return core;
}

void tk::ReleasePlatformWindow(HWND core)
{
    for (auto& [id, timer] : core->timers)
    {
        timer->stop();
        timer->deleteLater();
    }
    core->timers.clear();
    if (core->hoverTimer != nullptr)
    {
        core->hoverTimer->stop();
        core->hoverTimer->deleteLater();
        core->hoverTimer = nullptr;
    }
    if (core->widget)
        core->widget->setProperty("tkCore", QVariant());
    if (core->frame)
        core->frame->setProperty("tkCore", QVariant());
    if (auto* dialog = PartIf<DialogRecord>(core); dialog && dialog->hOwnedFont)
    {
        ::DeleteObject(dialog->hOwnedFont);
        dialog->hOwnedFont = nullptr;
    }
}

void tk::DeleteWindowRecord(HWND core)
{
    delete core;
}

void tk::DestroyWindow(HWND core)
{
    // Deleting a widget whose own event may be on the stack would pull the ground from under
    // Qt; then the deletion waits for the event loop.
    const bool bInMessage = WindowsHeld();
    HoldWindows hold;
    QPointer<QWidget> top = core->frame ? static_cast<QWidget*>(core->frame.data())
                                        : static_cast<QWidget*>(core->widget.data());
    ForgetWindow(core, true);
    if (top)
    {
        top->hide();
        if (bInMessage)
            top->deleteLater();
        else
            delete top.data();
    }
}

QWidget* tk::TopLevelOf(WndCore* core)
{
    WndCore* dialog = DialogOf(core);
    if (dialog == nullptr)
        return nullptr;
    return dialog->frame;
}

WndCore* tk::DialogOf(WndCore* core)
{
    while (core != nullptr && !KindOf(core).bTopLevel)
        core = core->parent;
    return core;
}
