/*
 * Turns the optional texts of a request into what a calculation takes: limits as numbers, a door
 * kind and leaf arrangement, the rules broken, and a filled form. Defaults are put in at the
 * moment of asking, so the request stays unchanged and still shows what was given. The rule checks
 * ask RequestedDoorKind and RequestedLeafArrangement and so judge the door after defaults.
 * BuildDoorForm runs no rule check itself.
 */
#include "DoorRequest.h"

#include "NumberText.h"

#include <array>

namespace
{
constexpr int kChecked = 1;

// The member pointers let code that knows just a flag's name reach the matching text in a request.
// The array size has to equal the number of rows: a row too few would leave an entry with a null
// name, which FindNumberValue would then compare.
const std::array<NumberValue, 10> kNumberValues = {{
    {"mass", "kg", "mass_kg", &DoorRequest::mass, false},
    {"mass2", "kg", "mass2_kg", &DoorRequest::mass2, false},
    {"travel", "mm", "travel_mm", &DoorRequest::travel, false},
    {"rolling-friction", "N", "rollingFriction_N", &DoorRequest::rollingFriction, false},
    {"static-friction", "N", "staticFriction_N", &DoorRequest::staticFriction, false},
    {"pinion", "mm", "pinion_mm", &DoorRequest::pinion, false},
    {"torque", "Nm", "torque_Nm", &DoorRequest::torque, false},
    {"time", "s", "time_s", &DoorRequest::time, false},
    {"energy-limit", "J", "energyLimit_J", &DoorRequest::energyLimit, true},
    {"force-limit", "N", "forceLimit_N", &DoorRequest::forceLimit, true},
}};

double GivenOr(const std::optional<std::string>& given, double otherwise)
{
    // Read as the window reads its fields: the user's separator, the process locale.
    return given ? ParseReal(FieldText(*given)) : otherwise;
}

// Only a given text is converted; startUp comes back exactly as it was passed in.
std::string FieldOr(const std::optional<std::string>& given, std::string startUp)
{
    return given ? FieldText(*given) : startUp;
}
} // namespace

std::span<const NumberValue> NumberValues()
{
    // The table has static storage, so the span, and the pointers FindNumberValue returns, stay
    // valid for the whole run.
    return kNumberValues;
}

const NumberValue* FindNumberValue(std::string_view name)
{
    for (const NumberValue& number : kNumberValues)
    {
        if (name == number.name)
            return &number;
    }
    return nullptr;
}

double RequestedEnergyLimit(const DoorRequest& request)
{
    return GivenOr(request.energyLimit, kEnergyLimitWithSafetyEdge);
}

double RequestedForceLimit(const DoorRequest& request)
{
    return GivenOr(request.forceLimit, kForceLimitWithSafetyEdge);
}

std::string EnergyLimitText(const DoorRequest& request)
{
    // A given limit keeps its digits as typed and changes just its separator: "2.50" becomes
    // "2,50" for a user with a decimal comma.
    return request.energyLimit ? FieldText(*request.energyLimit)
                               : FormatSignificant(kEnergyLimitWithSafetyEdge, 1);
}

std::string ForceLimitText(const DoorRequest& request)
{
    return request.forceLimit ? FieldText(*request.forceLimit)
                              : FormatSignificant(kForceLimitWithSafetyEdge, 1);
}

DoorKind RequestedDoorKind(const DoorRequest& request)
{
    // Since the fallback is horizontal, a vertical result means that doorKind was set.
    return request.doorKind.value_or(DoorKind::Horizontal);
}

LeafArrangement RequestedLeafArrangement(const DoorRequest& request)
{
    return request.leafArrangement.value_or(LeafArrangement::SingleLeaf);
}

std::vector<RuleBreach> ModelRuleBreaches(const DoorRequest& request, const DriveModel& model)
{
    // The checks are independent, so one request can collect several breaches. What counts is that
    // a flag was given, not its value: a pinion equal to the fixed one is still a breach.
    std::vector<RuleBreach> breaches;
    if (model.fieldsReadOnly && request.pinion)
        breaches.push_back({ModelRule::FixedPinionDiameter, "--pinion", *request.pinion});
    if (model.fieldsReadOnly && request.torque)
        breaches.push_back({ModelRule::FixedMaxTorque, "--torque", *request.torque});
    if (!model.doorKindSelectable && RequestedDoorKind(request) == DoorKind::Vertical)
        breaches.push_back({ModelRule::HorizontalDoorOnly, "--door", request.doorKindGiven});
    return breaches;
}

