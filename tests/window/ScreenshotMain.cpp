// Writes a picture of the calculator window as it opens, without a display: for `make run`
// on a headless machine and for looking at the window in review.
// Usage: wegbild-screenshot OUTPUT.png [de|en]

#include "CProfileDlg.h"
#include "ProfileResources.h"
#include "QtBridge.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png [de|en]\n", argv[0]);
        return 2;
    }
    if (argc > 2)
        setenv("LC_ALL", std::strcmp(argv[2], "de") == 0 ? "de_DE.UTF-8" : "en_US.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    RegisterProfileResources();
    CProfileDlg dlg;
    if (!dlg.CreateModeless())
        return 1;
    QApplication::processEvents();
    QWidget* window = GetQtTopLevel(&dlg);
    const bool saved = window != nullptr && window->grab().save(QString::fromLocal8Bit(argv[1]));
    dlg.DestroyWindow();
    return saved ? 0 : 1;
}
