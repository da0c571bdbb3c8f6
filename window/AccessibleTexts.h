// The texts a screen reader hears for the window's controls, made from the texts the window
// shows: a caption as it is read (one line, no mnemonic marks), a result row with its profile,
// value and unit, a radio button's place in its box.
#pragma once

#include <string>

// A caption as a reader reads it: without mnemonic marks, its lines joined by a space, a word
// broken at a line's end by a hyphen joined again ("Max. Ge-\nschwindigkeit" reads "Max.
// Geschwindigkeit", "Nord-\nSüd" reads "Nord-Süd"), runs of spaces as one, no space at
// either end.
std::string CaptionAsRead(const std::string& caption);
// The caption without a closing colon ("Moved mass:" reads "Moved mass").
std::string WithoutColon(const std::string& caption);
// The unit of a column of units, one per line ("J  \nJ  \nJ  " is "J"); empty for none.
std::string UnitOfColumn(const std::string& units);
// A result row as it is read: "Maximum profile (1): 960 mm/s". The value is trimmed, and the
// unit is added unless the value ends with it already or the unit is empty.
std::string ResultRowName(const std::string& profile, const std::string& value,
                          const std::string& unit);
// A radio button's place in its box: "3 of 6, Typ RG" with `of` "of".
std::string PositionInGroup(int nPosition, int nCount, const char* of, const std::string& group);
