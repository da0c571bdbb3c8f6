/*
 * Finds the heaviest first leaf by halving a range of masses. For each mass tried, WithMass puts
 * it into a copy of the inputs and BrokenMassRule runs a full calculation and names the first rule
 * broken. Masses are counted in whole tenths, so the search steps carry no rounding.
 */
#include "HeaviestDoor.h"

#include "CalculateProfiles.h"
#include "LimitChecks.h"

namespace
{
DoorInputs WithMass(const DoorInputs& inputs, int tenths)
{
    DoorInputs withMass = inputs;
    withMass.leafMass = MassOfTenths(tenths);
    return withMass;
}

HeaviestDoor Answer(const DoorInputs& inputs, int tenths, MassOutcome outcome,
                    std::optional<MassRule> limitedBy)
{
    HeaviestDoor door;
    door.outcome = outcome;
    door.massTenths = tenths;
    door.limitedBy = limitedBy;
    door.inputs = WithMass(inputs, tenths);
    return door;
}
} // namespace

double MassOfTenths(int tenths)
{
    // Dividing matters: 3 / 10.0 is the double of "0.3", while 3 * 0.1 is its neighbour.
    return tenths / 10.0;
}

std::optional<MassRule> BrokenMassRule(const DoorInputs& inputs, double forceLimit,
                                       MassCriterion criterion)
{
    const ProfileResults results = CalculateProfiles(inputs);
    if (!results.valid)
        return MassRule::CannotMove;
    if (!results.designatedFeasible)
        return MassRule::DesignatedTime;
    if (criterion == MassCriterion::Movable)
        return std::nullopt;
    // The door's own check, so that the answer never disagrees with the warnings the door at
    // that mass gives in the window and the tool.
    const LimitCheck check = CheckLimits(results, inputs, forceLimit);
    if (!check.energyExcesses.empty())
        return MassRule::Energy;
    if (check.forceLimitExceeded)
        return MassRule::ClosingForce;
    return std::nullopt;
}

HeaviestDoor FindHeaviestDoor(const DoorInputs& inputs, double forceLimit, MassCriterion criterion)
{
    const auto broken = [&](int tenths)
    { return BrokenMassRule(WithMass(inputs, tenths), forceLimit, criterion); };

    // An empty answer means the mass passes. Trying the top first gives the loop a bad mass known
    // to fail.
    if (!broken(kLargestMassTenths))
        return Answer(inputs, kLargestMassTenths, MassOutcome::AtLeast, std::nullopt);
    int good = 1;
    if (const std::optional<MassRule> rule = broken(good))
        return Answer(inputs, good, MassOutcome::None, rule);
    // good passes and bad does not, to the last tenth.
    int bad = kLargestMassTenths;
    while (bad - good > 1)
    {
        // From 1 and 999990 the first middle is 499995, or 49999.5 kg.
        const int middle = good + (bad - good) / 2;
        if (broken(middle))
            bad = middle;
        else
            good = middle;
    }
    // bad is now good + 1, so its rule is the one that 0.1 kg more breaks.
    return Answer(inputs, good, MassOutcome::Found, broken(bad));
}