std::string BreachMessage(const RuleBreach& breach, const DriveModel& model)
{
    // No language is passed in, so the model goes by its German caption in every message.
    const std::string name = model.captionGerman;
    std::string reason;
    // A new ModelRule needs a case here; without one the reason stays empty and the message ends
    // after the colon.
    switch (breach.rule)
    {
    case ModelRule::FixedPinionDiameter:
        reason = "the pinion diameter of " + name + " is fixed at " + model.pinionDiameterText +
                 " mm; leave out --pinion";
        break;
    case ModelRule::FixedMaxTorque:
        reason =
            "T max of " + name + " is fixed at " + MaxTorqueText(model) + " Nm; leave out --torque";
        break;
    case ModelRule::HorizontalDoorOnly:
        reason = name + " moves horizontal doors only; choose an RG model for a vertical door";
        break;
    }
    return breach.flag + " " + breach.value + ": " + reason;
}

std::string DoorRuleProblem(const DoorRequest& request)
{
    // Reports one problem at a time. A vertical telescopic door with a second mass gets the
    // --leaves message, because that check comes first. Just mass2 is looked at, so a second mass
    // held in keptMass2 raises no problem.
    const LeafArrangement leaves = RequestedLeafArrangement(request);
    if (RequestedDoorKind(request) == DoorKind::Vertical && leaves != LeafArrangement::SingleLeaf)
        return "--leaves " + request.leafArrangementGiven + ": a vertical door has a single leaf";
    if (request.mass2 && leaves == LeafArrangement::SingleLeaf)
        return "--mass2 " + *request.mass2 +
               ": a single leaf has no second mass; give --leaves opposing or telescopic";
    return {};
}

std::string FieldText(const std::string& given)
{
    const char user = DecimalSeparator();
    std::string field = given;
    for (char& c : field)
    {
        if (c == '.')
            c = user;
    }
    return field;
}

DoorForm BuildDoorForm(const DoorRequest& request, const DriveModel& model)
{
    // The form is filled even where a field is hidden: a single leaf without a given second mass
    // still gets "80" there.
    DoorForm form;
    form.pinionDiameterText = FieldOr(request.pinion, model.pinionDiameterText);
    form.maxTorqueText = FieldOr(request.torque, MaxTorqueText(model));
    form.leafMassText = FieldOr(request.mass, "80");
    form.secondLeafMassText = FieldOr(request.mass2, "80");
    form.rollingFrictionText = FieldOr(request.rollingFriction, "10");
    form.staticFrictionText = FieldOr(request.staticFriction, "10");
    form.travelText = FieldOr(request.travel, "500");
    form.designatedTimeText = FieldOr(request.time, FormatSignificant(3.0, 2));

    form.horizontalCheck = RequestedDoorKind(request) == DoorKind::Horizontal ? kChecked : 0;
    const LeafArrangement leaves = RequestedLeafArrangement(request);
    // The three values below follow from one arrangement: Telescopic gives 0, kChecked and shown,
    // SingleLeaf gives 0, 0 and hidden.
    form.opposingLeavesCheck = leaves == LeafArrangement::OpposingLeaves ? kChecked : 0;
    form.telescopicCheck = leaves == LeafArrangement::Telescopic ? kChecked : 0;
    form.secondLeafMassShown = leaves != LeafArrangement::SingleLeaf;

    // The form keeps a pointer, so the model has to outlive it.
    form.model = &model;
    return form;
}

const char* ModelCaption(const DriveModel& model, UiLanguage language)
{
    return language == UiLanguage::German ? model.captionGerman : model.captionEnglish;
}

const char* StatusCode(CalcStatus status)
{
    // FrictionTooHigh leaves the switch and shares the final return, which also gives the function
    // a result on every path.
    switch (status)
    {
    case CalcStatus::Ok:
        return "Ok";
    case CalcStatus::MissingInput:
        return "MissingInput";
    case CalcStatus::CannotMove:
        return "CannotMove";
    case CalcStatus::FrictionTooHigh:
        break;
    }
    return "FrictionTooHigh";
}
