#pragma once
// A calculated door against the limits of its guard: the closing force its drive can press
// with, the kinetic energy of each profile, and the warnings with their texts. The window and
// wegbild-calc check through these alone, so that both give the same answers in the same words.

#include "DoorInputs.h"
#include "ProfileResults.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

// The three profiles in the order of the result lists.
enum class LimitedProfile
{
    Maximum,    // (1)
    En953,      // (2), planned for the energy limit
    Designated, // (3), the run for the designated time
};

// Whether figure lies above limit by more than a few units in the last place of the limit, so
// that a figure that carries the limit itself, up to the rounding of its calculation, is not
// above it. False when either is NaN; an infinite figure is above any finite limit.
bool IsAboveLimit(double figure, double limit);

// The whole joules the result lists show for a kinetic energy: truncated toward zero, except
// that a figure within a few units in the last place of a whole number is that number (a limit
// of 10 J carried as 9.999999999999998 J shows 10, a true 9.9 J shows 9). Saturates at the
// int range; NaN gives 0.
int ShownWholeJoules(double energy);

// One profile whose kinetic energy is above the energy limit.
struct EnergyExcess
{
    LimitedProfile profile;
    double energy = 0.0; // J, (v² × m) × 0.5 as the result lists evaluate it
};

struct LimitCheck
{
    double energyLimit = 0.0;           // J, the inputs' energyLimit
    double forceLimit = 0.0;            // N
    double closingForce = 0.0;          // N, ClosingForceBound; infinite or NaN for absurd doors
    double effectiveClosingForce = 0.0; // N, EffectiveClosingForce
    // The bound is finite and above the force limit (IsAboveLimit). A door that cannot be
    // moved is checked too: its drive still presses a stalled leaf with the same torque.
    bool forceLimitExceeded = false;
    // Profile (1) above the energy limit: the normal case, which profile (2) answers; shown in
    // the figures, never warned.
    bool maximumAboveEnergyLimit = false;
    // The profiles to warn about, in list order: (2) should it ever be above the limit, and
    // (3) when the designated time can be met and its run is above it. Empty for a door that
    // cannot be moved, which has no profiles.
    std::vector<EnergyExcess> energyExcesses;
};

// The check of one calculation against inputs.energyLimit and forceLimit. Any results give a
// check (energies only when results.valid); nothing throws.
LimitCheck CheckLimits(const ProfileResults& results, const DoorInputs& inputs, double forceLimit);

// The two-line warning that the closing force must be limited, in the language (German for
// German, English for every other value), the limit in the user's separator: "Closing force
// above 75 N:\nthe closing force must be limited!".
std::string ClosingForceWarningText(UiLanguage language, double forceLimit);

// The two-line warning that a profile carries more than the energy limit, in the language as
// above: "Energy of (3) 215 J above 10 J:\nthe designated time must be longer!". The energy
// shows as the lists show it, with as many decimals more as it takes to read above the limit.
std::string EnergyWarningText(UiLanguage language, const EnergyExcess& excess, double energyLimit);

// A figure to be read beside its limit, in the user's separator: whole units, rounded half up,
// with as many decimals more as it takes for the text to read above the limit exactly when
// IsAboveLimit says so (150.2 beside 150, not 150). Up to 17 significant digits; "ERROR" for a
// figure that is not finite.
std::string FigureBesideLimit(double figure, double limit);

// A limit as text in the user's separator, without trailing zeros: 10, 7,5, 148.5.
std::string LimitText(double limit);
