// The Qt back end's printer contexts: a context that paints with a QPainter on a paged device
// (a printer, a PDF file) or on a picture that records the drawing (a metafile).
#pragma once

#include "Records.h"
#include "WinPrint.h"

#include <QPainter>
#include <QRect>

#include <functional>
#include <memory>

class QDialog;
class QPaintDevice;
class QPrinter;

namespace tk
{
// What a printer context draws on and where its document stands.
struct PrintTarget
{
    enum class Kind
    {
        Printer, // a QPrinter (the print dialog's, or a preview's)
        PdfFile, // a QPdfWriter into memory, written to its file at EndDoc
        Picture, // a QPicture (a metafile)
    };
    enum class State
    {
        Idle,     // no document
        Document, // between StartDoc and EndDoc, no page open
        Page,     // a page open
    };
    Kind kind = Kind::Printer;
    State state = State::Idle;
    QPaintDevice* device = nullptr; // what the painter paints on
    QPainter painter;
    bool bPagesBegun = false; // the device has had a page (the next StartPage asks for a new one)
    // A page the preview began and ends itself: no document calls are taken.
    bool bBorrowed = false;
    int nDpiX = 96, nDpiY = 96;
    QRect paper;     // the sheet in device units, (0, 0) at the printable area's corner
    QRect printable; // the printable area, (0, 0) at its corner
    // Called by StartDoc before the painter begins (the document's name, its output file);
    // false refuses the document.
    std::function<bool(const DOCINFO*)> beginDocument;
    // Called after the painter ended a document: true ends it, false aborts it (bAbort: the
    // document is dropped).
    std::function<bool(bool bAbort)> endDocument;
    // Called by AbortDoc before the painter ends, for a device that can drop what it printed.
    std::function<void()> abortDevice;
    // What the device belongs to (the printer, the writer and its buffer, the picture), let go
    // after the painter has ended.
    std::shared_ptr<void> owned;
    ~PrintTarget();
};

// A printer context over the target (whose device, dpi and frames are set); nullptr when the
// target has no device.
HDC NewPrinterDc(std::unique_ptr<PrintTarget> target);
// The target of a printer or metafile context; nullptr for any other.
PrintTarget* PrintTargetOf(HDC hdc);
// Ends what is open (an unended document is aborted) and frees the context.
void DeletePrinterDc(HDC hdc);
// Begins a page on a target whose device is painted by someone else's document (the preview):
// the painter begins on the device, the state is Page and the document calls are refused.
bool BeginBorrowedPage(HDC hdc);
// The metrics a context's text is measured with: the device's for a printer context, the
// screen's otherwise.
QPaintDevice* MetricsDevice(HDC hdc);
// A printer context on the printer, which it keeps alive (the figures from its page layout).
HDC NewPrinterDcOn(std::shared_ptr<QPrinter> printer);
// Runs a print dialog or preview modal over the owner's frame as the message boxes run, and
// announces it with the request (CommonDialogs.cpp).
int RunPrintDialogOver(QDialog& dialog, HWND hOwner, const PrintDialogRequest& request);
} // namespace tk
