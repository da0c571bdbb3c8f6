#pragma once
// Shared by the two start-up probes: once the first paint of a dialog has ended, write the
// monotonic clock (ns) and the resident set (kB) to standard output and end the process at
// once, so that nothing after the first paint is counted.

class QCoreApplication;

// Watches every paint of the application; the report follows the first paint of a dialog.
void ReportAfterFirstDialogPaint(QCoreApplication& app);
