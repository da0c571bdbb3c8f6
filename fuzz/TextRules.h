#pragma once
// What the number texts may consist of.

#include <string>
#include <string_view>

// True when text holds only what the formatters produce: "0"-"9", "-", the separator (all of
// its bytes in a row, U+066B too) and the letters of "ERROR".
bool IsFormatterText(std::string_view text, std::string_view separator);

// text with every byte outside printable ASCII written as \xNN, for reports.
std::string EscapedText(std::string_view text);
