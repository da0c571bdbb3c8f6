/*
 * Collects a calculation's warnings as texts, those about movement before those about limits.
 * DoorWarnings runs the limit check itself and passes it to LimitWarnings, which words what the
 * check found and compares nothing.
 */
#include "DoorWarnings.h"

#include "UiTexts.h"

std::vector<std::string> LimitWarnings(const LimitCheck& check, UiLanguage language)
{
    std::vector<std::string> warnings;
    if (check.forceLimitExceeded)
        warnings.push_back(ClosingForceWarningText(language, check.forceLimit));
    for (const EnergyExcess& excess : check.energyExcesses)
        warnings.push_back(EnergyWarningText(language, excess, check.energyLimit));
    return warnings;
}

// Only the force limit comes from `guard`; the energy limit comes with the calculation's inputs,
// so both must stem from the same guard case.
std::vector<std::string> DoorWarnings(const DoorCalculation& calculation, GuardCase guard,
                                      UiLanguage language)
{
    const UiTexts& texts = TextsFor(language);
    std::vector<std::string> warnings;
    const ProfileResults& results = calculation.results;
    if (!results.valid)
        warnings.emplace_back(texts.cannotMoveWarning);
    else
    {
        if (!results.designatedFeasible)
            warnings.emplace_back(texts.designatedTooShort);
        // The display texts are optional, so their presence is tested before the flag is read.
        if (calculation.display && calculation.display->safetyEdgeAdvised)
            warnings.emplace_back(texts.safetyEdgeWarning);
    }
    // A stalled drive presses with the same torque, so the force is checked for a door that
    // cannot be moved too.
    const LimitCheck check = CheckLimits(results, calculation.inputs, ForceLimitOf(guard));
    for (std::string& text : LimitWarnings(check, language))
        warnings.push_back(std::move(text));
    return warnings;
}
