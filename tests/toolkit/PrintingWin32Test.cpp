// Printing on the Win32 back end under wine, on the test printer the test programs install
// (TestPrinter.h: wine's PostScript driver printing into a file): the print dialog through the
// driver, a printer's figures and its document's order, the PDF printer where one is
// installed, and the user's paper.
#include "Canvas.h"
#include "Diagnostics.h"
#include "OpenDialogTest.h"
#include "RegionalSettings.h"
#include "TestDialog.h"
#include "TestPrinter.h"
#include "Toolkit.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace
{
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The paper's width and height in millimetres.
std::pair<double, double> PaperMillimetres(short nPaper)
{
    return nPaper == DMPAPER_LETTER ? std::pair{215.9, 279.4} : std::pair{210.0, 297.0};
}

// A folder of its own for the printers' files, and the test printer as the one offered.
class PrintDialogs : public OpenDialogTest<CTestDlg>
{
protected:
    void SetUp() override
    {
        if (!RunsUnderWine())
            GTEST_SKIP() << "the test printer is installed under wine only";
        ASSERT_TRUE(native::InstallTestPrinter());
        OpenDialogTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-printing-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        ClearDialogAnswers();
        TakeShownPrintDialogs();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        OpenDialogTest::TearDown();
    }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    // The test printer's context, chosen in the print dialog; its output into the file.
    HDC ChoosePrinter(const std::string& output)
    {
        CPrintDialogEx dlg(&m_dlg);
        AnswerPrintDialog(output);
        if (dlg.DoModal() != IDOK)
            return nullptr;
        EXPECT_EQ(dlg.GetDeviceName(), "Wegbild Test Printer");
        return dlg.GetPrinterDC();
    }

    std::filesystem::path m_folder;
};

TEST_F(PrintDialogs, CancelGivesNoContext)
{
    CPrintDialogEx dlg(&m_dlg);
    AnswerPrintDialog(std::nullopt);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
    EXPECT_EQ(dlg.GetDeviceName(), "");
    const std::vector<ShownPrintDialog> shown = TakeShownPrintDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].preview);
    // The dialog was modal over the test's dialog, which has the keyboard again.
    EXPECT_TRUE(m_dlg.IsWindowEnabled());
}

TEST_F(PrintDialogs, PrintingGivesThePrintersContextOnTheUsersPaper)
{
    const std::string output = PathOf("page.ps");
    CDC dc;
    ASSERT_TRUE(dc.Attach(ChoosePrinter(output)));
    ASSERT_EQ(TakeShownPrintDialogs().size(), 1u);

    // Device units of the printer: its dots, the paper around the printable area.
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(dpiX, 600);
    EXPECT_EQ(dpiY, 600);
    const auto [width, height] = PaperMillimetres(GetUserPaperSize());
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH) * 25.4 / dpiX, width, 0.5);
    EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALHEIGHT) * 25.4 / dpiY, height, 0.5);
    EXPECT_GT(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES) + 2 * dc.GetDeviceCaps(PHYSICALOFFSETX),
              dc.GetDeviceCaps(PHYSICALWIDTH));
    EXPECT_NEAR(dc.GetDeviceCaps(HORZSIZE), dc.GetDeviceCaps(HORZRES) * 25.4 / dpiX, 1.0);
    EXPECT_EQ(GetDevicePixelRatio(dc.GetSafeHdc()), 1.0);

    // A font's em of N device units, measured with the printer's metrics.
    LOGFONT lf{};
    lf.lfHeight = -dpiY; // an inch
    std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "%s", "Arial");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOld = dc.SelectObject(&font);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc.GetSafeHdc(), "Tür", 3, &size));
    EXPECT_GE(size.cy, dpiY);
    EXPECT_LE(size.cy, dpiY * 3 / 2);

    // The document in order: nothing before StartDoc, one document at a time.
    EXPECT_LE(dc.StartPage(), 0);
    EXPECT_LE(dc.EndPage(), 0);
    EXPECT_LE(dc.EndDoc(), 0);
    EXPECT_LE(dc.AbortDoc(), 0);
    ASSERT_GT(dc.StartDoc("Tür Nord"), 0);
    EXPECT_LE(dc.StartDoc("Zweites"), 0);
    EXPECT_LE(dc.EndPage(), 0);
    ASSERT_GT(dc.StartPage(), 0);
    EXPECT_LE(dc.StartPage(), 0);
    dc.TextOut(dpiX, dpiY, "Tür", 3);
    CPen pen(PS_SOLID, 6, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(dpiX * 2, dpiY * 2);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOld);
    // EndDoc ends the open page.
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_LE(dc.EndPage(), 0);

    // The printer's port wrote the page into the file the dialog's answer named.
    const std::string page = ReadFile(output);
    EXPECT_EQ(page.rfind("%!PS", 0), 0u) << page.substr(0, 40);
    // The document's name as the printer's own text (Latin-1, its ü escaped).
    EXPECT_NE(page.find("%%Title: (T\\374r Nord)"), std::string::npos) << page.substr(0, 300);
    EXPECT_NE(page.find("showpage"), std::string::npos);
}

