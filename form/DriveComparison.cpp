/*
 * Calculates one door with each catalogue model and turns the results into list cells and spoken
 * row names. CompareDrives puts a model into a copy of the form, calculates it, checks the limits
 * and searches the heaviest door; ComparisonCells words the finished row, and ComparisonRowName
 * joins those cells with the columns' spoken words. Cells and columns are matched by index alone,
 * so a column added or moved has to change in both tables, in the cells and in the count together.
 */
#include "DriveComparison.h"

#include "ComputeResultFigures.h"
#include "DriveCatalogue.h"
#include "NumberText.h"

#include <array>

namespace
{
// A column of the comparison: its heading in two lines, and what a screen reader says
// before and after its cell.
struct Column
{
    const char* top;
    const char* bottom;
    // Not read for the first column, as the row's name opens with the model's cell itself.
    const char* spoken;
    // Begins with a space because it is appended straight to the cell's text.
    const char* unit;
};

constexpr std::size_t kColumns = 13;
// The mass stands last; the row of a door that cannot be moved is padded with empty cells up to
// this index.
constexpr std::size_t kHeaviestColumn = kColumns - 1;

// The headings name the figures as the chart's axes do (v, t) over their units, so that
// each stays within its column.
constexpr std::array<Column, kColumns> kGermanColumns{{
    {"Modell", "", "", ""},
    {"Bewegt", "die Tür", "bewegt die Tür", ""},
    {"Zeit", "erreicht", "gewünschte Zeit erreicht", ""},
    {"Grenzen", "gehalten", "Grenzen eingehalten", ""},
    {"v (1)", "mm/s", "Geschwindigkeit (1)", " mm/s"},
    {"v (2)", "mm/s", "(2)", " mm/s"},
    {"v (3)", "mm/s", "(3)", " mm/s"},
    {"t (1)", "s", "Fahrzeit (1)", " s"},
    {"t (2)", "s", "(2)", " s"},
    {"t (3)", "s", "(3)", " s"},
    {"E (3)", "J", "Energie (3)", " J"},
    {"Kraft", "N", "Schliesskraft", " N"},
    {"Masse", "max. kg", "schwerste Tür in den Grenzen", " kg"},
}};

// The same order as the German table, since a cell's index has to find its column in either
// language.
constexpr std::array<Column, kColumns> kEnglishColumns{{
    {"Model", "", "", ""},
    {"Moves", "the door", "moves the door", ""},
    {"Time", "met", "designated time met", ""},
    {"Limits", "kept", "limits kept", ""},
    {"v (1)", "mm/s", "peak speed (1)", " mm/s"},
    {"v (2)", "mm/s", "(2)", " mm/s"},
    {"v (3)", "mm/s", "(3)", " mm/s"},
    {"t (1)", "s", "run time (1)", " s"},
    {"t (2)", "s", "(2)", " s"},
    {"t (3)", "s", "(3)", " s"},
    {"E (3)", "J", "energy (3)", " J"},
    {"Force", "N", "closing force", " N"},
    {"Mass", "max. kg", "heaviest door within the limits", " kg"},
}};

struct Words
{
    const char* yes;
    const char* no;
    const char* horizontalOnly;
    const char* title;
    const char* listCaption;
    const char* headingName;
    const char* applyButton;
    const char* cancelButton;
};
constexpr Words kGermanWords{"ja",
                             "nein",
                             "nur Horizontaltür",
                             "Antriebe vergleichen",
                             "&Antriebe für diese Tür:",
                             "Spalten",
                             "Übernehmen",
                             "Abbrechen"};
constexpr Words kEnglishWords{
    "yes",   "no",    "horizontal door only", "Compare drives", "&Drives for this door:", "Columns",
    "Apply", "Cancel"};

// The tables are constants, so the returned reference stays valid for the whole run.
const std::array<Column, kColumns>& ColumnsFor(UiLanguage language)
{
    return language == UiLanguage::German ? kGermanColumns : kEnglishColumns;
}

const Words& WordsFor(UiLanguage language)
{
    return language == UiLanguage::German ? kGermanWords : kEnglishWords;
}

// The heaviest door as a mass in kg, with a decimal only where it has one; a mass beyond what
// the field takes as that mass and a "+", none as a dash.
std::string HeaviestText(const HeaviestDoor& heaviest)
{
    // massTenths is 1 here, a mass that failed, so it must not be shown as an answer.
    if (heaviest.outcome == MassOutcome::None)
        return "-";
    // 1234 tenths get one decimal (123.4 kg), 800 tenths get none (80 kg).
    const std::string mass =
        FormatFixed(MassOfTenths(heaviest.massTenths), heaviest.massTenths % 10 != 0 ? 1 : 0);
    return heaviest.outcome == MassOutcome::AtLeast ? mass + "+" : mass;
}
} // namespace

DoorForm FormWithModel(const DoorForm& form, const DriveModel& model)
{
    DoorForm withModel = form;
    // Keeps the address of the caller's model, not a copy, so the model must outlive the form.
    withModel.model = &model;
    withModel.pinionDiameterText = model.pinionDiameterText;
    withModel.maxTorqueText = MaxTorqueText(model);
    // The button is set here but not cleared otherwise: a model that allows both door kinds keeps
    // the form's own.
    if (!model.doorKindSelectable)
        withModel.horizontalCheck = 1;
    return withModel;
}

