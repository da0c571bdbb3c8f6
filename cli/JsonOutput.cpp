/*
 * Turns calculated doors into JSON: one door, the heaviest-door solution, a survey of models, or a
 * sweep. The first three build an ordered document whose key order is the order of assignment, and
 * AddCalculation fills the part they share over keys that AddNullCalculation has set to null.
 * DumpJson then lays a document out as text. WriteSweepJson builds no document but writes its rows
 * one by one through JsonObjectText, so layout changes in one path have to be made in the other as
 * well.
 */
#include "JsonOutput.h"

#include "JsonObjectText.h"
#include "NumberText.h"
#include "ShownValue.h"
#include "UiTexts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
using Json = nlohmann::ordered_json;

// ---- The door --------------------------------------------------------------------------------

const char* LanguageCode(UiLanguage language)
{
    return language == UiLanguage::German ? "de" : "en";
}

const char* DoorKindName(DoorKind kind)
{
    return kind == DoorKind::Vertical ? "Vertical" : "Horizontal";
}

const char* LeafArrangementName(LeafArrangement leaves)
{
    // SingleLeaf leaves the switch for the final return, which gives the function a result on
    // every path.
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
    // The order of these assignments is the order in the output. The energy limit is part of the
    // inputs too but is left out here, as the calculation carries it under its own key
    // energyLimit_J.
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

Json FiguresJson(const ProfileFigures& f)
{
    Json j;
    j["peakSpeed_mm_s"] = f.peakSpeed;
    j["travelTime_s"] = f.travelTime;
    j["kineticEnergy_J"] = f.kineticEnergy;
    j["brakingDistance_mm"] = f.brakingDistance;
    // Set to null first so that the key is present for every door; the assignment below replaces
    // the value and keeps its place.
    j["brakingDistanceUp_mm"] = nullptr;
    if (f.brakingDistanceUp)
        j["brakingDistanceUp_mm"] = *f.brakingDistanceUp;
    return j;
}

Json AllFiguresJson(const DoorReport& report)
{
    Json j;
    // All three keys exist from the start, so a report without figures returns an object of nulls
    // rather than a null, and a missing designated profile leaves just its own key null.
    j["maximum"] = nullptr;
    j["en953"] = nullptr;
    j["designated"] = nullptr;
    if (!report.figures)
        return j;
    const ResultFigures& figures = *report.figures;
    j["maximum"] = FiguresJson(figures.maximum);
    j["en953"] = FiguresJson(figures.en953);
    if (figures.designated)
        j["designated"] = FiguresJson(*figures.designated);
    return j;
}

const char* ProfileName(LimitedProfile profile)
{
    switch (profile)
    {
    case LimitedProfile::Maximum:
        return "maximum";
    case LimitedProfile::En953:
        return "en953";
    case LimitedProfile::Designated:
        break;
    }
    return "designated";
}

// The window's warnings for this door, then those of the limits, each with its fixed code; an
// energy warning also names its profile and gives both energies as numbers.
Json WarningsJson(const DoorReport& report)
{
    // Starts as an explicit array: a default Json is null, and a door without warnings would
    // otherwise give null instead of [].
    Json warnings = Json::array();
    for (const ReportWarning& warning : report.warnings)
    {
        Json j;
        j["code"] = warning.code;
        j["text"] = warning.text;
        // The three keys below are simply absent from other warnings; they are not written as
        // null.
        if (warning.energy)
        {
            j["profile"] = ProfileName(warning.energy->profile);
            j["energy_J"] = warning.energy->energy;
            j["limit_J"] = report.inputs.energyLimit;
        }
        warnings.push_back(std::move(j));
    }
    return warnings;
}

Json Rows(const std::array<std::string, 3>& rows)
{
    // Three strings are plain values, so WriteArray keeps them on one line.
    return Json::array({rows[0], rows[1], rows[2]});
}

Json DisplayJson(const ResultDisplay& d)
{
    // These are the prepared display texts, while the numbers for the same door stand under
    // "figures".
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
    // Whether a curve stays on one line depends on its digits. With six values of three
    // characters, such as 0.0, the text has 6 * 9 for the members, 5 * 2 for the separators and 2
    // for the braces, 66 in all; up to 6 more characters still fit the limit of 72.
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

// The keys of one calculation, in order, all null: a model that does not accept the door.
constexpr const char* kCalculationKeys[] = {
    "inputs",
    "status",
    "statusText",
    "valid",
    "designatedFeasible",
    "movedMass",
    "effectiveTorque",
    "acceleration",
    "deceleration",
    "en953Speed",
    "energyLimit_J",
    "forceLimit_N",
    "closingForce_N",
    "effectiveClosingForce_N",
    "forceLimitExceeded",
    "maximum",
    "en953",
    "designated",
    "figures",
    "warnings",
    "display",
    "chart",
};

// The limits are the request's and known in any case.
void AddNullCalculation(Json& j, const DoorRequest& request)
{
    // This loop fixes the key order for accepted and rejected doors alike. A later assignment to a
    // listed key fills it in place, whereas a key missing from the list would be appended after
    // "chart".
    for (const char* key : kCalculationKeys)
        j[key] = nullptr;
    j["energyLimit_J"] = RequestedEnergyLimit(request);
    j["forceLimit_N"] = RequestedForceLimit(request);
}

// The closing force's bound and whether it exceeds the limit, both null when the bound is not
// finite, and the derated torque's force beside it.
void AddClosingForce(Json& j, const DoorReport& report)
{
    // Has to come before the early return below, since the effective force can be finite when the
    // bound is not. Whatever is skipped here keeps the null that AddNullCalculation wrote.
    if (std::isfinite(report.effectiveClosingForce))
        j["effectiveClosingForce_N"] = report.effectiveClosingForce;
    if (!std::isfinite(report.closingForce))
        return;
    j["closingForce_N"] = report.closingForce;
    j["forceLimitExceeded"] = report.forceLimitExceeded;
}

void AddCalculation(Json& j, const DoorRequest& request, const DoorReport& report)
{
    const ProfileResults& r = report.results;
    const UiTexts& texts = TextsFor(request.language);
    // The calculation stops at its first failing guard; the accelerations and the EN953 speed
    // exist only once the friction and positivity guards have passed.
    const bool accelerationsComputed = r.valid || r.status == CalcStatus::CannotMove;

    // Has to run before the assignments below, because it would reset their keys to null.
    AddNullCalculation(j, request);
    j["inputs"] = InputsJson(report.inputs);
    j["status"] = StatusCode(r.status);
    // The same text in the request's language serves every failed status; "status" tells them
    // apart. For a valid result the key stays null.
    if (!r.valid)
        j["statusText"] = texts.cannotMoveWarning;
    j["valid"] = r.valid;
    // Null rather than false for a failed calculation, so a reader can tell "not feasible" from
    // "not calculated".
    if (r.valid)
        j["designatedFeasible"] = r.designatedFeasible;
    j["movedMass"] = r.movedMass;
    j["effectiveTorque"] = r.effectiveTorque;
    // With MissingInput or FrictionTooHigh these three stay null instead of showing numbers that
    // were never worked out.
    if (accelerationsComputed)
    {
        j["acceleration"] = r.acceleration;
        j["deceleration"] = r.deceleration;
        j["en953Speed"] = r.en953Speed;
    }
    AddClosingForce(j, report);
    if (r.valid)
    {
        // These are the profiles as calculated, with their phase times; the objects of the same
        // names inside "figures" hold energies and braking distances as well.
        j["maximum"] = ProfileJson(r.maximum);
        j["en953"] = ProfileJson(r.en953);
        j["designated"] = ProfileJson(r.designated);
    }
    j["figures"] = AllFiguresJson(report);
    j["warnings"] = WarningsJson(report);
    if (report.display)
        j["display"] = DisplayJson(*report.display);
    if (report.chart)
        j["chart"] = ChartJson(*report.chart);
}

// ---- The writer ------------------------------------------------------------------------------

bool IsPlain(const Json& value)
{
    // Decides the layout for the containers below: any array or object inside, even an empty one,
    // forces one entry per line.
    return !value.is_object() && !value.is_array();
}

// Declared ahead because the array and object writers call it for their contents and it calls them
// in turn.
void WriteValue(const Json& value, int depth, std::string& out);

void WriteScalar(const Json& value, std::string& out)
{
    if (value.is_number_float())
    {
        const double x = value.get<double>();
        // Catches infinities and NaN before they are turned into text, since JSON has no notation
        // for them.
        if (!std::isfinite(x))
        {
            out += "null";
            return;
        }
        // nlohmann's own writer rounds through Grisu2, which is not always the shortest form.
        std::string text = RoundTripText(x);
        // Keeps a double recognisable as one: 500 is written as 500.0, while a text with a point
        // or an exponent is left alone.
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0";
        out += text;
        return;
    }
    // The arguments ask for compact text, unescaped non-ASCII characters and a replacement for
    // invalid UTF-8, so a bad byte in a string does not end the output with an exception.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Indent(int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void WriteArray(const Json& array, int depth, std::string& out)
{
    if (array.empty())
    {
        out += "[]";
        return;
    }
    // Settled before the first item is written: one nested item moves every item to a line of its
    // own, as in an array of warnings.
    bool allPlain = true;
    for (const Json& item : array)
        allPlain = allPlain && IsPlain(item);
    out += '[';
    bool first = true;
    for (const Json& item : array)
    {
        if (!first)
            out += allPlain ? ", " : ",";
        first = false;
        if (!allPlain)
        {
            out += '\n';
            Indent(depth + 1, out);
        }
        WriteValue(item, depth + 1, out);
    }
    // The closing bracket goes back to the array's own depth, one level less than its items.
    if (!allPlain)
    {
        out += '\n';
        Indent(depth, out);
    }
    out += ']';
}

// A small object of plain values, such as one chart curve, reads best on one line.
constexpr std::size_t kInlineObjectLimit = 72;

bool WriteInlineObject(const Json& object, std::string& out)
{
    // Collected apart from out, because the attempt may fail at any member and must then leave no
    // trace.
    std::string line = "{";
    for (const auto& [key, item] : object.items())
    {
        if (!IsPlain(item))
            return false;
        // The line begins with the brace, so a size above 1 means that a member is already there.
        if (line.size() > 1)
            line += ", ";
        line += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        line += ": ";
        WriteScalar(item, line);
    }
    line += '}';
    // Counts the finished line in bytes with both braces, but neither indentation nor the
    // preceding key. JsonObjectText applies the same limit, and both have to change together for
    // sweep rows to match.
    if (line.size() > kInlineObjectLimit)
        return false;
    out += line;
    return true;
}

void WriteObject(const Json& object, int depth, std::string& out)
{
    if (object.empty())
    {
        out += "{}";
        return;
    }
    // Tries the short form first and falls back to one member per line when it does not fit.
    if (WriteInlineObject(object, out))
        return;
    out += '{';
    bool first = true;
    for (const auto& [key, item] : object.items())
    {
        out += first ? "\n" : ",\n";
        first = false;
        Indent(depth + 1, out);
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        WriteValue(item, depth + 1, out);
    }
    out += '\n';
    Indent(depth, out);
    out += '}';
}

void WriteValue(const Json& value, int depth, std::string& out)
{
    if (value.is_object())
        WriteObject(value, depth, out);
    else if (value.is_array())
        WriteArray(value, depth, out);
    else
        WriteScalar(value, out);
}

// The door file's path as given, null without one.
Json SourceJson(const DoorRequest& request)
{
    // Gives a JSON null, not an empty string, when no door file was named.
    if (!request.doorFile)
        return nullptr;
    return ValidUtf8(*request.doorFile);
}
} // namespace

nlohmann::ordered_json DoorJson(const DoorRequest& request, const DoorReport& report)
{
    // The model comes from the report, not from the request, and the pointer has to be set.
    const DriveModel& model = *report.model;
    Json j;
    j["schemaVersion"] = kJsonSchemaVersion;
    j["source"] = SourceJson(request);
    j["modelId"] = model.id;
    j["model"] = ModelCaption(model, request.language);
    j["language"] = LanguageCode(request.language);
    AddCalculation(j, request, report);
    return j;
}

nlohmann::ordered_json SolutionJson(const MassSolution& solution)
{
    const DoorRequest& request = solution.request;
    Json j;
    j["schemaVersion"] = kJsonSchemaVersion;
    j["source"] = SourceJson(request);
    j["modelId"] = request.model->id;
    j["model"] = ModelCaption(*request.model, request.language);
    j["language"] = LanguageCode(request.language);
    Json found;
    found["mass_kg"] = nullptr;
    found["atLeast"] = solution.outcome == MassOutcome::AtLeast;
    found["failure"] = nullptr;
    // Only one of the two keys is filled: "failure" when no mass was found, "mass_kg" otherwise.
    // With AtLeast the mass is a lower bound, which "atLeast" marks.
    if (solution.outcome == MassOutcome::None)
        found["failure"] = SolutionFailure(solution);
    else
        found["mass_kg"] = solution.report.inputs.leafMass;
    found["criterion"] = CriterionCode(solution.criterion);
    found["limitedBy"] = nullptr;
    if (solution.limitedBy)
        found["limitedBy"] = MassRuleCode(*solution.limitedBy);
    // Placed before the calculation so that the answer precedes the long list of keys in the
    // output.
    j["solution"] = found;
    // Runs whatever the outcome was, so the report in the solution is written even when no mass
    // was found.
    AddCalculation(j, request, solution.report);
    return j;
}

void WriteSweepJson(const DoorRequest& request, const SweepRun& sweep, Output& out)
{
    // The rows' objects as DumpJson writes the elements of an array at the document's top.
    constexpr int kRowDepth = 1;
    const auto figuresText = [](const ProfileFigures& f)
    {
        // The depths have to match the nesting, as each object bakes its indentation into its
        // text: the row is at 1, "figures" at 2 and each profile at 3.
        JsonObjectText j(kRowDepth + 2);
        j.AddNumber("peakSpeed_mm_s", f.peakSpeed);
        j.AddNumber("travelTime_s", f.travelTime);
        j.AddNumber("kineticEnergy_J", f.kineticEnergy);
        j.AddNumber("brakingDistance_mm", f.brakingDistance);
        if (f.brakingDistanceUp)
            j.AddNumber("brakingDistanceUp_mm", *f.brakingDistanceUp);
        else
            j.AddNull("brakingDistanceUp_mm");
        return j;
    };
    // Stays true until a row has been written; it picks the opening bracket or the comma, and at
    // the end tells an empty sweep from a filled one.
    bool first = true;
    std::string text;
    // Rows mostly share their warnings; they are written anew only when they change.
    std::vector<ReportWarning> lastWarnings;
    double lastEnergyLimit = 0.0;
    std::vector<JsonObjectText> warnings;
    // The limit is compared as well because "limit_J" is written from the inputs and not from the
    // warning: equal warnings under another limit need new text.
    const auto sameWarnings = [&](const DoorReport& next)
    {
        // Two energies match when both are absent, or when both are present with the same profile
        // and value.
        const auto sameEnergy =
            [](const std::optional<EnergyExcess>& a, const std::optional<EnergyExcess>& b)
        { return !a ? !b : b && a->profile == b->profile && a->energy == b->energy; };
        return next.inputs.energyLimit == lastEnergyLimit &&
               std::equal(next.warnings.begin(), next.warnings.end(), lastWarnings.begin(),
                          lastWarnings.end(),
                          [&](const ReportWarning& a, const ReportWarning& b)
                          {
                              // Wrapping one code in a string_view compares the characters; two
                              // plain pointers would compare addresses.
                              return std::string_view(a.code) == b.code && a.text == b.text &&
                                     sameEnergy(a.energy, b.energy);
                          });
    };
    sweep(
        [&](const SweepRow& row)
        {
            const DoorReport& report = row.report;
            const ProfileResults& r = report.results;
            JsonObjectText j(kRowDepth);
            j.AddInteger("schemaVersion", kJsonSchemaVersion);
            if (request.doorFile)
                j.AddString("source", ValidUtf8(*request.doorFile));
            else
                j.AddNull("source");
            JsonObjectText swept(kRowDepth + 1);
            // Relies on the request holding a sweep with its number set; neither is checked here.
            swept.AddString("name", request.sweep->number->name);
            swept.AddNumber("value", row.number);
            j.AddObject("sweep", swept);
            j.AddString("modelId", request.model->id);
            j.AddString("language", LanguageCode(request.language));
            j.AddString("status", StatusCode(r.status));
            j.AddBool("valid", r.valid);
            if (r.valid)
                j.AddBool("designatedFeasible", r.designatedFeasible);
            else
                j.AddNull("designatedFeasible");
            // Both limits come from the row's report, because the request holds one given value
            // for the whole sweep.
            j.AddNumber("energyLimit_J", report.inputs.energyLimit);
            j.AddNumber("forceLimit_N", report.forceLimit);
            if (std::isfinite(report.closingForce))
                j.AddNumber("closingForce_N", report.closingForce);
            else
                j.AddNull("closingForce_N");
            if (std::isfinite(report.effectiveClosingForce))
                j.AddNumber("effectiveClosingForce_N", report.effectiveClosingForce);
            else
                j.AddNull("effectiveClosingForce_N");
            // Follows closingForce and not its own value: without a finite bound there is nothing
            // to compare with the limit.
            if (std::isfinite(report.closingForce))
                j.AddBool("forceLimitExceeded", report.forceLimitExceeded);
            else
                j.AddNull("forceLimitExceeded");
            JsonObjectText figures(kRowDepth + 1);
            if (report.figures)
            {
                figures.AddObject("maximum", figuresText(report.figures->maximum));
                figures.AddObject("en953", figuresText(report.figures->en953));
                if (report.figures->designated)
                    figures.AddObject("designated", figuresText(*report.figures->designated));
                else
                    figures.AddNull("designated");
            }
            else
            {
                // A failed row still lists the three profiles, so every row has the same keys
                // under "figures".
                figures.AddNull("maximum");
                figures.AddNull("en953");
                figures.AddNull("designated");
            }
            j.AddObject("figures", figures);
            if (first || !sameWarnings(report))
            {
                // Copied so that the next row can be compared with them after this row's report is
                // gone.
                lastWarnings = report.warnings;
                lastEnergyLimit = report.inputs.energyLimit;
                warnings.clear();
                for (const ReportWarning& warning : report.warnings)
                {
                    JsonObjectText w(kRowDepth + 2);
                    w.AddString("code", warning.code);
                    w.AddString("text", warning.text);
                    if (warning.energy)
                    {
                        w.AddString("profile", ProfileName(warning.energy->profile));
                        w.AddNumber("energy_J", warning.energy->energy);
                        w.AddNumber("limit_J", report.inputs.energyLimit);
                    }
                    warnings.push_back(std::move(w));
                }
            }
            // The warnings sit two levels below the row, at the depth they were built with, which
            // is why the same objects can serve several rows.
            j.AddObjectArray("warnings", warnings);
            // As WriteArray writes an array of objects, one element at a time.
            text = first ? "[\n  " : ",\n  ";
            first = false;
            // The row's text has no indentation before its brace; the two spaces in the separator
            // supply it for depth 1.
            text += j.Text();
            out += text;
            // Reports after each row whether the output still accepts text.
            return !out.Failed();
        });
    // Without rows nothing has been opened yet, so the whole array is written here. After two rows
    // the text reads as bracket, row, comma, row, and this adds the closing bracket on its own
    // line.
    out += first ? "[]\n" : "\n]\n";
}

nlohmann::ordered_json SurveyJson(const DoorRequest& request, const std::vector<ModelFit>& fits)
{
    Json array = Json::array();
    for (const ModelFit& fit : fits)
    {
        Json j;
        j["schemaVersion"] = kJsonSchemaVersion;
        j["source"] = SourceJson(request);
        j["modelId"] = fit.model->id;
        j["model"] = ModelCaption(*fit.model, request.language);
        // "accepted" and the reasons follow the breaches, while the calculation below depends on
        // whether the fit has a report.
        j["accepted"] = fit.breaches.empty();
        j["reason"] = nullptr;
        // An accepted model gets an empty array here but a null "reason".
        j["reasonCodes"] = Json::array();
        for (const RuleBreach& breach : fit.breaches)
            j["reasonCodes"].push_back(RuleCode(breach.rule));
        if (!fit.breaches.empty())
            j["reason"] = RejectionReason(fit, request.language, ReasonNumbers::Point);
        j["language"] = LanguageCode(request.language);
        if (fit.report)
            AddCalculation(j, request, *fit.report);
        else
            AddNullCalculation(j, request);
        array.push_back(std::move(j));
    }
    return array;
}

std::string DumpJson(const nlohmann::ordered_json& document)
{
    // The whole text is held in memory before it is returned.
    std::string out;
    WriteValue(document, 0, out);
    out += '\n';
    return out;
}
