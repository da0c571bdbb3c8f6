// Edits on Qt: the single-line edit widget with its length limit and caret, its default
// processing and its creation.
#include "EditMessages.h"
#include "Widgets.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>

#include <algorithm>
#include <utility>

#include <langinfo.h>
#include <locale.h>

tk::LimitValidator::LimitValidator(tk::EditWidget* edit) : QValidator(edit), m_pEdit(edit) {}

QValidator::State tk::LimitValidator::validate(QString& input, int& pos) const
{
    const int limit = m_pEdit->m_nLimit;
    const QString& before = m_pEdit->m_strLastText;
    if (limit <= 0 || input.size() <= limit || input.size() <= before.size())
        return Acceptable;
    // The inserted part ends at the cursor; what follows the cursor is kept text. Where the
    // inserted part begins cannot be told from the texts alone (it may repeat the text it
    // replaced), but the result does not depend on it: the input up to the limit less the
    // kept end, then the kept end.
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype suffix = input.size() - cursor;
    const qsizetype keptBefore = std::max<qsizetype>(before.size() - suffix, 0);
    qsizetype prefix = 0;
    while (prefix < keptBefore && prefix < cursor && before[prefix] == input[prefix])
        ++prefix;
    const qsizetype inserted = cursor - prefix;
    const qsizetype excess = input.size() - limit;
    if (inserted <= excess)
        return Invalid;
    input.remove(input.size() - suffix - excess, excess);
    pos = static_cast<int>(input.size() - suffix);
    return Acceptable;
}

tk::EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent), m_validator(this)
{
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text)
            {
                // Qt reports the new text before the caret that goes with it, so the caret
                // remembered so far is the one the change started from.
                QString before = std::exchange(m_strLastText, text);
                WndCore* core = tk::CoreOfWidget(this);
                if (core != nullptr && !tk::Part<tk::EditRecord>(core).bSettingText)
                {
                    const bool bOuter = !m_bUserChange;
                    if (bOuter)
                    {
                        m_bUserChange = true;
                        m_bProgramWrote = false;
                        m_strBeforeChange = std::move(before);
                        m_caretBeforeChange = m_caret;
                    }
                    tk::NotifyParent(core, EN_CHANGE);
                    if (bOuter)
                    {
                        m_bUserChange = false;
                        // A change the program took back leaves the undo as it was; one it
                        // overwrote has emptied it, as any text from code does.
                        if (!m_bProgramWrote)
                        {
                            m_bCanUndo = true;
                            m_strUndoText = m_strBeforeChange;
                            m_undoCaret = m_caretBeforeChange;
                        }
                    }
                    m_bQtHistoryGrown = true;
                }
                RememberCaret();
            });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { RememberCaret(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { RememberCaret(); });
}

void tk::EditWidget::RememberCaret()
{
    m_caret.nCursor = cursorPosition();
    m_caret.nAnchor = m_caret.nCursor;
    if (hasSelectedText())
        m_caret.nAnchor = m_caret.nCursor == selectionStart() ? selectionEnd() : selectionStart();
}

void tk::EditWidget::RestoreCaret(const Caret& caret)
{
    const int length = static_cast<int>(text().size());
    const int cursor = std::clamp(caret.nCursor, 0, length);
    const int anchor = std::clamp(caret.nAnchor, 0, length);
    if (anchor == cursor)
        setCursorPosition(cursor);
    else
        setSelection(anchor, cursor - anchor);
    RememberCaret();
}

void tk::EditWidget::SetTextFromCode(const QString& text)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr)
        return;
    tk::Part<tk::EditRecord>(core).bSettingText = true;
    // Without the validator, a text longer than the user's limit is kept whole.
    setValidator(nullptr);
    setText(text);
    m_strLastText = text;
    if (m_nLimit > 0)
        setValidator(&m_validator);
    // The program refusing the user's change: as if the keystroke had never been made.
    if (m_bUserChange && text == m_strBeforeChange)
        RestoreCaret(m_caretBeforeChange);
    else
        m_bCanUndo = false;
    m_bProgramWrote = m_bUserChange;
    tk::Part<tk::EditRecord>(core).bSettingText = false;
    tk::NotifyParent(core, EN_CHANGE);
}

