/*
 * Turns one finished calculation into a JSON object whose set and order of keys do not depend on
 * whether the door could be calculated. DoorCalculationJson starts from the all-null object and
 * overwrites the entries that the calculation reached, while small helpers convert the nested
 * structs. Nothing is calculated or rounded here; enum values become fixed English names that do
 * not follow the user's language.
 */
#include "DoorJson.h"

namespace
{
using Json = nlohmann::ordered_json;

const char* DoorKindName(DoorKind kind)
{
    return kind == DoorKind::Vertical ? "Vertical" : "Horizontal";
}

const char* LeafArrangementName(LeafArrangement leaves)
{
    // Without a default label, a compiler that checks switches can point out a new enumerator.
    // SingleLeaf shares the final return with any value outside the enum.
    switch (leaves)
    {
    case LeafArrangement::OpposingLeaves:
        return "OpposingLeaves";
    case LeafArrangement::Telescopic:
        return "Telescopic";
    case LeafArrangement::SingleLeaf:
        break;
    }
    return "SingleLeaf";
}

Json InputsJson(const DoorInputs& in)
{
    Json j;
    j["maxTorque"] = in.maxTorque;
    j["travel"] = in.travel;
    j["pinionDiameter"] = in.pinionDiameter;
    j["leafMass"] = in.leafMass;
    j["secondLeafMass"] = in.secondLeafMass;
    j["rollingFriction"] = in.rollingFriction;
    j["staticFriction"] = in.staticFriction;
    j["designatedTime"] = in.designatedTime;
    j["doorKind"] = DoorKindName(in.doorKind);
    j["leafArrangement"] = LeafArrangementName(in.leafArrangement);
    j["speedLimit"] = in.speedLimit;
    j["familyTorqueFactor"] = in.familyTorqueFactor;
    return j;
}

Json ProfileJson(const MotionProfile& p)
{
    Json j;
    j["accelEnd"] = p.accelEnd;
    j["decelStart"] = p.decelStart;
    j["totalTime"] = p.totalTime;
    j["peakSpeed"] = p.peakSpeed;
    return j;
}

Json Rows(const std::array<std::string, 3>& rows)
{
    // Keeps the order of the rows, so index i in the JSON is index i of the C++ array.
    return Json::array({rows[0], rows[1], rows[2]});
}

Json DisplayJson(const ResultDisplay& d)
{
    // These are finished display texts, not numbers. The library's dump throws by default on a
    // string that is not valid UTF-8, so the texts must be UTF-8.
    Json j;
    j["speedRows"] = Rows(d.speedRows);
    j["timeRows"] = Rows(d.timeRows);
    j["energyRows"] = Rows(d.energyRows);
    j["brakeRows"] = Rows(d.brakeRows);
    j["brakeUpRows"] = Rows(d.brakeUpRows);
    j["timeLabels"] = Rows(d.timeLabels);
    j["speedLabels"] = Rows(d.speedLabels);
    j["brakeCaption"] = d.brakeCaption;
    j["safetyEdgeAdvised"] = d.safetyEdgeAdvised;
    return j;
}

Json CurveJson(const ChartCurve& c)
{
    Json j;
    j["x1"] = c.x1;
    j["y1"] = c.y1;
    j["x2"] = c.x2;
    j["y2"] = c.y2;
    j["x3"] = c.x3;
    j["y3"] = c.y3;
    return j;
}

Json ChartJson(const ChartPoints& chart)
{
    Json j;
    j["en953"] = CurveJson(chart.en953);
    j["maximum"] = CurveJson(chart.maximum);
    j["designated"] = CurveJson(chart.designated);
    return j;
}
} // namespace

const char* CalcStatusName(CalcStatus status)
{
    switch (status)
    {
    case CalcStatus::Ok:
        return "Ok";
    case CalcStatus::MissingInput:
        return "MissingInput";
    case CalcStatus::CannotMove:
        return "CannotMove";
    case CalcStatus::FrictionTooHigh:
        return "FrictionTooHigh";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

nlohmann::ordered_json NullDoorCalculationJson()
{
    // An ordered_json keeps keys in insertion order, so this list fixes the order of the output. A
    // key added to DoorCalculationJson belongs here too; otherwise it would land at the end and be
    // absent from doors that were not calculated.
    Json j;
    for (const char* key : {"inputs", "status", "valid", "designatedFeasible", "movedMass",
                            "effectiveTorque", "acceleration", "deceleration", "en953Speed",
                            "maximum", "en953", "designated", "display", "chart"})
        j[key] = nullptr;
    return j;
}

nlohmann::ordered_json DoorCalculationJson(const DoorCalculation& calculation)
{
    const ProfileResults& r = calculation.results;
    // The calculation stops at its first failing guard; the accelerations and the EN953 speed
    // exist only once the friction and positivity guards have passed.
    const bool accelerationsComputed = r.valid || r.status == CalcStatus::CannotMove;

    // Assigning to an existing key replaces its null in place, so the order below does not affect
    // the output. For FrictionTooHigh, acceleration stays null; for CannotMove it is written, but
    // maximum stays null.
    Json j = NullDoorCalculationJson();
    j["inputs"] = InputsJson(calculation.inputs);
    j["status"] = CalcStatusName(r.status);
    j["valid"] = r.valid;
    if (r.valid)
        j["designatedFeasible"] = r.designatedFeasible;
    // Written without a check of validity. A double that is infinite or NaN is dumped as null by
    // the library.
    j["movedMass"] = r.movedMass;
    j["effectiveTorque"] = r.effectiveTorque;
    if (accelerationsComputed)
    {
        j["acceleration"] = r.acceleration;
        j["deceleration"] = r.deceleration;
        j["en953Speed"] = r.en953Speed;
    }
    if (r.valid)
    {
        j["maximum"] = ProfileJson(r.maximum);
        j["en953"] = ProfileJson(r.en953);
        j["designated"] = ProfileJson(r.designated);
    }
    if (calculation.display)
        j["display"] = DisplayJson(*calculation.display);
    if (calculation.chart)
        j["chart"] = ChartJson(*calculation.chart);
    return j;
}
