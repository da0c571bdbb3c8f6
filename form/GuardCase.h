#pragma once
// Which guard the door is: one whose closing edge has a protective device that reopens it on
// contact, or one without. The case gives the energy limit for which the EN953 profile is
// planned and the force limit of the closing force.

#include "UiLanguage.h"

#include <string>

enum class GuardCase
{
    ReopeningDevice, // 10 J, 150 N: the default
    NoDevice,        // 4 J, 75 N
};

// The kinetic energy (J) and the closing force (N) the guard may have; any value other than
// NoDevice reads as ReopeningDevice.
double EnergyLimitOf(GuardCase guard);
double ForceLimitOf(GuardCase guard);

// The short line that names the case's limits, "Grenzen: 10 J, 150 N" or "Limits: 10 J, 150 N";
// German for German, English for every other language.
std::string LimitsText(GuardCase guard, UiLanguage language);
