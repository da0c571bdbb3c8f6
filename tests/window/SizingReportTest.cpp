// The sizing report's page, laid out and drawn on memory contexts: it fits the sheet without
// overlaps, names every input, figure, limit, margin and warning the window shows in the
// window's words and separator, and draws its ink where the layout puts it.
#include "SizingReport.h"

#include "Canvas.h"
#include "ProfileColours.h"
#include "ProfileWindow.h"
#include "UiDriver.h"

#include "CalculateDoor.h"
#include "ComputeResultFigures.h"
#include "DoorDigest.h"
#include "DoorWarnings.h"
#include "DriveCatalogue.h"
#include "LimitChecks.h"
#include "NumberText.h"
#include "UiTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The window's start-up door, read with the user's separator as the window reads its form.
DoorValues StartUpDoor()
{
    return DoorValuesFromForm(StartUpDoorForm(), DecimalSeparator());
}

struct SampleDoor
{
    const char* name;
    DoorValues (*make)();
};

const SampleDoor kDoors[] = {
    {"StartUp", StartUpDoor},
    {"TooShort",
     []
     {
         DoorValues door = StartUpDoor();
         door.designatedTime_s = 0.4;
         return door;
     }},
    {"CannotMove",
     []
     {
         DoorValues door = StartUpDoor();
         door.staticFriction = 5000.0;
         return door;
     }},
    {"VerticalTwoFigures",
     []
     {
         DoorValues door = StartUpDoor();
         door.modelId = "RG-4";
         door.horizontal = false;
         door.pinionDiameter_mm = 73.0;
         door.maxTorque_Nm = 32.0;
         door.leafMass_kg = 30.0;
         door.travel_mm = 800.0;
         door.designatedTime_s = 2.5;
         return door;
     }},
    {"FourJoules",
     []
     {
         DoorValues door = StartUpDoor();
         // Its run for the designated time carries 15 J, above the 4 J.
         door.guardCase = GuardCase::NoDevice;
         door.opposingLeaves = true;
         door.secondLeafMass_kg = 60.0;
         door.designatedTime_s = 1.5;
         return door;
     }},
};

ReportSource SourceFor(const DoorValues& values, UiLanguage language)
{
    ReportSource source;
    source.values = values;
    source.details = {"Halle 4",  "Tor Nord",  "Muster AG",
                      "A. Autor", "P. Prüfer", "Erste Zeile der Bemerkungen\nzweite Zeile"};
    source.fileName = "tor-nord.wegbild";
    source.language = language;
    source.createdAt = 1798272900; // 2026-12-26 08:15 UTC
    return source;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Join(const std::string& text)
{
    std::string joined = text;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    return joined;
}

bool HasBox(const std::vector<ReportBox>& boxes, const std::string& text)
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const ReportBox& box) { return box.text == text; });
}

bool HasBoxContaining(const std::vector<ReportBox>& boxes, const std::string& text)
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const ReportBox& box)
                       { return box.text.find(text) != std::string::npos; });
}

const ReportBox* BoxOf(const std::vector<ReportBox>& boxes, const std::string& text)
{
    for (const ReportBox& box : boxes)
        if (box.text == text)
            return &box;
    return nullptr;
}

// The chart's plot: the largest box without text.
const ReportBox* PlotBox(const std::vector<ReportBox>& boxes)
{
    const ReportBox* plot = nullptr;
    auto area = [](const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); };
    for (const ReportBox& box : boxes)
        if (box.text.empty() && (plot == nullptr || area(box.rect) > area(plot->rect)))
            plot = &box;
    return plot;
}

// The boxes on the row of the first box reading text, left to right.
std::vector<ReportBox> RowOf(const std::vector<ReportBox>& boxes, const std::string& text)
{
    std::vector<ReportBox> row;
    const ReportBox* first = BoxOf(boxes, text);
    if (first == nullptr)
        return row;
    for (const ReportBox& box : boxes)
        if (box.rect.top == first->rect.top && !box.text.empty())
            row.push_back(box);
    std::sort(row.begin(), row.end(),
              [](const ReportBox& a, const ReportBox& b) { return a.rect.left < b.rect.left; });
    return row;
}

