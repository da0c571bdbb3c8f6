// The Win32 test driver's side that sees the platform: input through the platform's input
// queue, its message loop, the clipboard, the screen's pixels. Platform windows are void* here,
// since the toolkit's handle types and the platform's cannot meet in one source.
#pragma once

#include "Pixels.h"

#include <string>
#include <utility>
#include <vector>

namespace native
{
std::wstring Wide(const std::string& text); // UTF-8 to UTF-16
std::string Utf8(const std::wstring& text);

// Runs the platform's message loop (with the dialog manager's keyboard handling) for ms
// milliseconds, or until the queue is empty when ms is 0.
void Pump(int ms);
// A left click at the point of the window's client area (logical pixels) through the
// platform's input queue.
void ClickAt(void* hWnd, int x, int y);
// Two clicks there within the platform's double-click time.
void DoubleClickAt(void* hWnd, int x, int y);
// Posts the shell's WM_DROPFILES with a drop of the files to the window's top-level window.
void PostDrop(void* hWnd, const std::vector<std::wstring>& paths);
// Gives the window the keyboard focus (activating its top-level window first).
void Focus(void* hWnd);
// Keystrokes of the text (UTF-8) into the window that has the focus.
void TypeChars(const std::string& text);
// A press of the virtual key as the keyboard gives it (with the extended-key flag when
// extended: the arrows, the keypad's Enter), with Ctrl, Shift and Alt held as asked; VK_MENU
// without modifiers is a lone Alt.
void Press(int vk, bool extended, bool ctrl, bool shift, bool alt);
// Puts the text (UTF-8) on the clipboard; false when the platform refused.
bool SetClipboardText(const std::string& text);
// An edit's selection through EM_SETSEL and EM_GETSEL (start <= end when read).
void SetSelection(void* hEdit, int anchor, int cursor);
void GetSelection(void* hEdit, int& start, int& end);
// The window's rectangle in its parent's client area (on the screen for a top-level window),
// in logical pixels.
void RectInParent(void* hWnd, int& left, int& top, int& right, int& bottom);
// The dots per inch the window is shown at (the system's for nullptr).
unsigned Dpi(void* hWnd);
// Between the device pixels of a screen at the DPI and logical pixels (96 DPI), rounded as the
// toolkit rounds.
int ToLogical(int v, unsigned dpi);
int ToDevice(int v, unsigned dpi);
// Sends the window WM_DPICHANGED for dpi with the suggested rectangle, and lets it handle it.
bool SendDpiChange(void* hWnd, unsigned dpi, int left, int top, int right, int bottom);
// The window's client area as the screen shows it after its pending paints.
Pixels GrabClient(void* hWnd);
// What the screen shows of the window's client area now (of any process's window).
Pixels CopyClientFromScreen(void* hWnd);
// The window's text as the platform holds it (UTF-8), of any process's window.
std::string Text(void* hWnd);
// The name the platform's accessibility gives the window's client object; false when it
// gives none.
bool AccessibleName(void* hWnd, std::string& name);
// The platform's accessible object of the window's client (child 0) or of one of its items
// (child n, from 1): its name, and whether its role is an alert; false when it gives none.
bool AccessibleChildName(void* hWnd, long child, std::string& name);
bool HasAlertRole(void* hWnd);
// The accessibility events (WinEvents) of this process's client objects, recorded while the
// hook is set; false when the platform sets none.
struct WinEvent
{
    unsigned event; // EVENT_OBJECT_NAMECHANGE or EVENT_SYSTEM_ALERT
    void* hWnd;
    long child;
};
bool StartWinEvents();
void StopWinEvents();
bool WinEventsHooked();
std::vector<WinEvent> TakeWinEvents();
// Whether the window is the active window of the platform (its top level, for a control).
bool IsActive(void* hWnd);
// A message box's text (its static 0xFFFF) and caption, and its buttons (text and ID) in the
// order the platform made them.
void ReadBox(void* hBox, std::string& text, std::string& caption,
             std::vector<std::pair<std::string, int>>& buttons);
// The dialog's control with the ID, nullptr for none.
void* DlgItem(void* hDlg, int nId);
// Writes the path into a file dialog's name field (the explorer dialog's combo box, else its
// edit) and presses its Open / Save button; with nullptr presses Cancel.
void AnswerFileDialog(void* hDialog, const std::string* pPath);
// Presses Cancel in the print dialog (nullptr), or points the printer it offers into the file
// (TestPrinter.h) and presses Print.
void AnswerPrintDialog(void* hDialog, const std::string* pPath);
// Whether the window exists and shows.
bool IsOpenWindow(void* hWnd);
// Cancels the dialog (IDCANCEL), and first the dialogs of this thread it opened over itself.
void CancelDialog(void* hDialog);
// Writes a 24-bit BMP file; false when it cannot be written.
bool WriteBmp(const Pixels& pixels, const std::string& path);
} // namespace native

namespace native
{
// Calls fn once, ms milliseconds from now, from whichever message loop runs then (a modal
// loop too); the returned number cancels it with Cancel.
unsigned After(int ms, void (*fn)(void*), void* context);
void Cancel(unsigned nTimer);
} // namespace native

namespace native
{
// The window's client area as its paints so far left it, read from the window's own surface
// without letting pending paints happen first.
Pixels GrabClientAsShown(void* hWnd);
// Moves the pointer to the point (logical pixels) of the window's client area through the
// platform's input queue and lets the window have the move.
void MovePointer(void* hWnd, int x, int y);
// Whether the platform is wine: its ntdll exports wine_get_version, which Windows' lacks.
bool IsWine();

// Puts the key's press and release into the input queue and returns at once, nothing handled.
void QueueKey(int vk, bool extended);
// Ends the thread's menu mode (EndMenu).
void EndMenuMode();
// Whether the window's thread is in menu mode for its menu bar (F10 or a lone Alt).
bool InMenuMode(void* hWnd);
// The work area of the primary screen, in logical pixels.
void WorkArea(int& left, int& top, int& right, int& bottom);
// A left click at the centre of the menu bar item at that position, through the input queue;
// false when the window has no such item.
bool ClickMenuBarItem(void* hWnd, int nPosition);
} // namespace native

namespace native
{
// Whether the menu bar (or the system menu, when system) of the window has an enabled item
// with this command; when it has, delivers the choice as the platform does: a posted
// WM_COMMAND (WM_SYSCOMMAND), handled before this returns.
bool ChooseMenuCommand(void* hWnd, unsigned nID, bool system);
// The check state of the menu bar's item with this command: the platform's MF_CHECKED and
// MFT_RADIOCHECK; (unsigned)-1 when the bar has no such item.
unsigned MenuCommandCheck(void* hWnd, unsigned nID);
// The processor time of this process in seconds, user and kernel.
double ProcessorSeconds();
} // namespace native
