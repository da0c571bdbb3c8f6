// The calculator window's sizing report: printed, saved as PDF, previewed. Each command takes
// the door from the fields as they are at that moment, so the page never shows figures of an
// earlier state; none of them changes the door.
#include "CProfileDlg.h"

#include "CDC.h"
#include "CFileDialog.h"
#include "CPrintDialogEx.h"
#include "WinPrint.h"

#include "DocumentTitle.h"
#include "FileTexts.h"
#include "NumberText.h"

#include <ctime>
#include <filesystem>

namespace
{
// The PDF's name offered first: the door file's, with .pdf, in its folder.
std::string DefaultPdfName(const std::string& path, const char* untitled)
{
    if (path.empty())
        return std::string(untitled) + ".pdf";
    std::filesystem::path pdf(std::u8string(path.begin(), path.end()));
    pdf.replace_extension(".pdf");
    const std::u8string text = pdf.u8string();
    return std::string(text.begin(), text.end());
}
} // namespace

ReportSource CProfileDlg::CurrentReport()
{
    Recalculate();
    ReportSource source;
    source.values = DoorValuesFromForm(ReadForm(), DecimalSeparator());
    source.details = m_details;
    source.fileName = m_strPath.empty() ? std::string() : FileNameOf(m_strPath);
    source.language = m_language;
    source.createdAt = std::time(nullptr);
    return source;
}

void CProfileDlg::OnFilePrint()
{
    const CFileCommand command(*this);
    const ReportSource source = CurrentReport();
    CPrintDialogEx dialog(this);
    const INT_PTR result = dialog.DoModal();
    if (result == -1)
    {
        ShowMessage(NoPrinterMessage(m_language), MB_OK | MB_ICONERROR);
        return;
    }
    if (result != IDOK)
        return;
    CDC dc;
    if (!dc.Attach(dialog.GetPrinterDC()) || !PrintSizingReport(dc, source))
        ShowMessage(CannotPrintMessage(m_language, dialog.GetDeviceName()), MB_OK | MB_ICONERROR);
}

void CProfileDlg::OnFileSavePdf()
{
    const CFileCommand command(*this);
    const ReportSource source = CurrentReport();
    const FileTexts& f = FileTextsFor(m_language);
    const std::string name = DefaultPdfName(m_strPath, f.untitled);
    CFileDialog dialog(FALSE, "pdf", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       f.pdfFilter, this);
    dialog.SetTitle(f.savePdfTitle);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    CDC dc;
    if (!dc.Attach(CreatePdfDC(path.c_str(), ReportDocumentInfo(source), GetUserPaperSize())) ||
        !PrintSizingReport(dc, source))
        ShowMessage(CannotSaveMessage(m_language, FileNameOf(path),
                                      PdfFailureReason(m_language, path, CanCreatePdfDC())),
                    MB_OK | MB_ICONERROR);
}

void CProfileDlg::OnFilePrintPreview()
{
    const CFileCommand command(*this);
    const ReportSource source = CurrentReport();
    AfxPrintPreview(this, ReportTitle(source).c_str(),
                    [&source](CDC& dc) { DrawSizingReport(dc, ReportFrameOf(dc), source); });
}
