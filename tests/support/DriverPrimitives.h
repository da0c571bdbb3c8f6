// The few things each back end of the test driver does on its platform (qt/UiDriverQt.cpp,
// win32/UiDriverWin32.cpp); UiDriver.cpp composes the driver's functions of them once. The
// driver's functions that only ask the platform what it alone knows (RectInParent,
// PictureScale, the menus, the accessibility's objects) each back end defines itself.
// Every primitive given a window that the platform does not show (destroyed, never created)
// does nothing and returns its empty answer.
#pragma once

#include "Pixels.h"

#include <string>
#include <vector>

class CWnd;

namespace driver
{
// The platform's window behind the toolkit's (the Qt widget, the Win32 window); nullptr when
// there is none.
void* PlatformWindow(const CWnd& wnd);

// --- The event loop

// Handles the pending events, then runs the loop for ms milliseconds (none for 0).
void Pump(int ms);
// Calls fn(context) once, ms milliseconds from now, from whichever loop runs then (a modal
// dialog's too); the returned number (never 0) cancels it with Cancel, a spent one harmlessly.
unsigned After(int ms, void (*fn)(void*), void* context);
void Cancel(unsigned nTimer);

// --- The top-level windows

// Whether the dialog is on the screen for the user (Qt: exposed; Win32: visible).
bool IsExposed(const CWnd& dlg);
// Makes the top-level window the active one, as a desktop does for a new window, and waits
// for that; false when the platform does not make it active within a few seconds.
bool Activate(const CWnd& topLevel);

// --- Input, each delivered and handled before the primitive returns

// Gives the window the keyboard focus, as the platform sets it.
void Focus(const CWnd& wnd);
// A key on a US keyboard: Letter is a-z or 0-9 (in letter), Alt alone is the lone Alt.
enum class KeyCode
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
    Up,
    Down,
    Space,
    KeypadEnter,
    KeypadDecimal,
    F1,
    F4,
    F10,
    Alt,
    Letter,
};
struct Stroke
{
    KeyCode key;
    char letter = '\0';
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};
// Presses and releases the key, with its modifiers held, in the window that has the focus.
void Press(const CWnd& focused, const Stroke& stroke);
// Keystrokes of the text (UTF-8) into the window that has the focus.
void Type(const CWnd& focused, const std::string& text);
// A left click through the window system at the point of the window's client area (logical
// pixels), as the user's pointer gives it.
void ClickAt(const CWnd& wnd, int x, int y);
// Two such clicks in quick succession, which the platform takes for a double click.
void DoubleClickAt(const CWnd& wnd, int x, int y);
// Puts the text (UTF-8) on the platform's clipboard.
void SetClipboard(const std::string& text);

// --- What the platform shows

// The window's text as the platform holds it: a top-level window's title, a control's text,
// with the mnemonic's mark where the platform draws it (buttons, statics without SS_NOPREFIX).
std::string Text(const CWnd& wnd);
// The window's client area in device pixels: once its pending paints are done (paintFirst),
// or as the paints so far left it.
Pixels GrabPixels(const CWnd& wnd, bool paintFirst);
// Writes the picture as the platform's usual image file: path and the file type's extension.
void WritePicture(const Pixels& pixels, const std::string& path);

// --- The accessibility's events (see AccessibleEventRecorder)

struct AccessibleNews
{
    bool alert;         // an alert, else a name changed
    const void* source; // the platform's object of the window
    int nRow;           // of a list's rows, from 0; -1 for the window itself
};
// Starts and stops recording the platform's accessibility events of this program's windows.
void StartAccessibleEvents();
void StopAccessibleEvents();
// Whether the platform tells this program its own events now, so that they are recorded.
bool AccessibleEventsTold();
// The events recorded since the last call (of those the loop has handled).
std::vector<AccessibleNews> TakeAccessibleEvents();
} // namespace driver

namespace driver
{
// --- The platform's message boxes and file dialogs, given as PlatformDialogShown gives them

struct BoxButton
{
    std::string text; // as the platform shows it, with its '&' mnemonic where it keeps one
    int nId;          // IDOK, IDCANCEL, IDYES, IDNO
};
// The box's text, caption and buttons in the platform's order.
void ReadMessageBox(void* pBox, std::string& text, std::string& caption,
                    std::vector<BoxButton>& buttons);
// Presses the box's button as a click does.
void PressBoxButton(void* pBox, int nId);
// Presses the key where the box has its keyboard focus.
void PressInBox(void* pBox, const Stroke& stroke);
// The file dialog's caption as shown.
std::string FileDialogCaption(void* pDialog);
// Puts the path into the file dialog's name field and presses Open / Save; with no path,
// presses Cancel.
void AnswerFileDialogWith(void* pDialog, const std::string* pPath);
// Answers the print dialog or print preview: with no path presses Cancel (closes the preview);
// with one prints: Qt chooses its PDF printer, puts the path into its file field and presses
// Print; Windows presses Print for the printer offered (whose port then writes the path, where
// the driver set one up that writes a file).
void AnswerPrintDialogWith(void* pDialog, bool bPreview, const std::string* pPath);
// Whether the box or dialog is still open; ForceClose cancels it (and what it opened over
// itself), for an answer that did not end it.
bool StillOpen(void* pDialog);
void ForceClose(void* pDialog);
} // namespace driver
