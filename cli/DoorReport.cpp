#include "DoorReport.h"

#include "CTextTable.h"
#include "CliTexts.h"
#include "ModelNames.h"
#include "UiTexts.h"

#include <string_view>
#include <vector>

namespace
{
// The window shows its column captions on two lines; "\nFahrzeit" leaves the first empty.
std::vector<std::string> CaptionLines(std::string_view caption)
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

    CTextTable table;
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

std::string FormatDoorData(const DoorForm& form, const char* modelCaption, bool pinionShown,
                           bool torqueShown, UiLanguage language)
{
    const UiTexts& texts = TextsFor(language);
    const char* own = CliTextsFor(language).eachModelsOwn;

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

    CTextTable table;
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

std::string FormatDoorReport(const DoorCalculation& calculation, const DriveModel& model,
                             UiLanguage language)
{
    const UiTexts& texts = TextsFor(language);
    std::string out = std::string(texts.windowTitle) + "\n\n";
    out += FormatDoorData(calculation.form, ModelCaption(model, language), true, true, language);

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
