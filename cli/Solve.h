#pragma once
// The heaviest door: the largest first-leaf mass with which the requested door can still be
// moved and meets its designated time.

#include "DoorReport.h"
#include "DoorRequest.h"

#include <string>

// The largest mass the window's mass field takes, 99999 kg, in tenths of a kilogram.
inline constexpr int kLargestMassTenths = 999990;

struct MassSolution
{
    enum class Outcome
    {
        Found,   // the heaviest mass, in steps of 0.1 kg
        AtLeast, // even the largest mass the field takes works
        None,    // not even 0.1 kg works
    };
    Outcome outcome = Outcome::None;
    std::string massText; // the mass in kg, with ".": the answer ("123.4", "80"),
                          // "99999" for AtLeast, "0.1" for None
    DoorRequest request;  // the request with that mass
    DoorReport report;    // the door with that mass
};

// Searches the first-leaf masses 0.1, 0.2 ... 99999 kg for the heaviest with which the door,
// every other input as requested, is valid and designatedFeasible. Both fall as the mass
// grows (a heavier door accelerates and brakes less, takes longer and is harder to hold), so
// the search halves the range instead of trying every mass. Ignores request.mass. The door
// found is reported in detail.
MassSolution SolveMaxMass(const DoorRequest& request, ReportDetail detail);

// Why a door does not count as a solution: its status code when it cannot be moved
// ("CannotMove", ...), else "DesignatedTimeTooShort"; empty for a door that counts.
std::string SolutionFailure(const DoorReport& report);
