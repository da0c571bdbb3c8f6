// The menu bar and the system menu of a dialog on Qt: the toolkit's menus shown as a QMenuBar
// and as a pop-up of the platform's entries, with the keyboard mode of the menu bar.
#include "Resources.h"
#include "Widgets.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
WndCore* Live(HWND h)
{
    return tk::IsLiveWindow(h) ? h : nullptr;
}

// The menu bar's style: the application's, with the bar's keyboard mode on a lone Alt, as on
// the platforms whose dialogs this toolkit is shaped after.
class MenuBarStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Gives the focus back from the menu bar that F10 entered, once it has no item highlighted.
class BarKeys final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (bar == nullptr)
            return false;
        if (event->type() == QEvent::FocusOut)
        {
            bar->removeEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        QTimer::singleShot(0, bar,
                           [this, bar]
                           {
                               if (bar->activeAction() != nullptr || !bar->hasFocus())
                                   return;
                               bar->removeEventFilter(this);
                               if (m_back != nullptr)
                                   m_back->setFocus(Qt::MenuBarFocusReason);
                           });
        return false;
    }
    QPointer<QWidget> m_back;
};

// Adds the menu's items to a bar or a drop-down (both QWidget with actions).
// Radio items next to each other form one group, drawn with a dot; the program alone checks
// them (CheckMenuRadioItem), so a click gives every item of the group back its state before the
// command goes out.
template <class Menu> void AddMenuItems(Menu* target, const CMenu& menu, WndCore* core)
{
    QActionGroup* radios = nullptr;
    for (const CMenu::Item& item : menu.Items())
    {
        if ((item.nFlags & MFT_RADIOCHECK) == 0 || item.pPopup)
            radios = nullptr;
        if ((item.nFlags & MF_SEPARATOR) != 0)
        {
            target->addSeparator();
            continue;
        }
        const bool bEnabled = (item.nFlags & (MF_GRAYED | MF_DISABLED)) == 0;
        if (item.pPopup)
        {
            QMenu* popup = target->addMenu(QString::fromStdString(item.strText));
            popup->setEnabled(bEnabled);
            AddMenuItems(popup, *item.pPopup, core);
            continue;
        }
        QAction* action = target->addAction(QString::fromStdString(item.strText));
        action->setEnabled(bEnabled);
        const bool bChecked = (item.nFlags & MF_CHECKED) != 0;
        if (bChecked || (item.nFlags & MFT_RADIOCHECK) != 0)
        {
            action->setCheckable(true);
            action->setChecked(bChecked);
        }
        if ((item.nFlags & MFT_RADIOCHECK) != 0)
        {
            if (radios == nullptr)
            {
                radios = new QActionGroup(target);
                radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            radios->addAction(action);
        }
        const UINT nID = item.nID;
        QObject::connect(action, &QAction::triggered, target,
                         [core, nID, action, bChecked]
                         {
                             if (QActionGroup* group = action->actionGroup())
                                 for (QAction* other : group->actions())
                                     other->setChecked(other->property("tkChecked").toBool());
                             else if (action->isCheckable())
                                 action->setChecked(bChecked);
                             if (tk::IsLiveWindow(core))
                                 tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
                         });
        action->setProperty("tkChecked", bChecked);
    }
}

void RebuildMenuBar(CMenu* pMenu, void* pContext)
{
    auto* core = static_cast<WndCore*>(pContext);
    auto* dialog = tk::IsLiveWindow(core) ? tk::PartIf<tk::DialogRecord>(core) : nullptr;
    if (dialog == nullptr || !dialog->menuBar)
        return;
    QMenuBar* bar = dialog->menuBar;
    // The drop-downs are the bar's children; clear() leaves them.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    bar->clear();
    AddMenuItems(bar, *pMenu, core);
}
} // namespace

void tk::AddMenuBar(WndCore* core, QVBoxLayout* layout, const MenuTemplate& menu)
{
    DialogRecord& dialog = Part<DialogRecord>(core);
    dialog.menuBar = new QMenuBar(core->frame.data());
    layout->setMenuBar(dialog.menuBar);
    dialog.menuBar->setStyle(new MenuBarStyle);
    dialog.menuBar->style()->setParent(dialog.menuBar);
    dialog.pMenuBar = std::make_unique<CMenu>();
    dialog.pMenuBar->LoadItems(menu.items);
    dialog.pMenuBar->m_pfnChanged = &RebuildMenuBar;
    dialog.pMenuBar->m_pChangedContext = core;
    RebuildMenuBar(dialog.pMenuBar.get(), core);
}

