// The Qt back end: the widgets that show toolkit windows. Each turns its Qt events into the
// toolkit's messages; nothing else in the toolkit reads Qt events.
#pragma once

#include "Records.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QWidget>

namespace tk
{
// A static control; paints through the toolkit.
class StaticWidget final : public QWidget
{
public:
    explicit StaticWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class PushButtonWidget final : public QPushButton
{
public:
    explicit PushButtonWidget(QWidget* parent) : QPushButton(parent) {}
};

// Radio buttons and check boxes: the plain kinds never change their own mark.
class RadioButtonWidget final : public QRadioButton
{
public:
    explicit RadioButtonWidget(QWidget* parent) : QRadioButton(parent) {}

protected:
    void nextCheckState() override;
    // The arrow keys move the focus within the group and click the button they reach.
    void keyPressEvent(QKeyEvent* event) override;
};

class CheckBoxWidget final : public QCheckBox
{
public:
    explicit CheckBoxWidget(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override;
};

// A frame with its caption set into the top line, drawn as an etched rectangle without any
// fill, so the controls inside stand on the dialog's own face.
class GroupBoxWidget final : public QGroupBox
{
public:
    explicit GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

class EditWidget;

// The user's length limit of an edit: an insertion is cut to the room left; a keystroke
// without room is refused. Text set from code bypasses it.
class LimitValidator final : public QValidator
{
public:
    explicit LimitValidator(EditWidget* edit);
    State validate(QString& input, int& pos) const override;

private:
    EditWidget* m_pEdit;
};

class EditWidget final : public QLineEdit
{
public:
    explicit EditWidget(QWidget* parent);
    // Sets the text without the user's limit and raises EN_CHANGE, also when unchanged. Written
    // while the user's change is being notified, the text that change replaced takes the change
    // back whole: the caret and the selection are where they were before it.
    void SetTextFromCode(const QString& text);
    void SetLimit(int nChars); // 0 = no user limit beyond the default
    void SetReadOnlyLook(bool bReadOnly);
    // The text and the selection as the window's messages give and take them (as the
    // multi-line edit's members of the same names).
    QString WindowText() const { return text(); }
    void SetWindowSelection(int nStart, int nEnd); // nEnd < 0: to the end
    std::pair<int, int> WindowSelection() const;
    // Where the character at offset (0 <= offset < length) is shown, in the edit's coordinates.
    QRect CharacterRect(int offset) const;
    // Takes back the user's last change, with the caret and selection it found, as a change of
    // its own that the program is notified of; a second call takes the undo back. Does nothing
    // when the edit is read-only, before the user's first change and after a text from code.
    void UndoLastChange();

    QString m_strLastText; // the text before the change being validated
    int m_nLimit = 0;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Caret
    {
        int nCursor = 0;
        int nAnchor = 0; // the other end of the selection; the cursor when nothing is selected
    };
    void RememberCaret();
    void RestoreCaret(const Caret& caret);
    void DropQtHistory();

    // Qt keeps every change for its own undo, a record per character typed or pasted; the
    // edit drops it once the event that made a change is done. Set before the validator,
    // whose making already sends the edit an event.
    bool m_bQtHistoryGrown = false;
    LimitValidator m_validator;
    Caret m_caret; // as the user last saw it: before a change is notified, as the change found it
    // While the user's change is notified: the text and caret it started from.
    bool m_bUserChange = false;
    bool m_bProgramWrote = false; // the program set a text while the change was notified
    QString m_strBeforeChange;
    Caret m_caretBeforeChange;
    // The one level of undo: the text and caret before the user's last change.
    bool m_bCanUndo = false;
    QString m_strUndoText;
    Caret m_undoCaret;
};

// An edit of several lines (ES_MULTILINE). Its window text has "\r\n" line ends, and its
// offsets (EM_SETSEL, EM_GETSEL, the limit) count both characters of one, as the platform's
// edit does; the widget holds one character per line end.
class MultiLineEditWidget final : public QPlainTextEdit
{
public:
    MultiLineEditWidget(QWidget* parent, DWORD dwStyle);
    // The text with "\r\n" line ends; SetTextFromCode takes "\r\n", "\r" or "\n" and raises
    // EN_CHANGE, also when the text is the same.
    QString WindowText() const;
    void SetTextFromCode(const QString& text);
    void SetLimit(int nChars); // 0 = no user limit beyond the default
    void SetReadOnlyLook(bool bReadOnly);
    // Offsets of the window text to the widget's and back.
    int ToWidgetOffset(int nWindowOffset) const;
    int ToWindowOffset(int nWidgetOffset) const;
    void SetWindowSelection(int nStart, int nEnd); // nEnd < 0: to the end
    std::pair<int, int> WindowSelection() const;
    bool m_bSettingText = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Room left for the user's input under the limit, in characters of the window text,
    // the selection (which the input replaces) given back; INT_MAX without a limit.
    int Room() const;
    DWORD m_dwStyle;
    int m_nLimit = 0;
};

class ListBoxWidget final : public QListWidget
{
public:
    explicit ListBoxWidget(QWidget* parent);
    int RowHeight() const;
    // Lays out rows added or removed since the last layout, which the list otherwise does
    // from the event loop, so that its next paint shows them.
    void LayOutRows() { executeDelayedItemsLayout(); }

protected:
    // The row the keyboard is on is the list's current row only while the list has the focus,
    // so that no row is reported focused once the focus has gone; it is back when it returns.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nFocusRow = -1;
    bool m_bKeyboardFocus = false; // the focus came by Tab or a mnemonic: its frame shows
};

// A dialog's client area: the parent of its controls, where the dialog paints.
class ClientWidget final : public QWidget
{
public:
    // Opaque: each paint copies every exposed pixel from the dialog's surface, or fills what
    // the copy may leave out (see PaintDialog), so Qt fills nothing of the window beneath.
    explicit ClientWidget(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A dialog's top-level window.
class DialogFrameWidget final : public QDialog
{
public:
    explicit DialogFrameWidget(QWidget* parent);
    void reject() override;
    void accept() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go through the tab stops in template order.
    bool focusNextPrevChild(bool bNext) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
};
} // namespace tk
