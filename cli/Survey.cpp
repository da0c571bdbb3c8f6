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
} // namespace

std::vector<ModelFit> SurveyModels(const DoorRequest& request, ReportDetail detail)
{
    std::vector<ModelFit> fits;
    for (const DriveModel& model : DriveCatalogue())
    {
        ModelFit fit;
        fit.model = &model;
        fit.breaches = ModelRuleBreaches(request, model);
        if (fit.breaches.empty())
            fit.report = ReportRequestedDoor(request, model, detail);
        fits.push_back(std::move(fit));
    }
    return fits;
}

std::string RejectionReason(const ModelFit& fit, UiLanguage language)
{
    const ReasonWords& words = language == UiLanguage::German ? kGerman : kEnglish;
    std::string reason;
    for (const RuleBreach& breach : fit.breaches)
    {
        if (!reason.empty())
            reason += "; ";
        switch (breach.rule)
        {
        case ModelRule::FixedPinionDiameter:
            reason +=
                std::string(words.fixedPinion) + " (" + fit.model->pinionDiameterText + " mm)";
            break;
        case ModelRule::FixedMaxTorque:
            reason += std::string(words.fixedTorque) + " (" + MaxTorqueText(*fit.model) + " Nm)";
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
    case ModelRule::HorizontalDoorOnly:
        break;
    }
    return "HorizontalDoorOnly";
}