void tk::ResetSystemMenu(WndCore* dialog)
{
    auto* part = PartIf<DialogRecord>(dialog);
    CMenu* menu = part != nullptr ? part->pSysMenu.get() : nullptr;
    if (menu == nullptr)
        return;
    menu->RemoveAll();
    menu->AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu->AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void tk::EnterMenuBarKeyboardMode(QMenuBar* bar)
{
    if (bar == nullptr || !bar->isVisible())
        return;
    QAction* first = nullptr;
    for (QAction* action : bar->actions())
    {
        if (!action->isSeparator() && action->isEnabled() && action->isVisible())
        {
            first = action;
            break;
        }
    }
    if (first == nullptr)
        return;
    // The bar keeps the keyboard until an item is chosen or Escape leaves it; then the focus
    // goes back where it was, as a lone Alt's keyboard mode does.
    static BarKeys* keys = new BarKeys;
    keys->m_back = QApplication::focusWidget();
    bar->removeEventFilter(keys);
    bar->installEventFilter(keys);
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(first);
}

void tk::ShowSystemMenu(WndCore* dialog)
{
    auto* part = IsLiveWindow(dialog) ? PartIf<DialogRecord>(dialog) : nullptr;
    if (part == nullptr || !part->pSysMenu || !dialog->frame)
        return;
    QDialog* frame = dialog->frame;
    QMenu popup(frame);
    const bool bMinimized = frame->isMinimized();
    for (const CMenu::Item& item : part->pSysMenu->Items())
    {
        if ((item.nFlags & MF_SEPARATOR) != 0)
        {
            popup.addSeparator();
            continue;
        }
        QString text = QString::fromStdString(item.strText);
        if (item.nID == SC_RESTORE || item.nID == SC_MOVE || item.nID == SC_MINIMIZE ||
            item.nID == SC_CLOSE)
        {
            // The platform's own entries speak the language of Qt's texts, which has them
            // for its sub-windows' menu.
            const qsizetype tab = text.indexOf(u'\t');
            const QString name = text.left(tab < 0 ? text.size() : tab);
            const QByteArray source = name.toUtf8();
            text = QCoreApplication::translate("QMdiSubWindow", source.constData()) +
                   (tab < 0 ? QString() : text.mid(tab));
        }
        text.replace(u'\t', u' ');
        QAction* action = popup.addAction(text);
        action->setData(static_cast<uint>(item.nID));
        bool bEnabled = (item.nFlags & (MF_GRAYED | MF_DISABLED)) == 0;
        if (item.nID == SC_RESTORE)
            bEnabled = bEnabled && bMinimized;
        else if (item.nID == SC_MINIMIZE)
            bEnabled = bEnabled && !bMinimized && (dialog->style & WS_MINIMIZEBOX) != 0;
        action->setEnabled(bEnabled);
    }
    QAction* chosen = popup.exec(frame->geometry().topLeft());
    if (chosen != nullptr && IsLiveWindow(dialog))
        Dispatch(dialog, WM_SYSCOMMAND, chosen->data().toUInt(), 0);
}

CMenu* tk::GetSystemMenu(HWND hWnd, BOOL bRevert)
{
    WndCore* core = Live(hWnd);
    DialogRecord* dialog = core != nullptr ? PartIf<DialogRecord>(core) : nullptr;
    if (dialog == nullptr || !dialog->pSysMenu)
        return nullptr;
    if (bRevert)
    {
        ResetSystemMenu(core);
        return nullptr;
    }
    return dialog->pSysMenu.get();
}

CMenu* tk::GetMenu(HWND hWnd)
{
    WndCore* core = Live(hWnd);
    DialogRecord* dialog = core != nullptr ? PartIf<DialogRecord>(core) : nullptr;
    return dialog != nullptr ? dialog->pMenuBar.get() : nullptr;
}