void tk::EditWidget::UndoLastChange()
{
    if (!m_bCanUndo || isReadOnly())
        return;
    const QString text = m_strUndoText;
    const Caret caret = m_undoCaret;
    // Set as the user's change, so the program hears of it and the undo becomes the change.
    setText(text);
    if (this->text() == text)
        RestoreCaret(caret);
}

void tk::EditWidget::DropQtHistory()
{
    if (!std::exchange(m_bQtHistoryGrown, false))
        return;
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr)
        return;
    // Writing the same text empties Qt's undo without a change; the caret goes back after it.
    const Caret caret = m_caret;
    tk::Part<tk::EditRecord>(core).bSettingText = true;
    setValidator(nullptr);
    setText(text());
    if (m_nLimit > 0)
        setValidator(&m_validator);
    RestoreCaret(caret);
    tk::Part<tk::EditRecord>(core).bSettingText = false;
}

bool tk::EditWidget::event(QEvent* event)
{
    const bool bHandled = QLineEdit::event(event);
    DropQtHistory();
    return bHandled;
}

void tk::EditWidget::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Undo)
    {
        event->accept();
        UndoLastChange();
        return;
    }
    if (event == QKeySequence::Redo)
    {
        event->accept(); // the undo is one level, taken back by undoing again
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void tk::EditWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr)
        return;
    const QList<QAction*> actions = menu->actions();
    // Qt's menu starts with its own undo and redo for an editable edit: the undo becomes the
    // edit's one level, the redo goes.
    if (!isReadOnly() && actions.size() >= 2)
    {
        QAction* undo = actions[0];
        undo->disconnect();
        undo->setEnabled(m_bCanUndo);
        connect(undo, &QAction::triggered, this, [this] { UndoLastChange(); });
        menu->removeAction(actions[1]);
        delete actions[1];
    }
    // Each action runs from the menu's own events, after this event has ended.
    for (QAction* action : menu->actions())
        connect(action, &QAction::triggered, this, [this] { DropQtHistory(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QRect tk::EditWidget::CharacterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // Measured from the caret, whose place Qt knows for every alignment and scroll position.
    const QFontMetricsF fm(font());
    const QRect caret = cursorRect();
    const qreal caretX = caret.center().x();
    const qreal left = caretX + fm.horizontalAdvance(shown.left(offset)) -
                       fm.horizontalAdvance(shown.left(cursorPosition()));
    const qreal width = fm.horizontalAdvance(shown.mid(offset, 1));
    return QRectF(left, caret.top(), width, fm.height()).toAlignedRect();
}

void tk::EditWidget::SetLimit(int nChars)
{
    m_nLimit = std::max(nChars, 0);
    setValidator(m_nLimit > 0 ? &m_validator : nullptr);
}

void tk::EditWidget::SetReadOnlyLook(bool bReadOnly)
{
    const bool bChanged = isReadOnly() != bReadOnly;
    setReadOnly(bReadOnly);
    if (bChanged)
        tk::NotifyReadOnlyChanged(this);
    QPalette palette = this->palette();
    const QPalette app = QApplication::palette();
    palette.setColor(QPalette::Base, app.color(bReadOnly ? QPalette::Window : QPalette::Base));
    setPalette(palette);
}

std::optional<LRESULT> tk::EditProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (dynamic_cast<tk::MultiLineEditWidget*>(core->widget.data()) != nullptr)
        return MultiLineEditProc(core, message, wParam, lParam);
    auto* edit = static_cast<tk::EditWidget*>(core->widget.data());
    if (edit == nullptr)
        return std::nullopt;
    return EditMessage(core, edit, message, wParam, lParam);
}

void tk::EditWidget::SetWindowSelection(int nStart, int nEnd)
{
    const int length = static_cast<int>(text().size());
    const int start = std::clamp(nStart, 0, length);
    const int end = nEnd < 0 ? length : std::clamp(nEnd, 0, length);
    setSelection(start, end - start);
}

std::pair<int, int> tk::EditWidget::WindowSelection() const
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    return {start, hasSelectedText() ? selectionEnd() : start};
}

