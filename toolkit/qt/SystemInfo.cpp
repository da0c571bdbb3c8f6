// System information: the system colours, the system metrics and the reported version.
#include "Records.h"
#include "TestHooks.h"

#include <QGuiApplication>
#include <QPalette>

namespace
{
// The low byte 0x0A is the major version 10, the next byte the minor version 0, and the high word
// 0x4A61 is 19041.
constexpr DWORD kRealVersion = 0x4A61000A; // 10.0, build 19041; high bit clear
DWORD g_dwReportedVersion = kRealVersion;

// An index without a palette role gives an invalid colour, which tells GetSysColor to take the
// classic one.
QColor SysColorFromPalette(int nIndex)
{
    // Read again on each call, so a changed application palette shows in the next colour asked
    // for.
    const QPalette palette = QGuiApplication::palette();
    switch (nIndex)
    {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::WindowText);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Window);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_GRAYTEXT:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Shadow);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::ToolTipText);
    case COLOR_INFOBK:
        return palette.color(QPalette::ToolTipBase);
    default:
        return QColor();
    }
}

// The colours of the classic desktop, used before a Qt application exists.
COLORREF ClassicSysColor(int nIndex)
{
    switch (nIndex)
    {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 0, 128);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_BTNFACE:
    case COLOR_3DLIGHT:
        return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
        return RGB(128, 128, 128);
    case COLOR_3DDKSHADOW:
        return RGB(0, 0, 0);
    case COLOR_INFOBK:
        return RGB(255, 255, 225);
    default:
        // An unknown index gives black, which a caller cannot tell from a real black.
        return 0;
    }
}
} // namespace

// The value holds for the whole process until ResetReportedVersion puts the built-in one back.
void tk::SetReportedVersion(DWORD dwVersion)
{
    g_dwReportedVersion = dwVersion;
}
void tk::ResetReportedVersion()
{
    g_dwReportedVersion = kRealVersion;
}
DWORD GetVersion()
{
    return g_dwReportedVersion;
}

// The palette comes first and the classic table second. The table also serves calls made before
// the application object exists, when there is no palette to ask. RGB carries no alpha, so a
// translucent palette colour comes out opaque.
COLORREF GetSysColor(int nIndex)
{
    if (qGuiApp == nullptr)
        return ClassicSysColor(nIndex);
    const QColor color = SysColorFromPalette(nIndex);
    return color.isValid() ? RGB(color.red(), color.green(), color.blue())
                           : ClassicSysColor(nIndex);
}

// Only the icon sizes are answered, as fixed numbers that do not follow the screen's scale; any
// other index gives 0, so callers must not divide by the result unchecked.
int GetSystemMetrics(int nIndex)
{
    switch (nIndex)
    {
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    default:
        return 0;
    }
}