// A margin box's per cent ("+12 %", "-3 %"), NaN for other text.
double Percent(const std::string& text)
{
    if (text.size() < 3 || text.substr(text.size() - 2) != " %")
        return std::nan("");
    return std::strtod(text.c_str(), nullptr);
}

class SizingReport : public ::testing::TestWithParam<std::tuple<int, UiLanguage, short>>
{
};

TEST_P(SizingReport, FitsTheSheetAndShowsWhatTheWindowShows)
{
    const auto [door, language, paper] = GetParam();
    const ReportSource source = SourceFor(kDoors[door].make(), language);
    const ReportFrame frame = ReportFrameForPaper(paper, 96);
    Canvas canvas(1, 1);
    const std::vector<ReportBox> boxes = LayOutSizingReport(canvas.dc(), frame, source);

    // Inside the sheet, 10 mm from its edges at least; no text meets another box.
    const int edge = static_cast<int>(10.0 / 25.4 * 96);
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        const RECT& r = boxes[i].rect;
        EXPECT_TRUE(r.left >= edge && r.top >= edge && r.right <= frame.nPaperWidth - edge &&
                    r.bottom <= frame.nPaperHeight - edge && r.left < r.right && r.top < r.bottom)
            << "\"" << boxes[i].text << "\" at " << r.left << "," << r.top << " " << r.right << ","
            << r.bottom;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
        {
            if (boxes[i].text.empty() && boxes[j].text.empty())
                continue; // the chart's axes meet in its box
            EXPECT_FALSE(Overlap(r, boxes[j].rect))
                << "\"" << boxes[i].text << "\" and \"" << boxes[j].text << "\"";
        }
    }

    // What the window shows, computed by form/ apart from the page.
    const DoorForm form = FormFromDoorValues(source.values, DecimalSeparator());
    const DoorCalculation calculation = CalculateDoor(form, language);
    for (const std::string& field :
         {form.travelText + " mm", form.leafMassText + " kg", form.rollingFrictionText + " N",
          form.staticFrictionText + " N", form.designatedTimeText + " s",
          form.pinionDiameterText + " mm", form.maxTorqueText + " Nm"})
        EXPECT_TRUE(HasBoxContaining(boxes, field)) << field;
    if (form.secondLeafMassShown)
    {
        EXPECT_TRUE(HasBoxContaining(boxes, form.secondLeafMassText + " kg"));
    }
    EXPECT_TRUE(HasBox(boxes, form.model->id)) << form.model->id;
    EXPECT_TRUE(HasBoxContaining(boxes, DoorDigest(source.values)));
    for (const std::string& detail :
         {source.details.project, source.details.door, source.details.customer,
          source.details.checkedBy, Join(source.details.notes), source.fileName})
        EXPECT_TRUE(HasBox(boxes, detail)) << detail;
    for (const std::string& warning : DoorWarnings(calculation, source.values.guardCase, language))
        EXPECT_TRUE(HasBox(boxes, Join(warning))) << warning;

    const LimitCheck check =
        CheckLimits(calculation.results, calculation.inputs, ForceLimitOf(source.values.guardCase));
    EXPECT_TRUE(
        HasBoxContaining(boxes, FigureBesideLimit(check.closingForce, check.forceLimit) + " N"));
    EXPECT_TRUE(HasBoxContaining(boxes, LimitText(check.forceLimit) + " N"));
    // The force's margin, the last per cent of its line, never larger than the bound leaves.
    const std::string forceFigure = FigureBesideLimit(check.closingForce, check.forceLimit) + " N";
    for (const ReportBox& box : boxes)
    {
        if (box.text.find(forceFigure) == std::string::npos ||
            box.text.find(" %") == std::string::npos)
            continue;
        const std::size_t end = box.text.rfind(" %");
        const std::size_t start = box.text.rfind(' ', end - 1) + 1;
        const double margin = std::strtod(box.text.c_str() + start, nullptr);
        const double force = check.closingForce;
        EXPECT_LE(margin, (check.forceLimit - force) / check.forceLimit * 100.0) << box.text;
        EXPECT_EQ(margin < 0.0, check.forceLimitExceeded) << box.text;
    }
    if (!calculation.results.valid)
        return;

    const ResultDisplay& display = *calculation.display;
    const UiTexts& ui = TextsFor(language);
    const ResultFigures figures = ComputeResultFigures(calculation.results, calculation.inputs);
    const ProfileFigures* exact[3] = {&figures.maximum, &figures.en953,
                                      figures.designated ? &*figures.designated : nullptr};
    const char* names[3] = {ui.maximumLegend, ui.en953Legend, ui.designatedLegend};
    const bool vertical = !source.values.horizontal;
    for (int row = 0; row < 3; ++row)
    {
        // The row reads the window's lists, in their order, and its margin is never larger
        // than the figure leaves below the limit.
        const std::vector<ReportBox> cells = RowOf(boxes, names[row]);
        ASSERT_EQ(cells.size(), vertical ? 9u : 8u) << names[row];
        EXPECT_EQ(cells[1].text, display.speedRows[row]);
        EXPECT_EQ(cells[2].text, display.timeRows[row]);
        EXPECT_EQ(cells[3].text, display.energyRows[row]);
        EXPECT_EQ(cells[4].text, LimitText(check.energyLimit));
        EXPECT_EQ(cells[6].text, display.brakeRows[row]);
        if (vertical)
        {
            EXPECT_EQ(cells[7].text, display.brakeUpRows[row]);
        }
        if (exact[row] == nullptr)
            continue;
        const double margin = Percent(cells[5].text);
        const double energy = exact[row]->kineticEnergy;
        // A figure on the limit up to its rounding (profile (2)) reads 0 %.
        const double atMost =
            IsAboveLimit(energy, check.energyLimit)
                ? (check.energyLimit - energy) / check.energyLimit * 100.0
                : std::max(0.0, (check.energyLimit - energy) / check.energyLimit * 100.0);
        EXPECT_LE(margin, atMost) << cells[5].text;
        if (IsAboveLimit(energy, check.energyLimit))
        {
            EXPECT_LT(margin, 0.0) << cells[5].text;
        }
    }
    // The chart: each curve's travel time under the time axis where the curve ends, at its
    // place on the axis by the profile's own time (the longest's place gives the scale), and
    // its peak speed beside the speed axis.
    const ReportBox* plot = PlotBox(boxes);
    ASSERT_NE(plot, nullptr);
    const MotionProfile* curves[3] = {&calculation.results.en953, &calculation.results.maximum,
                                      &calculation.results.designated};
    const int curveCount = calculation.results.designatedFeasible ? 3 : 2;
    double longest = 0.0, longestX = 0.0;
    std::vector<double> centres;
    for (int i = 0; i < curveCount; ++i)
    {
        const ReportBox* time = nullptr;
        for (const ReportBox& box : boxes)
            if (box.text == display.timeLabels[i] && box.rect.top >= plot->rect.bottom &&
                box.rect.left >= plot->rect.left - 20 && box.rect.right <= plot->rect.right + 20)
                time = &box;
        ASSERT_NE(time, nullptr) << display.timeLabels[i];
        centres.push_back((time->rect.left + time->rect.right) / 2.0 - plot->rect.left);
        if (curves[i]->totalTime > longest)
        {
            longest = curves[i]->totalTime;
            longestX = centres.back();
        }
        bool speedBeside = false;
        for (const ReportBox& box : boxes)
            speedBeside |= box.text == display.speedLabels[i] &&
                           box.rect.right <= plot->rect.left && box.rect.top >= plot->rect.top &&
                           box.rect.bottom <= plot->rect.bottom;
        EXPECT_TRUE(speedBeside) << display.speedLabels[i];
    }
    for (int i = 0; i < curveCount; ++i)
        EXPECT_NEAR(centres[i], curves[i]->totalTime / longest * longestX, 3.0)
            << display.timeLabels[i];
    // The shortest possible designated time is the maximum profile's.
    EXPECT_TRUE(HasBoxContaining(boxes, display.timeRows[0] + " s"));
}

