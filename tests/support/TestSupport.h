// Helpers of the Qt-based tests: running a modal dialog while a test drives it, waiting for
// the event loop, reading pixels of a window.
#pragma once

#include "CDialog.h"

#include <QImage>

#include <functional>

class QWidget;

// Runs dlg.DoModal(); once the dialog is shown, calls drive (inside the modal loop). If the
// dialog is still open after drive and a grace period, it is ended with -2 so a failing test
// cannot hang. Returns DoModal's result.
INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive);

// Clicks the widget's centre through the window system, as the user's pointer would, so that
// modal blocking applies.
void ClickAsTheUser(QWidget* widget);

// Processes pending events (posted messages, deferred paints) without waiting for new ones.
void ProcessEvents();

// Waits until cond() holds, processing events; false when it does not hold within timeoutMs.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 5000);

// The window's current picture as Qt would paint it now.
QImage Grab(const CWnd& wnd);

// The window's picture painted afresh onto a surface of the device pixel ratio, as a screen of
// that scale would show it: ceil(width * ratio) x ceil(height * ratio) pixels.
QImage GrabAt(const CWnd& wnd, double ratio);

// What the window shows on the screen now (its last painted picture, without painting it anew).
QImage GrabScreen(const CWnd& wnd);

// Counts pixels of exactly the colour in the image.
int CountPixels(const QImage& image, QRgb rgb);

// Writes a screenshot under the build folder's screenshots/ directory for review.
void SaveScreenshot(const QImage& image, const char* name);
