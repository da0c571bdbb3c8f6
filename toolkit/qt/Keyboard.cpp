// A dialog's keyboard on Qt, as a dialog manager gives it: Tab through the tab stops in
// template order, radio groups with one tab stop each and the arrow keys inside them, Alt+letter
// for the marked letters of captions, group boxes and buttons, F10 for the menu bar, F1 for
// help, the dialog's accelerator table, and the keys a kind takes for itself ahead of its widget
// (the keypad's decimal key in edits).
#include "Widgets.h"

#include "Resources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace
{
bool IsShownAndEnabled(const WndCore* core)
{
    return core->widget && (core->style & WS_VISIBLE) != 0 && (core->style & WS_DISABLED) == 0 &&
           core->widget->isEnabled();
}

// The letter after a single '&' ("&&" stands for a plain '&'); a null character for none.
QChar MnemonicOf(const std::string& text)
{
    const QString s = QString::fromStdString(text);
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
    {
        if (s[i] != u'&')
            continue;
        if (s[i + 1] != u'&')
            return s[i + 1].toLower();
        ++i;
    }
    return {};
}

// The virtual key of a Qt key, as an accelerator table names it; 0 for a key it cannot name.
int VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

// A key of the dialog's accelerator table sends its command to the dialog, as the platform's
// translation of accelerators does: not for a command that is a disabled item of its menu bar.
bool PressAccelerator(WndCore* dialog, const QKeyEvent* key, Qt::KeyboardModifiers mods)
{
    const std::span<const ACCEL> table = tk::AcceleratorsOf(dialog);
    const int nVirtKey = VirtualKeyOf(key->key());
    if (table.empty() || nVirtKey == 0 || (mods & Qt::MetaModifier) != 0)
        return false;
    BYTE fModifiers = 0;
    if ((mods & Qt::ControlModifier) != 0)
        fModifiers |= FCONTROL;
    if ((mods & Qt::ShiftModifier) != 0)
        fModifiers |= FSHIFT;
    if ((mods & Qt::AltModifier) != 0)
        fModifiers |= FALT;
    const ACCEL* entry = tk::MatchAccelerator(table, nVirtKey, fModifiers);
    if (entry == nullptr)
        return false;
    if (CMenu* menu = tk::GetMenu(dialog))
    {
        const UINT state = menu->GetMenuState(entry->cmd, MF_BYCOMMAND);
        if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) != 0)
            return true;
    }
    tk::HoldWindows hold;
    tk::Dispatch(dialog, WM_COMMAND, MAKEWPARAM(entry->cmd, 1), 0);
    return true;
}

tk::Mnemonic MnemonicRule(const WndCore* core)
{
    const tk::KindTraits& kind = tk::KindOf(core);
    return kind.pfnMnemonic != nullptr ? kind.pfnMnemonic(core) : tk::Mnemonic::None;
}

// What a key press means for the dialog before the control with the focus sees it.
class KeyWatch final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        WndCore* control = tk::CoreOfWidget(widget);
        WndCore* dialog = control != nullptr ? tk::DialogOf(control) : nullptr;
        if (dialog == nullptr)
            return false;
        const Qt::KeyboardModifiers mods =
            key->modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (PressAccelerator(dialog, key, mods))
            return true;
        // F10 enters the menu bar as a lone Alt does; that one is the bar's own.
        if (key->key() == Qt::Key_F10 && mods == Qt::NoModifier)
            return EnterMenuBar(dialog);
        if (key->key() == Qt::Key_F1 && mods == Qt::NoModifier)
        {
            tk::HoldWindows hold;
            tk::Dispatch(dialog, WM_HELP, 0, 0);
            return true;
        }
        if (const tk::KindTraits& kind = tk::KindOf(control);
            kind.pfnPreviewKey != nullptr && kind.pfnPreviewKey(control, widget, key))
            return true;
        if (mods != Qt::AltModifier || key->isAutoRepeat())
            return false;
        const QString text = key->text();
        QChar letter;
        if (!text.isEmpty() && text[0].isLetterOrNumber())
            letter = text[0].toLower();
        else if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            letter = QChar(u'a' + (key->key() - Qt::Key_A));
        else if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            letter = QChar(u'0' + (key->key() - Qt::Key_0));
        if (letter.isNull())
            return false;
        tk::HoldWindows hold;
        return tk::PressMnemonic(dialog, letter);
    }

private:
    static bool EnterMenuBar(WndCore* dialog)
    {
        auto* part = tk::PartIf<tk::DialogRecord>(dialog);
        QMenuBar* bar = part != nullptr ? part->menuBar.data() : nullptr;
        if (bar == nullptr || bar->actions().isEmpty())
            return false;
        tk::EnterMenuBarKeyboardMode(bar);
        return true;
    }
};
} // namespace

WndCore* tk::NextTabStop(WndCore* dialog, WndCore* from, bool bForward)
{
    const std::vector<WndCore*>& children = dialog->children;
    const auto n = static_cast<std::ptrdiff_t>(children.size());
    if (n == 0)
        return nullptr;
    std::ptrdiff_t start = bForward ? -1 : n;
    if (auto it = std::find(children.begin(), children.end(), from); it != children.end())
        start = it - children.begin();
    for (std::ptrdiff_t step = 1; step <= n; ++step)
    {
        const std::ptrdiff_t i = ((bForward ? start + step : start - step) % n + n) % n;
        WndCore* child = children[static_cast<std::size_t>(i)];
        if ((child->style & WS_TABSTOP) != 0 && IsShownAndEnabled(child))
            return child;
    }
    return nullptr;
}