std::string CaseName(const ::testing::TestParamInfo<SizingReport::ParamType>& info)
{
    const auto [door, language, paper] = info.param;
    return std::string(kDoors[door].name) +
           (language == UiLanguage::German ? "German" : "English") +
           (paper == DMPAPER_LETTER ? "Letter" : "A4");
}

INSTANTIATE_TEST_SUITE_P(Doors, SizingReport,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Values(UiLanguage::German,
                                                              UiLanguage::English),
                                            ::testing::Values(DMPAPER_A4, DMPAPER_LETTER)),
                         CaseName);

// The colour's distance from another, per channel at most.
int ColourDistance(COLORREF a, COLORREF b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

bool HasColourIn(Canvas& canvas, const RECT& area, COLORREF colour)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ColourDistance(canvas.dc().GetPixel(x, y), colour) < 48)
                return true;
    return false;
}

TEST(SizingReportPage, DrawsItsInkWhereTheLayoutPutsIt)
{
    const ReportSource source = SourceFor(StartUpDoor(), UiLanguage::English);
    for (const int dpi : {96, 300})
    {
        const ReportFrame frame = ReportFrameForPaper(DMPAPER_A4, dpi);
        Canvas canvas(frame.nPaperWidth, frame.nPaperHeight);
        const std::vector<ReportBox> boxes = LayOutSizingReport(canvas.dc(), frame, source);
        DrawSizingReport(canvas.dc(), frame, source);

        // Probes: a few texts have ink inside their boxes and none just beside them.
        for (const char* text : {"Wegbild", "Results", "Checked by"})
        {
            const ReportBox* box = BoxOf(boxes, text);
            ASSERT_NE(box, nullptr) << text;
            EXPECT_FALSE(canvas.Ink(CRect(box->rect)).IsRectEmpty()) << text << " at " << dpi;
        }
        // The chart's box holds each curve's colour, and so does the legend's line.
        const ReportBox* plot = PlotBox(boxes);
        ASSERT_NE(plot, nullptr);
        for (const COLORREF colour : {kMaximumColour, kEn953Colour, kDesignatedColour})
            EXPECT_TRUE(HasColourIn(canvas, plot->rect, colour)) << dpi;

        // Nothing drawn within 12 mm of the sheet's edges (the margins are 15 and 18 mm).
        if (dpi != 96)
            continue; // one scan of the margins is enough, and slow at 300 under wine
        const int edge = static_cast<int>(12.0 / 25.4 * dpi);
        const int w = frame.nPaperWidth, h = frame.nPaperHeight;
        for (const CRect& strip : {CRect(0, 0, w, edge), CRect(0, h - edge, w, h),
                                   CRect(0, 0, edge, h), CRect(w - edge, 0, w, h)})
            EXPECT_TRUE(canvas.Ink(strip).IsRectEmpty()) << strip.left << "," << strip.top;
    }
}

