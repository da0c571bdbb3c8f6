/*
 * Builds the Qt widgets for a dialog template's controls and turns what happens to them into
 * window messages. CreateControl makes a WndCore, creates the widget for its kind and links the
 * two; after that the event handlers find the core through CoreOfWidget and dispatch to it or
 * notify its parent. The edit, its validator and SetTextFromCode share the limit, the last text
 * and the bSettingText flag, which separates the program's changes from the user's. The dialog
 * frame sends Enter, Escape and closing on as commands, so that the dialog's own handler decides
 * what they do.
 */
#include "Widgets.h"

#include "Resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{
// Qt reports the buttons as they are after the event: a left press carries MK_LBUTTON, the left
// release no longer does.
UINT MouseKeys(const QMouseEvent* event)
{
    UINT keys = 0;
    if (event->buttons() & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

// x goes into the low word and y into the high word, 16 bits each. A drag past the left edge gives
// a negative x, so receivers must read the words as signed.
LPARAM MousePoint(const QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    return MAKELPARAM(pos.x(), pos.y());
}

// The cursor message goes first, then the pointer tracking for a move, then the mouse message
// itself.
void SendMouse(QWidget* widget, UINT message, const QMouseEvent* event)
{
    WndCore* core = tk::CoreOfWidget(widget);
    if (core == nullptr)
        return;
    // Any of the handlers called below may destroy the window while `core` is still in use, hence
    // the hold over the whole sequence and the check before the tracking call.
    tk::HoldWindows hold;
    tk::Dispatch(core, WM_SETCURSOR, reinterpret_cast<WPARAM>(core), MAKELPARAM(HTCLIENT, message));
    if (message == WM_MOUSEMOVE && tk::IsLiveWindow(core))
        tk::OnPointerMove(core);
    tk::Dispatch(core, message, MouseKeys(event), MousePoint(event));
}

// Buttons of the automatic radio kind clear the other automatic radio buttons of their group:
// the controls from the last one with WS_GROUP up to the next one with WS_GROUP.
void ClearRadioGroup(WndCore* core)
{
    WndCore* dialog = core->parent;
    if (dialog == nullptr)
        return;
    auto& siblings = dialog->children;
    auto it = std::find(siblings.begin(), siblings.end(), core);
    if (it == siblings.end())
        return;
    auto first = it;
    // Starts at the button itself, so one that carries WS_GROUP opens its own group; with no such
    // style before it, the group begins at the first child.
    while (first != siblings.begin() && ((*first)->style & WS_GROUP) == 0)
        --first;
    for (auto other = first; other != siblings.end(); ++other)
    {
        // The first control's own WS_GROUP must not end the walk. With A (group), B, C (group), a
        // click on B clears A and stops at C.
        if (other != first && ((*other)->style & WS_GROUP) != 0)
            break;
        // Sent as a message rather than set on the widget, so the other button's own processing
        // sees the change. Other kinds of control within the group are passed over.
        if (*other != core && (*other)->kind == WndKind::Button &&
            ((*other)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            tk::Dispatch(*other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// The rows of a list that takes no selection: the list has no caret to show, so the row the
// keyboard is on is drawn like any other.
class NoCaretRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the state, so the focus flag can be removed only after it has run.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// A text such as "#101" names the icon resource 101. A lone '#' or "#12a", where the number stops
// before the end of the text, names none.
HICON IconOfText(const CString& text)
{
    if (text.size() < 2 || text[0] != '#')
        return nullptr;
    char* end = nullptr;
    const unsigned long id = std::strtoul(text.c_str() + 1, &end, 10);
    if (end == nullptr || *end != '\0')
        return nullptr;
    return LoadIconResource(static_cast<UINT>(id));
}
} // namespace

// ---------------------------------------------------------------------------------------------

QtStatic::QtStatic(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is down, and WM_MOUSEMOVE would be
    // missing for a plain hover.
    setMouseTracking(true);
    // An opaque control: its repaint never asks its parent to paint beneath it.
    setAutoFillBackground(true);
}

void QtStatic::paintEvent(QPaintEvent*)
{
    tk::PaintWidget(tk::CoreOfWidget(this));
}

void QtStatic::mouseMoveEvent(QMouseEvent* event)
{
    SendMouse(this, WM_MOUSEMOVE, event);
}

void QtStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(this, WM_LBUTTONDOWN, event);
}

void QtStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SendMouse(this, WM_LBUTTONUP, event);
}

void QtStatic::enterEvent(QEnterEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        core->bPointerInside = true;
}

void QtStatic::leaveEvent(QEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::OnPointerLeave(core);
}

// Qt calls this on a click before it emits clicked, so the group is already settled when the
// parent gets BN_CLICKED. A radio button of the non-automatic kind is left as it is: its program
// sets the check.
void QtRadioButton::nextCheckState()
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr || (core->style & BS_TYPEMASK) != BS_AUTORADIOBUTTON)
        return;
    setChecked(true);
    ClearRadioGroup(core);
}

// The plain BS_CHECKBOX kind does not toggle on a click; only the automatic one does.
void QtCheckBox::nextCheckState()
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core != nullptr && (core->style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        QCheckBox::nextCheckState();
}

QtLimitValidator::QtLimitValidator(QtEdit* edit) : QValidator(edit), m_pEdit(edit) {}

// Cuts an insertion down to the room that is left instead of refusing it whole. With a limit of 5,
// pasting "XYZ" into the middle of "abcd" gives "abXYZcd" with the cursor at 5: the kept end is 2
// long and the excess is 2, so "YZ" goes and "abXcd" remains with the cursor at 3.
QValidator::State QtLimitValidator::validate(QString& input, int& pos) const
{
    const int limit = m_pEdit->m_nLimit;
    const QString& before = m_pEdit->m_strLastText;
    // A change that does not lengthen the text passes even above the limit; otherwise a long text
    // set by the program could not be shortened by the user.
    if (limit <= 0 || input.size() <= limit || input.size() <= before.size())
        return Acceptable;
    // The inserted part ends at the cursor; what follows the cursor is kept text. Where the
    // inserted part begins cannot be told from the texts alone (it may repeat the text it
    // replaced), but the result does not depend on it: the input up to the limit less the
    // kept end, then the kept end.
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype suffix = input.size() - cursor;
    // As much of the old text as can stand before the insertion once the kept end is taken off,
    // never below zero.
    const qsizetype keptBefore = std::max<qsizetype>(before.size() - suffix, 0);
    qsizetype prefix = 0;
    while (prefix < keptBefore && prefix < cursor && before[prefix] == input[prefix])
        ++prefix;
    const qsizetype inserted = cursor - prefix;
    const qsizetype excess = input.size() - limit;
    // Nothing of the insertion would survive, as when one character is typed into a full edit, so
    // the change is refused and Qt keeps the old text.
    if (inserted <= excess)
        return Invalid;
    input.remove(input.size() - suffix - excess, excess);
    pos = static_cast<int>(input.size() - suffix);
    return Acceptable;
}

QtEdit::QtEdit(QWidget* parent) : QLineEdit(parent), m_validator(this)
{
    // Reacts to every text change, but notifies the parent only of those made outside
    // bSettingText; SetTextFromCode sends its own notice.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text)
            {
                // Qt reports the new text before the caret that goes with it, so the caret
                // remembered so far is the one the change started from.
                QString before = std::exchange(m_strLastText, text);
                WndCore* core = tk::CoreOfWidget(this);
                if (core != nullptr && !core->bSettingText)
                {
                    // The parent's EN_CHANGE handler may change the text again. Only the outermost
                    // change saves the earlier state and clears the flag, so a nested one cannot
                    // overwrite what a refusal must return to.
                    const bool bOuter = !m_bUserChange;
                    if (bOuter)
                    {
                        // The flag and the saved state must be in place before the parent is told,
                        // since SetTextFromCode reads them if it is called from that handler.
                        m_bUserChange = true;
                        m_strBeforeChange = std::move(before);
                        m_caretBeforeChange = m_caret;
                    }
                    tk::NotifyParent(core, EN_CHANGE);
                    if (bOuter)
                        m_bUserChange = false;
                }
                RememberCaret();
            });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RememberCaret(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { RememberCaret(); });
}

// The cursor sits at one end of a selection and the anchor at the other: with 2 to 5 selected and
// the cursor at 2, the anchor is 5. With no selection the two are equal.
void QtEdit::RememberCaret()
{
    m_caret.nCursor = cursorPosition();
    m_caret.nAnchor = m_caret.nCursor;
    if (hasSelectedText())
        m_caret.nAnchor = m_caret.nCursor == selectionStart() ? selectionEnd() : selectionStart();
}

// Both ends are clamped to the present text, which may be shorter than the one they were taken
// from.
void QtEdit::RestoreCaret(const Caret& caret)
{
    const int length = static_cast<int>(text().size());
    const int cursor = std::clamp(caret.nCursor, 0, length);
    const int anchor = std::clamp(caret.nAnchor, 0, length);
    // A negative length selects backwards and leaves the cursor at the left end: anchor 5 and
    // cursor 2 become setSelection(5, -3).
    if (anchor == cursor)
        setCursorPosition(cursor);
    else
        setSelection(anchor, cursor - anchor);
    RememberCaret();
}

// The way for the program to set the text: the limit is not applied to it, and the parent gets one
// EN_CHANGE, even if the text is the same as before.
void QtEdit::SetTextFromCode(const QString& text)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr)
        return;
    core->bSettingText = true;
    // Without the validator, a text longer than the user's limit is kept whole.
    setValidator(nullptr);
    setText(text);
    // The validator compares the user's next change with this text.
    m_strLastText = text;
    if (m_nLimit > 0)
        setValidator(&m_validator);
    // The program refusing the user's change: as if the keystroke had never been made.
    if (m_bUserChange && text == m_strBeforeChange)
        RestoreCaret(m_caretBeforeChange);
    // Cleared before the notice, so that changes made by the parent's handler are not taken for
    // part of this one.
    core->bSettingText = false;
    tk::NotifyParent(core, EN_CHANGE);
}

