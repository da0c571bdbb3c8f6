// Printing on every back end: the document order of a printer context, the device figures of
// each kind of context, and recorded pages played back into a bitmap.
#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CFont.h"
#include "CMetaFileDC.h"
#include "CPaintDC.h"
#include "OpenDialogTest.h"
#include "TestDialog.h"
#include "WinPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace
{
std::filesystem::path FreshFolder(const char* prefix)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string(prefix) + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

class PrinterDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CanCreatePdfDC())
            GTEST_SKIP() << "no printer here writes PDF files";
        m_folder = FreshFolder("wegbild-printing-");
        m_path = (m_folder / "order.pdf").string();
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    std::filesystem::path m_folder;
    std::string m_path;
};

TEST_F(PrinterDocument, CallsOutOfOrderFailAndTheRightOrderWritesTheFile)
{
    PdfDocumentInfo info;
    info.title = "Reihenfolge";
    HDC hdc = CreatePdfDC(m_path.c_str(), info, DMPAPER_A4);
    ASSERT_NE(hdc, nullptr);
    // Nothing before the document, and no page after it is ended.
    EXPECT_LE(StartPage(hdc), 0);
    EXPECT_LE(EndPage(hdc), 0);
    EXPECT_LE(EndDoc(hdc), 0);
    EXPECT_LE(AbortDoc(hdc), 0);
    DOCINFO doc;
    doc.lpszDocName = "Reihenfolge";
    EXPECT_GT(StartDoc(hdc, &doc), 0);
    EXPECT_LE(StartDoc(hdc, &doc), 0);
    EXPECT_LE(EndPage(hdc), 0);
    EXPECT_GT(StartPage(hdc), 0);
    EXPECT_LE(StartPage(hdc), 0);
    EXPECT_GT(EndPage(hdc), 0);
    EXPECT_GT(StartPage(hdc), 0); // a second page
    EXPECT_FALSE(std::filesystem::exists(m_path)) << "written before the document ended";
    // EndDoc ends the open page.
    EXPECT_GT(EndDoc(hdc), 0);
    EXPECT_LE(EndPage(hdc), 0);
    EXPECT_TRUE(std::filesystem::exists(m_path));
    EXPECT_TRUE(DeleteDC(hdc));
}

TEST_F(PrinterDocument, OtherContextsAndBadHandlesAreRefused)
{
    EXPECT_EQ(CreatePdfDC(nullptr, PdfDocumentInfo{}, DMPAPER_A4), nullptr);
    EXPECT_EQ(CreatePdfDC("", PdfDocumentInfo{}, DMPAPER_A4), nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    DOCINFO doc;
    EXPECT_LE(memory.StartDoc(&doc), 0);
    EXPECT_LE(memory.StartPage(), 0);
    EXPECT_LE(StartDoc(nullptr, &doc), 0);
    HDC hdc = CreatePdfDC(m_path.c_str(), PdfDocumentInfo{}, DMPAPER_A4);
    ASSERT_NE(hdc, nullptr);
    EXPECT_TRUE(DeleteDC(hdc));
    // A deleted context is stale: refused, not drawn into.
    EXPECT_LE(StartDoc(hdc, &doc), 0);
    EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSX), 0);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

struct PaperCase
{
    const char* name;
    short nPaper;
    double widthMm, heightMm;
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << c.name;
}

class PdfPaper : public PrinterDocument, public ::testing::WithParamInterface<PaperCase>
{
};

// The sheet within half a millimetre of the paper's size: PDF pages are measured in whole
// points, so A4 is 595 x 842 pt there.
TEST_P(PdfPaper, TheContextDescribesTheWholeSheetAt1200UnitsPerInch)
{
    const PaperCase& c = GetParam();
    CDC dc;
    ASSERT_TRUE(dc.Attach(CreatePdfDC(m_path.c_str(), PdfDocumentInfo{}, c.nPaper)));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 1200);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 1200);
    const int nWidth = dc.GetDeviceCaps(PHYSICALWIDTH);
    const int nHeight = dc.GetDeviceCaps(PHYSICALHEIGHT);
    EXPECT_NEAR(nWidth * 25.4 / 1200, c.widthMm, 0.5);
    EXPECT_NEAR(nHeight * 25.4 / 1200, c.heightMm, 0.5);
    // A PDF prints to the paper's edge.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 0);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), nWidth);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), nHeight);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), std::lround(c.widthMm));
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), std::lround(c.heightMm));
    EXPECT_EQ(dc.GetDeviceCaps(12345), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPaper, PdfPaper,
                         ::testing::Values(PaperCase{"A4", DMPAPER_A4, 210.0, 297.0},
                                           PaperCase{"Letter", DMPAPER_LETTER, 215.9, 279.4},
                                           PaperCase{"UnknownIsA4", 4711, 210.0, 297.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceCaps, AMemoryContextAnswersItsBitmapIn96UnitsPerInch)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 120, 80));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 120);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 80);
    for (int nIndex : {PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX, PHYSICALOFFSETY})
        EXPECT_EQ(dc.GetDeviceCaps(nIndex), 0) << nIndex;
    dc.SelectObject(pOld);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
}

