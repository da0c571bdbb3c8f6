#pragma once
// The warnings a calculated door shows, as texts in the window's words, so that the window and
// the sizing report say the same. Each text keeps its own line breaks ('\n'); how the lines
// are joined is the shower's.

#include "CalculateDoor.h"
#include "GuardCase.h"
#include "LimitChecks.h"
#include "UiLanguage.h"

#include <string>
#include <vector>

// The limit warnings of the check: the closing force first when it is above its limit, then
// each profile whose energy is above the energy limit, in list order. Empty when none is.
std::vector<std::string> LimitWarnings(const LimitCheck& check, UiLanguage language);

// Every warning of the calculation for the guard, in this order: the door cannot be moved
// (any calculation that failed), the designated time is too short, an active safety edge may
// be needed, then LimitWarnings of CheckLimits with the guard's force limit (the force is
// checked for a door that cannot be moved too). German for German, English for every other
// language; nothing throws.
std::vector<std::string> DoorWarnings(const DoorCalculation& calculation, GuardCase guard,
                                      UiLanguage language);
