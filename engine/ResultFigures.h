#pragma once
// The exact quantities behind the result lists of one successful calculation, before the
// lists round them: the window shows RoundHalfUp of the speed and the braking distances,
// two decimals of the time and the energy truncated toward zero.

#include <optional>

struct ProfileFigures
{
    double peakSpeed = 0.0;       // mm/s: peakSpeed (m/s) × 1000
    double travelTime = 0.0;      // s: totalTime
    double kineticEnergy = 0.0;   // J: (v² × m) × 0.5 with the moved mass
    double brakingDistance = 0.0; // mm: both ways (horizontal door) or downward (vertical)
    std::optional<double> brakingDistanceUp; // mm: upward, vertical doors only
};

struct ResultFigures
{
    ProfileFigures maximum;                   // profile (1)
    ProfileFigures en953;                     // profile (2)
    std::optional<ProfileFigures> designated; // profile (3), only when designatedFeasible
};
