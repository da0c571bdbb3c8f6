// The floor of start-up: a Qt program that opens an empty dialog, built like the probe of the
// real program, reporting the end of its first paint.

#include "FirstPaintReport.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ReportAfterFirstDialogPaint(app);
    QDialog dialog;
    dialog.resize(716, 474); // the size of the calculator window
    dialog.show();
    return app.exec();
}
