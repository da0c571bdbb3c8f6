/*
 * Decides what kind of run the arguments ask for. Help and version are answered first, then the
 * report command, and only what remains needs a display and opens the window. AfxWinMain then runs
 * theApp, whose InitInstance shows the calculator and returns once it is closed.
 */
#include "CProfileApp.h"
#include "ReportCommand.h"

#include <cstdio>
#include <cstring>

#ifndef WEGBILD_VERSION
// Must be a string literal, because it is joined to "wegbild " at compile time.
#define WEGBILD_VERSION "unknown"
#endif

// The one application object, constructed before the program entry runs.
CProfileApp theApp;

namespace
{
constexpr const char* kUsage =
    "Usage: wegbild [--help] [--version] [FILE.wegbild]\n"
    "       wegbild --report FILE.wegbild --output OUT.pdf [--language de|en]\n"
    "\n"
    "Opens the Wegbild window, the motion-profile calculator for power-operated protective\n"
    "doors, with the door that FILE holds (a door file the window saved, or wegbild-calc\n"
    "--save wrote); without FILE, with the start door. It needs a display (X11 or Wayland);\n"
    "wegbild-calc does the same calculation on the command line, without one.\n"
    "\n"
    "  -h, --help         print this help and exit\n"
    "  --version          print the version and exit\n"
    "  --report FILE      write the door's sizing report as a PDF file, as the window's\n"
    "                     Save as PDF does, without a display; needs --output\n"
    "  --output OUT.pdf   the PDF file to write (replaced once it is complete)\n"
    "  --language de|en   the report's language; by default the window's for your locale\n"
    "\n"
    "With --report the exit status is 0 when the PDF is written, 2 for a bad argument or a\n"
    "door file that cannot be read, 3 when the PDF cannot be written.\n"
    "\n"
    "Qt's own options are taken as well, such as -platform NAME and -display DISPLAY.\n";
} // namespace

int main(int argc, char** argv)
{
    // The whole line is searched before anything else runs, so "--report x --help" prints the help
    // and writes no report.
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
    // Has to come before the display check, since a report is written without one.
    if (AsksForReport(argc, argv))
        return RunReportCommand(argc, argv);
    CString strReason;
    // Checked beforehand so that the user gets a reason and a hint to wegbild-calc; status 1 stays
    // distinct from the report's 2 and 3.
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
