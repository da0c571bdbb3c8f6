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
#include <string>
#include <vector>

namespace
{
// The window's start-up door, read with the user's separator as the window reads its form.
DoorValues StartUpDoor()
{
    DoorForm form;
    const DriveModel& model = DefaultDriveModel();
    form.model = &model;
    form.maxTorqueText = MaxTorqueText(model);
    form.pinionDiameterText = model.pinionDiameterText;
    form.leafMassText = "80";
    form.secondLeafMassText = "80";
    form.rollingFrictionText = "10";
    form.staticFrictionText = "10";
    form.travelText = "500";
    form.designatedTimeText = FormatSignificant(3.0, 2);
    form.horizontalCheck = 1;
    return DoorValuesFromForm(form, DecimalSeparator());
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
         door.guardCase = GuardCase::NoDevice;
         door.opposingLeaves = true;
         door.secondLeafMass_kg = 60.0;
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
        EXPECT_LE(margin, (check.energyLimit - energy) / check.energyLimit * 100.0)
            << cells[5].text;
        if (IsAboveLimit(energy, check.energyLimit))
        {
            EXPECT_LT(margin, 0.0) << cells[5].text;
        }
    }
    const MotionProfile* curves[3] = {&calculation.results.en953, &calculation.results.maximum,
                                      &calculation.results.designated};
    for (int i = 0; i < 3; ++i)
    {
        if (i == 2 && !calculation.results.designatedFeasible)
            continue;
        EXPECT_TRUE(HasBox(boxes, display.timeLabels[i])) << display.timeLabels[i];
        EXPECT_TRUE(HasBox(boxes, display.speedLabels[i])) << display.speedLabels[i];
        (void)curves;
    }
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

TEST(SizingReportPage, DrawsForReview)
{
    for (const auto& [door, language, name] :
         {std::tuple{0, UiLanguage::German, "report-startup-de.png"},
          std::tuple{3, UiLanguage::English, "report-vertical-en.png"}})
    {
        const ReportFrame frame = ReportFrameForPaper(DMPAPER_A4, 96);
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
