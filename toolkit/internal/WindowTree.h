// Internal to the toolkit: the window tree, kept by the class layer for every back end. Each
// window's record (WndCore, defined by the back end) extends the node below with what only its
// platform has (the widgets, or the platform's window); the class layer keeps the registry of
// live windows, the records of destroyed windows that a message may still touch, the binding
// to the program's objects, the tree and its queries, and the dialogs' modal stack.
#pragma once

#include "Platform.h"

#include "CWnd.h"

#include <memory>
#include <string>
#include <vector>

enum class ControlClass;

namespace tk
{
// What every window has, whatever shows it.
struct WindowNode
{
    WndKind kind = WndKind::Static;
    int id = 0;
    // The styles and the text, where the back end keeps them itself (a platform that keeps a
    // window's styles and text is asked for them instead).
    DWORD style = 0;
    DWORD exStyle = 0;
    CString text;
    WndCore* parent = nullptr;      // a control's dialog
    WndCore* owner = nullptr;       // a dialog's: the dialog it was opened over
    std::vector<WndCore*> children; // template order

    CWnd* pWnd = nullptr;          // the bound object
    std::unique_ptr<CWnd> pOwnWnd; // the toolkit's object while no program object is bound

    HFONT hFont = nullptr; // WM_SETFONT (not owned)
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;

    long nPaints = 0; // WM_PAINT messages so far (see GetPaintMessageCount)

    UINT nAcceleratorTable = 0; // a dialog's (CWnd::SetAccelerators); 0 for none
};

// The kind of a control of the class a dialog template names.
WndKind KindOfControl(ControlClass controlClass);
// Makes the back end's new record of a window a live window of the kind: a child of hParent
// (last in its children) unless that is nullptr.
void AddWindow(HWND hWnd, WindowNode& node, WndKind kind, HWND hParent);
// Takes the window and its children out of the tree: each, children first, gets WM_DESTROY
// when bSendDestroy (the back end's platform sends none), is unbound from its objects and lets
// its platform side go (ReleasePlatformWindow); their records are freed once no HoldWindows
// lives. Does nothing for a window that is not live.
void ForgetWindow(HWND hWnd, bool bSendDestroy);
// Whether a HoldWindows lives: a message is being handled.
bool WindowsHeld();
// The dialog modal runs in progress, innermost last.
std::vector<WndCore*>& ModalStack();
// Counts a WM_PAINT of the window for GetPaintMessageCount.
void CountPaint(HWND hWnd);
// Copies the text into the buffer of WM_GETTEXT (lParam, wParam characters with the
// terminating zero), cut to fit; returns the characters copied, 0 for no buffer.
LRESULT CopyText(const std::string& text, WPARAM wParam, LPARAM lParam);

// ---------------------------------------------------------------------------------------------
// Implemented by the back end.

// The window left the tree: its platform side goes (timers, links from the platform's windows
// to the record); the record itself stays allocated.
void ReleasePlatformWindow(HWND hWnd);
// Frees the record of a window that left the tree.
void DeleteWindowRecord(HWND hWnd);
} // namespace tk
