// Edits of several lines on Qt (ES_MULTILINE): a plain-text widget that speaks the platform's
// edit messages, with "\r\n" line ends in its window text, Tab for the dialog's focus and Enter
// for a new line only where the style wants it.
#include "EditMessages.h"
#include "Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <climits>

namespace
{
// The pair is replaced before the lone carriage return: "a\r\nb" becomes "a\nb", whereas the other
// order would leave two line breaks.
QString WithLineFeeds(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return plain;
}

// The characters of the window text: one more for every line end, which it writes "\r\n".
int WindowLength(const QString& plain)
{
    // For example "ab\ncd" has 5 characters here and counts as 6.
    return static_cast<int>(plain.size() + plain.count(u'\n'));
}
} // namespace

tk::MultiLineEditWidget::MultiLineEditWidget(QWidget* parent, DWORD dwStyle)
    : QPlainTextEdit(parent), m_dwStyle(dwStyle)
{
    setTabChangesFocus(true);
    setLineWrapMode((dwStyle & ES_AUTOHSCROLL) != 0 ? NoWrap : WidgetWidth);
    setVerticalScrollBarPolicy((dwStyle & WS_VSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((dwStyle & WS_HSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this,
            [this]
            {
                WndCore* core = tk::CoreOfWidget(this);
                // While SetTextFromCode runs this stays silent, because that method sends its own
                // notification once the text is in place.
                if (core != nullptr && !m_bSettingText)
                    tk::NotifyParent(core, EN_CHANGE);
            });
}

QString tk::MultiLineEditWidget::WindowText() const
{
    QString text = toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Replaces the whole text and tells the parent exactly once, however often the widget itself
// signals a change. The limit set by SetLimit is not applied here, so the text may end up longer
// than it.
void tk::MultiLineEditWidget::SetTextFromCode(const QString& text)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr)
        return;
    m_bSettingText = true;
    setPlainText(WithLineFeeds(text));
    m_bSettingText = false;
    tk::NotifyParent(core, EN_CHANGE);
}

void tk::MultiLineEditWidget::SetLimit(int nChars)
{
    // Zero and negative values both end as 0, which Room() reads as no limit.
    m_nLimit = std::max(nChars, 0);
}

void tk::MultiLineEditWidget::SetReadOnlyLook(bool bReadOnly)
{
    // Compared before setReadOnly, which overwrites the old state.
    const bool bChanged = isReadOnly() != bReadOnly;
    setReadOnly(bReadOnly);
    if (bChanged)
        tk::NotifyReadOnlyChanged(this);
    QPalette palette = this->palette();
    const QPalette app = QApplication::palette();
    // Both colours come from the application's palette, so turning read-only off again brings back
    // the ordinary background.
    palette.setColor(QPalette::Base, app.color(bReadOnly ? QPalette::Window : QPalette::Base));
    setPalette(palette);
}

// Walks the text, counting two window characters for each line break. With "a\nb", window offsets
// 0, 1, 3 and 4 give 0, 1, 2 and 3. A negative offset gives 0, one past the end gives the text's
// length.
int tk::MultiLineEditWidget::ToWidgetOffset(int nWindowOffset) const
{
    const QString plain = toPlainText();
    int nWindow = 0;
    for (qsizetype i = 0; i < plain.size(); ++i)
    {
        const int nNext = nWindow + (plain[i] == u'\n' ? 2 : 1);
        // An offset between the two characters of a line end stands before it.
        if (nWindowOffset < nNext)
            return static_cast<int>(i);
        nWindow = nNext;
    }
    return static_cast<int>(plain.size());
}

// The way back from ToWidgetOffset: the length of everything before the offset, as the window text
// counts it. With "a\nb", 2 gives 3.
int tk::MultiLineEditWidget::ToWindowOffset(int nWidgetOffset) const
{
    const QString plain = toPlainText();
    const qsizetype n = std::clamp<qsizetype>(nWidgetOffset, 0, plain.size());
    return WindowLength(plain.left(n));
}

// A negative bound means the end of the text, so 0 and -1 select everything. The start becomes the
// anchor and the end the caret.
void tk::MultiLineEditWidget::SetWindowSelection(int nStart, int nEnd)
{
    const int length = static_cast<int>(toPlainText().size());
    const int start = nStart < 0 ? length : ToWidgetOffset(nStart);
    const int end = nEnd < 0 ? length : ToWidgetOffset(nEnd);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection takes effect only here.
    setTextCursor(cursor);
}

std::pair<int, int> tk::MultiLineEditWidget::WindowSelection() const
{
    const QTextCursor cursor = textCursor();
    return {ToWindowOffset(cursor.selectionStart()), ToWindowOffset(cursor.selectionEnd())};
}

// Window characters that may still be inserted. The selection counts as free, since an insertion
// replaces it: with limit 10 and "ab\ncd" (6), selecting the line break leaves 10 - (6 - 2) = 6.
// The result is negative when the text already exceeds the limit.
int tk::MultiLineEditWidget::Room() const
{
    if (m_nLimit <= 0)
        return INT_MAX;
    const auto [start, end] = WindowSelection();
    return m_nLimit - (WindowLength(toPlainText()) - (end - start));
}

void tk::MultiLineEditWidget::keyPressEvent(QKeyEvent* event)
{
    const bool bEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out, so Enter on the keypad compares equal to NoModifier too.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (bEnter)
    {
        // Without ES_WANTRETURN Enter is the dialog's (its default button); Ctrl+Enter still
        // breaks the line, as in the platform's edit.
        const bool bNewLine =
            (m_dwStyle & ES_WANTRETURN) != 0 ? mods == Qt::NoModifier : mods == Qt::ControlModifier;
        if (!bNewLine)
        {
            // An ignored key event goes on to the parent widget, which is how the dialog gets it.
            event->ignore();
            return;
        }
        event->accept();
        // A line break takes two characters of the window text. Without that room the key stays
        // accepted and does nothing.
        if (!isReadOnly() && Room() >= 2)
            textCursor().insertText(QStringLiteral("\n"));
        return;
    }
    const QString typed = event->text();
    // Backspace, arrows and shortcuts don't count as typing, so they still work when the text is
    // full.
    const bool bTypes = !typed.isEmpty() && typed[0].isPrint() &&
                        (mods & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (bTypes && !isReadOnly() && Room() < WindowLength(typed))
    {
        event->accept(); // no room: the keystroke is refused
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void tk::MultiLineEditWidget::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText() || isReadOnly())
        return;
    // A paste is cut to the room left, at a whole character and never inside a line end.
    QString text = WithLineFeeds(source->text());
    const int room = Room();
    // A low surrogate goes together with the high one before it. With room 3, "ab\nc" (5) shrinks
    // to "ab\n" (4) and then to "ab" (2), leaving one place unused.
    while (!text.isEmpty() && WindowLength(text) > room)
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    // When nothing fits, the selection stays as it was instead of being deleted.
    if (!text.isEmpty())
        textCursor().insertText(text);
}

std::optional<LRESULT> tk::MultiLineEditProc(WndCore* core, UINT message, WPARAM wParam,
                                             LPARAM lParam)
{
    // The cast is unchecked: the core's widget has to be one made by CreateMultiLineEditWidget.
    auto* edit = static_cast<tk::MultiLineEditWidget*>(core->widget.data());
    return EditMessage(core, edit, message, wParam, lParam);
}

QWidget* tk::CreateMultiLineEditWidget(WndCore* core, QWidget* client)
{
    auto* edit = new tk::MultiLineEditWidget(client, core->style);
    const bool bFrame = (core->style & WS_BORDER) != 0 || (core->exStyle & WS_EX_CLIENTEDGE) != 0;
    edit->setFrameShape(bFrame ? QFrame::StyledPanel : QFrame::NoFrame);
    // With both bits set, neither comparison below matches and the text is aligned left.
    const DWORD align = core->style & (ES_CENTER | ES_RIGHT);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(align == ES_RIGHT    ? Qt::AlignRight
                        : align == ES_CENTER ? Qt::AlignHCenter
                                             : Qt::AlignLeft);
    edit->document()->setDefaultTextOption(option);
    edit->setAutoFillBackground(true);
    return edit;
}
