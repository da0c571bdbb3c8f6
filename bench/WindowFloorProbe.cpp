// The floor of start-up: the plain Qt copy of the calculator window as a program of its own,
// built like the probe of the real program, reporting the end of its first paint.

#include "FirstPaintReport.h"
#include "ProfileWindowCopy.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ReportAfterFirstDialogPaint(app);
    CProfileWindowCopy window(CopyRedraw::TwiceAtOnce);
    window.show();
    return app.exec();
}
