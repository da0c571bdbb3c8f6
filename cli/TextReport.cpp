#include "TextReport.h"

#include "LimitChecks.h"
#include "NumberText.h"
#include "ShownValue.h"
#include "UiTexts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
// The report's own words, for what the window never says (limits, closing force, the survey,
// the heaviest door, the sweep). Everything the window does say comes from UiTexts.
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
    const char* energyLimitCaption;
    const char* forceLimitCaption;
    const char* closingForceCaption;
    const char* atMost;           // before the closing force, which is an upper bound
    const char* closingForceNote; // the line below it: how it is calculated and confirmed
    const char* limitWord;        // "(limit 150 N)"
    const char* heaviestMass;     // followed by " 123.4 kg"
    const char* atLeast;          // "at least", before the mass
    const char* largestTheFieldTakes;
    const char* noMass;            // followed by the reason
    const char* cannotMoveReason;  // even 0.1 kg cannot be moved
    const char* tooShortReason;    // even with 0.1 kg the designated time is too short
    const char* stepWord;          // "step", in a sweep's range
    const char* cannotMoveRemark;  // a sweep row that cannot be moved
    const char* tooShortRemark;    // a sweep row whose designated time is too short
    const char* forceAboveRemark;  // a sweep row whose closing force exceeds the limit
    const char* energyAboveRemark; // a sweep row with a profile above the energy limit
    const char* safetyEdgeRemark;  // a sweep row with the safety-edge warning
    const char* remarksHeading;
    const char* doorFileCaption; // before the door file's path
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
    "Energiegrenze (2):",
    "Kraftgrenze:",
    "Schliesskraft:",
    "höchstens",
    "berechnet mit vollem T max, durch Messung an der Maschine zu prüfen",
    "Grenze",
    "Schwerster erster Türflügel:",
    "mindestens",
    "so viel, wie das Massenfeld fasst",
    "Kein erster Türflügel ab 0,1 kg:",
    "schon mit 0,1 kg kann die Türe nicht bewegt werden.",
    "schon mit 0,1 kg ist die vorgegebene Zeit zu kurz.",
    "Schritt",
    "nicht bewegbar",
    "Zeit (3) zu kurz",
    "Kraft über Grenze",
    "Energie über Grenze",
    "Schaltleiste",
    "Bemerkung",
    "Türdatei:",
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
    "Energy limit (2):",
    "Force limit:",
    "Closing force:",
    "at most",
    "calculated with the full T max, to be verified by measurement on the machine",
    "limit",
    "Heaviest first leaf:",
    "at least",
    "as much as the mass field takes",
    "No first leaf of 0.1 kg or more:",
    "even with 0.1 kg the door cannot be moved.",
    "even with 0.1 kg the designated time is too short.",
    "step",
    "cannot be moved",
    "time (3) too short",
    "force above limit",
    "energy above limit",
    "safety edge",
    "Remark",
    "Door file:",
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
            Widen(widths, row);
        std::string out;
        for (const auto& row : rows)
            AppendRow(out, row, widths, indent, gap);
        return out;
    }

    // The widths of the columns grown to hold row, whose last cell does not count.
    static void Widen(std::vector<std::size_t>& widths, const std::vector<std::string>& row)
    {
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
        {
            if (widths.size() <= i)
                widths.resize(i + 1, 0);
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }

    // One row in columns of widths, without its empty cells at the end.
    static void AppendRow(std::string& out, const std::vector<std::string>& cells,
                          const std::vector<std::size_t>& widths, std::string_view indent,
                          std::size_t gap)
    {
        std::size_t count = cells.size();
        while (count > 0 && cells[count - 1].empty())
            --count;
        out += indent;
        for (std::size_t i = 0; i < count; ++i)
        {
            out += cells[i];
            if (i + 1 < count)
                out.append(widths[i] - DisplayWidth(cells[i]) + gap, ' ');
        }
        out += '\n';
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

// How the door data shows the value of one number: as the field holds it, or for the swept
// number its range.
class ValueTexts
{
public:
    ValueTexts(const DoorRequest& request, const SweepRange* swept)
        : language(request.language), swept(swept)
    {
    }

    std::string operator()(const char* name, const std::string& fieldText) const
    {
        const NumberValue* number = FindNumberValue(name);
        if (swept == nullptr || swept->number != number)
            return fieldText + " " + number->unit;
        const std::string unit = std::string(" ") + number->unit;
        return FieldText(swept->from) + " … " + FieldText(swept->to) + unit + ", " +
               WordsFor(language).stepWord + " " + FieldText(swept->step) + unit;
    }

private:
    UiLanguage language;
    const SweepRange* swept;
};

std::string MassText(const DoorForm& form, const UiTexts& texts, const ValueTexts& shown)
{
    if (!form.secondLeafMassShown)
        return shown("mass", form.leafMassText);
    const bool telescopic = form.telescopicCheck > 0;
    const char* first = telescopic ? texts.telescopicFirstLeaf : texts.sideFirstLeaf;
    const char* second = telescopic ? texts.telescopicSecondLeaf : texts.sideSecondLeaf;
    return WithoutMnemonic(first) + " " + shown("mass", form.leafMassText) + ", " +
           WithoutMnemonic(second) + " " + shown("mass2", form.secondLeafMassText);
}

// The door data as the window's fields hold them, under the window's captions, and the two
// limits: a line with the door file when the door came from one, a line with the door kind and
// leaves (after modelCaption when it is not null), then one line per value. When pinionShown or
// torqueShown is false that line says the value is each model's own; swept, when not null, shows
// its number as a range.
std::string FormatDoorData(const DoorRequest& request, const DoorForm& form,
                           const char* modelCaption, bool pinionShown, bool torqueShown,
                           const SweepRange* swept)
{
    const UiLanguage language = request.language;
    const UiTexts& texts = TextsFor(language);
    const ReportWords& words = WordsFor(language);
    const ValueTexts shown(request, swept);
    const bool pinionSwept = swept != nullptr && std::string(swept->number->name) == "pinion";
    const bool torqueSwept = swept != nullptr && std::string(swept->number->name) == "torque";

    std::string out;
    // The path as given, shown as messages show a value: a name cannot move the cursor.
    if (request.doorFile)
        out += std::string(words.doorFileCaption) + " " + ShownPath(*request.doorFile) + "\n";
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
    table.AddRow({WithoutMnemonic(texts.leafMassCaption), MassText(form, texts, shown)});
    table.AddRow({WithoutMnemonic(texts.travelCaption), shown("travel", form.travelText)});
    table.AddRow({WithoutMnemonic(texts.rollingFrictionCaption),
                  shown("rolling-friction", form.rollingFrictionText)});
    table.AddRow({WithoutMnemonic(texts.staticFrictionCaption),
                  shown("static-friction", form.staticFrictionText)});
    table.AddRow({WithoutMnemonic(texts.pinionDiameterCaption),
                  pinionShown || pinionSwept ? shown("pinion", form.pinionDiameterText)
                                             : words.eachModelsOwn});
    table.AddRow({"T max:", torqueShown || torqueSwept ? shown("torque", form.maxTorqueText)
                                                       : words.eachModelsOwn});
    table.AddRow(
        {WithoutMnemonic(texts.designatedTimeCaption), shown("time", form.designatedTimeText)});
    table.AddRow({words.energyLimitCaption, shown("energy-limit", EnergyLimitText(request))});
    table.AddRow({words.forceLimitCaption, shown("force-limit", ForceLimitText(request))});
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

std::string FormatDoorReport(const DoorRequest& request, const DoorReport& report)
{
    const DriveModel& model = *report.model;
    const UiLanguage language = request.language;
    const UiTexts& texts = TextsFor(language);
    const ReportWords& words = WordsFor(language);
    std::string out = std::string(texts.windowTitle) + "\n\n";
    out += FormatDoorData(request, BuildDoorForm(request, model), ModelCaption(model, language),
                          true, true, nullptr);

    if (report.display)
    {
        out += '\n';
        out += ResultTable(*report.display, report.inputs.doorKind == DoorKind::Vertical, texts);
    }
    // The drive presses with its torque whether or not it can move the door.
    if (std::isfinite(report.closingForce))
        out += "\n  " + std::string(words.closingForceCaption) + " " + words.atMost + " " +
               FigureBesideLimit(report.closingForce, report.forceLimit) + " N (" +
               words.limitWord + " " + ForceLimitText(request) + " N)\n  " +
               words.closingForceNote + "\n";
    for (const ReportWarning& warning : report.warnings)
    {
        out += '\n';
        out += warning.text;
        out += '\n';
    }
    return out;
}

namespace
{
// The words of a solution's headline beyond those of the door's report.
struct SolveWords
{
    const char* withinLimits;   // after the headline's subject: "within the limits"
    const char* boundBy;        // the second line's caption
    const char* moreMass;       // "with 0.1 kg more", the mass put in with the separator
    const char* drive;          // the drive, which cannot move that more
    const char* designatedTime; // the designated time, too short with that more
    const char* energy;         // the energy of (3), above the limit with that more
    const char* closingForce;   // the closing force, above the limit with that more
    const char* energyReason;   // even with 0.1 kg the energy of (3) is above the limit
    const char* forceReason;    // even with 0.1 kg the closing force is above the limit
    const char* reasonEnd;      // after the limit
};

constexpr SolveWords kGermanSolve{
    "innerhalb der Grenzen",
    "Begrenzt durch:",
    "mit 0,1 kg mehr",
    "den Antrieb, der 0,1 kg mehr nicht bewegen kann",
    "die vorgegebene Zeit",
    "die Energie von (3)",
    "die Schliesskraft",
    "schon mit 0,1 kg ist die Energie von (3) über",
    "schon mit 0,1 kg ist die Schliesskraft über",
    ".",
};

constexpr SolveWords kEnglishSolve{
    "within the limits",
    "Bound by:",
    "with 0.1 kg more",
    "the drive, which cannot move 0.1 kg more",
    "the designated time",
    "the energy of (3)",
    "the closing force",
    "even with 0.1 kg the energy of (3) is above",
    "even with 0.1 kg the closing force is above",
    ".",
};

// "Heaviest first leaf within the limits:" or, for a door that only has to move,
// "Heaviest first leaf:"; likewise for the headline without a mass.
std::string Subject(const char* caption, const MassSolution& solution, const SolveWords& words)
{
    if (solution.criterion == MassCriterion::Movable)
        return caption;
    std::string subject(caption);
    subject.insert(subject.size() - 1, std::string(" ") + words.withinLimits);
    return subject;
}

// The rule that the door 0.1 kg heavier breaks, for the second line.
std::string BoundText(MassRule rule, const DoorRequest& request, const SolveWords& words)
{
    const bool german = request.language == UiLanguage::German;
    switch (rule)
    {
    case MassRule::CannotMove:
        return words.drive;
    case MassRule::DesignatedTime:
        return std::string(words.designatedTime) + ", " +
               (german ? std::string(words.moreMass) + " zu kurz"
                       : std::string("too short ") + words.moreMass);
    case MassRule::Energy:
        return std::string(words.energy) + ", " +
               (german ? std::string(words.moreMass) + " über " + EnergyLimitText(request) + " J"
                       : "above " + EnergyLimitText(request) + " J " + words.moreMass);
    case MassRule::ClosingForce:
        break;
    }
    return std::string(words.closingForce) + ", " +
           (german ? std::string(words.moreMass) + " über " + ForceLimitText(request) + " N"
                   : "above " + ForceLimitText(request) + " N " + words.moreMass);
}
} // namespace

std::string FormatSolution(const MassSolution& solution)
{
    const DoorRequest& request = solution.request;
    const ReportWords& words = WordsFor(request.language);
    const SolveWords& solveWords =
        request.language == UiLanguage::German ? kGermanSolve : kEnglishSolve;
    std::string headline;
    const std::string mass = FieldText(solution.massText) + " kg";
    switch (solution.outcome)
    {
    case MassOutcome::Found:
        headline = Subject(words.heaviestMass, solution, solveWords) + " " + mass;
        break;
    case MassOutcome::AtLeast:
        headline = Subject(words.heaviestMass, solution, solveWords) + " " + words.atLeast + " " +
                   mass + ", " + words.largestTheFieldTakes;
        break;
    case MassOutcome::None:
        headline = Subject(words.noMass, solution, solveWords) + " ";
        if (solution.limitedBy == MassRule::Energy)
            headline += std::string(solveWords.energyReason) + " " + EnergyLimitText(request) +
                        " J" + solveWords.reasonEnd;
        else if (solution.limitedBy == MassRule::ClosingForce)
            headline += std::string(solveWords.forceReason) + " " + ForceLimitText(request) + " N" +
                        solveWords.reasonEnd;
        else
            headline +=
                solution.report.results.valid ? words.tooShortReason : words.cannotMoveReason;
        break;
    }
    if (solution.outcome == MassOutcome::Found && solution.limitedBy)
        headline += "\n" + std::string(solveWords.boundBy) + " " +
                    BoundText(*solution.limitedBy, request, solveWords);
    return headline + "\n\n" + FormatDoorReport(request, solution.report);
}

std::string FormatSurveyTable(const DoorRequest& request, const std::vector<ModelFit>& fits)
{
    const UiLanguage language = request.language;
    const ReportWords& words = WordsFor(language);
    std::string out = std::string(TextsFor(language).windowTitle) + "\n\n";
    if (!fits.empty())
        out += FormatDoorData(request, BuildDoorForm(request, *fits.front().model), nullptr,
                              request.pinion.has_value(), request.torque.has_value(), nullptr);
    out += '\n';

    TextTable table;
    table.AddRow({words.modelHeading, words.acceptedHeading, words.movableHeading,
                  words.maximumTimeHeading, words.maximumSpeedHeading, words.en953TimeHeading,
                  words.designatedMetHeading, words.safetyEdgeHeading});
    table.AddRow({"", "", "", "s", "mm/s", "s", "", ""});
    for (const ModelFit& fit : fits)
    {
        const std::string caption = ModelCaption(*fit.model, language);
        if (!fit.report)
        {
            table.AddRow(
                {caption, words.no + std::string(": ") +
                              RejectionReason(fit, language, ReasonNumbers::UserSeparator)});
            continue;
        }
        const DoorReport& report = *fit.report;
        if (!report.display)
        {
            table.AddRow({caption, words.yes, words.no, "-", "-", "-", "-", "-"});
            continue;
        }
        const ResultDisplay& display = *report.display;
        table.AddRow({caption, words.yes, words.yes, display.timeRows[0], display.speedRows[0],
                      display.timeRows[1], report.results.designatedFeasible ? words.yes : words.no,
                      report.safetyEdgeAdvised ? words.yes : words.no});
    }
    out += table.Format("  ", 3);
    return out;
}

void WriteSweepTable(const DoorRequest& request, const SweepRun& sweep, Output& out)
{
    const UiLanguage language = request.language;
    const ReportWords& words = WordsFor(language);
    out += std::string(TextsFor(language).windowTitle) + "\n\n";
    bool first = true;
    sweep(
        [&](const SweepRow& row)
        {
            if (first)
                out += FormatDoorData(request, BuildDoorForm(row.request, *request.model),
                                      ModelCaption(*request.model, language), true, true,
                                      request.sweep ? &*request.sweep : nullptr);
            first = false;
            return false;
        });
    out += "\n";

    const NumberValue& number = *request.sweep->number;
    std::string forceHeading = words.closingForceCaption;
    forceHeading.pop_back(); // the caption's colon
    const std::vector<std::vector<std::string>> headings = {
        {number.name, "(1)", "", "", "(2)", "", "", "(3)", "", "", forceHeading,
         words.remarksHeading},
        {number.unit, "mm/s", "s", "J", "mm/s", "s", "J", "mm/s", "s", "J", "N", ""}};

    std::vector<std::string> cells;
    const auto rowCells = [&](const SweepRow& row)
    {
        const DoorReport& report = row.report;
        cells.assign({FieldText(row.value)});
        std::string remark;
        const auto remarkOn = [&remark](const char* text)
        { remark += (remark.empty() ? "" : ", ") + std::string(text); };
        if (!report.display)
        {
            cells.resize(11, "-");
            remarkOn(words.cannotMoveRemark);
        }
        else
        {
            const ResultDisplay& display = *report.display;
            const bool feasible = report.results.designatedFeasible;
            for (std::size_t i = 0; i < 3; ++i)
            {
                const bool shown = i < 2 || feasible;
                cells.push_back(shown ? display.speedRows[i] : "-");
                cells.push_back(shown ? display.timeRows[i] : "-");
                cells.push_back(shown ? display.energyRows[i] : "-");
            }
            cells.push_back(FigureBesideLimit(report.closingForce, report.forceLimit));
            if (!feasible)
                remarkOn(words.tooShortRemark);
            if (report.safetyEdgeAdvised)
                remarkOn(words.safetyEdgeRemark);
            if (!report.energyExcesses.empty())
                remarkOn(words.energyAboveRemark);
            if (report.forceLimitExceeded)
                remarkOn(words.forceAboveRemark);
        }
        cells.push_back(remark);
    };

    std::vector<std::size_t> widths;
    for (const auto& heading : headings)
        TextTable::Widen(widths, heading);
    sweep(
        [&](const SweepRow& row)
        {
            rowCells(row);
            TextTable::Widen(widths, cells);
            return true;
        });
    std::string text;
    for (const auto& heading : headings)
        TextTable::AppendRow(text, heading, widths, "  ", 3);
    out += text;
    sweep(
        [&](const SweepRow& row)
        {
            rowCells(row);
            text.clear();
            TextTable::AppendRow(text, cells, widths, "  ", 3);
            out += text;
            return !out.Failed();
        });
}