TEST(PrintDialogsWithoutPrinters, ShowNothing)
{
    if (!RunsUnderWine())
        GTEST_SKIP() << "the test printer is installed under wine only";
    ASSERT_TRUE(native::RemovePrinter(native::kTestPrinter));
    const bool bNone = native::PrinterNames().empty();
    CPrintDialogEx dlg;
    const INT_PTR nResult = bNone ? dlg.DoModal() : -1;
    ASSERT_TRUE(native::InstallTestPrinter());
    if (!bNone)
        GTEST_SKIP() << "the prefix has printers besides the test printer";
    EXPECT_EQ(nResult, -1);
    EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
    EXPECT_TRUE(TakeShownPrintDialogs().empty());
}

// A printer whose driver says that it writes PDF files (wine's PostScript driver under such a
// name): CanCreatePdfDC then finds it, and CreatePdfDC prints into the file asked for.
class PdfPrinter : public ::testing::Test
{
protected:
    static constexpr const wchar_t* kName = native::kPdfTestPrinter;
    void SetUp() override
    {
        if (!RunsUnderWine())
            GTEST_SKIP() << "the test printers are installed under wine only";
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-pdf-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        native::RemovePrinter(kName);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    std::filesystem::path m_folder;
};

TEST_F(PdfPrinter, OnlyAnInstalledPdfPrinterWritesFiles)
{
    PdfDocumentInfo info;
    info.title = "Auslegung Tor Nord";
    const std::string path = (m_folder / "report.pdf").string();
    EXPECT_FALSE(CanCreatePdfDC());
    EXPECT_EQ(CreatePdfDC(path.c_str(), info, DMPAPER_A4), nullptr);

    ASSERT_TRUE(native::InstallPrinter(kName, native::kPdfDriver, L"FILE:"));
    EXPECT_TRUE(CanCreatePdfDC());
    EXPECT_EQ(CreatePdfDC(nullptr, info, DMPAPER_A4), nullptr);
    EXPECT_EQ(CreatePdfDC("", info, DMPAPER_A4), nullptr);
    for (const short nPaper : {DMPAPER_LETTER, DMPAPER_A4})
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(CreatePdfDC(path.c_str(), info, nPaper)));
        const auto [width, height] = PaperMillimetres(nPaper);
        const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
        ASSERT_GT(dpi, 0);
        EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH) * 25.4 / dpi, width, 0.5) << nPaper;
        EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALHEIGHT) * 25.4 / dpi, height, 0.5) << nPaper;
        // The file is the context's own, whatever the document says; its title the info's.
        ASSERT_GT(dc.StartDoc(static_cast<const DOCINFO*>(nullptr)), 0);
        ASSERT_GT(dc.StartPage(), 0);
        dc.MoveTo(0, 0);
        dc.LineTo(dpi, dpi);
        ASSERT_GT(dc.EndPage(), 0);
        ASSERT_GT(dc.EndDoc(), 0);
        const std::string written = ReadFile(path);
        EXPECT_NE(written.find("%%Title: Auslegung Tor Nord"), std::string::npos)
            << written.substr(0, 200);
        EXPECT_NE(written.find(nPaper == DMPAPER_A4 ? "A4" : "Letter"), std::string::npos);
    }
}