std::vector<DriveComparisonRow> CompareDrives(const DoorForm& form, UiLanguage language)
{
    const double forceLimit = ForceLimitOf(form.guardCase);
    std::vector<DriveComparisonRow> rows;
    for (const DriveModel& model : DriveCatalogue())
    {
        DriveComparisonRow row;
        // The row points into the catalogue, and ComparisonCells reads the captions through this
        // pointer later.
        row.model = &model;
        // Tested on the caller's form, because FormWithModel would already have made the door
        // horizontal.
        row.horizontalOnly = !model.doorKindSelectable && form.horizontalCheck <= 0;
        if (!row.horizontalOnly)
        {
            row.calculation = CalculateDoor(FormWithModel(form, model), language);
            const DoorCalculation& c = row.calculation;
            if (c.results.valid)
                row.figures = ComputeResultFigures(c.results, c.inputs);
            // Also run for a door that cannot be moved, so withinLimits on its own does not say
            // that the door moves.
            row.limits = CheckLimits(c.results, c.inputs, forceLimit);
            // Kept when nothing is warned of: the designated time is a column of its own.
            row.withinLimits = !row.limits.forceLimitExceeded && row.limits.energyExcesses.empty();
            // The search replaces the first leaf's mass, so a row whose own door is too heavy to
            // move can still name a lighter one that passes.
            row.heaviest = FindHeaviestDoor(c.inputs, forceLimit, MassCriterion::WithinLimits);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

DriveComparisonTexts ComparisonHeadings(UiLanguage language, GuardCase guard)
{
    const Words& words = WordsFor(language);
    DriveComparisonTexts texts{.title = words.title,
                               .listCaption = words.listCaption,
                               .headingName = words.headingName,
                               .applyButton = words.applyButton,
                               .cancelButton = words.cancelButton,
                               .limits = LimitsText(guard, language),
                               .headingTop = {},
                               .headingBottom = {}};
    // Both lists get an entry for each column, an empty text included, so that they keep the same
    // indices.
    for (const Column& column : ColumnsFor(language))
    {
        texts.headingTop.emplace_back(column.top);
        texts.headingBottom.emplace_back(column.bottom);
    }
    return texts;
}

// A horizontal-only row has just two cells, the model and the reason, so callers must go by the
// size and not by the number of columns.
std::vector<std::string> ComparisonCells(const DriveComparisonRow& row, UiLanguage language)
{
    const Words& words = WordsFor(language);
    std::vector<std::string> cells{language == UiLanguage::German ? row.model->captionGerman
                                                                  : row.model->captionEnglish};
    if (row.horizontalOnly)
    {
        cells.emplace_back(words.horizontalOnly);
        return cells;
    }
    const DoorCalculation& c = row.calculation;
    // The display texts are dereferenced below, so a calculation without them takes this path too.
    if (!c.results.valid || !c.display)
    {
        cells.emplace_back(words.no);
        // Grows the two cells so far to twelve, the new ones empty, so that the mass lands at
        // index 12 under its own heading.
        cells.resize(kHeaviestColumn);
        cells.push_back(HeaviestText(row.heaviest));
        return cells;
    }
    const ResultDisplay& shown = *c.display;
    cells.emplace_back(words.yes);
    cells.emplace_back(c.results.designatedFeasible ? words.yes : words.no);
    cells.emplace_back(row.withinLimits ? words.yes : words.no);
    // The speeds belong at indices 4 to 6 and the times at 7 to 9; any other number of texts would
    // shift energy, force and mass under the wrong headings.
    cells.insert(cells.end(), shown.speedRows.begin(), shown.speedRows.end());
    cells.insert(cells.end(), shown.timeRows.begin(), shown.timeRows.end());
    // Index 2 is profile (3), the one the column's heading names.
    cells.push_back(shown.energyRows[2]);
    cells.push_back(FigureBesideLimit(row.limits.closingForce, row.limits.forceLimit));
    cells.push_back(HeaviestText(row.heaviest));
    return cells;
}

// Built from the cells, so the spoken row cannot differ from the shown one. A door that cannot be
// moved may read "RG-4: moves the door no, heaviest door within the limits 45 kg".
std::string ComparisonRowName(const DriveComparisonRow& row, UiLanguage language)
{
    const std::array<Column, kColumns>& columns = ColumnsFor(language);
    const std::vector<std::string> cells = ComparisonCells(row, language);
    std::string name = cells.front() + ":";
    bool bFirst = true;
    for (std::size_t i = 1; i < cells.size(); ++i)
    {
        // Skips the padding of a door that cannot be moved; otherwise a heading and a unit would
        // be read with no value between them.
        if (cells[i].empty())
            continue;
        name += bFirst ? " " : ", ";
        bFirst = false;
        // A cell that says why the row has no figures reads as it stands.
        if (row.horizontalOnly)
            name += cells[i];
        else
            name += std::string(columns[i].spoken) + " " + cells[i] +
                    (cells[i] == "-" ? "" : columns[i].unit);
    }
    return name;
}