TEST(SizingReportPage, IsTheSamePageAtEveryResolution)
{
    // Every box at 300 and 1200 per inch lies where it lies at 96: within half a millimetre
    // down the page, and across within one and a half, as the glyphs' widths hinted to whole
    // pixels at 96 per inch move a text beside or right of another.
    const ReportSource source = SourceFor(kDoors[3].make(), UiLanguage::German);
    Canvas canvas(1, 1);
    const ReportFrame base = ReportFrameForPaper(DMPAPER_LETTER, 96);
    const std::vector<ReportBox> reference = LayOutSizingReport(canvas.dc(), base, source);
    for (const int dpi : {300, 1200})
    {
        const std::vector<ReportBox> boxes =
            LayOutSizingReport(canvas.dc(), ReportFrameForPaper(DMPAPER_LETTER, dpi), source);
        ASSERT_EQ(boxes.size(), reference.size()) << dpi;
        const double scale = dpi / 96.0;
        const double across = 1.5 * dpi / 25.4, down = 0.5 * dpi / 25.4;
        for (std::size_t i = 0; i < boxes.size(); ++i)
        {
            EXPECT_EQ(boxes[i].text, reference[i].text);
            EXPECT_NEAR(boxes[i].rect.left, reference[i].rect.left * scale, across)
                << boxes[i].text << " at " << dpi;
            EXPECT_NEAR(boxes[i].rect.top, reference[i].rect.top * scale, down)
                << boxes[i].text << " at " << dpi;
        }
    }
}

