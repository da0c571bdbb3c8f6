#pragma once
// One door with every drive model of the catalogue, as the window would calculate it after a
// click on each model's button: which drive fits the door.

#include "CalculateDoor.h"
#include "DoorForm.h"
#include "DriveModel.h"
#include "GuardCase.h"
#include "HeaviestDoor.h"
#include "LimitChecks.h"
#include "ResultFigures.h"
#include "UiLanguage.h"

#include <optional>
#include <string>
#include <vector>

struct DriveComparisonRow
{
    const DriveModel* model = nullptr;
    // The model moves horizontal doors only and the door is vertical: not calculated, as
    // the model's button would make the door horizontal.
    bool horizontalOnly = false;
    DoorCalculation calculation;          // with the display texts; empty when horizontalOnly
    std::optional<ResultFigures> figures; // only when the calculation is valid
    LimitCheck limits;                    // the door against its limits, when calculated
    // The check warns of no profile's energy and not of the closing force.
    bool withinLimits = false;
    // The heaviest first leaf with which the door, all else as it is, still moves, meets the
    // designated time and keeps the limits; for a row that is calculated.
    HeaviestDoor heaviest;
};

// The form as the model's button leaves it: the model chosen, its pinion diameter and T max
// written into their fields and, for a model that moves horizontal doors only, the door
// horizontal. Every other field and button stays as it is.
DoorForm FormWithModel(const DoorForm& form, const DriveModel& model);

// Every model in catalogue order with the form's door (FormWithModel), calculated as the
// window calculates, and checked against the limits of the form's guard case. Numbers are
// read under the process's current locale, as CalculateDoor reads them. Any form gives eleven
// rows.
std::vector<DriveComparisonRow> CompareDrives(const DoorForm& form, UiLanguage language);

// The texts of the comparison in the language: its columns' headings in two lines, a row's
// cells in the same order, and the name a screen reader reads for a row ("RG-4: moves the
// door yes, ..."). A row that is not calculated has its reason after the model; one whose
// door cannot be moved says so, and its other cells stand empty but for the heaviest door.
struct DriveComparisonTexts
{
    const char* title;
    const char* listCaption; // with its mnemonic
    const char* headingName; // what a screen reader calls the headings
    const char* applyButton;
    const char* cancelButton;
    std::string limits; // the guard's limits as the window shows them: "Limits: 10 J, 150 N"
    std::vector<std::string> headingTop;
    std::vector<std::string> headingBottom;
};
DriveComparisonTexts ComparisonHeadings(UiLanguage language, GuardCase guard);
std::vector<std::string> ComparisonCells(const DriveComparisonRow& row, UiLanguage language);
std::string ComparisonRowName(const DriveComparisonRow& row, UiLanguage language);
