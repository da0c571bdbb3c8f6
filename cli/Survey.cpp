/*
 * Tries one requested door against each drive model of the catalogue and puts the outcome into
 * words. SurveyModels checks the model's rules first and calculates a report only when none is
 * broken. RejectionReason later turns the stored breaches into text, while RuleCode gives
 * language-independent names for them.
 */
#include "Survey.h"

#include "DriveCatalogue.h"

namespace
{
struct ReasonWords
{
    const char* fixedPinion; // followed by " (57 mm)"
    const char* fixedTorque; // followed by " (3.7 Nm)"
    const char* horizontalOnly;
};

constexpr ReasonWords kGerman{"Stirnrad fest", "T max fest", "nur Horizontaltür"};
constexpr ReasonWords kEnglish{"fixed pinion", "fixed T max", "horizontal door only"};

// A catalogue figure, digits and at most one separator of the user's however many bytes, with
// "." for that separator.
std::string WithPoint(const std::string& figure)
{
    std::string text;
    for (const char c : figure)
    {
        // The bytes of a multi-byte separator collapse into one point: the first appends ".", the
        // rest find it already at the end.
        if (c >= '0' && c <= '9')
            text += c;
        else if (text.empty() || text.back() != '.')
            text += '.';
    }
    return text;
}
} // namespace

std::vector<ModelFit> SurveyModels(const DoorRequest& request, ReportDetail detail)
{
    std::vector<ModelFit> fits;
    for (const DriveModel& model : DriveCatalogue())
    {
        ModelFit fit;
        // Only the address is kept, so the catalogue's models must outlive the returned fits.
        fit.model = &model;
        fit.breaches = ModelRuleBreaches(request, model);
        // A rejected model keeps an empty report, which the survey table tests to choose its row.
        if (fit.breaches.empty())
            fit.report = ReportRequestedDoor(request, model, detail);
        fits.push_back(std::move(fit));
    }
    return fits;
}

std::string RejectionReason(const ModelFit& fit, UiLanguage language, ReasonNumbers numbers)
{
    const ReasonWords& words = language == UiLanguage::German ? kGerman : kEnglish;
    const auto figure = [numbers](const std::string& text)
    { return numbers == ReasonNumbers::Point ? WithPoint(text) : text; };
    std::string reason;
    for (const RuleBreach& breach : fit.breaches)
    {
        // Breaches are joined in their stored order, with no separator before the first.
        if (!reason.empty())
            reason += "; ";
        switch (breach.rule)
        {
        case ModelRule::FixedPinionDiameter:
            reason += std::string(words.fixedPinion) + " (" +
                      figure(fit.model->pinionDiameterText) + " mm)";
            break;
        case ModelRule::FixedMaxTorque:
            reason +=
                std::string(words.fixedTorque) + " (" + figure(MaxTorqueText(*fit.model)) + " Nm)";
            break;
        case ModelRule::HorizontalDoorOnly:
            reason += words.horizontalOnly;
            break;
        }
    }
    return reason;
}

const char* RuleCode(ModelRule rule)
{
    switch (rule)
    {
    case ModelRule::FixedPinionDiameter:
        return "FixedPinionDiameter";
    case ModelRule::FixedMaxTorque:
        return "FixedMaxTorque";
    // Leaves the switch for the final return, which also serves any value outside the enumeration.
    case ModelRule::HorizontalDoorOnly:
        break;
    }
    return "HorizontalDoorOnly";
}