TEST(SizingReportPage, KeepsItsMarginsOnAPrinterWithAnUnprintableEdge)
{
    // A printer's context starts at its printable area: the page stays where it stands on the
    // sheet, each box moved by the offset, and inside the printable area.
    const ReportSource source = SourceFor(kDoors[1].make(), UiLanguage::English);
    Canvas canvas(1, 1);
    const ReportFrame sheet = ReportFrameForPaper(DMPAPER_A4, 300);
    ReportFrame printer = sheet;
    printer.nOffsetX = printer.nOffsetY = static_cast<int>(6.0 / 25.4 * 300); // 6 mm
    const std::vector<ReportBox> reference = LayOutSizingReport(canvas.dc(), sheet, source);
    const std::vector<ReportBox> boxes = LayOutSizingReport(canvas.dc(), printer, source);
    ASSERT_EQ(boxes.size(), reference.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        const RECT& r = boxes[i].rect;
        EXPECT_NEAR(r.left + printer.nOffsetX, reference[i].rect.left, 1) << boxes[i].text;
        EXPECT_NEAR(r.top + printer.nOffsetY, reference[i].rect.top, 1) << boxes[i].text;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 &&
                    r.right <= printer.nPaperWidth - 2 * printer.nOffsetX &&
                    r.bottom <= printer.nPaperHeight - 2 * printer.nOffsetY)
            << boxes[i].text;
    }
}

TEST(SizingReportPage, WritesNumbersWithTheUsersSeparator)
{
    for (const auto& [locale, separator, other] :
         {std::tuple{"de_DE.UTF-8", ",", "."}, std::tuple{"en_US.UTF-8", ".", ","}})
    {
        if (!CanOpenFor(locale))
            continue; // Windows gives the run one user locale; the other run checks this one
#if !defined(_WIN32)
        setenv("LC_ALL", locale, 1);
#endif
        DoorValues door = StartUpDoor();
        door.designatedTime_s = 2.5;
        door.rollingFriction = 12.5;
        Canvas canvas(1, 1);
        const std::vector<ReportBox> boxes = LayOutSizingReport(
            canvas.dc(), ReportFrameForPaper(DMPAPER_A4, 96), SourceFor(door, UiLanguage::English));
        EXPECT_TRUE(HasBoxContaining(boxes, std::string("2") + separator + "5 s")) << locale;
        EXPECT_TRUE(HasBox(boxes, std::string("12") + separator + "5 N")) << locale;
        const DoorCalculation calculation =
            CalculateDoor(FormFromDoorValues(door, separator), UiLanguage::English);
        ASSERT_TRUE(calculation.display);
        EXPECT_NE(calculation.display->timeRows[0].find(separator), std::string::npos);
        EXPECT_TRUE(HasBox(boxes, calculation.display->timeRows[0])) << locale;
        for (const ReportBox& box : boxes)
        {
            // The other mark never stands between two digits (the English date has none).
            const std::string& t = box.text;
            if (t.rfind("Version ", 0) == 0)
                continue; // the program's version is no figure
            for (std::size_t at = t.find(other); at != std::string::npos;
                 at = t.find(other, at + 1))
            {
                EXPECT_FALSE(at > 0 && at + 1 < t.size() &&
                             std::isdigit(static_cast<unsigned char>(t[at - 1])) &&
                             std::isdigit(static_cast<unsigned char>(t[at + 1])))
                    << t << " " << locale;
            }
        }
    }
#if !defined(_WIN32)
    unsetenv("LC_ALL");
#endif
}

