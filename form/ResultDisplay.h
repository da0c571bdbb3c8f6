#pragma once
// The texts and flags that one successful calculation shows. Rows go maximum (1), EN953 (2),
// designated (3); the chart labels go EN953, maximum, designated.

#include <array>
#include <string>

struct ResultDisplay
{
    std::array<std::string, 3> speedRows;   // mm/s, list 1051
    std::array<std::string, 3> timeRows;    // s, list 1068
    std::array<std::string, 3> energyRows;  // J, list 1066
    std::array<std::string, 3> brakeRows;   // mm, list 1052 (both ways, or downward)
    std::array<std::string, 3> brakeUpRows; // mm, list 1053 (vertical doors only; else empty)
    std::array<std::string, 3> timeLabels;  // labels 1020, 1021, 1022
    std::array<std::string, 3> speedLabels; // labels 1016, 1018, 1019
    std::string brakeCaption;               // caption 1057
    bool safetyEdgeAdvised = false;         // label 1003 shown
};
