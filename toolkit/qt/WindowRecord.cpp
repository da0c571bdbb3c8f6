// The Qt side of the window records: making them, the link from a widget to its record, and
// the widgets and timers that a destroyed window lets go.
#include "CWnd.h"
#include "Widgets.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <iterator>
#include <unordered_map>
#include <utility>

namespace
{
// The record of each widget that has one. A property of the widget would cost a search
// through the names of all its class's properties on every look-up, and widgets are looked up
// on every event and paint. Made once and never destroyed: widgets may be destroyed after the
// static objects are.
std::unordered_map<const QObject*, WndCore*>& WidgetCores()
{
    static auto* cores = new std::unordered_map<const QObject*, WndCore*>();
    return *cores;
}
} // namespace

WndCore* tk::CoreOfWidget(const QObject* widget)
{
    if (widget == nullptr)
        return nullptr;
    const auto& cores = WidgetCores();
    const auto it = cores.find(widget);
    if (it == cores.end() || !IsLiveWindow(it->second))
        return nullptr;
    return it->second;
}

void tk::SetWidgetCore(QObject* widget, WndCore* core)
{
    auto& cores = WidgetCores();
    const bool bNew = cores.find(widget) == cores.end();
    cores[widget] = core;
    // A widget destroyed lets its address go to another, which may have no record.
    if (bNew)
        QObject::connect(widget, &QObject::destroyed,
                         [](QObject* gone) { WidgetCores().erase(gone); });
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
        WidgetCores().erase(core->widget.data());
    if (core->frame)
        WidgetCores().erase(core->frame.data());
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
