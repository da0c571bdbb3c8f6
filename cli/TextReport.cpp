#include "TextReport.h"

#include "UiTexts.h"

#include <algorithm>
#include <string_view>

namespace
{
// The report's own words, for what the window never says (the survey). Everything the
// window does say comes from UiTexts.
struct ReportWords
{
    const char* yes;
    const char* no;
    const char* modelHeading;
    const char* acceptedHeading;
    const char* movableHeading;
    const char* maximumTimeHeading;  // travel time of profile (1)
    const char* maximumSpeedHeading; // peak speed of profile (1)
    const char* en953TimeHeading;    // travel time of profile (2)
    const char* designatedMetHeading;
    const char* safetyEdgeHeading;
    const char* eachModelsOwn; // in place of the pinion and T max of the survey's door
};

constexpr ReportWords kGerman{
    "ja",
    "nein",
    "Modell",
    "Zulässig",
    "Bewegbar",
    "Fahrzeit (1)",
    "Max. Geschw. (1)",
    "Fahrzeit (2)",
    "Zeit (3) erreichbar",
    "Schaltleiste",
    "je nach Modell",
};

constexpr ReportWords kEnglish{
    "yes",
    "no",
    "Model",
    "Accepted",
    "Movable",
    "Time (1)",
    "Max. speed (1)",
    "Time (2)",
    "Time (3) met",
    "Safety edge",
    "each model's own",
};

const ReportWords& WordsFor(UiLanguage language)
{
    return language == UiLanguage::German ? kGerman : kEnglish;
}

// The number of characters of a UTF-8 text (bytes that do not continue a character).
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Left-aligned columns of UTF-8 texts. The last cell of a row is written unpadded and does
// not widen its column, so a long remark can run past the columns; empty cells at the end of
// a row are left out.
class TextTable
{
public:
    void AddRow(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }

    std::string Format(std::string_view indent, std::size_t gap) const
    {
        std::vector<std::size_t> widths;
        for (const auto& row : rows)
        {
            for (std::size_t i = 0; i + 1 < row.size(); ++i)
            {
                if (widths.size() <= i)
                    widths.resize(i + 1, 0);
                widths[i] = std::max(widths[i], DisplayWidth(row[i]));
            }
        }
        std::string out;
        for (auto row : rows)
        {
            while (!row.empty() && row.back().empty())
                row.pop_back();
            out += indent;
            for (std::size_t i = 0; i < row.size(); ++i)
            {
                out += row[i];
                if (i + 1 < row.size())
                    out.append(widths[i] - DisplayWidth(row[i]) + gap, ' ');
            }
            out += '\n';
        }
        return out;
    }

private:
    std::vector<std::vector<std::string>> rows;
};

// The window shows its column captions on two lines; "\nFahrzeit" leaves the first empty.
std::array<std::string, 2> CaptionLines(std::string_view caption)
{
    const std::size_t lineBreak = caption.find('\n');
    if (lineBreak == std::string_view::npos)
        return {"", std::string(caption)};
    return {std::string(caption.substr(0, lineBreak)), std::string(caption.substr(lineBreak + 1))};
}

std::string MassText(const DoorForm& form, const UiTexts& texts)
{
    if (!form.secondLeafMassShown)
        return form.leafMassText + " kg";
    const bool telescopic = form.telescopicCheck > 0;
    const char* first = telescopic ? texts.telescopicFirstLeaf : texts.sideFirstLeaf;
    const char* second = telescopic ? texts.telescopicSecondLeaf : texts.sideSecondLeaf;
    return std::string(first) + " " + form.leafMassText + " kg, " + second + " " +
           form.secondLeafMassText + " kg";
}

// The door data as the window's fields hold them, under the window's captions: a line with
// the door kind and leaves (after modelCaption when it is not null), then one line per field.
// When pinionShown or torqueShown is false that line says the value is each model's own.
std::string FormatDoorData(const DoorForm& form, const char* modelCaption, bool pinionShown,
                           bool torqueShown, UiLanguage language)
{
    const UiTexts& texts = TextsFor(language);
    const char* own = WordsFor(language).eachModelsOwn;

    std::string out;
    if (modelCaption != nullptr)
        out += std::string(modelCaption) + ", ";
    out += form.horizontalCheck > 0 ? texts.horizontalDoor : texts.verticalDoor;
    out += ", ";
    if (form.opposingLeavesCheck > 0)
        out += texts.opposingLeaves;
    else if (form.telescopicCheck > 0)
        out += texts.telescopicDoor;
    else
        out += texts.singleLeaf;
    out += '\n';

    TextTable table;
    table.AddRow({texts.leafMassCaption, MassText(form, texts)});
    table.AddRow({texts.travelCaption, form.travelText + " mm"});
    table.AddRow({texts.rollingFrictionCaption, form.rollingFrictionText + " N"});
    table.AddRow({texts.staticFrictionCaption, form.staticFrictionText + " N"});
    table.AddRow(
        {texts.pinionDiameterCaption, pinionShown ? form.pinionDiameterText + " mm" : own});
    table.AddRow({"T max:", torqueShown ? form.maxTorqueText + " Nm" : own});
    table.AddRow({texts.designatedTimeCaption, form.designatedTimeText + " s"});
    out += table.Format("  ", 3);
    return out;
}

std::string ResultTable(const ResultDisplay& display, bool vertical, const UiTexts& texts)
{
    struct Column
    {
        std::string_view caption;
        const char* unit;
        const std::array<std::string, 3>* rows;
    };
    std::vector<Column> columns = {
        {texts.speedCaption, "mm/s", &display.speedRows},
        {texts.timeCaption, "s", &display.timeRows},
        {texts.energyCaption, "J", &display.energyRows},
        {display.brakeCaption, "mm", &display.brakeRows},
    };
    if (vertical)
        columns.push_back({texts.brakeUpCaption, "mm", &display.brakeUpRows});

    TextTable table;
    for (std::size_t line = 0; line < 2; ++line)
    {
        std::vector<std::string> cells = {""};
        for (const Column& column : columns)
            cells.push_back(CaptionLines(column.caption)[line]);
        table.AddRow(cells);
    }
    std::vector<std::string> units = {""};
    for (const Column& column : columns)
        units.push_back(column.unit);
    table.AddRow(units);

    const char* legends[3] = {texts.maximumLegend, texts.en953Legend, texts.designatedLegend};
    for (std::size_t i = 0; i < 3; ++i)
    {
        std::vector<std::string> cells = {legends[i]};
        for (const Column& column : columns)
            cells.push_back((*column.rows)[i]);
        table.AddRow(cells);
    }
    return table.Format("  ", 3);
}
} // namespace

