// Printing on the Qt back end, read back where a user sees it: the PDF files it writes (their
// text, fonts, page, information and PDF/A marker, through poppler's tools and qpdf), Qt's print
// dialog answered with its own PDF printer, its print preview, the user's paper from the
// locale, and a program that writes a PDF file without a display. Bound to Qt: Windows has no
// PDF printer of its own and no preview.
#include "LocaleScope.h"
#include "OpenDialogTest.h"
#include "TestDialog.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CFont.h"
#include "CMetaFileDC.h"
#include "CPen.h"
#include "CPrintDialogEx.h"
#include "WinPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
constexpr const char* kSample = "Auslegung Tür Nord: ä ö ü ß Ø";

bool Have(const char* tool)
{
    const std::string path = tool;
    return !path.empty() && path.find("NOTFOUND") == std::string::npos;
}

std::string Quoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The command's standard output and its exit status.
struct Ran
{
    int status = -1;
    std::string output;
};

Ran RunTool(const std::string& command)
{
    Ran ran;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return ran;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        ran.output.append(buffer, n);
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// The value of a "Name:   value" line of pdfinfo.
std::string InfoField(const std::string& info, const std::string& name)
{
    std::istringstream lines(info);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.rfind(name + ":", 0) == 0)
        {
            const std::size_t start = line.find_first_not_of(' ', name.size() + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    }
    return "";
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

LOGFONT Font(LONG nHeight, LONG nWeight)
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    std::strcpy(lf.lfFaceName, "Liberation Sans");
    return lf;
}

// A page as a report draws one: a bold heading, text in a box, a line and a fill, in device
// units of a context of 1200 per inch (12 pt text is 200 units).
void DrawSamplePage(CDC& dc)
{
    CFont heading, body;
    const LOGFONT bold = Font(-280, FW_BOLD);
    const LOGFONT normal = Font(-200, FW_NORMAL);
    heading.CreateFontIndirect(&bold);
    body.CreateFontIndirect(&normal);
    CFont* pOld = dc.SelectObject(&heading);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(1000, 1000, "Prüfbericht", -1);
    dc.SelectObject(&body);
    RECT box{1000, 1600, 8000, 2400};
    dc.DrawText(kSample, -1, &box, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    CPen pen;
    pen.CreatePen(PS_SOLID, 10, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(1000, 2600);
    dc.LineTo(8000, 2600);
    dc.SelectObject(pOldPen);
    CBrush grey;
    grey.CreateSolidBrush(RGB(200, 200, 200));
    const RECT fill{1000, 2800, 3000, 3400};
    dc.FillRect(&fill, &grey);
    dc.SelectObject(pOld);
}

std::filesystem::path FreshFolder()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("wegbild-pdf-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

class PdfFiles : public ::testing::Test
{
protected:
    void SetUp() override { m_folder = FreshFolder(); }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    // Writes the sample page into a PDF file of that paper; false when any step failed.
    static bool WriteSample(const std::string& path, short nPaper, const PdfDocumentInfo& info)
    {
        CDC dc;
        if (!dc.Attach(CreatePdfDC(path.c_str(), info, nPaper)))
            return false;
        if (dc.StartDoc("Prüfbericht") <= 0 || dc.StartPage() <= 0)
            return false;
        DrawSamplePage(dc);
        return dc.EndPage() > 0 && dc.EndDoc() > 0;
    }
    static PdfDocumentInfo SampleInfo()
    {
        PdfDocumentInfo info;
        info.title = "Auslegung – Tor Nord";
        info.author = "Jörg Mäder";
        info.subject = "Auslegung eines Schutztürantriebs";
        info.creator = "Wegbild 1.3.0.0";
        return info;
    }

    std::filesystem::path m_folder;
};

TEST_F(PdfFiles, APageReadsBackWithItsTextEmbeddedFontsInformationAndPdfAMarker)
{
    const std::string path = PathOf("Tür.pdf");
    ASSERT_TRUE(WriteSample(path, DMPAPER_A4, SampleInfo()));
    if (!Have(WEGBILD_PDFTOTEXT) || !Have(WEGBILD_PDFFONTS) || !Have(WEGBILD_PDFINFO) ||
        !Have(WEGBILD_QPDF))
        GTEST_SKIP() << "poppler's tools or qpdf are not installed (scripts/setup)";

    const Ran text = RunTool(std::string(WEGBILD_PDFTOTEXT) + " -enc UTF-8 " + Quoted(path) + " -");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.output.find("Prüfbericht"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("ä ö ü ß Ø"), std::string::npos) << text.output;

    // Every font embedded: the "emb" column, five from the end of each font's line.
    const Ran fonts = RunTool(std::string(WEGBILD_PDFFONTS) + " " + Quoted(path));
    ASSERT_EQ(fonts.status, 0);
    std::istringstream lines(fonts.output);
    std::string line;
    int nFonts = 0;
    for (int nLine = 0; std::getline(lines, line); ++nLine)
    {
        if (nLine < 2 || line.empty())
            continue;
        std::istringstream words(line);
        std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(columns.size(), 6u) << line;
        EXPECT_EQ(columns[columns.size() - 5], "yes") << line;
        ++nFonts;
    }
    EXPECT_GE(nFonts, 1) << fonts.output;

    const Ran info = RunTool(std::string(WEGBILD_PDFINFO) + " " + Quoted(path));
    ASSERT_EQ(info.status, 0);
    EXPECT_EQ(InfoField(info.output, "Title"), "Auslegung – Tor Nord");
    EXPECT_EQ(InfoField(info.output, "Author"), "Jörg Mäder");
    EXPECT_EQ(InfoField(info.output, "Subject"), "Auslegung eines Schutztürantriebs");
    EXPECT_EQ(InfoField(info.output, "Creator"), "Wegbild 1.3.0.0");
    EXPECT_EQ(InfoField(info.output, "Pages"), "1");
    EXPECT_NE(InfoField(info.output, "Page size").find("(A4)"), std::string::npos) << info.output;

    // PDF/A-1b, as its XMP says, with the same author and subject.
    const Ran meta = RunTool(std::string(WEGBILD_PDFINFO) + " -meta " + Quoted(path));
    ASSERT_EQ(meta.status, 0);
    EXPECT_TRUE(std::regex_search(meta.output, std::regex("pdfaid:part=['\"]1['\"]")))
        << meta.output;
    EXPECT_TRUE(std::regex_search(meta.output, std::regex("pdfaid:conformance=['\"]B['\"]")))
        << meta.output;
    EXPECT_NE(meta.output.find("<rdf:li>Jörg Mäder</rdf:li>"), std::string::npos);
    EXPECT_NE(meta.output.find("Auslegung eines Schutztürantriebs"), std::string::npos);

    const Ran check = RunTool(std::string(WEGBILD_QPDF) + " --check " + Quoted(path));
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST_F(PdfFiles, LetterPaperIsLetterAndATitleComesFromTheDocumentWithoutOne)
{
    const std::string path = PathOf("letter.pdf");
    ASSERT_TRUE(WriteSample(path, DMPAPER_LETTER, PdfDocumentInfo{}));
    if (!Have(WEGBILD_PDFINFO))
        GTEST_SKIP() << "poppler's pdfinfo is not installed (scripts/setup)";
    const Ran info = RunTool(std::string(WEGBILD_PDFINFO) + " " + Quoted(path));
    ASSERT_EQ(info.status, 0);
    EXPECT_NE(InfoField(info.output, "Page size").find("(letter)"), std::string::npos)
        << info.output;
    EXPECT_EQ(InfoField(info.output, "Title"), "Prüfbericht");
    EXPECT_EQ(InfoField(info.output, "Author"), "");
}

// A font of lfHeight -N has an em of N device units on any context: at 1200 units per inch
// the text is ten times as long as at 120 pixels, measured with the printer's metrics.
TEST_F(PdfFiles, TextIsMeasuredInTheDevicesUnits)
{
    CDC pdf;
    ASSERT_TRUE(pdf.Attach(CreatePdfDC(PathOf("m.pdf").c_str(), PdfDocumentInfo{}, DMPAPER_A4)));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CFont big, small;
    const LOGFONT lfBig = Font(-400, FW_NORMAL);
    const LOGFONT lfSmall = Font(-40, FW_NORMAL);
    ASSERT_TRUE(big.CreateFontIndirect(&lfBig));
    ASSERT_TRUE(small.CreateFontIndirect(&lfSmall));
    CFont* pOldPdf = pdf.SelectObject(&big);
    CFont* pOldMemory = memory.SelectObject(&small);
    SIZE onPdf{}, onMemory{};
    ASSERT_TRUE(GetTextExtentPoint32(pdf.GetSafeHdc(), kSample, -1, &onPdf));
    ASSERT_TRUE(GetTextExtentPoint32(memory.GetSafeHdc(), kSample, -1, &onMemory));
    EXPECT_NEAR(onPdf.cx, 10.0 * onMemory.cx, 0.03 * onPdf.cx);
    EXPECT_NEAR(onPdf.cy, 10.0 * onMemory.cy, 0.1 * onPdf.cy);
    RECT calc{0, 0, 100000, 0};
    pdf.DrawText(kSample, -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(calc.right, onPdf.cx);
    pdf.SelectObject(pOldPdf);
    memory.SelectObject(pOldMemory);
}

TEST_F(PdfFiles, AnAbortedOrUnendedDocumentWritesNoFileAndKeepsTheOldOne)
{
    const std::string path = PathOf("alt.pdf");
    std::ofstream(path) << "old";
    HDC hdc = CreatePdfDC(path.c_str(), SampleInfo(), DMPAPER_A4);
    ASSERT_NE(hdc, nullptr);
    ASSERT_GT(StartDoc(hdc, nullptr), 0);
    ASSERT_GT(StartPage(hdc), 0);
    EXPECT_GT(AbortDoc(hdc), 0);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_LE(EndDoc(hdc), 0); // nothing left to end
    // Deleted in the middle of a page: dropped as well.
    ASSERT_GT(StartDoc(hdc, nullptr), 0);
    ASSERT_GT(StartPage(hdc), 0);
    EXPECT_TRUE(DeleteDC(hdc));
    EXPECT_EQ(ReadAll(path), "old");
}

TEST_F(PdfFiles, AFileThatCannotBeWrittenFailsAtEndDoc)
{
    const std::string path = (m_folder / "fehlt" / "x.pdf").string();
    CDC dc;
    ASSERT_TRUE(dc.Attach(CreatePdfDC(path.c_str(), PdfDocumentInfo{}, DMPAPER_A4)));
    ASSERT_GT(dc.StartDoc("x"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_LE(dc.EndDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

struct PaperLocale
{
    const char* locale;
    short nPaper;
};

class UserPaper : public ::testing::TestWithParam<PaperLocale>
{
};

// The locale's paper, also for a locale the system lacks (by its country).
TEST_P(UserPaper, ComesFromTheLocale)
{
    const CLocaleScope scope(GetParam().locale);
    EXPECT_EQ(GetUserPaperSize(), GetParam().nPaper) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(EachLocale, UserPaper,
                         ::testing::Values(PaperLocale{"en_US.UTF-8", DMPAPER_LETTER},
                                           PaperLocale{"de_DE.UTF-8", DMPAPER_A4},
                                           PaperLocale{"C", DMPAPER_A4},
                                           PaperLocale{"es_MX.NOSUCHCODESET", DMPAPER_LETTER},
                                           PaperLocale{"fr_CA.NOSUCHCODESET", DMPAPER_LETTER},
                                           PaperLocale{"en_GB.NOSUCHCODESET", DMPAPER_A4}));

// --- The print dialog and the preview, answered as the user answers them

class PrintDialogs : public OpenDialogTest<CTestDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest::SetUp();
        m_folder = FreshFolder();
    }
    void TearDown() override
    {
        ClearDialogAnswers();
        TakeShownPrintDialogs();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        OpenDialogTest::TearDown();
    }
    // Whether the PDF file holds the sample's text (true where pdftotext is missing and the
    // file exists).
    static bool HoldsSample(const std::string& path)
    {
        if (!std::filesystem::exists(path))
            return false;
        if (!Have(WEGBILD_PDFTOTEXT))
            return true;
        const Ran text =
            RunTool(std::string(WEGBILD_PDFTOTEXT) + " -enc UTF-8 " + Quoted(path) + " -");
        return text.output.find("ä ö ü ß Ø") != std::string::npos;
    }

    std::filesystem::path m_folder;
};

TEST_F(PrintDialogs, CancelGivesIdCancelAndNoContextWithTheOwnerDisabledMeanwhile)
{
    CWnd* pEdit = m_dlg.GetDlgItem(IDC_EDIT);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    ProcessEvents();
    const int nCancelModes = m_dlg.m_nCancelModes;
    bool bEnabledDuring = true;
    auto check = RunLater(0, [&] { bEnabledDuring = m_dlg.IsWindowEnabled() != FALSE; });
    AnswerPrintDialog(std::nullopt);
    CPrintDialogEx dlg(&m_dlg);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
    EXPECT_EQ(dlg.GetDeviceName(), "");
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].preview);
    EXPECT_FALSE(bEnabledDuring);
    EXPECT_TRUE(m_dlg.IsWindowEnabled());
    // A capture or mode of the owner ends as the dialog takes the input; the focus comes back.
    EXPECT_EQ(m_dlg.m_nCancelModes, nCancelModes + 1);
    EXPECT_TRUE(WaitFor([&] { return CWnd::GetFocus() == pEdit; }));
}

TEST_F(PrintDialogs, QtsPdfPrinterGivesAPrinterContextThatWritesTheFile)
{
    const std::string path = (m_folder / "Druck ä.pdf").string();
    AnswerPrintDialog(path);
    CPrintDialogEx dlg(&m_dlg);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.GetDeviceName().empty());
    CDC dc;
    ASSERT_TRUE(dc.Attach(dlg.GetPrinterDC()));
    EXPECT_EQ(dlg.GetPrinterDC(), nullptr); // handed over once
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), dc.GetDeviceCaps(LOGPIXELSX));
    EXPECT_GE(dc.GetDeviceCaps(LOGPIXELSX), 300);
    // The user's paper, whole, with the printable area inside it.
    EXPECT_GT(dc.GetDeviceCaps(PHYSICALWIDTH), 0);
    EXPECT_LE(dc.GetDeviceCaps(PHYSICALOFFSETX) + dc.GetDeviceCaps(HORZRES),
              dc.GetDeviceCaps(PHYSICALWIDTH));
    EXPECT_LE(dc.GetDeviceCaps(PHYSICALOFFSETY) + dc.GetDeviceCaps(VERTRES),
              dc.GetDeviceCaps(PHYSICALHEIGHT));
    ASSERT_GT(dc.StartDoc("Prüfbericht"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawSamplePage(dc);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_TRUE(HoldsSample(path));
    // A new file as any program makes one: readable by others where the umask lets it be.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              static_cast<std::filesystem::perms>(0666 & ~mask));
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].preview);
}

// Qt's PDF printer writes as it goes; an aborted document still leaves the old file, and a
// document into another file (DOCINFO's output) replaces that one only when it is complete.
TEST_F(PrintDialogs, AnAbortedDocumentOfThePdfPrinterKeepsTheOldFile)
{
    const std::string chosen = (m_folder / "gewählt.pdf").string();
    const std::string old = (m_folder / "alt.pdf").string();
    std::ofstream(old) << "old";
    // Permissions of the user's own choice, which the replacing file keeps.
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read;
    std::filesystem::permissions(old, perms);
    AnswerPrintDialog(chosen);
    CPrintDialogEx dlg(&m_dlg);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dlg.GetPrinterDC()));
    DOCINFO doc;
    doc.lpszDocName = "Prüfbericht";
    doc.lpszOutput = old.c_str();
    ASSERT_GT(dc.StartDoc(&doc), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawSamplePage(dc);
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_EQ(ReadAll(old), "old");
    ASSERT_GT(dc.StartDoc(&doc), 0);
    ASSERT_GT(dc.StartPage(), 0);
    DrawSamplePage(dc);
    EXPECT_EQ(ReadAll(old), "old") << "replaced before the document ended";
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_TRUE(HoldsSample(old));
    EXPECT_EQ(std::filesystem::status(old).permissions(), perms);
    EXPECT_FALSE(std::filesystem::exists(chosen));
    // Nothing of the printer's own files is left in the folder.
    int nFiles = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder))
        ++nFiles;
    EXPECT_EQ(nFiles, 1);
}

TEST_F(PrintDialogs, ThePreviewDrawsThePageOnAPrinterContextAndClosesWithIdCancel)
{
    int nDrawn = 0;
    bool bOwnerEnabled = true;
    int nDpi = 0;
    int nStartPage = 1;
    AnswerPrintDialog(std::nullopt);
    ASSERT_TRUE(AfxCanPrintPreview());
    const INT_PTR nResult = AfxPrintPreview(&m_dlg, "Vorschau",
                                            [&](CDC& dc)
                                            {
                                                ++nDrawn;
                                                bOwnerEnabled = m_dlg.IsWindowEnabled() != FALSE;
                                                nDpi = dc.GetDeviceCaps(LOGPIXELSX);
                                                nStartPage = dc.StartPage();
                                                DrawSamplePage(dc);
                                            });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_GE(nDrawn, 1);
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_GE(nDpi, 300);
    EXPECT_LE(nStartPage, 0) << "the preview's page is begun already";
    EXPECT_TRUE(m_dlg.IsWindowEnabled());
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].preview);
}

