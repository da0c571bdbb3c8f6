#pragma once
// The door that one run of wegbild-calc asks for: the values as given on the command line,
// the catalogue's and the window's rules about which doors a model may move, and the door as
// the window's fields and buttons would hold it, calculated by the window's own calculation.

#include "DoorFile.h"
#include "DoorForm.h"
#include "DoorInputs.h"
#include "DriveCatalogue.h"
#include "DriveModel.h"
#include "HeaviestDoor.h"
#include "ProfileResults.h"
#include "UiLanguage.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class OutputFormat
{
    Table,
    Json,
    Csv,
};

struct NumberValue;

// A range of values for one number of the door, as given: FROM to TO by STEP.
struct SweepRange
{
    const NumberValue* number = nullptr;
    std::string from;
    std::string to;
    std::string step;
};

// Numbers are kept as given (already accepted as decimal numbers); an empty optional means
// the flag was not given and the window's start-up value applies.
struct DoorRequest
{
    const DriveModel* model = &DefaultDriveModel(); // the named model, else the default
    bool modelGiven = false;
    std::optional<DoorKind> doorKind;
    std::string doorKindGiven; // the value as typed, for messages
    std::optional<LeafArrangement> leafArrangement;
    std::string leafArrangementGiven;

    std::optional<std::string> mass;
    std::optional<std::string> mass2;
    std::optional<std::string> travel;
    std::optional<std::string> rollingFriction;
    std::optional<std::string> staticFriction;
    std::optional<std::string> pinion;
    std::optional<std::string> torque;
    std::optional<std::string> time;
    std::optional<std::string> energyLimit; // J, of the EN953 profile
    std::optional<std::string> forceLimit;  // N, of the closing force

    UiLanguage language = UiLanguage::English;
    OutputFormat format = OutputFormat::Table;
    bool allModels = false;
    bool solveMaxMass = false; // the heaviest first leaf instead of the given mass
    MassCriterion massCriterion = MassCriterion::WithinLimits; // what the heaviest must pass
    std::optional<SweepRange> sweep;                           // one row per value of one number

    std::optional<std::string> doorFile; // the door file read first (FILE.wegbild), as given
    DoorDetails details;                 // the door file's, else empty
    // The door file's second mass where the door has a single leaf: the window keeps the
    // hidden field's text, and so does a door saved again.
    std::optional<std::string> keptMass2;
    std::optional<std::string> savePath; // --save FILE: where the door is written
};

// A number that the request holds: its flag's name without the dashes, its unit, where the
// request keeps it, and whether it must be above zero.
struct NumberValue
{
    const char* name;   // "mass", "rolling-friction", ...
    const char* unit;   // "kg", "mm", "N", "Nm", "s", "J"
    const char* column; // its name in machine-read output: "mass_kg", "rollingFriction_N", ...
    std::optional<std::string> DoorRequest::*value;
    bool positive; // zero is refused (the limits)
};

// Every number of a request: the window's fields in their order, then the two limits.
std::span<const NumberValue> NumberValues();

// The number named name ("mass", "energy-limit", ...); nullptr for any other name.
const NumberValue* FindNumberValue(std::string_view name);

// The limits that apply: as given, else those of a guard with a safety edge, 10 J and 150 N;
// as numbers, and as texts with the user's separator ("10", "2,5").
double RequestedEnergyLimit(const DoorRequest& request);
double RequestedForceLimit(const DoorRequest& request);
std::string EnergyLimitText(const DoorRequest& request);
std::string ForceLimitText(const DoorRequest& request);

// The door kind and leaf arrangement that apply: as given, else horizontal with one leaf.
DoorKind RequestedDoorKind(const DoorRequest& request);
LeafArrangement RequestedLeafArrangement(const DoorRequest& request);

enum class ModelRule
{
    FixedPinionDiameter, // the model's pinion field is read-only
    FixedMaxTorque,      // the model's T max field is read-only
    HorizontalDoorOnly,  // the model disables the door-kind buttons, the door is horizontal
};

// One rule of a model that the request breaks, with the flag and value that break it.
struct RuleBreach
{
    ModelRule rule;
    std::string flag;
    std::string value;
};

// The rules of model that the request breaks, in the order pinion, torque, door kind; empty
// when the model accepts the door.
std::vector<RuleBreach> ModelRuleBreaches(const DoorRequest& request, const DriveModel& model);

// A usage-error message for a breach ("--pinion 60: the pinion diameter of PKS 3 is fixed
// at 48 mm; leave out --pinion"), in English like every message of the command line.
std::string BreachMessage(const RuleBreach& breach, const DriveModel& model);

// Rules that hold for every model: a vertical door has one leaf, and a second mass needs a
// second leaf. Empty when the request keeps them, else the message naming flag and value.
std::string DoorRuleProblem(const DoorRequest& request);

// The text that the window's field holds for an accepted number: every "." replaced by the
// user's decimal separator, so that ParseReal reads it under the user's process locale.
std::string FieldText(const std::string& given);

// The window's fields and buttons after the user had selected the model, the door kind and
// the leaves and typed the given values: start-up texts for every number not given (80 kg
// and 80 kg, 500 mm, 10 N and 10 N, 3 s) and the model's pinion and T max texts unless
// given. Meant for requests that keep the model's and the door's rules; for others the form
// simply holds what was asked.
DoorForm BuildDoorForm(const DoorRequest& request, const DriveModel& model);

// The model's button caption in the language (English for every value but German).
const char* ModelCaption(const DriveModel& model, UiLanguage language);

// The fixed name of a calculation's outcome: "Ok", "MissingInput", "CannotMove" or
// "FrictionTooHigh".
const char* StatusCode(CalcStatus status);
