// Helpers of the tests that are bound to the Qt back end (device pixel ratios, Qt's own
// pictures and widgets); the driver (UiDriver.h) has what every back end gives.
#pragma once

#include "UiDriver.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

class QWidget;

// Clicks the widget's centre through the window system, as the user's pointer would, so that
// modal blocking applies.
void ClickAsTheUser(QWidget* widget);
// The same at the point of the widget (its own coordinates).
void ClickAsTheUser(QWidget* widget, QPoint at);

// The window's current picture as Qt would paint it now.
QImage GrabImage(const CWnd& wnd);

// The window's picture painted afresh onto a surface of the device pixel ratio, as a screen of
// that scale would show it: ceil(width * ratio) x ceil(height * ratio) pixels.
QImage GrabAt(const CWnd& wnd, double ratio);

// What the window shows on the screen now (its last painted picture, without painting it anew).
QImage GrabScreen(const CWnd& wnd);

// Counts pixels of exactly the colour in the image.
int CountPixels(const QImage& image, QRgb rgb);

// Writes a screenshot under the build folder's screenshots/ directory for review.
void SaveScreenshot(const QImage& image, const char* name);

// The texts of the line edit's own context menu (without separators and shortcut keys); empty
// when the widget is no line edit.
QStringList EditMenuTexts(QWidget* widget);
