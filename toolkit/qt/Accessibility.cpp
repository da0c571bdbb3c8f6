// What assistive technology reads from the toolkit's controls. Qt describes most widgets
// itself; the toolkit's own kinds of control are described here where Qt would describe them
// wrongly: statics read by the text their window answers (an icon by the name it was given,
// else none), plain radio buttons (which never set their own mark, so Qt takes them for check
// boxes) as radio buttons inside the group box that holds them, and edits made read-only as
// not editable. A control given a label is labelled by it; a static marked as an alert is one
// (AccessibleNames.cpp tells what it announces).
#include "Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>

namespace
{
using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The relation to the control's label, for the controls that were given one.
Relations LabelRelations(QWidget* widget, QAccessible::Relation match)
{
    Relations relations;
    WndCore* core = tk::CoreOfWidget(widget);
    if (core == nullptr || !core->labelWidget || (match & QAccessible::Label) == 0)
        return relations;
    // Each pair tells what the other object is to this one: the label.
    if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(core->labelWidget))
        relations.append({label, QAccessible::Label});
    return relations;
}

// The group box whose frame holds the radio button, among the controls beside it (the
// smallest such box); nullptr for none. A screen reader hears the button inside that box, as
// the buttons' group, the way the user sees it.
QWidget* BoxOf(const QWidget* radio)
{
    if (dynamic_cast<const tk::RadioButtonWidget*>(radio) == nullptr || !radio->parentWidget())
        return nullptr;
    QWidget* best = nullptr;
    for (QObject* sibling : radio->parentWidget()->children())
    {
        auto* box = dynamic_cast<tk::GroupBoxWidget*>(sibling);
        if (box == nullptr || !box->geometry().contains(radio->geometry()))
            continue;
        const auto area = [](const QWidget* w) { return w->width() * w->height(); };
        if (best == nullptr || area(box) < area(best))
            best = box;
    }
    return best;
}

// The accessible children of a widget made by the toolkit: its child widgets in their order,
// the radio buttons of a group box under their box instead of under the client area.
QList<QWidget*> AccessibleChildren(const QWidget* widget)
{
    QList<QWidget*> children;
    const bool box = dynamic_cast<const tk::GroupBoxWidget*>(widget) != nullptr;
    const QWidget* holder = box ? widget->parentWidget() : widget;
    if (holder == nullptr)
        return children;
    for (QObject* object : holder->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow())
            continue;
        const QWidget* owner = BoxOf(child);
        if (box ? owner == widget : owner == nullptr)
            children << child;
    }
    return children;
}

// Widgets whose accessible children are AccessibleChildren: a dialog's client area and its
// group boxes.
class ContainerAccessible final : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override
    {
        return static_cast<int>(AccessibleChildren(widget()).size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = AccessibleChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        return static_cast<int>(
            AccessibleChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text t) const override
    {
        auto* box = qobject_cast<QGroupBox*>(widget());
        if (t == QAccessible::Name && box != nullptr && widget()->accessibleName().isEmpty())
            return tk::WithoutMnemonic(box->title());
        return QAccessibleWidget::text(t);
    }
};

// Statics read as static text under the text their window answers to a text query, so a
// control that keeps its own text is read by that text.
class StaticAccessible final : public QAccessibleWidget
{
public:
    explicit StaticAccessible(QWidget* widget)
        : QAccessibleWidget(widget, IsIcon(widget) ? QAccessible::Graphic : QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        WndCore* core = tk::CoreOfWidget(widget());
        if (core != nullptr && core->bAlert)
            return QAccessible::AlertMessage;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        WndCore* core = tk::CoreOfWidget(widget());
        if (t != QAccessible::Name || core == nullptr || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // An icon's window text names its resource, which is nothing to read.
        if (IsIcon(widget()))
            return QString();
        const QString text = QString::fromStdString(tk::WindowText(core));
        return (core->style & SS_NOPREFIX) != 0 ? text : tk::WithoutMnemonic(text);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + LabelRelations(widget(), match);
    }

private:
    static bool IsIcon(QWidget* widget)
    {
        WndCore* core = tk::CoreOfWidget(widget);
        return core != nullptr && (core->style & SS_TYPEMASK) == SS_ICON;
    }
};

// A radio button: its mark is its checked state. Its one action is the click a pointer would
// make, which leaves the mark to the program as a click does.
class RadioAccessible final : public QAccessibleWidget
{
public:
    explicit RadioAccessible(tk::RadioButtonWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return tk::WithoutMnemonic(Button()->text());
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + LabelRelations(widget(), match);
    }

    QAccessibleInterface* parent() const override
    {
        if (QWidget* box = BoxOf(widget()))
            return QAccessible::queryAccessibleInterface(box);
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() || actionName == toggleAction())
        {
            if (widget()->isEnabled())
                Button()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    tk::RadioButtonWidget* Button() const { return static_cast<tk::RadioButtonWidget*>(widget()); }
};

// An edit field: its text, caret and selection, and editable only while it is not read-only.
// Changes made through it go the way typing goes, so the program sees and judges them alike.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    explicit EditAccessible(tk::EditWidget* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
        {
            QAccessibleWidget::setText(t, text);
            return;
        }
        Replace(0, static_cast<int>(Edit()->text().size()), text);
    }

    Relations relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match) + LabelRelations(widget(), match);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText())
        {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        QRect rc = Edit()->CharacterRect(offset);
        rc.moveTopLeft(Edit()->mapToGlobal(rc.topLeft()));
        return rc;
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        Replace(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Replace(startOffset, endOffset, text);
    }

private:
    tk::EditWidget* Edit() const { return static_cast<tk::EditWidget*>(widget()); }

    void Replace(int startOffset, int endOffset, const QString& text)
    {
        if (Edit()->isReadOnly() || !Edit()->isEnabled())
            return;
        setSelection(0, startOffset, endOffset);
        if (text.isEmpty() && Edit()->hasSelectedText())
            Edit()->del();
        else
            Edit()->insert(text);
    }
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<tk::StaticWidget*>(object))
        return new StaticAccessible(widget);
    if (auto* radio = dynamic_cast<tk::RadioButtonWidget*>(object))
        return new RadioAccessible(radio);
    if (auto* edit = dynamic_cast<tk::EditWidget*>(object))
        return new EditAccessible(edit);
    if (auto* box = dynamic_cast<tk::GroupBoxWidget*>(object))
        return new ContainerAccessible(box, QAccessible::Grouping);
    if (auto* client = dynamic_cast<tk::ClientWidget*>(object))
        return new ContainerAccessible(client, QAccessible::Client);
    return nullptr;
}
} // namespace

void tk::InstallAccessibility()
{
    static const bool installed = []
    {
        QAccessible::installFactory(&AccessibleFactory);
        return true;
    }();
    (void)installed;
}