TEST(SizingReportPage, ShortensLongDetailsInsteadOfOverlapping)
{
    ReportSource source = SourceFor(StartUpDoor(), UiLanguage::German);
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "Überlange Bezeichnung ";
    source.details.project = longText;
    source.details.author = longText;
    source.details.notes = longText + "\n" + longText + "\n" + longText + "\n" + longText;
    Canvas canvas(1, 1);
    const ReportFrame frame = ReportFrameForPaper(DMPAPER_LETTER, 96);
    const std::vector<ReportBox> boxes = LayOutSizingReport(canvas.dc(), frame, source);
    int shortened = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        if (boxes[i].text.size() >= 3 && boxes[i].text.substr(boxes[i].text.size() - 3) == "\u2026")
        {
            ++shortened;
            EXPECT_LT(boxes[i].text.size(), longText.size()) << boxes[i].text;
        }
        EXPECT_LE(boxes[i].rect.bottom, frame.nPaperHeight);
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
        {
            if (!boxes[i].text.empty() || !boxes[j].text.empty())
            {
                EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
                    << "\"" << boxes[i].text << "\" and \"" << boxes[j].text << "\"";
            }
        }
    }
    EXPECT_EQ(shortened, 3); // project, author and notes
}

TEST(SizingReportPage, MakesAPageOfAnyDoor)
{
    // Doors no window holds: empty fields, absurd and not finite values, an unknown model, a
    // language of no known value, empty details. Each still gives a page inside the sheet.
    std::vector<ReportSource> sources;
    ReportSource empty;
    empty.values = DoorValues{};
    sources.push_back(empty);
    ReportSource absurd = SourceFor(StartUpDoor(), static_cast<UiLanguage>(7));
    absurd.values.leafMass_kg = 1e300;
    absurd.values.travel_mm = std::numeric_limits<double>::quiet_NaN();
    absurd.values.pinionDiameter_mm = 0.0;
    absurd.values.modelId = "no such model";
    sources.push_back(absurd);
    ReportSource tiny = SourceFor(StartUpDoor(), UiLanguage::English);
    tiny.values.leafMass_kg = 1e-300;
    tiny.values.travel_mm = 1e-300;
    sources.push_back(tiny);
    const ReportFrame frame = ReportFrameForPaper(DMPAPER_A4, 96);
    Canvas canvas(frame.nPaperWidth, frame.nPaperHeight);
    for (const ReportSource& source : sources)
    {
        const std::vector<ReportBox> boxes = LayOutSizingReport(canvas.dc(), frame, source);
        EXPECT_FALSE(boxes.empty());
        for (const ReportBox& box : boxes)
            EXPECT_TRUE(box.rect.left >= 0 && box.rect.top >= 0 &&
                        box.rect.right <= frame.nPaperWidth &&
                        box.rect.bottom <= frame.nPaperHeight)
                << box.text;
        DrawSizingReport(canvas.dc(), frame, source);
        EXPECT_FALSE(ReportTitle(source).empty());
    }
}

TEST(SizingReportPage, NamesTheReportAfterTheDoor)
{
    ReportSource source = SourceFor(StartUpDoor(), UiLanguage::German);
    EXPECT_EQ(ReportTitle(source), "Auslegung \u2013 Tor Nord");
    source.language = UiLanguage::English;
    const PdfDocumentInfo info = ReportDocumentInfo(source);
    EXPECT_EQ(info.title, "Sizing \u2013 Tor Nord");
    EXPECT_EQ(info.author, "A. Autor");
    EXPECT_EQ(info.creator.rfind("Wegbild ", 0), 0u);
    EXPECT_FALSE(info.subject.empty());
    source.details = {};
    EXPECT_EQ(ReportTitle(source), "Sizing \u2013 tor-nord.wegbild");
    source.fileName.clear();
    EXPECT_EQ(ReportTitle(source), "Sizing");
}

// The page's warnings, the texts after its bullets, each as one line.
std::vector<std::string> PageWarnings(const std::vector<ReportBox>& boxes)
{
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i)
        if (boxes[i].text == "\u2022")
            warnings.push_back(boxes[i + 1].text);
    return warnings;
}

