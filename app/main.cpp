#include "CProfileApp.h"

#include <cstdio>
#include <cstring>

#ifndef WEGBILD_VERSION
#define WEGBILD_VERSION "unknown"
#endif

// The one application object, constructed before the program entry runs.
CProfileApp theApp;

namespace
{
constexpr const char* kUsage =
    "Usage: wegbild [--help] [--version] [FILE.wegbild]\n"
    "\n"
    "Opens the Wegbild window, the motion-profile calculator for power-operated protective\n"
    "doors, with the door that FILE holds (a door file the window saved, or wegbild-calc\n"
    "--save wrote); without FILE, with the start door. It needs a display (X11 or Wayland);\n"
    "wegbild-calc does the same calculation on the command line, without one.\n"
    "\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Qt's own options are taken as well, such as -platform NAME and -display DISPLAY.\n";
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::puts("wegbild " WEGBILD_VERSION);
            return 0;
        }
    }
    CString strReason;
    if (!AfxCanOpenWindows(argc, argv, strReason))
    {
        std::fprintf(stderr,
                     "wegbild: cannot open its window without a display (%s); wegbild-calc "
                     "calculates without one\n",
                     strReason.c_str());
        return 1;
    }
    return AfxWinMain(argc, argv);
}
