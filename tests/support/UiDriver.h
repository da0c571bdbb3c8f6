// What the toolkit, controls and window tests need of the platform beneath the toolkit: open
// a window, give it a user's input, let the event loop run, read what only the platform shows
// (list rows, accessible names, pixels). UiDriver.cpp composes them of the few primitives each
// back end gives (DriverPrimitives.h, in qt/ and win32/ beside this header); a test written
// against these functions runs on both.
#pragma once

#include "CDialog.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CRect.h"
#include "CStatic.h"
#include "Pixels.h"

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The back end the test program drives: "qt" or "win32".
const char* BackEndName();
bool IsWin32BackEnd();

// Handles the events that are pending (posted messages, deferred paints) without waiting.
void ProcessEvents();
// Runs the event loop until cond() holds; false when it does not within timeoutMs.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 5000);
// Runs the event loop for ms milliseconds: timers fire and paints happen as they come.
void RunEventLoopFor(int ms);
// Runs dlg.DoModal(); once the dialog shows, calls drive inside the modal loop. A dialog still
// open after drive and a grace period is ended with -2, so a failing test cannot hang.
INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive);
// Creates the dialog without a modal loop and waits until it is on the screen and active, as
// a desktop shows a new window; false when it is not within a few seconds.
bool OpenModeless(CDialog& dlg);

// A left click at the centre of the window, through the window system, as the user's pointer
// gives it: a disabled or covered window does not get it, a modal dialog blocks its owner.
void Click(const CWnd& wnd);
// A double click at the point of the window's client area (logical pixels), through the window
// system as Click.
void DoubleClick(const CWnd& wnd, CPoint point);
// Gives the window the focus and types the text (UTF-8) as keystrokes at its caret.
void TypeKeys(const CWnd& wnd, const std::string& text);
enum class Key
{
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll, // Ctrl+A
    Undo,      // Ctrl+Z
};
// Gives the window the focus and presses the key there.
void PressKey(const CWnd& wnd, Key key);
// Drops the files (full paths, UTF-8) on the window at its centre, as a drag from the desktop
// ends there and the event loop then handles it: on Qt through Qt's drag events; on Win32 as
// the shell's WM_DROPFILES with its drop of the files, posted to the window's top-level
// window, since a test cannot drag from another program.
void DropFiles(const CWnd& wnd, const std::vector<std::string>& paths);
// Puts the text on the clipboard and pastes it into the window with Ctrl+V.
void Paste(const CWnd& wnd, const std::string& text);

// An edit's selection: anchor is the end that stays, cursor the end where the caret is (equal
// without a selection). Where the platform does not tell the direction, anchor <= cursor.
struct EditSelection
{
    int anchor = 0;
    int cursor = 0;
    bool operator==(const EditSelection&) const = default;
};
void SetEditSelection(const CWnd& edit, EditSelection selection);
EditSelection GetEditSelection(const CWnd& edit);
// Whether the platform tells which end of a selection the caret is at.
bool HasSelectionDirection();

