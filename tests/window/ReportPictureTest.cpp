// The sizing report's page drawn by each back end, held against the picture of the PDF that the
// Qt back end writes (the ink map kept in tests/app/report-reference/, embedded at build time):
// recorded into an enhanced metafile and played back into a bitmap, as a printer would take
// it, and drawn straight onto a memory context. Both must put every block and the chart's
// curves where the PDF has them, within the map's tolerance.
#include "CBitmap.h"
#include "CDC.h"
#include "CMetaFileDC.h"
#include "SizingReport.h"
#include "WinPrint.h"

#include "InkMap.h"
#include "ReportReference.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
// Drawn at this resolution: twenty pixels a cell of the map.
constexpr int kDpi = 20 * kInkMapCellsPerInch;

// The start-up door as wegbild-calc --save writes it, reported as that file in German.
ReportSource StartUpDoor()
{
    ReportSource source;
    source.values.modelId = "VLM-1";
    source.values.maxTorque_Nm = 6;
    source.values.travel_mm = 500;
    source.values.pinionDiameter_mm = 51;
    source.values.leafMass_kg = 80;
    source.values.secondLeafMass_kg = 80;
    source.values.rollingFriction = 10;
    source.values.staticFriction = 10;
    source.values.designatedTime_s = 3;
    source.fileName = "start-up.wegbild";
    source.language = UiLanguage::German;
    source.createdAt = std::time(nullptr);
    return source;
}

// A white A4 sheet at kDpi on a memory context, drawn on by draw; its ink map.
std::vector<std::string> MapOfSheet(const std::function<void(CDC& dc, const ReportFrame&)>& draw)
{
    const ReportFrame frame = ReportFrameForPaper(DMPAPER_A4, kDpi);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return {};
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, frame.nPaperWidth, frame.nPaperHeight))
        return {};
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const RECT sheet{0, 0, frame.nPaperWidth, frame.nPaperHeight};
    dc.FillSolidRect(&sheet, RGB(255, 255, 255));
    draw(dc, frame);
    const std::vector<std::string> map = InkMapOf(
        frame.nPaperWidth, frame.nPaperHeight, kDpi / kInkMapCellsPerInch,
        [&](int x, int y)
        {
            const COLORREF c = dc.GetPixel(x, y);
            return (GetRValue(c) * 0.299 + GetGValue(c) * 0.587 + GetBValue(c) * 0.114) / 255.0;
        });
    dc.SelectObject(pOld);
    return map;
}
} // namespace

TEST(ReportPicture, PageOnAMemoryContextLiesAsInThePdf)
{
    const ReportSource source = StartUpDoor();
    const std::vector<std::string> map =
        MapOfSheet([&](CDC& dc, const ReportFrame& frame) { DrawSizingReport(dc, frame, source); });
    ASSERT_FALSE(map.empty()) << "no memory context";
    EXPECT_EQ(InkMapMismatch(map, ParseInkMap(kReportReferenceStartUpGerman)), "");
}

TEST(ReportPicture, PageRecordedAsAMetafileLiesAsInThePdf)
{
    const ReportSource source = StartUpDoor();
    // Recorded at a printer's resolution on a sheet of A4 (the frame in 0.01 mm), as a page
    // goes to a printer, then played back onto the sheet.
    const ReportFrame recorded = ReportFrameForPaper(DMPAPER_A4, 96);
    const RECT bounds{0, 0, 21000, 29700};
    CMetaFileDC meta;
    if (!meta.CreateEnhanced(nullptr, nullptr, &bounds, "Wegbild\0Report\0\0"))
        GTEST_SKIP() << "this back end records no metafiles";
    DrawSizingReport(meta, recorded, source);
    HENHMETAFILE hPicture = meta.CloseEnhanced();
    ASSERT_NE(hPicture, nullptr);
    const std::vector<std::string> map = MapOfSheet(
        [&](CDC& dc, const ReportFrame& frame)
        {
            const RECT sheet{0, 0, frame.nPaperWidth, frame.nPaperHeight};
            EXPECT_TRUE(PlayEnhMetaFile(dc.GetSafeHdc(), hPicture, &sheet));
        });
    DeleteEnhMetaFile(hPicture);
    ASSERT_FALSE(map.empty()) << "no memory context";
    EXPECT_EQ(InkMapMismatch(map, ParseInkMap(kReportReferenceStartUpGerman)), "");
}