TEST_F(PrintDialogs, ThePreviewsPrintOpensThePrintDialogAndPrintsThePage)
{
    const std::string path = (m_folder / "vorschau.pdf").string();
    AnswerPrintDialog(path); // the preview: its Print
    AnswerPrintDialog(path); // its print dialog: the PDF file
    const INT_PTR nResult =
        AfxPrintPreview(&m_dlg, "Vorschau", [](CDC& dc) { DrawSamplePage(dc); });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(HoldsSample(path));
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].preview);
    EXPECT_FALSE(shown[1].preview);
}

// The print dialog of the preview cancelled: nothing printed, and the preview closed after it.
TEST_F(PrintDialogs, ThePreviewsPrintCancelledPrintsNothing)
{
    const std::string path = (m_folder / "nie.pdf").string();
    AnswerPrintDialog(path);         // the preview: its Print
    AnswerPrintDialog(std::nullopt); // its print dialog: Cancel
    EXPECT_EQ(AfxPrintPreview(&m_dlg, "Vorschau", [](CDC& dc) { DrawSamplePage(dc); }), IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].preview);
    EXPECT_FALSE(shown[1].preview);
}

// --- A program without a display

struct DisplayCase
{
    const char* name;
    const char* environment; // for env(1)
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class WithoutDisplay : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(WithoutDisplay, AProgramWritesItsPdfFileOnTheOffscreenPlatform)
{
    const std::filesystem::path folder = FreshFolder();
    const std::string path = (folder / "ohne Anzeige.pdf").string();
    const Ran ran =
        RunTool(std::string("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + GetParam().environment +
                " " + Quoted(WEGBILD_HEADLESS_PDF) + " " + Quoted(path) + " " + Quoted(kSample));
    EXPECT_EQ(ran.status, 0) << ran.output;
    EXPECT_TRUE(std::filesystem::exists(path));
    if (Have(WEGBILD_PDFTOTEXT))
    {
        const Ran text =
            RunTool(std::string(WEGBILD_PDFTOTEXT) + " -enc UTF-8 " + Quoted(path) + " -");
        EXPECT_NE(text.output.find("ä ö ü ß Ø"), std::string::npos) << text.output;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(EachDisplay, WithoutDisplay,
                         ::testing::Values(DisplayCase{"Unset", "-u DISPLAY"},
                                           DisplayCase{"Unreachable", "DISPLAY=:4711"},
                                           DisplayCase{"XcbAsked",
                                                       "-u DISPLAY QT_QPA_PLATFORM=xcb"}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

namespace
{
// A printer smooths its lines, and so does a page recorded as printed: a slanted line played
// back into a bitmap has the grey edge pixels of smoothing, not a window's stair of whole ones.
// (Qt only: Windows draws a metafile's lines as a window does.)
TEST(PrinterLines, ASlantedLineOfARecordedPageIsSmooth)
{
    const LONG nFrame = static_cast<LONG>(std::lround(100 * 2540.0 / 96));
    const RECT frame{0, 0, nFrame, nFrame};
    CMetaFileDC record;
    ASSERT_TRUE(record.CreateEnhanced(nullptr, nullptr, &frame, nullptr));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    CPen* pOldPen = record.SelectObject(&pen);
    record.MoveTo(10, 10);
    record.LineTo(90, 37);
    record.SelectObject(pOldPen);
    HENHMETAFILE hPicture = record.CloseEnhanced();
    ASSERT_NE(hPicture, nullptr);

    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 100, 100));
    CBitmap* pOld = target.SelectObject(&bitmap);
    const RECT all{0, 0, 100, 100};
    CBrush white;
    ASSERT_TRUE(white.CreateSolidBrush(RGB(255, 255, 255)));
    target.FillRect(&all, &white);
    EXPECT_TRUE(PlayEnhMetaFile(target.GetSafeHdc(), hPicture, &all));
    int nGrey = 0, nBlack = 0;
    for (int y = 0; y < 100; ++y)
    {
        for (int x = 0; x < 100; ++x)
        {
            const int v = GetRValue(target.GetPixel(x, y));
            nGrey += v > 40 && v < 215 ? 1 : 0;
            nBlack += v <= 40 ? 1 : 0;
        }
    }
    target.SelectObject(pOld);
    DeleteEnhMetaFile(hPicture);
    EXPECT_GT(nBlack + nGrey, 80) << "the line is drawn";
    EXPECT_GT(nGrey, 40) << "the line is smooth";
}
} // namespace
