// The names, descriptions, labels and alerts the program gives its windows, and the news of
// them told to assistive technology: a static marked as an alert announces itself, and a
// window's name is told only when it differs from the name told before: a label set again to
// its text, or one whose shown text blinks while its stored text stays, is no news.
#include "Widgets.h"

#include <QAccessible>
#include <QTimer>

namespace
{
WndCore* Live(HWND h)
{
    return tk::IsLiveWindow(h) ? h : nullptr;
}

// Says the alert aloud, as the platform's screen readers hear an alert that appears. Qt's
// AT-SPI bridge drops the alert event; what a screen reader there speaks for an alert is its
// showing, which Qt tells by itself when the widget shows, and which is told here for an
// alert that shows already and has news.
void Announce(WndCore* core, bool bShownNow)
{
    QAccessibleEvent alert(core->widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (bShownNow)
        return;
    QAccessibleEvent shown(core->widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool Shows(const WndCore* core)
{
    return core->widget && core->widget->isVisible();
}

QString CurrentName(WndCore* core)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(core->widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

void TakeName(WndCore* core)
{
    core->strToldName = CurrentName(core);
}

// Tells the name when it differs from the one told last; true when it did.
bool TellNameIfChanged(WndCore* core)
{
    const QString name = CurrentName(core);
    if (name == core->strToldName)
        return false;
    core->strToldName = name;
    QAccessibleEvent event(core->widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    return true;
}

// What changed about the window is told once the message that changed it is done, and all of
// it at once: a label that blanks its shown text answers the text query with that blank only
// inside the message, and an alert that shows, is marked and gets its text in one go is news
// once.
void TellLater(WndCore* core)
{
    if (!core->widget || !QAccessible::isActive())
    {
        // No one listens: there is no news to keep for later.
        core->bAnnouncePending = core->bShownPending = false;
        return;
    }
    if (core->bTellPending)
        return;
    core->bTellPending = true;
    QTimer::singleShot(0, core->widget,
                       [widget = core->widget]
                       {
                           WndCore* core = tk::CoreOfWidget(widget);
                           if (core == nullptr)
                               return;
                           const bool announce = core->bAnnouncePending;
                           const bool shownNow = core->bShownPending;
                           core->bTellPending = core->bAnnouncePending = core->bShownPending =
                               false;
                           // An alert that just showed is heard with its name.
                           const bool renamed =
                               shownNow ? (TakeName(core), false) : TellNameIfChanged(core);
                           if (core->bAlert && Shows(core) && (announce || renamed))
                               Announce(core, shownNow);
                       });
}
} // namespace

void tk::NotifyNameChanged(WndCore* core)
{
    TellLater(core);
}

void tk::NotifyShown(WndCore* core)
{
    if (!core->bAlert)
        return;
    core->bAnnouncePending = core->bShownPending = true;
    TellLater(core);
}

void tk::SetAccessibleName(HWND hWnd, LPCTSTR lpszName)
{
    // Qt tells every name it is given, the same one too.
    WndCore* core = Live(hWnd);
    if (core != nullptr && core->widget && core->widget->accessibleName() != FromUtf8(lpszName))
        core->widget->setAccessibleName(FromUtf8(lpszName));
}

void tk::SetAccessibleDescription(HWND hWnd, LPCTSTR lpszDescription)
{
    WndCore* core = Live(hWnd);
    if (core != nullptr && core->widget &&
        core->widget->accessibleDescription() != FromUtf8(lpszDescription))
        core->widget->setAccessibleDescription(FromUtf8(lpszDescription));
}

void tk::SetAccessibleLabel(HWND hWnd, HWND hLabel)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr)
        return;
    WndCore* label = Live(hLabel);
    core->labelWidget = label != nullptr ? label->widget.data() : nullptr;
}

void tk::SetAccessibleAlert(HWND hWnd, BOOL bAlert)
{
    WndCore* core = Live(hWnd);
    if (core == nullptr || core->bAlert == (bAlert != FALSE))
        return;
    core->bAlert = bAlert != FALSE;
    if (core->bAlert)
    {
        core->bAnnouncePending = true;
        TellLater(core);
    }
}

void tk::SetRowAccessibleName(HWND hList, int nIndex, LPCTSTR lpszName)
{
    WndCore* core = Live(hList);
    auto* list = core != nullptr ? dynamic_cast<tk::ListBoxWidget*>(core->widget.data()) : nullptr;
    QListWidgetItem* item = list != nullptr ? list->item(nIndex) : nullptr;
    if (item == nullptr)
        return;
    const QString name = FromUtf8(lpszName);
    const QVariant before = item->data(Qt::AccessibleTextRole);
    if (before.isValid() ? before.toString() == name : name.isEmpty())
        return;
    item->setData(Qt::AccessibleTextRole, name.isEmpty() ? QVariant() : QVariant(name));
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* row = face != nullptr ? face->child(nIndex) : nullptr;
    if (row == nullptr)
        return;
    QAccessibleEvent event(row, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void tk::NotifyReadOnlyChanged(QWidget* widget)
{
    if (widget == nullptr || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.readOnly = true;
    changed.editable = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}