// A recorded page played into a bitmap at twice its frame: the ink lands where it was drawn,
// scaled, and nowhere else.
TEST(MetaFiles, APagePlayedIntoABitmapPutsItsInkWhereItWasDrawnScaledToTheRectangle)
{
    // 100 x 100 units at the screen's 96 per inch, in hundredths of a millimetre.
    const LONG nFrame = static_cast<LONG>(std::lround(100 * 2540.0 / 96));
    const RECT frame{0, 0, nFrame, nFrame};
    CMetaFileDC record;
    ASSERT_TRUE(record.CreateEnhanced(nullptr, nullptr, &frame, "Wegbild\0Test\0"));
    CBrush red;
    ASSERT_TRUE(red.CreateSolidBrush(RGB(255, 0, 0)));
    const RECT square{20, 30, 40, 50};
    record.FillRect(&square, &red);
    HENHMETAFILE hPicture = record.CloseEnhanced();
    ASSERT_NE(hPicture, nullptr);

    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 200, 200));
    CBitmap* pOld = target.SelectObject(&bitmap);
    const RECT all{0, 0, 200, 200};
    CBrush white;
    ASSERT_TRUE(white.CreateSolidBrush(RGB(255, 255, 255)));
    target.FillRect(&all, &white);
    EXPECT_TRUE(PlayEnhMetaFile(target.GetSafeHdc(), hPicture, &all));
    // The square is at (40, 60) - (80, 100) now.
    EXPECT_EQ(target.GetPixel(60, 80), RGB(255, 0, 0));
    EXPECT_EQ(target.GetPixel(45, 65), RGB(255, 0, 0));
    EXPECT_EQ(target.GetPixel(30, 40), RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixel(90, 110), RGB(255, 255, 255));
    EXPECT_EQ(target.GetPixel(60, 30), RGB(255, 255, 255));
    target.SelectObject(pOld);

    EXPECT_TRUE(DeleteEnhMetaFile(hPicture));
    EXPECT_FALSE(DeleteEnhMetaFile(hPicture));
    EXPECT_FALSE(PlayEnhMetaFile(target.GetSafeHdc(), hPicture, &all));
    EXPECT_EQ(CloseEnhMetaFile(nullptr), nullptr);
}
} // namespace

