// Window-manager services outside the window classes: messages to handles, window classes,
// pointer tracking, cursors, the shell.
#pragma once

#include "WinMessages.h"

class CWnd;

// Sends the message to the window's procedure and returns its result; 0 for an invalid window.
// Runs synchronously on the calling (user-interface) thread.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND hWnd);
// The default processing of the window's class (a static paints its text, an edit sets its
// text, a dialog closes on WM_CLOSE, ...). 0 for an invalid window.
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Window class styles.
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_SAVEBITS = 0x0800;

struct WNDCLASS
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};

// The program's module instance (never null).
HINSTANCE AfxGetInstanceHandle();

// The per-process registry of window classes, keyed by class name (compared without regard
// to case). The built-in classes "Button", "Edit", "Static" and "ListBox" are always known.
// GetClassInfo fills *lpWndClass (the class name points into the registry) and returns TRUE
// when the class is known; FALSE for an unknown class or null arguments.
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, WNDCLASS* lpWndClass);
// Registers a copy of the class. TRUE when it is registered afterwards (also when it already
// was, which changes nothing); FALSE for a null pointer or an empty name.
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
// Removes a registered class (not a built-in one); FALSE when it was not registered.
BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE hInstance);

// Pointer tracking: TME_HOVER sends WM_MOUSEHOVER once the pointer rests dwHoverTime ms over
// the window (HOVER_DEFAULT = 400 ms); TME_LEAVE sends WM_MOUSELEAVE when it leaves (at once if
// it is not over the window). Each notification ends its own request. TME_CANCEL withdraws.
inline constexpr DWORD TME_HOVER = 0x00000001;
inline constexpr DWORD TME_LEAVE = 0x00000002;
inline constexpr DWORD TME_CANCEL = 0x80000000;
inline constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;
struct TRACKMOUSEEVENT
{
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
// FALSE for a null pointer, a wrong cbSize or an invalid window.
BOOL _TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack);

// Cursors. Only the standard arrow exists.
inline constexpr UINT IDC_ARROW = 32512;
HCURSOR LoadCursor(HINSTANCE hInstance, UINT nIDCursor); // nullptr for an unknown cursor
HCURSOR SetCursor(HCURSOR hCursor);                      // returns the previous cursor

// Key state: the high bit is set while the key (VK_LBUTTON, VK_RBUTTON) is down.
short GetKeyState(int nVirtKey);

// Opens a file or address with the desktop's handler. Only the verb "open" (or nullptr) is
// offered. Returns a value above 32 on success, 2 when the target cannot be opened.
INT_PTR ShellExecute(HWND hWnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters,
                     LPCTSTR lpDirectory, int nShowCmd);

// The files of a drop (WM_DROPFILES). iFile 0xFFFFFFFF gives their number; else the path of
// file iFile (UTF-8, a full path as the desktop gave it) is copied into lpszFile, cut to cch
// bytes with its terminating zero, and its length returned (lpszFile nullptr: the length only).
// 0 for an invalid or finished drop or a file number out of range.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
// Lets the drop go; the toolkit does it as well once WM_DROPFILES has been handled, so that
// a handler may, but need not, call it.
void DragFinish(HDROP hDrop);