TEST_F(PdfPrinter, DeletingAContextDropsTheDocumentNotEnded)
{
    ASSERT_TRUE(native::InstallPrinter(kName, native::kPdfDriver, L"FILE:"));
    const std::filesystem::path path = m_folder / "dropped.pdf";
    HDC hdc = CreatePdfDC(path.string().c_str(), PdfDocumentInfo{}, DMPAPER_A4);
    ASSERT_NE(hdc, nullptr);
    const int before = GetLiveGdiObjectCount(OBJ_DC);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hdc));
        ASSERT_GT(dc.StartDoc("Abgebrochen"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        dc.MoveTo(0, 0);
        dc.LineTo(600, 600);
    }
    EXPECT_EQ(GetLiveGdiObjectCount(OBJ_DC), before - 1);
    EXPECT_FALSE(DeleteDC(hdc));
    // Whatever the printer began, no finished page is in the file.
    EXPECT_EQ(ReadFile(path).find("showpage"), std::string::npos);
}

// A recording into a file leaves an enhanced metafile there, and its picture plays as one kept
// in memory.
TEST(RecordedPagesWin32, ARecordingIntoAFileIsAnEnhancedMetafile)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("wegbild-page-" + std::to_string(std::random_device{}()) + ".emf");
    const RECT frame{0, 0, 2540, 2540};
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, path.string().c_str(), &frame, "Wegbild\0Seite\0"));
    CRect square(0, 0, 48, 48);
    dc.FillSolidRect(&square, RGB(0, 0, 255));
    HENHMETAFILE picture = dc.CloseEnhanced();
    ASSERT_NE(picture, nullptr);
    const std::string file = ReadFile(path);
    ASSERT_GT(file.size(), 44u);
    EXPECT_EQ(file.substr(40, 4), " EMF");
    // The description is kept as UTF-16 ("Seite" after the application's name).
    EXPECT_NE(file.find(std::string("S\0e\0i\0t\0e\0", 10)), std::string::npos);
    Canvas canvas(20, 20);
    const RECT all{0, 0, 20, 20};
    ASSERT_TRUE(PlayEnhMetaFile(canvas.hdc(), picture, &all));
    EXPECT_EQ(canvas.dc().GetPixel(4, 4), RGB(0, 0, 255));
    EXPECT_EQ(canvas.dc().GetPixel(15, 15), RGB(255, 255, 255));
    EXPECT_TRUE(DeleteEnhMetaFile(picture));
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// Without a window, work runs with its drawing: a font measured on a memory context.
TEST(RunWithoutDisplay, RunsTheWorkAndGivesItsStatus)
{
    char name[] = "wegbild";
    char* argv[] = {name, nullptr};
    SIZE size{};
    const int nStatus =
        AfxRunWithoutDisplay(1, argv,
                             [&size]
                             {
                                 Canvas canvas(50, 20);
                                 GetTextExtentPoint32(canvas.hdc(), "Tür", 3, &size);
                                 return 3;
                             });
    EXPECT_EQ(nStatus, 3);
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
}

// The user's paper follows the paper size of the user's regional settings.
TEST(UserPaper, FollowsTheRegionalSettings)
{
    if (!RunsUnderWine())
        GTEST_SKIP() << "the regional settings are the user's own";
    struct Case
    {
        const wchar_t* setting;
        short nPaper;
    };
    for (const Case& c :
         {Case{L"1", DMPAPER_LETTER}, Case{L"9", DMPAPER_A4}, Case{L"8", DMPAPER_A4}})
    {
        ASSERT_TRUE(native::SetUserPaperSetting(c.setting));
        EXPECT_EQ(GetUserPaperSize(), c.nPaper) << c.nPaper;
    }
    EXPECT_TRUE(native::UseLocaleDefaultRegionalSettings());
}
} // namespace
