#include "DoorFileRequest.h"

#include "DriveCatalogue.h"
#include "GuardCase.h"
#include "NumberText.h"
#include "ShownValue.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace
{
// A number of the file, the request's flag for it, and its words in a message.
struct FileNumber
{
    std::optional<double> DoorValues::*value;
    const char* flag; // NumberValue::name
    const char* words;
    const char* place; // in the reader's messages
};

constexpr FileNumber kFileNumbers[] = {
    {&DoorValues::leafMass_kg, "mass", "mass", "/door/leafMass_kg: "},
    {&DoorValues::secondLeafMass_kg, "mass2", "second mass", "/door/secondLeafMass_kg: "},
    {&DoorValues::travel_mm, "travel", "travel", "/door/travel_mm: "},
    {&DoorValues::rollingFriction, "rolling-friction", "rolling friction",
     "/door/rollingFriction_N: "},
    {&DoorValues::staticFriction, "static-friction", "static friction", "/door/staticFriction_N: "},
    {&DoorValues::pinionDiameter_mm, "pinion", "pinion diameter", "/door/pinionDiameter_mm: "},
    {&DoorValues::maxTorque_Nm, "torque", "T max", "/door/maxTorque_Nm: "},
    {&DoorValues::designatedTime_s, "time", "designated time", "/door/designatedTime_s: "},
};

// The reader's refusal of a value with the flag and value that gave it in place of the file's
// place ("--mass 80.5: not a whole number; ..."), where a flag gave it.
std::string RefusalOfFlag(const std::string& refusal, const DoorRequest& request)
{
    for (const FileNumber& number : kFileNumbers)
    {
        const std::optional<std::string>& given = request.*FindNumberValue(number.flag)->value;
        if (given && refusal.starts_with(number.place))
            return "--" + std::string(number.flag) + " " + ShownValue(*given) + ": " +
                   refusal.substr(std::string_view(number.place).size());
    }
    return refusal;
}

// Whether the request leaves the number to the file, and the calculation needs it.
bool TakesFromFile(const DoorRequest& request, std::string_view flag, bool modelsOwnDrive)
{
    if (request.sweep && flag == request.sweep->number->name)
        return false;
    if (request.solveMaxMass && flag == "mass")
        return false;
    if (modelsOwnDrive && (flag == "pinion" || flag == "torque"))
        return false;
    return true;
}

// The shortest "." decimal without exponent that reads back to x ("0.1", "1500", 1e-7 as
// "0.0000001").
std::string ShortestDecimal(double x)
{
    // A double's fixed form has at most 309 integer digits and 1074 decimals.
    char text[1100];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
    if (error != std::errc())
        return "0";
    return std::string(text, end);
}

// The limits as a guard's case, when they are one.
std::optional<GuardCase> CaseOfLimits(double energyLimit, double forceLimit)
{
    for (const GuardCase guard : {GuardCase::ReopeningDevice, GuardCase::NoDevice})
    {
        if (energyLimit == EnergyLimitOf(guard) && forceLimit == ForceLimitOf(guard))
            return guard;
    }
    return std::nullopt;
}
} // namespace

std::string ApplyDoorFile(const DoorDocument& document, DoorRequest& request)
{
    const DoorValues& door = document.door;
    const DriveModel* fileModel = FindDriveModelById(door.modelId);
    if (fileModel == nullptr) // the reader refuses unknown models
        fileModel = &DefaultDriveModel();
    if (!request.modelGiven && !request.allModels)
        request.model = fileModel;
    const DriveModel& model = *request.model;
    // Selecting a model in the window writes its own pinion and T max into the fields.
    const bool modelsOwnDrive = request.allModels || model.fieldsReadOnly || &model != fileModel;

    if (!request.doorKind)
    {
        // A model that moves horizontal doors only turns the door horizontal when selected.
        const bool vertical = !door.horizontal && (request.allModels || model.doorKindSelectable);
        if (vertical)
        {
            request.doorKind = DoorKind::Vertical;
            request.doorKindGiven = "vertical";
        }
    }
    // A vertical door has one leaf: the window sets it when the door is made vertical.
    if (!request.leafArrangement && RequestedDoorKind(request) == DoorKind::Horizontal &&
        (door.opposingLeaves || door.telescopic))
    {
        request.leafArrangement =
            door.telescopic ? LeafArrangement::Telescopic : LeafArrangement::OpposingLeaves;
        request.leafArrangementGiven = door.telescopic ? "telescopic" : "opposing";
    }
    const bool twoLeaves = RequestedLeafArrangement(request) != LeafArrangement::SingleLeaf;

    for (const FileNumber& number : kFileNumbers)
    {
        const NumberValue& flag = *FindNumberValue(number.flag);
        std::optional<std::string>& given = request.*flag.value;
        const std::optional<double>& saved = door.*number.value;
        const bool secondMass = std::string_view(number.flag) == "mass2";
        if (secondMass && !twoLeaves)
        {
            if (!given) // the flag is refused with one leaf below
                request.keptMass2 = saved ? ShortestDecimal(*saved) : "";
            continue;
        }
        if (given || !TakesFromFile(request, number.flag, modelsOwnDrive))
            continue;
        if (!saved)
            return "'" + ShownPath(request.doorFile.value_or("")) + "' leaves the " + number.words +
                   " empty; give it with --" + number.flag;
        given = ShortestDecimal(*saved);
    }

    // A limit the flags leave open is the file's guard case's; those of a guard with a
    // safety edge are the tool's defaults already.
    if (door.guardCase == GuardCase::NoDevice)
    {
        if (!request.energyLimit && TakesFromFile(request, "energy-limit", false))
            request.energyLimit = ShortestDecimal(EnergyLimitOf(door.guardCase));
        if (!request.forceLimit && TakesFromFile(request, "force-limit", false))
            request.forceLimit = ShortestDecimal(ForceLimitOf(door.guardCase));
    }
    request.details = document.details;
    return {};
}

std::optional<DoorDocument> SavedDocument(const DoorRequest& request, std::string& problem)
{
    const std::string flag = "--save " + ShownPath(request.savePath.value_or("")) + ": ";
    const std::optional<GuardCase> guard =
        CaseOfLimits(RequestedEnergyLimit(request), RequestedForceLimit(request));
    if (!guard)
    {
        problem = flag +
                  "a door file holds the limits of a guard with a safety edge (10 J and "
                  "150 N) or without one (4 J and 75 N), not " +
                  EnergyLimitText(request) + " J and " + ForceLimitText(request) + " N";
        return std::nullopt;
    }
    DoorForm form = BuildDoorForm(request, *request.model);
    if (!form.secondLeafMassShown && request.keptMass2)
        form.secondLeafMassText = FieldText(*request.keptMass2);
    form.guardCase = *guard;
    DoorDocument document;
    document.details = request.details;
    document.door = DoorValuesFromForm(form, DecimalSeparator());
    if (const std::string refused = DoorValuesProblem(document.door, UiLanguage::English);
        !refused.empty())
    {
        problem = flag + "a door file holds what the window's fields take: " +
                  RefusalOfFlag(refused, request);
        return std::nullopt;
    }
    return document;
}