// The text the platform shows for the window: a top-level window's title, a control's text;
// for a button or a static (without SS_NOPREFIX) as drawn, without the mnemonic's '&'.
std::string ShownText(const CWnd& wnd);
// What ShownText gives for a window text of a button or a static: "&x" as "x", "&&" as "&".
inline std::string WithoutMnemonicMark(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
// The text's mnemonic in lower case (ASCII), '\0' when it has none.
inline char MnemonicLetter(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return '\0';
}
// Whether the platform draws the control's text with its mnemonic: buttons and statics
// without SS_NOPREFIX, not edits, lists or top-level windows.
inline bool DrawsMnemonic(const CWnd& wnd)
{
    if (wnd.GetParent() == nullptr || dynamic_cast<const CEdit*>(&wnd) != nullptr ||
        dynamic_cast<const CListBox*>(&wnd) != nullptr)
        return false;
    return dynamic_cast<const CStatic*>(&wnd) == nullptr || (wnd.GetStyle() & SS_NOPREFIX) == 0;
}
// The window's rectangle in its parent's client area (on the screen for a top-level window).
CRect RectInParent(const CWnd& wnd);
// The name assistive technology reads for the window, as the platform's accessibility gives
// it (on Win32 its client object's name); nullopt when the platform gives none.
std::optional<std::string> AccessibleName(const CWnd& wnd);

// The window's client area as it shows on the screen once its pending paints are done, in the
// screen's device pixels.
Pixels Grab(const CWnd& wnd);
// The device pixels per logical pixel of the window's pictures (Grab, GrabShown): the scale
// of the screen that shows it, 1 on an unscaled one. Geometry (RectInParent, ScreenWorkArea,
// MovePointer) is in logical pixels at every scale.
double PictureScale(const CWnd& wnd);
// Tells the top-level window, as the platform does when it is dragged to a screen of another
// DPI, that it is now shown at dpi with the suggested rectangle (screen device pixels); false
// where the platform has no such message (Qt, whose screens give the scale).
bool ChangeWindowDpi(const CWnd& topLevel, unsigned dpi, const CRect& suggested);
// Writes the picture under the build folder's screenshots/ directory for review.
void SaveScreenshot(const Pixels& pixels, const char* name);

// Calls fn once from the event loop ms milliseconds from now, from whichever loop runs then (a
// modal dialog's too). The call is dropped when the returned handle is released before.
std::shared_ptr<void> RunLater(int ms, std::function<void()> fn);

// --- The window tests' menus, processor time and platform ---

// Chooses the item with this command from the window's menu bar, as a click on it does;
// false when the bar has no such item or it is disabled. Returns once the command is handled.
bool ChooseMenuItem(const CWnd& wnd, UINT nID);
// Chooses the item with this command from the window's system menu, the menu as the platform
// shows it; false when it has no such item or it is disabled. A dialog that the command opens runs
// its modal loop within this call (end it with RunLater).
bool ChooseSystemMenuItem(const CWnd& wnd, UINT nID);
// The check mark that the platform's menu bar shows on the item with this command: MF_CHECKED
// when checked, with MFT_RADIOCHECK when drawn as a radio item; (UINT)-1 when there is none.
UINT MenuItemShownCheck(const CWnd& wnd, UINT nID);
// The processor time this test process has used so far, in seconds.
double ProcessorSeconds();

// What the window shows on the screen now, as the paints so far left it: unlike Grab, nothing
// paints first, so a test sees whether a paint has already happened, a blinking text in the
// phase it shows, with paint counts untouched.
Pixels GrabShown(const CWnd& wnd);
// Moves the pointer through the window system to the point of the window's client area, as
// the user's mouse would, and lets the window system deliver the move.
void MovePointer(const CWnd& wnd, CPoint point);
// Whether the Win32 platform beneath is wine (false on the Qt back end): for narrowing a check
// where wine falls short of Windows, never for widening one.
bool RunsUnderWine();

// Keys beyond Key: the space bar, the numeric keypad's Enter and decimal key (as a US layout
// gives it: '.'), Shift+Tab, the arrows up and down, F1, F10 and a lone Alt (pressed and
// released with nothing between).
enum class OtherKey
{
    Space,
    KeypadEnter,
    KeypadDecimal,
    ShiftTab,
    Up,
    Down,
    F1,
    F10,
    Alt,
};
// Gives the window the focus and presses the key there.
void PressOtherKey(const CWnd& wnd, OtherKey key);
// Gives the window the focus and presses Alt with the letter (a-z, 0-9) there.
void PressAltLetter(const CWnd& wnd, char letter);
// Gives the window the focus and presses Ctrl (and Shift with bShift) with the letter (a-z,
// 0-9) there, as an accelerator's key.
void PressCtrlLetter(const CWnd& wnd, char letter, bool bShift = false);
// Whether the top-level window's menu bar shows an item highlighted for the keyboard.
bool MenuBarHighlighted(const CWnd& topLevel);
// Leaves the menu bar's keyboard mode: Escape on Qt, as the user does; on Win32 the platform's
// EndMenu, since under wine the menu loop that F10 starts stays after an Escape.
void LeaveMenuBar(const CWnd& topLevel);
// Asks the top-level window to close as the window system does for its close box or Alt+F4.
void RequestClose(const CWnd& topLevel);
// The screen's area for windows (without task bars), in screen coordinates.
CRect ScreenWorkArea();
// Chooses the item at that position of the top-level window's menu bar as the user does.
void ChooseMenuBarItem(const CWnd& topLevel, int nPosition);
// The keys of a menu, pressed where the keyboard is now, no window given the focus first: into
// an open drop-down or the menu bar's keyboard mode. On a platform whose menus run a loop of
// their own, the key is handled once this returns into that loop, so call it from RunLater.
enum class MenuKey
{
    Up,
    Down,
    Left,
    Right,
    Enter,
    Escape,
};
void PressMenuKey(const CWnd& topLevel, MenuKey key);

// --- What the platform's screen readers hear ---

// An event that the platform's accessibility gives screen readers: a name changed (of the
// window's own object, or of one of a list's rows), or an alert has news.
enum class AccessibleEventKind
{
    NameChanged,
    Alert,
};
struct AccessibleEvent
{
    AccessibleEventKind kind;
    const void* source; // the platform's object of the window (see IsOf)
    int nRow;           // the list's row, from 0; -1 for the window itself
    // Whether the event is about the window itself (not one of its rows).
    bool IsOf(const CWnd& wnd) const;
};
// Records the platform's accessibility events from its making until its end. Where the
// platform tells a program nothing of its own events, Supported() is false and nothing is
// recorded.
class AccessibleEventRecorder
{
public:
    AccessibleEventRecorder();
    ~AccessibleEventRecorder();
    AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
    AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;
    bool Supported() const;
    // The events recorded since the last Take (after the pending events are handled).
    std::vector<AccessibleEvent> Take();
};
// Whether the platform's accessibility reads the window as an alert.
bool IsAccessibleAlert(const CWnd& wnd);
// The name the platform's accessibility gives the list's row (from 0); nullopt for none.
std::optional<std::string> AccessibleRowName(const CWnd& list, int nRow);

// --- The platform's message boxes and file dialogs ---

// What a message box showed: its text and caption, the type it was asked for (MB_xxx) and the
// buttons' texts as shown, in the platform's order, with their '&' mnemonics where the platform
// keeps them.
struct ShownMessageBox
{
    std::string text, caption;
    UINT type = 0;
    std::vector<std::string> buttons;
};
// What a file dialog showed: open or save, its caption, the file name it offered and its
// filter in the form the program gave ("label|patterns|...||").
struct ShownFileDialog
{
    bool open = true;
    std::string title, fileName, filter;
};
// What a print dialog showed: the print dialog itself, or the print preview.
struct ShownPrintDialog
{
    bool preview = false;
};
// Answers the next print dialog or print preview, as AnswerFileDialog answers file dialogs:
// std::nullopt presses Cancel (closes the preview); a path prints, as AnswerPrintDialogWith
// (DriverPrimitives.h) says for each back end. Used once each, in order; one that opens with none
// queued is cancelled and recorded.
void AnswerPrintDialog(std::optional<std::string> path);
std::vector<ShownPrintDialog> TakeShownPrintDialogs();
// Answers the next message box the program opens by pressing that button (IDYES, IDNO,
// IDCANCEL, IDOK) in the platform's box, as the user does. Answers are used once each, in
// order; a box that opens with none queued is answered IDCANCEL (Escape) and recorded, so a
// test never hangs. A button the box does not have is answered as Escape answers it.
void AnswerMessageBox(int nButton);
// Answers the next message box by pressing the key where its focus is (Enter: the default
// button; Escape; Tab then Enter: the next button), or with Alt and a letter (its mnemonic).
void AnswerMessageBoxWithKeys(std::vector<Key> keys);
void AnswerMessageBoxWithAltLetter(char letter);
// Answers the next file dialog: types the path (UTF-8) into its name field and presses Open or
// Save; std::nullopt presses Cancel. Used once each, in order, as AnswerMessageBox.
void AnswerFileDialog(std::optional<std::string> path);
// The boxes and dialogs opened since the last Take, in order; the answers still queued stay.
std::vector<ShownMessageBox> TakeShownMessageBoxes();
std::vector<ShownFileDialog> TakeShownFileDialogs();
// Drops the answers still queued (for a test's end).
void ClearDialogAnswers();
// Cancels the driver's pending checks for boxes and dialogs left open (for the test program's
// end, while the event loop's platform still lives).
void CancelDialogChecks();
