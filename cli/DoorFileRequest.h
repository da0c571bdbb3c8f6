#pragma once
// wegbild-calc and the door file: the file's door as the values of a request, which the flags
// then change as the user would change the opened door in the window, and the request's door
// as the document that --save writes.

#include "DoorFile.h"
#include "DoorRequest.h"

#include <optional>
#include <string>

// Fills in request what its flags left open from the file's door and details, as the window
// holds the door after opening the file and then taking the flags: a --model other than the
// file's brings its own pinion and T max unless given (as does --all-models, for each model),
// a model that moves horizontal doors only makes the door horizontal, --door vertical a single
// leaf; the number a sweep or --solve finds is not taken. A model that fixes its pinion and
// T max keeps them as the catalogue's. Numbers are written as the shortest "." decimals that
// read back to the file's doubles. Expects a request whose flags were checked against each
// other but not against the door's and models' rules. Empty on success, else a usage problem
// naming the file: a field the file leaves empty that the calculation needs and no flag gives.
std::string ApplyDoorFile(const DoorDocument& document, DoorRequest& request);

// The document that --save writes: the request's details and its door as the window's form
// would hold it (the start-up value where nothing gave one), the guard's case from the two
// limits. std::nullopt and a usage problem naming --save when the file cannot hold the door:
// limits other than those of either guard case (10 J and 150 N, or 4 J and 75 N), or a value
// the window's fields would refuse on opening it (more characters than a field takes, a
// decimal in a field of whole numbers), named by the flag that gave it.
std::optional<DoorDocument> SavedDocument(const DoorRequest& request, std::string& problem);