namespace
{
// The columns and rows of the bitmap that hold ink darker than mid-grey.
RECT InkBounds(const CDC& dc, int nWidth, int nHeight)
{
    RECT ink{nWidth, nHeight, -1, -1};
    for (int y = 0; y < nHeight; ++y)
    {
        for (int x = 0; x < nWidth; ++x)
        {
            const COLORREF c = dc.GetPixel(x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128)
            {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

// Text recorded on a page keeps its size against the page when the page is played larger:
// a preview or a picture of the page shows it as printed.
TEST(MetaFiles, TextScalesWithThePage)
{
    const LONG nFrameX = static_cast<LONG>(std::lround(200 * 2540.0 / 96));
    const LONG nFrameY = static_cast<LONG>(std::lround(100 * 2540.0 / 96));
    const RECT frame{0, 0, nFrameX, nFrameY};
    CMetaFileDC record;
    ASSERT_TRUE(record.CreateEnhanced(nullptr, nullptr, &frame, nullptr));
    LOGFONT lf{};
    lf.lfHeight = -40;
    std::strcpy(lf.lfFaceName, "Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOldFont = record.SelectObject(&font);
    record.SetBkMode(TRANSPARENT);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32(record.GetSafeHdc(), "HHHH", 4, &extent));
    record.TextOut(20, 20, "HHHH", 4);
    record.SelectObject(pOldFont);
    HENHMETAFILE hPicture = record.CloseEnhanced();
    ASSERT_NE(hPicture, nullptr);

    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 400, 200));
    CBitmap* pOld = target.SelectObject(&bitmap);
    const RECT all{0, 0, 400, 200};
    CBrush white;
    ASSERT_TRUE(white.CreateSolidBrush(RGB(255, 255, 255)));
    target.FillRect(&all, &white);
    EXPECT_TRUE(PlayEnhMetaFile(target.GetSafeHdc(), hPicture, &all));
    const RECT ink = InkBounds(target, 400, 200);
    target.SelectObject(pOld);
    DeleteEnhMetaFile(hPicture);
    ASSERT_LT(ink.left, ink.right) << "no ink";
    EXPECT_NEAR(ink.left, 40, 8);
    // Four capitals fill most of their advance: twice as wide, twice as tall as recorded.
    EXPECT_NEAR(ink.right - ink.left, 2 * extent.cx, 0.15 * 2 * extent.cx);
    EXPECT_NEAR(ink.bottom - ink.top, 2 * 0.72 * 40, 0.2 * 2 * 0.72 * 40);
}
} // namespace

namespace
{
// A page recorded at the printer's resolution, as printed, and played into a picture of the
// sheet at 60 per inch: the ink stands where the printer puts it, at its size.
TEST_F(PrinterDocument, APageRecordedAtThePrintersResolutionPlaysBackAtItsPlaceAndSize)
{
    CDC printer;
    ASSERT_TRUE(printer.Attach(CreatePdfDC(m_path.c_str(), PdfDocumentInfo{}, DMPAPER_A4)));
    const int nDpi = printer.GetDeviceCaps(LOGPIXELSX);
    const RECT sheet{0, 0, 21000, 29700};
    CMetaFileDC record;
    ASSERT_TRUE(record.CreateEnhanced(&printer, nullptr, &sheet, nullptr));
    EXPECT_EQ(record.GetDeviceCaps(LOGPIXELSX), nDpi);
    LOGFONT lf{};
    lf.lfHeight = -nDpi / 2; // half an inch
    std::strcpy(lf.lfFaceName, "Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOldFont = record.SelectObject(&font);
    record.SetBkMode(TRANSPARENT);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32(record.GetSafeHdc(), "HHHH", 4, &extent));
    record.TextOut(nDpi, nDpi, "HHHH", 4); // an inch from the corner
    record.SelectObject(pOldFont);
    HENHMETAFILE hPicture = record.CloseEnhanced();
    ASSERT_NE(hPicture, nullptr);

    const int nWidth = 496, nHeight = 702; // A4 at 60 per inch
    CDC target;
    ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, nWidth, nHeight));
    CBitmap* pOld = target.SelectObject(&bitmap);
    const RECT all{0, 0, nWidth, nHeight};
    CBrush white;
    ASSERT_TRUE(white.CreateSolidBrush(RGB(255, 255, 255)));
    target.FillRect(&all, &white);
    EXPECT_TRUE(PlayEnhMetaFile(target.GetSafeHdc(), hPicture, &all));
    const RECT ink = InkBounds(target, nWidth, nHeight);
    target.SelectObject(pOld);
    DeleteEnhMetaFile(hPicture);
    ASSERT_LT(ink.left, ink.right) << "no ink";
    const double scale = 60.0 / nDpi;
    EXPECT_NEAR(ink.left, 60, 3);
    EXPECT_NEAR(ink.right - ink.left, extent.cx * scale, 0.15 * extent.cx * scale);
    EXPECT_NEAR(ink.bottom - ink.top, 0.72 * 30, 0.25 * 0.72 * 30);
}
} // namespace

namespace
{
class PaintDeviceCaps : public OpenDialogTest<CTestDlg>
{
};

// A window's paint context: the screen's 96 per inch and the client area in logical pixels.
TEST_F(PaintDeviceCaps, APaintContextAnswersTheClientAreaIn96UnitsPerInch)
{
    CRect client;
    m_dlg.GetClientRect(&client);
    int nDpiX = 0, nDpiY = 0, nWidth = 0, nHeight = 0, nPaper = -1;
    bool bPainted = false;
    m_dlg.m_onPaint = [&](CPaintDC& dc)
    {
        nDpiX = dc.GetDeviceCaps(LOGPIXELSX);
        nDpiY = dc.GetDeviceCaps(LOGPIXELSY);
        nWidth = dc.GetDeviceCaps(HORZRES);
        nHeight = dc.GetDeviceCaps(VERTRES);
        nPaper = dc.GetDeviceCaps(PHYSICALWIDTH);
        bPainted = true;
    };
    m_dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(WaitFor([&] { return bPainted; }));
    m_dlg.m_onPaint = nullptr;
    EXPECT_EQ(nDpiX, 96);
    EXPECT_EQ(nDpiY, 96);
    EXPECT_EQ(nWidth, client.Width());
    EXPECT_EQ(nHeight, client.Height());
    EXPECT_EQ(nPaper, 0);
}
} // namespace
