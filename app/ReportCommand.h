#pragma once
// wegbild --report FILE.wegbild --output OUT.pdf [--language de|en]: the sizing report of a door
// file written as a PDF file, without a display, as the window's Save as PDF writes it.

// Whether the arguments (argv as main got it) ask for the report: any of --report, --output
// and --language, alone or with "=VALUE".
bool AsksForReport(int argc, char** argv);

// Runs the report command and returns the exit status: 0 written; 2 a bad argument, or a door
// file that cannot be read, with one line on standard error naming it and the reason; 3 the
// PDF cannot be written (where the platform writes no PDF files, too), saying why. The
// language is the window's for the user's locale unless --language gives it; numbers use the
// locale's separator.
int RunReportCommand(int argc, char** argv);