// Gives the character's place in the widget's own coordinates, or an empty rectangle for an offset
// outside the text.
QRect QtEdit::CharacterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Measured from the caret, whose place Qt knows for every alignment and scroll position.
    const QFontMetricsF fm(font());
    const QRect caret = cursorRect();
    const qreal caretX = caret.center().x();
    // The caret's x plus the difference of two text widths. At 8 pixels a character, with the
    // caret at position 5 and x 50, the character at offset 2 starts at 50 + 16 - 40 = 26.
    const qreal left = caretX + fm.horizontalAdvance(shown.left(offset)) -
                       fm.horizontalAdvance(shown.left(cursorPosition()));
    const qreal width = fm.horizontalAdvance(shown.mid(offset, 1));
    // Rounds outwards, so a fractional edge does not cut the character.
    return QRectF(left, caret.top(), width, fm.height()).toAlignedRect();
}

// Zero or less means no limit. A text already longer than the new limit is not cut.
void QtEdit::SetLimit(int nChars)
{
    m_nLimit = std::max(nChars, 0);
    setValidator(m_nLimit > 0 ? &m_validator : nullptr);
}

void QtEdit::SetReadOnlyLook(bool bReadOnly)
{
    const bool bChanged = isReadOnly() != bReadOnly;
    setReadOnly(bReadOnly);
    if (bChanged)
        tk::NotifyReadOnlyChanged(this);
    QPalette palette = this->palette();
    const QPalette app = QApplication::palette();
    // Taken from the application's palette, because the widget's own Base may already be the
    // read-only colour and could not be turned back.
    palette.setColor(QPalette::Base, app.color(bReadOnly ? QPalette::Window : QPalette::Base));
    setPalette(palette);
}

