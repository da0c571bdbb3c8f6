#pragma once
// A short, stable text of a door's content, so that a printed page can be matched to its file.

#include "DoorFile.h"

#include <string>

// FNV-1a 64 over the door's JSON as the door file writes it (without details and writer),
// shown as four groups of four lower-case hex digits, "3f2a-09c1-77de-b004". The same door
// gives the same digest under every locale; a change of any value, the model, the door kind,
// the leaves or the guard's case gives another (up to the hash's collisions).
std::string DoorDigest(const DoorValues& values);
