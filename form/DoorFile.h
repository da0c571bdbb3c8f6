#pragma once
// The door file (.wegbild): a door with its details as UTF-8 JSON, read back exactly. The file
// holds numbers, never locale text, each in the unit the window shows it in; a door saved
// under one decimal separator opens under any other as the same door, digit for digit.
// Layout: docs/wegbild-door.schema.json.

#include "DoorForm.h"
#include "GuardCase.h"
#include "UiLanguage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The format name and the layout version this program writes; files of an older layout are
// read through one migration step per version, files of a newer one are refused.
inline constexpr const char* kDoorFileFormat = "wegbild-door";
inline constexpr int kDoorFileSchemaVersion = 1;
// Larger files are refused before they are parsed.
inline constexpr std::size_t kDoorFileMaxBytes = 256 * 1024;

// The "Door details" dialog; UTF-8, notes may hold '\n'.
struct DoorDetails
{
    std::string project, door, customer, author, checkedBy, notes;
    bool operator==(const DoorDetails&) const = default;
};

// A door as the file holds it: numbers, never locale text. A field left empty (or holding text
// that is not yet a number, such as a lone separator) is std::nullopt and opens empty.
struct DoorValues
{
    std::string modelId = "VLM-1"; // DriveModel::id, e.g. "RG-4"
    bool horizontal = true;        // door kind
    bool opposingLeaves = false, telescopic = false;
    std::optional<double> maxTorque_Nm, travel_mm, pinionDiameter_mm, leafMass_kg,
        secondLeafMass_kg, rollingFriction, staticFriction, designatedTime_s;
    GuardCase guardCase = GuardCase::ReopeningDevice;
    bool operator==(const DoorValues&) const = default;
};

struct DoorDocument
{
    DoorDetails details;
    DoorValues door;
    bool operator==(const DoorDocument&) const = default;
};

// The drive's catalogue row as a file saved it, so that an old file shows what it was sized
// against even after the catalogue changed.
struct DoorFileCatalogue
{
    std::string id;
    double pinionDiameter_mm = 0.0, maxTorque_Nm = 0.0, speedLimit_m_s = 0.0, torqueFactor = 0.0;
};

// What a file said beyond the document (for messages and the report).
struct DoorFileInfo
{
    int schemaVersion = 0; // as written in the file, before any migration
    std::string writtenBy; // "wegbild 1.3.0.0", "wegbild-calc 1.3.0.0", or what else it says
    DoorFileCatalogue catalogue;
    double energyLimit_J = 0.0, forceLimit_N = 0.0; // the guard's limits as saved
};

// The document of the form: each number field's text read with the user's separator (only a
// text holding a digit is a number; ParseReal reads it), the buttons' check states, the model
// (null: the default one) and the guard's case.
DoorValues DoorValuesFromForm(const DoorForm& form, std::string_view separator);
// The form for the values: each number as the shortest digits that read back to the same
// double, without exponent, with the separator (std::nullopt: ""); the model from the
// catalogue (an unknown id gives the default model); the second mass shown for two leaves.
DoorForm FormFromDoorValues(const DoorValues& values, std::string_view separator);

// Empty when the window's fields and buttons can hold the values, else one line in the
// language naming the first value they refuse and its place in the file ("/door/travel_mm:
// more digits than the field takes"): a number that is not finite, negative, not a whole
// number where the field takes digits only, or longer than the field; an unknown model; a
// door kind or leaf arrangement the model or the door kind does not allow; a pinion or T max
// other than the catalogue's for a model that fixes them.
std::string DoorValuesProblem(const DoorValues& values, UiLanguage language);

// The file's text (UTF-8 JSON, two-space indent, a stable key order, ends with '\n'), written
// by `writtenBy` ("wegbild 1.3.0.0"); never fails. Invalid UTF-8 in the details is written as
// U+FFFD.
std::string WriteDoorFile(const DoorDocument& document, std::string_view writtenBy);
// The same, written by this program's version ("wegbild <version>").
std::string WriteDoorFile(const DoorDocument& document);

// Reads the file's bytes. On refusal returns std::nullopt and sets `reason` to one line in the
// language naming what is wrong and where ("/door/travel_mm: not a number"); never throws,
// never returns a half-read door. Refused: more than kDoorFileMaxBytes, not JSON, a wrong
// format name, a newer or unknown schemaVersion, a missing key or a value of the wrong type,
// and every value DoorValuesProblem refuses. Keys this version does not know are ignored.
std::optional<DoorDocument> ReadDoorFile(std::string_view bytes, UiLanguage language,
                                         std::string& reason, DoorFileInfo* pInfo = nullptr);

// Whole-file helpers over WriteFileAtomically and a read bounded by kDoorFileMaxBytes: false /
// std::nullopt with `reason` one line in the language naming the OS's error ("permission
// denied" / "Zugriff verweigert") or the file's fault as ReadDoorFile does. The save writes
// `writtenBy` into the file, this program's "wegbild <version>" when empty.
bool SaveDoorFile(const std::string& path, const DoorDocument& document, UiLanguage language,
                  std::string& reason, std::string_view writtenBy = {});
std::optional<DoorDocument> LoadDoorFile(const std::string& path, UiLanguage language,
                                         std::string& reason, DoorFileInfo* pInfo = nullptr);
