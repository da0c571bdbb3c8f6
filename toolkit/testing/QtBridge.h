// The Qt side of toolkit windows, for tests (Qt input events, grab()), in the testing library
// over the Qt back end. This header names Qt types; only tests and benchmarks include it.
#pragma once

#include "CWnd.h"

class QRect;
class QSize;
class QWidget;

// The widget that shows the window: for a dialog, its client area (the parent of its
// controls, where it paints); for a control, the control itself. nullptr without a window.
QWidget* GetQtWidget(const CWnd* pWnd);
QWidget* GetQtWidget(HWND hWnd);
// The top-level widget of a dialog (with its frame and menu bar); for a control, the top-level
// widget of its dialog. nullptr without a window.
QWidget* GetQtTopLevel(const CWnd* pWnd);
// The window whose widget this is (the dialog for its client area or top-level), or nullptr.
HWND GetHwndOfWidget(const QWidget* pWidget);

// The set-up that AfxWinMain does once the Qt application exists: the C library's locale back
// to "C", the dialog fonts, the accessibility of statics. For test programs that build their
// own Qt application.
void InitializeToolkit();

// Where a dialog's client area of this size goes when it is centred: on its owner's frame
// when that is not empty, else on the screen's available area, else (a screen without an
// active monitor reports none) on the screen's geometry, else at the origin; never with its
// top or left edge above or left of the screen's area.
QRect CentredGeometry(const QSize& size, const QRect& owner, const QRect& available,
                      const QRect& screen);