QWidget* tk::CreateEditWidget(WndCore* core, QWidget* client)
{
    if ((core->style & ES_MULTILINE) != 0)
        return CreateMultiLineEditWidget(core, client);
    auto* edit = new tk::EditWidget(client);
    edit->setFrame((core->style & WS_BORDER) != 0 || (core->exStyle & WS_EX_CLIENTEDGE) != 0);
    const DWORD align = core->style & (ES_CENTER | ES_RIGHT);
    edit->setAlignment(Qt::AlignVCenter | (align == ES_RIGHT    ? Qt::AlignRight
                                           : align == ES_CENTER ? Qt::AlignHCenter
                                                                : Qt::AlignLeft));
    edit->setAutoFillBackground(true);
    return edit;
}

void tk::InitEditWidget(WndCore* core)
{
    if ((core->style & ES_READONLY) == 0)
        return;
    if (auto* lines = dynamic_cast<tk::MultiLineEditWidget*>(core->widget.data()))
        lines->SetReadOnlyLook(true);
    else
        static_cast<tk::EditWidget*>(core->widget.data())->SetReadOnlyLook(true);
}

void tk::SetInitialEditText(WndCore* core)
{
    // The template's text is the edit's initial state, not a change.
    const QString text = QString::fromStdString(core->text);
    if (auto* lines = dynamic_cast<tk::MultiLineEditWidget*>(core->widget.data()))
    {
        lines->m_bSettingText = true;
        lines->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        lines->m_bSettingText = false;
        return;
    }
    auto* edit = static_cast<tk::EditWidget*>(core->widget.data());
    tk::Part<tk::EditRecord>(core).bSettingText = true;
    edit->setText(text);
    edit->m_strLastText = text;
    tk::Part<tk::EditRecord>(core).bSettingText = false;
}

namespace
{
// The user's decimal separator as the environment's numeric locale gives it (LC_ALL, then
// LC_NUMERIC, then LANG), read at every call so that it follows a change of the environment:
// one character, which may lie beyond ASCII (U+066B in ps_AF); "." when it is anything else.
// The C library's, which the fields' texts are read with, not Qt's own locale data, which
// differ for some locales (U+066B in ar_EG and fa_IR, where the C library has ".").
QString UserDecimalSeparator()
{
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    // LC_CTYPE of the same name, for the character set that the radix character is written in.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK,
                                       name.isEmpty() ? "C" : name.constData(), locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return QStringLiteral(".");
    const QByteArray radix = nl_langinfo_l(RADIXCHAR, numeric);
    const bool utf8 = qstrcmp(nl_langinfo_l(CODESET, numeric), "UTF-8") == 0;
    freelocale(numeric);
    const bool ascii = radix.size() == 1 && static_cast<unsigned char>(radix[0]) < 0x80;
    const QString point = QString::fromUtf8(radix);
    const QList<uint> characters = point.toUcs4();
    const bool one = (ascii || utf8) && characters.size() == 1 && QChar::isPrint(characters[0]) &&
                     !QChar::isSpace(characters[0]) && !QChar::isDigit(characters[0]) &&
                     point != u"-" && point != u"+";
    return one ? point : QStringLiteral(".");
}

// The keypad's decimal key types the user's separator, whatever the layout gives, as the key of
// that character would (the key code of a character is its upper case, as Qt's keyboards give).
bool PreviewEditKey(WndCore*, QWidget* widget, const QKeyEvent* key)
{
    if ((key->modifiers() & Qt::KeypadModifier) == 0 ||
        (key->text() != u"." && key->text() != u","))
        return false;
    const QString separator = UserDecimalSeparator();
    const auto code = static_cast<Qt::Key>(separator.toUpper().toUcs4().value(0));
    // Posted, so that the edit takes it as the next key, outside this one's delivery.
    QCoreApplication::postEvent(
        widget,
        new QKeyEvent(QEvent::KeyPress, code, key->modifiers() & ~Qt::KeypadModifier, separator));
    return true;
}
} // namespace

const tk::KindTraits tk::kEditKind{
    .pfnCreateWidget = [](WndCore* core, QWidget* client, Qt::FocusPolicy&)
    { return CreateEditWidget(core, client); },
    .pfnInitWidget = &InitEditWidget,
    .pfnInitContent = &SetInitialEditText,
    .pfnProc = &EditProc,
    .pfnStyleChanged = nullptr,
    .bPaintsItself = true,
    .bTopLevel = false,
    .pfnMnemonic = nullptr,
    .pfnPreviewKey = &PreviewEditKey,
    .bPaintsOwnFace = false};