std::string FormatDoorReport(const DoorRequest& request, const DoorCalculation& calculation,
                             const DriveModel& model)
{
    const UiLanguage language = request.language;
    const UiTexts& texts = TextsFor(language);
    std::string out = std::string(texts.windowTitle) + "\n\n";
    out += FormatDoorData(BuildDoorForm(request, model), ModelCaption(model, language), true, true,
                          language);

    std::vector<const char*> warnings;
    if (!calculation.display)
    {
        warnings.push_back(texts.cannotMoveWarning);
    }
    else
    {
        out += '\n';
        out += ResultTable(*calculation.display, calculation.inputs.doorKind == DoorKind::Vertical,
                           texts);
        if (calculation.display->safetyEdgeAdvised)
            warnings.push_back(texts.safetyEdgeWarning);
        if (!calculation.results.designatedFeasible)
            warnings.push_back(texts.designatedTooShort);
    }
    for (const char* warning : warnings)
    {
        out += '\n';
        out += warning;
        out += '\n';
    }
    return out;
}

std::string FormatSurveyTable(const DoorRequest& request, const std::vector<ModelFit>& fits)
{
    const UiLanguage language = request.language;
    const ReportWords& words = WordsFor(language);
    std::string out = std::string(TextsFor(language).windowTitle) + "\n\n";
    if (!fits.empty())
        out += FormatDoorData(BuildDoorForm(request, *fits.front().model), nullptr,
                              request.pinion.has_value(), request.torque.has_value(), language);
    out += '\n';

    TextTable table;
    table.AddRow({words.modelHeading, words.acceptedHeading, words.movableHeading,
                  words.maximumTimeHeading, words.maximumSpeedHeading, words.en953TimeHeading,
                  words.designatedMetHeading, words.safetyEdgeHeading});
    table.AddRow({"", "", "", "s", "mm/s", "s", "", ""});
    for (const ModelFit& fit : fits)
    {
        const std::string caption = ModelCaption(*fit.model, language);
        if (!fit.calculation)
        {
            table.AddRow({caption, words.no + std::string(": ") + RejectionReason(fit, language)});
            continue;
        }
        const DoorCalculation& calculation = *fit.calculation;
        if (!calculation.display)
        {
            table.AddRow({caption, words.yes, words.no, "-", "-", "-", "-", "-"});
            continue;
        }
        const ResultDisplay& display = *calculation.display;
        table.AddRow({caption, words.yes, words.yes, display.timeRows[0], display.speedRows[0],
                      display.timeRows[1],
                      calculation.results.designatedFeasible ? words.yes : words.no,
                      display.safetyEdgeAdvised ? words.yes : words.no});
    }
    out += table.Format("  ", 3);
    return out;
}
