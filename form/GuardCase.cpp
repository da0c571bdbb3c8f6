/*
 * Gives the energy and force limits of a guard case and the line that names them. LimitsText asks
 * the two limit functions, so the line cannot show other limits than the ones they return.
 */
#include "GuardCase.h"

#include "GuardLimits.h"
#include "NumberText.h"
#include "UiTexts.h"

double EnergyLimitOf(GuardCase guard)
{
    return guard == GuardCase::NoDevice ? kEnergyLimitWithoutSafetyEdge
                                        : kEnergyLimitWithSafetyEdge;
}

double ForceLimitOf(GuardCase guard)
{
    return guard == GuardCase::NoDevice ? kForceLimitWithoutSafetyEdge : kForceLimitWithSafetyEdge;
}

std::string LimitsText(GuardCase guard, UiLanguage language)
{
    // The limits are whole joules and newtons.
    return std::string(TextsFor(language).limitsCaption) + " " +
           FormatInteger(RoundHalfUp(EnergyLimitOf(guard))) + " J, " +
           FormatInteger(RoundHalfUp(ForceLimitOf(guard))) + " N";
}
