// Queries and switches for tests and benchmarks, in the testing library (the programs do not
// link it).
#pragma once

#include "WinDefs.h"

// The number of live drawing objects: pens, brushes, fonts, bitmaps and device contexts
// (paint and memory contexts) created and not yet deleted; stock objects are not counted.
// With an OBJ_xxx type (OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_DC for paint contexts,
// OBJ_MEMDC for memory contexts) only that kind is counted.
int GetLiveGdiObjectCount();
int GetLiveGdiObjectCount(UINT nObjectType);

// Makes GetVersion report dwVersion from now on (for example 0xC0000A04, a platform without
// parallelogram transfer); ResetReportedVersion restores the real value.
void SetReportedVersion(DWORD dwVersion);
void ResetReportedVersion();

// While bFail is TRUE, AfxRegisterClass fails for classes that are not yet registered.
void SimulateClassRegistrationFailure(BOOL bFail);

// The number of successful _TrackMouseEvent requests (TME_HOVER or TME_LEAVE) so far.
long GetTrackMouseEventCount();

// The period in ms of the window's running timer with that ID; 0 when no such timer runs.
UINT GetTimerPeriod(HWND hWnd, UINT_PTR nIDEvent);

// The number of paints of the window so far (of every window with nullptr): each is one
// WM_PAINT to its paint handler, or a static's own paint of its text.
long GetPaintMessageCount(HWND hWnd);

// The number of messages handed to a window's object so far, of every window (each call of
// its WindowProc through the toolkit's message delivery, nested ones included).
long GetDispatchedMessageCount();

// A platform's message box or file dialog that has opened and runs its modal loop now.
struct PlatformDialogShown
{
    void* pPlatformDialog = nullptr; // Qt: the QMessageBox or QFileDialog; Win32: its window
    bool bFileDialog = false;
    bool bPrintDialog = false; // the print dialog, or with bPreview the print preview
    bool bPreview = false;
    UINT nType = 0;      // message box: MB_xxx as run (checked)
    bool bOpen = false;  // file dialog: open, not save
    CString strTitle;    // file dialog: the caption asked for ("" for the platform's)
    CString strFileName; // file dialog: the initial name
    CString strFilter;   // file dialog: the filter in the program's form, "a|b|c|d||"
};
// Calls fn from inside the modal loop of every message box, file dialog, print dialog and print
// preview once it runs (with
// nullptr: no more); the function answers it as the user would.
using PlatformDialogWatcherFn = void (*)(const PlatformDialogShown& shown, void* pContext);
void SetPlatformDialogWatcher(PlatformDialogWatcherFn fn, void* pContext);