std::vector<WndCore*> tk::GroupOf(WndCore* radio)
{
    WndCore* dialog = radio->parent;
    if (dialog == nullptr)
        return {radio};
    const auto& siblings = dialog->children;
    auto it = std::find(siblings.begin(), siblings.end(), radio);
    if (it == siblings.end())
        return {radio};
    auto first = it;
    while (first != siblings.begin() && ((*first)->style & WS_GROUP) == 0)
        --first;
    std::vector<WndCore*> group;
    for (auto other = first; other != siblings.end(); ++other)
    {
        if (other != first && ((*other)->style & WS_GROUP) != 0)
            break;
        group.push_back(*other);
    }
    return group;
}

void tk::KeepRadioGroupTabStop(WndCore* radio)
{
    std::vector<WndCore*> radios;
    for (WndCore* member : GroupOf(radio))
        if (tk::IsRadioButton(member))
            radios.push_back(member);
    if (radios.empty())
        return;
    WndCore* stop = radios.front();
    for (WndCore* member : radios)
    {
        auto* button = qobject_cast<QAbstractButton*>(member->widget.data());
        if (button != nullptr && button->isChecked())
        {
            stop = member;
            break;
        }
    }
    for (WndCore* member : radios)
    {
        if (member == stop)
            member->style |= WS_TABSTOP;
        else
            member->style &= ~WS_TABSTOP;
        if (member->widget)
            member->widget->setFocusPolicy(member == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void tk::FocusFromKeyboard(WndCore* control, Qt::FocusReason reason)
{
    if (control == nullptr || !control->widget)
        return;
    control->widget->setFocus(reason);
    // A line edit selects its text for Tab and for a mnemonic itself; the others keep theirs.
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget.data()))
        edit->selectAll();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control->widget.data()))
        lines->selectAll();
}

bool tk::PressMnemonic(WndCore* dialog, QChar letter)
{
    const std::vector<WndCore*>& children = dialog->children;
    const auto n = static_cast<std::ptrdiff_t>(children.size());
    WndCore* focus = CoreOfWidget(QApplication::focusWidget());
    std::ptrdiff_t start = -1;
    if (auto it = std::find(children.begin(), children.end(), focus); it != children.end())
        start = it - children.begin();
    // From the control after the focus, so that a letter used twice moves between both.
    for (std::ptrdiff_t step = 1; step <= n; ++step)
    {
        WndCore* child = children[static_cast<std::size_t>((start + step) % n)];
        const Mnemonic rule = MnemonicRule(child);
        if (rule == Mnemonic::None || !IsShownAndEnabled(child) ||
            MnemonicOf(child->text) != letter)
            continue;
        if (rule == Mnemonic::Label)
        {
            WndCore* next = NextTabStop(dialog, child, true);
            if (next == nullptr)
                return true;
            FocusFromKeyboard(next, Qt::ShortcutFocusReason);
            return true;
        }
        FocusFromKeyboard(child, Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(child->widget.data()))
            button->click();
        return true;
    }
    return false;
}

void tk::WatchKeys(QWidget* widget)
{
    static KeyWatch* watch = new KeyWatch;
    widget->installEventFilter(watch);
}

void tk::RadioButtonWidget::keyPressEvent(QKeyEvent* event)
{
    WndCore* core = CoreOfWidget(this);
    const int key = event->key();
    const bool bArrow =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (core == nullptr || !bArrow ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
    {
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool bForward = key == Qt::Key_Down || key == Qt::Key_Right;
    std::vector<WndCore*> candidates;
    for (WndCore* member : GroupOf(core))
        if (member == core || IsShownAndEnabled(member))
            candidates.push_back(member);
    const auto at = std::find(candidates.begin(), candidates.end(), core) - candidates.begin();
    const auto n = static_cast<std::ptrdiff_t>(candidates.size());
    WndCore* target = nullptr;
    for (std::ptrdiff_t step = 1; step < n && target == nullptr; ++step)
    {
        WndCore* member =
            candidates[static_cast<std::size_t>(((bForward ? at + step : at - step) % n + n) % n)];
        // Within a group the arrows pass over statics and other kinds, as the platform's do
        // over controls that take no focus.
        if (tk::IsRadioButton(member))
            target = member;
    }
    if (target == nullptr)
        return;
    HoldWindows hold;
    target->widget->setFocus(bForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A plain radio button that the keyboard gives the focus notifies a click, so that the
    // program moves the mark; an automatic one marks itself.
    auto* button = qobject_cast<QAbstractButton*>(target->widget.data());
    if (button != nullptr && !button->isChecked() && IsLiveWindow(target))
    {
        if ((target->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            static_cast<RadioButtonWidget*>(button)->nextCheckState();
        NotifyParent(target, BN_CLICKED);
    }
}

bool tk::DialogFrameWidget::focusNextPrevChild(bool bNext)
{
    WndCore* dialog = CoreOfWidget(this);
    auto* part = dialog != nullptr ? PartIf<DialogRecord>(dialog) : nullptr;
    if (part == nullptr)
        return QDialog::focusNextPrevChild(bNext);
    WndCore* focus = CoreOfWidget(QApplication::focusWidget());
    WndCore* next =
        NextTabStop(dialog, focus != nullptr && focus->parent == dialog ? focus : nullptr, bNext);
    if (next == nullptr)
        return false;
    FocusFromKeyboard(next, bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QString tk::WithoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
