#pragma once
// What the number texts may consist of.

#include <string>
#include <string_view>

// True when text holds only what the formatters produce: "0"-"9", "-", the separator and the
// letters of "ERROR".
bool IsFormatterText(std::string_view text, char separator);

// text with every byte outside printable ASCII written as \xNN, for reports.
std::string EscapedText(std::string_view text);
