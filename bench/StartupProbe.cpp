// The program exactly as `wegbild` starts (the same application object and entry), with a
// watch that reports the end of the window's first paint and ends the process there.

#include "CProfileApp.h"
#include "FirstPaintReport.h"

#include <QApplication>

CProfileApp theApp;

namespace
{
void WatchFirstPaint()
{
    ReportAfterFirstDialogPaint(*qApp);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
