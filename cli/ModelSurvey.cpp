/*
 * Puts one door request to each model of the catalogue and renders the outcome as a text table or
 * a JSON array. SurveyModels checks a model's rules first and calculates only when none is broken,
 * so a fit has either breaches or a calculation. Both renderers rely on that pairing and keep the
 * order of the fits.
 */
#include "ModelSurvey.h"

#include "BuildDoorForm.h"
#include "CTextTable.h"
#include "CliTexts.h"
#include "DoorJson.h"
#include "DoorReport.h"
#include "DriveCatalogue.h"
#include "ModelNames.h"
#include "UiTexts.h"

std::vector<ModelFit> SurveyModels(const CalcRequest& request)
{
    std::vector<ModelFit> fits;
    for (const DriveModel& model : DriveCatalogue())
    {
        ModelFit fit;
        // The fit keeps a pointer and no copy, so the catalogue's rows must outlive the fits.
        fit.model = &model;
        fit.breaches = ModelRuleBreaches(request, model);
        if (fit.breaches.empty())
            fit.calculation = CalculateDoor(BuildDoorForm(request, model), request.language);
        fits.push_back(std::move(fit));
    }
    return fits;
}

std::string RejectionReason(const ModelFit& fit, UiLanguage language)
{
    const CliTexts& words = CliTextsFor(language);
    std::string reason;
    for (const RuleBreach& breach : fit.breaches)
    {
        if (!reason.empty())
            reason += "; ";
        switch (breach.rule)
        {
        case ModelRule::FixedPinionDiameter:
            reason += std::string(words.fixedPinionReason) + " (" + fit.model->pinionDiameterText +
                      " mm)";
            break;
        case ModelRule::FixedMaxTorque:
            reason +=
                std::string(words.fixedTorqueReason) + " (" + MaxTorqueText(*fit.model) + " Nm)";
            break;
        case ModelRule::HorizontalDoorOnly:
            reason += words.horizontalOnlyReason;
            break;
        }
    }
    return reason;
}

std::string FormatSurveyTable(const std::vector<ModelFit>& fits, const CalcRequest& request)
{
    const UiLanguage language = request.language;
    const CliTexts& words = CliTextsFor(language);
    std::string out = std::string(TextsFor(language).windowTitle) + "\n\n";
    // The door data come from the first model's form. The two flags pass on whether pinion and
    // torque were given, since otherwise the form carries that model's own values. The check on
    // empty() is needed because front() of an empty vector is undefined.
    if (!fits.empty())
        out += FormatDoorData(BuildDoorForm(request, *fits.front().model), nullptr,
                              request.pinion.has_value(), request.torque.has_value(), language);
    out += '\n';

    CTextTable table;
    table.AddRow({words.modelHeading, words.acceptedHeading, words.movableHeading,
                  words.maximumTimeHeading, words.maximumSpeedHeading, words.en953TimeHeading,
                  words.designatedMetHeading, words.safetyEdgeHeading});
    table.AddRow({"", "", "", "s", "mm/s", "s", "", ""});
    for (const ModelFit& fit : fits)
    {
        const std::string caption = ModelCaption(*fit.model, language);
        if (!fit.calculation)
        {
            // Just two cells: the reason stands in the accepted column and the result columns are
            // left out.
            table.AddRow({caption, words.no + std::string(": ") + RejectionReason(fit, language)});
            continue;
        }
        const DoorCalculation& calculation = *fit.calculation;
        // A model can accept the door and its calculation still fail; then there is no display to
        // read, and dashes fill the five columns after movable.
        if (!calculation.display)
        {
            table.AddRow({caption, words.yes, words.no, "-", "-", "-", "-", "-"});
            continue;
        }
        const ResultDisplay& display = *calculation.display;
        // Row 0 of the display is the maximum profile, row 1 the EN953 profile.
        table.AddRow({caption, words.yes, words.yes, display.timeRows[0], display.speedRows[0],
                      display.timeRows[1],
                      calculation.results.designatedFeasible ? words.yes : words.no,
                      display.safetyEdgeAdvised ? words.yes : words.no});
    }
    out += table.Format("  ", 3);
    return out;
}

nlohmann::ordered_json SurveyJson(const std::vector<ModelFit>& fits, UiLanguage language)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ModelFit& fit : fits)
    {
        nlohmann::ordered_json element;
        element["model"] = ModelCaption(*fit.model, language);
        element["accepted"] = fit.breaches.empty();
        // Set before the condition so that the key exists, in the same place, for accepted models
        // too.
        element["reason"] = nullptr;
        if (!fit.breaches.empty())
            element["reason"] = RejectionReason(fit, language);
        // Kept in a named variable because items() only refers to its object; called on a
        // temporary, it could leave the loop with a dangling reference.
        const nlohmann::ordered_json door =
            fit.calculation ? DoorCalculationJson(*fit.calculation) : NullDoorCalculationJson();
        for (const auto& [key, value] : door.items())
            element[key] = value;
        array.push_back(std::move(element));
    }
    return array;
}
