// The window records behind the handles: their registry, their binding to the class layer's
// objects, their widgets, and their destruction, which keeps a record allocated while a
// message to it may still be handled.
#include "CWnd.h"
#include "Widgets.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <unordered_set>
#include <utility>

namespace
{
std::unordered_set<WndCore*>& Windows()
{
    static std::unordered_set<WndCore*> set;
    return set;
}

// Destroyed windows whose records may still be referred to by a message being handled;
// freed once no message is being handled.
std::vector<WndCore*>& Graveyard()
{
    static std::vector<WndCore*> list;
    return list;
}

int g_nDispatchDepth = 0;

void FreeGraveyard()
{
    if (g_nDispatchDepth > 0)
        return;
    std::vector<WndCore*> list;
    list.swap(Graveyard());
    for (WndCore* core : list)
        delete core;
}

void DestroyTree(WndCore* core)
{
    for (WndCore* child : core->children)
        DestroyTree(child);
    tk::Dispatch(core, WM_DESTROY, 0, 0);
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
    if (core->pWnd != nullptr)
        core->pWnd->m_hWnd = nullptr;
    core->pWnd = nullptr;
    if (core->pOwnWnd)
        core->pOwnWnd->m_hWnd = nullptr;
    if (core->widget)
        core->widget->setProperty("tkCore", QVariant());
    if (core->frame)
        core->frame->setProperty("tkCore", QVariant());
    if (auto* dialog = tk::PartIf<tk::DialogRecord>(core); dialog && dialog->hOwnedFont)
    {
        ::DeleteObject(dialog->hOwnedFont);
        dialog->hOwnedFont = nullptr;
    }
    Windows().erase(core);
    Graveyard().push_back(core);
}
} // namespace

tk::HoldWindows::HoldWindows()
{
    ++g_nDispatchDepth;
}

tk::HoldWindows::~HoldWindows()
{
    --g_nDispatchDepth;
    FreeGraveyard();
}

std::vector<WndCore*>& tk::ModalStack()
{
    static std::vector<WndCore*> stack;
    return stack;
}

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

bool tk::IsLiveWindow(HWND h)
{
    return h != nullptr && Windows().count(h) != 0;
}

tk::WndKind tk::GetWindowKind(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->kind : WndKind::Static;
}

CWnd* tk::GetBoundObject(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->pWnd : nullptr;
}

void tk::SetBoundObject(HWND hWnd, CWnd* pWnd)
{
    if (IsLiveWindow(hWnd))
        hWnd->pWnd = pWnd;
}

CWnd* tk::GetOwnObject(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->pOwnWnd.get() : nullptr;
}

void tk::SetOwnObject(HWND hWnd, std::unique_ptr<CWnd> pWnd)
{
    if (IsLiveWindow(hWnd))
        hWnd->pOwnWnd = std::move(pWnd);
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

WndCore* tk::CreateWindowCore(WndKind kind, WndCore* parent)
{
    auto* core = new WndCore;
    core->kind = kind;
    EmplaceRecord(core->part, static_cast<std::size_t>(kind),
                  std::make_index_sequence<std::variant_size_v<KindRecord>>{});
    core->parent = parent;
    if (parent != nullptr)
        parent->children.push_back(core);
    Windows().insert(core);
    return core;
}

void tk::DestroyWindow(HWND core)
{
    if (!IsLiveWindow(core))
        return;
    QPointer<QWidget> top = core->frame ? static_cast<QWidget*>(core->frame.data())
                                        : static_cast<QWidget*>(core->widget.data());
    if (core->parent != nullptr && IsLiveWindow(core->parent))
    {
        auto& siblings = core->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), core), siblings.end());
    }
    DestroyTree(core);
    if (top)
    {
        top->hide();
        // Deleting a widget whose own event may be on the stack would pull the ground from
        // under Qt; then the deletion waits for the event loop.
        if (g_nDispatchDepth > 0)
            top->deleteLater();
        else
            delete top.data();
    }
    FreeGraveyard();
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
    while (core != nullptr && core->kind != WndKind::Dialog)
        core = core->parent;
    return core;
}
