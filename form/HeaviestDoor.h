#pragma once
// The heaviest door a drive can take: the largest first-leaf mass, in steps of 0.1 kg up to
// the 99999 kg the mass field takes, with which a door, every other input as given, still
// passes the chosen rules. The window's drive comparison and wegbild-calc's --solve share it.

#include "DoorInputs.h"

#include <optional>

// The largest mass the window's mass field takes, 99999 kg, in tenths of a kilogram.
inline constexpr int kLargestMassTenths = 999990;

// Which rules a door of the searched mass must pass.
enum class MassCriterion
{
    WithinLimits, // moves, meets the designated time, and keeps the designated profile's
                  // energy within the energy limit and the closing force within the force limit
    Movable,      // moves and meets the designated time, whatever its energy and force
};

// The rules in the order they are checked; the first one a door breaks is the one named.
enum class MassRule
{
    CannotMove,     // the calculation fails (CannotMove, FrictionTooHigh, MissingInput)
    DesignatedTime, // the designated time is not longer than the maximum profile's
    Energy,         // a profile that is warned of carries more than the energy limit: the
                    // designated one ((2) is planned within it)
    ClosingForce,   // the closing force's bound is above the force limit
};

enum class MassOutcome
{
    Found,   // the heaviest mass that passes; 0.1 kg more does not
    AtLeast, // even the largest mass the field takes passes
    None,    // not even 0.1 kg passes
};

struct HeaviestDoor
{
    MassOutcome outcome = MassOutcome::None;
    int massTenths = 1; // the mass found; kLargestMassTenths for AtLeast, 1 (0.1 kg) for None
    // The rule that bounds the mass: the one the door 0.1 kg heavier breaks (Found), the one
    // the 0.1 kg door breaks (None); empty for AtLeast.
    std::optional<MassRule> limitedBy;
    DoorInputs inputs; // the given inputs with leafMass = MassOfTenths(massTenths)
};

// The mass of tenths tenths of a kilogram, tenths / 10.0: the very double that the window
// reads from the text of that mass ("123.4", "80"), so the door found is the door typed.
double MassOfTenths(int tenths);

// The first rule of criterion that the door with these inputs breaks against the energy
// limit of the inputs and forceLimit (N), judged as CheckLimits judges the door's warnings;
// empty when it passes them all. Any inputs give an answer; nothing throws.
std::optional<MassRule> BrokenMassRule(const DoorInputs& inputs, double forceLimit,
                                       MassCriterion criterion);

// The heaviest first leaf with which the door of inputs (leafMass ignored) passes
// criterion against the inputs' energy limit and forceLimit (N). Every rule can only start
// to fail as the mass grows (a heavier door accelerates and brakes less, takes longer, is
// harder to hold, runs its designated time faster with more energy, and a vertical one
// presses down with more weight), so the search halves the range instead of trying every
// mass: about 20 calculations. Any inputs give an answer; nothing throws.
HeaviestDoor FindHeaviestDoor(const DoorInputs& inputs, double forceLimit, MassCriterion criterion);