QtListBox::QtListBox(QWidget* parent) : QListWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets Qt measure one row for all, which holds only while every row has the same height.
    setUniformItemSizes(true);
}

int QtListBox::RowHeight() const
{
    return QFontMetrics(font()).height();
}

// Brings back the row that focusOutEvent remembered, without touching the selection. The range is
// checked because rows may have gone meanwhile, and a current row set in between wins. This comes
// before the base class, which would otherwise pick a current row itself.
void QtListBox::focusInEvent(QFocusEvent* event)
{
    if (!currentIndex().isValid() && m_nFocusRow >= 0 && m_nFocusRow < count())
        selectionModel()->setCurrentIndex(model()->index(m_nFocusRow, 0),
                                          QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
}

void QtListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // Read before the current index is cleared, after which it would be -1. Clearing it leaves the
    // selection alone.
    m_nFocusRow = currentRow();
    selectionModel()->clearCurrentIndex();
}

void QtClient::paintEvent(QPaintEvent*)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::PaintDialog(core);
}

QtDialogFrame::QtDialogFrame(QWidget* parent) : QDialog(parent) {}

// The base class is not called, so the dialog does not close by itself; what IDCANCEL does is up
// to the handler.
void QtDialogFrame::reject()
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// As with reject, only the command is sent and QDialog's own closing is left out.
void QtDialogFrame::accept()
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

