// The print dialog and the print preview on Qt: QPrintDialog over a printer of the user's
// paper (Qt's own PDF file among its printers), and QPrintPreviewDialog, whose pages the
// program draws on a printer context.
#include "PrinterContexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace
{
void SetUpPrinter(QPrinter& printer, short nPaper)
{
    printer.setPageSize(QPageSize(nPaper == DMPAPER_LETTER ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
    printer.setFromTo(1, 1);
}

// The printer's figures as its page layout gives them now (the preview's page set-up may
// change them between two pages): (0, 0) at the printable area's corner.
void TakeFigures(tk::PrintTarget& target, QPrinter& printer)
{
    const int nDpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(nDpi);
    const QRect paint = printer.fullPage() ? full : layout.paintRectPixels(nDpi);
    target.nDpiX = nDpi;
    target.nDpiY = nDpi;
    target.paper = full.translated(-paint.topLeft());
    target.printable = QRect(0, 0, paint.width(), paint.height());
}

// Announces the print dialog that the preview's own Print opens, as every print dialog is,
// once its loop runs.
class PreviewPrintWatcher : public QObject
{
public:
    explicit PreviewPrintWatcher(short nPaper) { m_request.nPaper = nPaper; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
        {
            if (auto* dialog = qobject_cast<QPrintDialog*>(pObject))
            {
                QPointer<QPrintDialog> guard(dialog);
                const tk::PrintDialogRequest* pRequest = &m_request;
                QTimer::singleShot(0, dialog,
                                   [guard, pRequest]
                                   {
                                       if (guard && guard->isVisible())
                                           tk::NotifyPlatformDialogShown(guard.data(), nullptr,
                                                                         nullptr, pRequest);
                                   });
            }
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    tk::PrintDialogRequest m_request;
};
// Qt's PDF printer writes its file as it goes and cannot drop it: the document goes into a
// file of its own beside it, which replaces the one asked for at the end or is removed.
struct PrintFile
{
    std::shared_ptr<QPrinter> printer;
    QString strPath; // the file asked for, while the printer writes the file of its own
    std::unique_ptr<QTemporaryFile> part;

    bool Begin()
    {
        strPath.clear();
        part.reset();
        if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
            return true;
        const QFileInfo asked(printer->outputFileName());
        part = std::make_unique<QTemporaryFile>(asked.absolutePath() + QStringLiteral("/.") +
                                                asked.fileName() + QStringLiteral(".XXXXXX"));
        if (!part->open())
            return false;
        part->close();
        strPath = asked.absoluteFilePath();
        printer->setOutputFileName(part->fileName());
        return true;
    }

    bool End(bool bAbort)
    {
        const bool bPrinted = printer->printerState() != QPrinter::Error;
        if (part == nullptr)
            return bAbort || bPrinted;
        printer->setOutputFileName(strPath);
        bool bWritten = false;
        if (!bAbort && bPrinted)
        {
            // The file of its own was made for the user alone; the one asked for gets the
            // permissions a new file gets, or keeps those of the file it replaces.
            std::error_code ec;
            const std::filesystem::path asked(strPath.toStdString());
            std::filesystem::perms perms = std::filesystem::status(asked, ec).permissions();
            if (ec || perms == std::filesystem::perms::unknown)
            {
                const mode_t mask = ::umask(0);
                ::umask(mask);
                perms = static_cast<std::filesystem::perms>(0666 & ~mask);
            }
            std::filesystem::permissions(std::filesystem::path(part->fileName().toStdString()),
                                         perms, ec);
            std::filesystem::rename(std::filesystem::path(part->fileName().toStdString()),
                                    std::filesystem::path(strPath.toStdString()), ec);
            bWritten = !ec;
            if (bWritten)
                part->setAutoRemove(false);
        }
        part.reset();
        return bAbort || bWritten;
    }
};
} // namespace

HDC tk::NewPrinterDcOn(std::shared_ptr<QPrinter> printer)
{
    if (printer == nullptr)
        return nullptr;
    auto target = std::make_unique<PrintTarget>();
    target->kind = PrintTarget::Kind::Printer;
    target->device = printer.get();
    TakeFigures(*target, *printer);
    auto file = std::make_shared<PrintFile>();
    file->printer = std::move(printer);
    PrintFile* pFile = file.get();
    PrintTarget* pTarget = target.get();
    target->beginDocument = [pFile, pTarget](const DOCINFO* lpdi)
    {
        QPrinter& printer = *pFile->printer;
        if (lpdi != nullptr && lpdi->lpszDocName != nullptr)
            printer.setDocName(QString::fromUtf8(lpdi->lpszDocName));
        if (lpdi != nullptr && lpdi->lpszOutput != nullptr && *lpdi->lpszOutput != '\0')
            printer.setOutputFileName(QString::fromUtf8(lpdi->lpszOutput));
        TakeFigures(*pTarget, printer);
        return pFile->Begin();
    };
    target->abortDevice = [pFile] { pFile->printer->abort(); };
    target->endDocument = [pFile](bool bAbort) { return pFile->End(bAbort); };
    target->owned = std::move(file);
    return NewPrinterDc(std::move(target));
}

int tk::RunPrintDialog(HWND hOwner, const PrintDialogRequest& request, HDC& hPrinter,
                       std::string& strDeviceName)
{
    hPrinter = nullptr;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    SetUpPrinter(*printer, request.nPaper);
    // One page, one copy: no range, selection or current page to choose.
    QPrintDialog dialog(printer.get(), nullptr);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
    // Wide enough for the printers' names, which its own size cuts short ("Print to File (P").
    const QSize hint = dialog.sizeHint();
    dialog.resize(hint.width() * 5 / 4, hint.height());
    if (RunPrintDialogOver(dialog, hOwner, request) != QDialog::Accepted)
        return IDCANCEL;
    strDeviceName = printer->outputFormat() == QPrinter::PdfFormat
                        ? ToUtf8(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"))
                        : ToUtf8(printer->printerName());
    hPrinter = NewPrinterDcOn(std::move(printer));
    return hPrinter != nullptr ? IDOK : IDCANCEL;
}

bool tk::HasPrintPreview()
{
    return true;
}

int tk::RunPrintPreview(HWND hOwner, const std::string& strTitle, short nPaper,
                        const std::function<void(HDC)>& drawPage)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, nPaper);
    QPrintPreviewDialog preview(&printer);
    if (!strTitle.empty())
        preview.setWindowTitle(
            QString::fromUtf8(strTitle.data(), static_cast<qsizetype>(strTitle.size())));
    // The preview asks for the page whenever it draws it, and once more on the printer the
    // user prints to from it: each time on a printer context of that printer, its page begun.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&drawPage](QPrinter* pPrinter)
                     {
                         // Not owned: the preview keeps the printer it paints on.
                         HDC hdc =
                             NewPrinterDcOn(std::shared_ptr<QPrinter>(pPrinter, [](QPrinter*) {}));
                         if (hdc == nullptr)
                             return;
                         if (BeginBorrowedPage(hdc))
                             drawPage(hdc);
                         DeleteDC(hdc);
                     });
    // A page the height of most of the screen, with the preview's tool bar above it.
    if (const QScreen* pScreen = QGuiApplication::primaryScreen())
    {
        const QRect screen = pScreen->availableGeometry();
        const int nHeight = screen.height() * 9 / 10;
        preview.resize(std::min(screen.width() * 9 / 10, nHeight * 4 / 5), nHeight);
    }
    PreviewPrintWatcher watcher(nPaper);
    qApp->installEventFilter(&watcher);
    PrintDialogRequest request;
    request.nPaper = nPaper;
    request.bPreview = true;
    const int nResult = RunPrintDialogOver(preview, hOwner, request);
    qApp->removeEventFilter(&watcher);
    return nResult == QDialog::Accepted ? IDOK : IDCANCEL;
}