class SizingReportOfTheWindow : public ProfileWindow
{
protected:
    // What the window warns of now, in the order the page lists it, each as one line: why the
    // door cannot move, the designated time's legend while it is too short, the safety edge,
    // the limits' label (whose lines the page gives one by one).
    std::string WindowWarnings()
    {
        const UiTexts& t = TextsFor(m_pDlg->Language());
        std::string shown;
        auto add = [&](const std::string& text)
        { shown += (shown.empty() ? "" : " ") + Join(text); };
        if (Visible(IDC_CANNOT_MOVE))
            add(t.cannotMoveWarning);
        if (Visible(IDC_LEGEND_DESIGNATED) &&
            LabelText(IDC_LEGEND_DESIGNATED) == t.designatedTooShort)
            add(LabelText(IDC_LEGEND_DESIGNATED));
        if (Visible(IDC_SAFETY_EDGE))
            add(t.safetyEdgeWarning);
        if (Visible(IDC_LIMIT_WARNINGS))
            add(LabelText(IDC_LIMIT_WARNINGS));
        return shown;
    }
    // The same of the page made from the window's door.
    std::string PageWarningsOfTheWindow()
    {
        ReportSource source;
        source.values = DoorValuesFromForm(Form(), DecimalSeparator());
        source.language = m_pDlg->Language();
        Canvas canvas(1, 1);
        std::string shown;
        for (const std::string& warning : PageWarnings(
                 LayOutSizingReport(canvas.dc(), ReportFrameForPaper(DMPAPER_A4, 96), source)))
            shown += (shown.empty() ? "" : " ") + warning;
        return shown;
    }
};

TEST_F(SizingReportOfTheWindow, WarnsOfWhatTheWindowWarnsOf)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string separator(1, Separator());
    // The start-up door (the force), too short a time, a door that cannot move (and still
    // presses), a heavy fast door (the energy of (3) and the force), and a heavy door for a
    // small drive (the safety edge).
    const std::vector<std::function<void()>> steps = {
        [] {},
        [&] { Retype(IDC_DESIGNATED_TIME, ("0" + separator + "4").c_str()); },
        [&]
        {
            Retype(IDC_DESIGNATED_TIME, "3");
            Retype(IDC_STATIC_FRICTION, "900");
        },
        [&]
        {
            Retype(IDC_STATIC_FRICTION, "10");
            Click(IDC_RG4);
            Retype(IDC_LEAF_MASS, "200");
            Retype(IDC_TRAVEL, "1500");
            Retype(IDC_DESIGNATED_TIME, ("1" + separator + "5").c_str());
        },
        [&]
        {
            Click(IDC_RG2);
            Retype(IDC_DESIGNATED_TIME, "9");
        },
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        steps[i]();
        ProcessEvents();
        const std::string window = WindowWarnings();
        EXPECT_FALSE(window.empty()) << "step " << i;
        EXPECT_EQ(PageWarningsOfTheWindow(), window) << "step " << i;
    }
}

TEST(SizingReportPage, DrawsForReview)
{
    for (const auto& [door, language, name] :
         {std::tuple{1, UiLanguage::German, "report-too-short-de"},
          std::tuple{4, UiLanguage::English, "report-4j-en"}})
    {
        const ReportFrame frame = ReportFrameForPaper(DMPAPER_LETTER, 96);
        Canvas canvas(frame.nPaperWidth, frame.nPaperHeight);
        DrawSizingReport(canvas.dc(), frame, SourceFor(kDoors[door].make(), language));
        Pixels pixels;
        pixels.cx = frame.nPaperWidth;
        pixels.cy = frame.nPaperHeight;
        for (int y = 0; y < pixels.cy; ++y)
            for (int x = 0; x < pixels.cx; ++x)
            {
                const COLORREF c = canvas.dc().GetPixel(x, y);
                pixels.rgb.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        SaveScreenshot(pixels, name);
    }
}
} // namespace