bool QtDialogFrame::event(QEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core != nullptr &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
    {
        const UINT state = event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE;
        // The low word tells active from inactive, the high word whether the window is minimised.
        tk::Dispatch(core, WM_ACTIVATE, MAKEWPARAM(state, isMinimized() ? 1 : 0), 0);
    }
    return QDialog::event(event);
}

void QtDialogFrame::keyPressEvent(QKeyEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    // Shift is not in the mask, so Shift+Enter and Shift+Escape act like the plain keys.
    const bool bPlain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (core == nullptr || !bPlain)
    {
        QDialog::keyPressEvent(event);
        return;
    }
    tk::HoldWindows hold;
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    {
        event->accept();
        auto isPush = [](const WndCore* c)
        {
            const DWORD kind = c->style & BS_TYPEMASK;
            return c->kind == WndKind::Button &&
                   (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
        };
        // The button is chosen in this order: the push button with the focus, then the first child
        // of the default kind, then none, which sends a bare IDOK.
        WndCore* target = nullptr;
        if (WndCore* focus = tk::CoreOfWidget(QApplication::focusWidget());
            focus != nullptr && isPush(focus))
            target = focus;
        for (WndCore* child : core->children)
        {
            if (target == nullptr && child->kind == WndKind::Button &&
                (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                target = child;
        }
        if (target == nullptr)
        {
            tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        // A hidden or disabled target swallows the key: neither its command nor IDOK is sent.
        if (target->widget && target->widget->isVisible() && target->widget->isEnabled())
            tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(target->id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(target));
        return;
    }
    case Qt::Key_Escape:
        event->accept();
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void QtDialogFrame::closeEvent(QCloseEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    // Without a core nobody can decide, so the window may simply close.
    if (core == nullptr)
    {
        event->accept();
        return;
    }
    // The close box is a system command; the dialog decides whether it closes.
    event->ignore();
    tk::Dispatch(core, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void QtDialogFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_SHOWWINDOW, TRUE, 0);
}

void QtDialogFrame::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_SHOWWINDOW, FALSE, 0);
}

void QtDialogFrame::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Minimised, the window paints its icon, restored its client area: either change makes
    // the whole client area invalid, as the window manager would, since Qt may otherwise show
    // the kept picture of the other state without painting.
    WndCore* core = tk::CoreOfWidget(this);
    // Compared with the present state, so that a change such as maximising does not repaint
    // everything.
    const bool bWasMinimised = (change->oldState() & Qt::WindowMinimized) != 0;
    if (core != nullptr && bWasMinimised != isMinimized())
        tk::Invalidate(core, true);
}

// ---------------------------------------------------------------------------------------------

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
    // A control is a child window whatever the template's style bits say.
    core->style = (item.style | WS_CHILD) & ~WS_POPUP;
    core->exStyle = item.exStyle;
    core->text = item.text != nullptr ? item.text : "";
    const QString text = QString::fromStdString(core->text);

    QWidget* widget = nullptr;
    // How a control without WS_TABSTOP takes the focus; statics and group boxes change it to none.
    Qt::FocusPolicy clickFocus = Qt::ClickFocus;
    switch (kind)
    {
    case WndKind::Static:
    {
        auto* label = new QtStatic(client);
        if ((core->style & SS_TYPEMASK) == SS_ICON)
            core->hStaticIcon = IconOfText(core->text);
        // Without SS_NOTIFY the mouse passes through the static to what lies beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents, (core->style & SS_NOTIFY) == 0);
        clickFocus = Qt::NoFocus;
        widget = label;
        break;
    }
    case WndKind::Button:
    {
        const DWORD type = core->style & BS_TYPEMASK;
        QAbstractButton* button = nullptr;
        if (type == BS_GROUPBOX)
        {
            auto* group = new QtGroupBox(client);
            group->setTitle(text);
            group->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            group->setAutoFillBackground(true);
            clickFocus = Qt::NoFocus;
            widget = group;
            // A group box is no QAbstractButton: it leaves before the shared button setup and
            // sends no BN_CLICKED.
            break;
        }
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        {
            auto* radio = new QtRadioButton(client);
            // Qt would make all radio buttons of one parent exclusive, ignoring WS_GROUP;
            // ClearRadioGroup does that job by group.
            radio->setAutoExclusive(false);
            button = radio;
        }
        else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
        {
            button = new QtCheckBox(client);
        }
        else
        {
            auto* push = new QtPushButton(client);
            // Qt's automatic default button is turned off because the dialog frame picks the
            // target of Enter itself.
            push->setAutoDefault(false);
            push->setDefault(type == BS_DEFPUSHBUTTON);
            button = push;
        }
        button->setText(text);
        button->setAutoFillBackground(true);
        // The core is looked up at the click rather than captured, so the connection holds no
        // pointer to it.
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [button]
                         {
                             if (WndCore* c = CoreOfWidget(button))
                                 NotifyParent(c, BN_CLICKED);
                         });
        widget = button;
        break;
    }
    case WndKind::Edit:
    {
        auto* edit = new QtEdit(client);
        edit->setFrame((core->style & WS_BORDER) != 0 || (core->exStyle & WS_EX_CLIENTEDGE) != 0);
        // Both bits together match neither comparison and give left alignment.
        const DWORD align = core->style & (ES_CENTER | ES_RIGHT);
        edit->setAlignment(Qt::AlignVCenter | (align == ES_RIGHT    ? Qt::AlignRight
                                               : align == ES_CENTER ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft));
        edit->setAutoFillBackground(true);
        widget = edit;
        break;
    }
    case WndKind::ListBox:
    {
        auto* list = new QtListBox(client);
        list->setSelectionMode((core->style & LBS_NOSEL) != 0 ? QAbstractItemView::NoSelection
                                                              : QAbstractItemView::SingleSelection);
        if ((core->style & LBS_NOSEL) != 0)
            list->setItemDelegate(new NoCaretRowDelegate(list));
        list->setFrameShape((core->style & WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
        list->setFrameShadow(QFrame::Plain);
        list->setAutoFillBackground(true);
        widget = list;
        break;
    }
    case WndKind::Dialog:
        break;
    }
    core->widget = widget;
    // Linked before the calls below, some of which reach the core through the widget.
    SetWidgetCore(widget, core);

    RECT rc{item.x, item.y, item.x + item.cx, item.y + item.cy};
    // The template measures in dialog units, which become pixels here.
    MapDialogRect(&rc);
    // A static whose icon was found takes the icon's size in place of the template's; with no icon
    // found it keeps the template's size.
    if (core->hStaticIcon != nullptr)
        widget->setGeometry(rc.left, rc.top, GetSystemMetrics(SM_CXICON),
                            GetSystemMetrics(SM_CYICON));
    else
        widget->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    widget->setFocusPolicy((core->style & WS_TABSTOP) != 0 ? Qt::StrongFocus : clickFocus);
    if (kind == WndKind::Edit && (core->style & ES_READONLY) != 0)
        static_cast<QtEdit*>(widget)->SetReadOnlyLook(true);
    widget->setEnabled((core->style & WS_DISABLED) == 0);
    // The font belongs to the dialog and is only lent to the control. FALSE asks for no redraw.
    Dispatch(core, WM_SETFONT, reinterpret_cast<WPARAM>(dialog->hOwnedFont), FALSE);
    if (kind == WndKind::Edit)
    {
        // The template's text is the edit's initial state, not a change.
        auto* edit = static_cast<QtEdit*>(widget);
        core->bSettingText = true;
        edit->setText(text);
        edit->m_strLastText = text;
        core->bSettingText = false;
    }
    // Shown last, once font, text and state are in place.
    widget->setVisible((core->style & WS_VISIBLE) != 0);
    return core;
}

void QtGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top line runs through the middle of the caption.
    const int top = metrics.height() / 2;
    // Two rectangles one pixel apart give the etched look. For 100 by 50 with a text height of 16,
    // the frame starts at y 8; the dark lines reach x 98 and the light ones x 99, the last column.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    // Starts 6 pixels in, with 2 spare pixels on each side of the text; filling it interrupts the
    // top line behind the caption.
    const QRect captionRect(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}
