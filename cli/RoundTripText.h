#pragma once
// Doubles as text that reads back bit for bit, whatever the process locale.

#include <string>

// The shortest decimal text that reads back as exactly x ("0.5", "1.0413025003157807",
// "1e-05"), with "." as decimal point; "nan", "inf" or "-inf" for values that are not finite.
std::string RoundTripText(double x);
