// The program on the desktop, on Qt: its instance handle, cursors, the key state of the mouse
// buttons, documents opened by the desktop, and the platform's side of the window classes,
// which on Qt is nothing.
#include "WinUser.h"

#include "CWinApp.h"
#include "Records.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QUrl>
#include <QWidget>

#include <cstring>
#include <string>

struct InstanceTag
{
};

namespace
{
HCURSOR g_hCursor = nullptr;
} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    static InstanceTag instance;
    return &instance;
}

bool tk::RegisterPlatformClass(const WNDCLASS&)
{
    return true; // the toolkit's own records are all this platform needs
}

void tk::UnregisterPlatformClass(const std::string&) {}

HCURSOR LoadCursor(HINSTANCE, UINT nIDCursor)
{
    return nIDCursor == IDC_ARROW ? tk::ArrowCursor() : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = g_hCursor;
    g_hCursor = tk::IsLiveIcon(hCursor) ? hCursor : nullptr;
    if (qApp == nullptr)
        return previous;
    if (QWidget* widget = QApplication::widgetAt(QCursor::pos()))
    {
        if (g_hCursor == nullptr || g_hCursor == tk::ArrowCursor())
            widget->setCursor(Qt::ArrowCursor);
        else
            widget->setCursor(QCursor(QPixmap::fromImage(g_hCursor->image)));
    }
    return previous;
}

short GetKeyState(int nVirtKey)
{
    if (qApp == nullptr)
        return 0;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    const bool bDown = (nVirtKey == VK_LBUTTON && (buttons & Qt::LeftButton)) ||
                       (nVirtKey == VK_RBUTTON && (buttons & Qt::RightButton));
    return bDown ? static_cast<short>(0x8000) : 0;
}

INT_PTR ShellExecute(HWND, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR, LPCTSTR, int)
{
    constexpr INT_PTR kSuccess = 42;
    constexpr INT_PTR kNotFound = 2;
    if (lpFile == nullptr || lpFile[0] == '\0' ||
        (lpOperation != nullptr && std::strcmp(lpOperation, "open") != 0) || qApp == nullptr)
        return kNotFound;
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(lpFile))) ? kSuccess
                                                                                     : kNotFound;
}
