/*
 * Moves a door between three shapes: the texts of the window, DoorValues, and the JSON of a door
 * file. Writing builds the JSON in a fixed order of keys. Reading refuses at the first problem:
 * size, syntax, format, version, the sections one by one, and last the rules for the door as a
 * whole. One table of number fields serves the form, the writer, the reader and the checks, so
 * they agree on keys, decimals and lengths. A refusal comes back as a sentence in the user's
 * language, for content mostly with the place in the file in front; saving and loading add the
 * file access and word its errors.
 */
#include "DoorFile.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "DriveCatalogue.h"
#include "NumberText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#if !defined(_WIN32)
#include <locale.h>
#endif

#ifndef WEGBILD_VERSION
// A build that sets no version still compiles; the default writer's name then ends after "wegbild
// ".
#define WEGBILD_VERSION ""
#endif

namespace
{
using Json = nlohmann::ordered_json;

// The window's number fields: which take a separator, and how many characters each takes
// (the edit's own limit of 30000 where the window sets none).
struct NumberField
{
    // Part of the file format: the writer, the reader and the messages all take the name from
    // here, so a changed key makes files written before unreadable without a migration step.
    const char* key; // its name in the file, with the unit the window shows
    std::optional<double> DoorValues::*value;
    // False means digits only: NumberProblem then refuses 12.5 but takes 12.
    bool decimal;
    // Counts the separator too, so a field of 3 takes "7.5" but not "12.5".
    int maxChars;
};

// Also serves NumberWords as a limit no number reaches, so that its leading zero stays.
constexpr int kEditDefaultLimit = 30000;

// In the window's order, top to bottom.
const std::array<NumberField, 8> kNumberFields = {{
    {"leafMass_kg", &DoorValues::leafMass_kg, false, 5},
    {"secondLeafMass_kg", &DoorValues::secondLeafMass_kg, false, kEditDefaultLimit},
    {"travel_mm", &DoorValues::travel_mm, false, 5},
    {"staticFriction_N", &DoorValues::staticFriction, false, kEditDefaultLimit},
    {"rollingFriction_N", &DoorValues::rollingFriction, false, 5},
    {"pinionDiameter_mm", &DoorValues::pinionDiameter_mm, false, 5},
    {"designatedTime_s", &DoorValues::designatedTime_s, true, 5},
    {"maxTorque_Nm", &DoorValues::maxTorque_Nm, true, 3},
}};

// Finds the row by comparing member pointers, so a caller names the member and gets the limits
// that belong to it. The reference points into the constant table and stays valid.
const NumberField& FieldOf(std::optional<double> DoorValues::*value)
{
    for (const NumberField& field : kNumberFields)
    {
        if (field.value == value)
            return field;
    }
    return kNumberFields[0]; // every member is in the table
}

bool German(UiLanguage language)
{
    return language == UiLanguage::German;
}

// The shortest digits that read back as exactly x, in fixed notation with ".", a leading "0"
// before the point dropped when the field needs that room (".25" in a field of three).
std::string ShortestFixed(double x, int maxChars)
{
    // No double needs 400 characters in fixed notation: the largest has 309 digits, the smallest a
    // little over 320 places after the point. That is why the error code of to_chars is not looked
    // at.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    std::string text(buffer.data(), result.ptr);
    // A text that is still too long afterwards is returned whole, not cut: 0.125 in a field of
    // three gives ".125", four characters, and NumberProblem refuses it by that length.
    if (static_cast<int>(text.size()) > maxChars && text.starts_with("0."))
        text.erase(0, 1);
    return text;
}

// A number as the message shows it, with the language's separator.
std::string NumberWords(double x, UiLanguage language)
{
    // Messages have room, so 0.25 stays "0.25" here, or "0,25" in German, where a field of three
    // would show ".25".
    return ReplaceSeparator(ShortestFixed(x, kEditDefaultLimit), ".", German(language) ? "," : ".");
}

// A text of the file as a message quotes it: one line, at most 32 characters (a model id of
// a hundred kilobytes would fill the screen), control characters as U+FFFD.
std::string Quoted(std::string_view text, UiLanguage language)
{
    // Counts characters, not bytes, of UTF-8.
    constexpr int kMostCharacters = 32;
    std::string shown;
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut therefore
        // falls on the first byte of the 33rd character, and no character is split.
        if ((c & 0xC0) != 0x80 && ++characters > kMostCharacters)
        {
            shown += "\u2026";
            break;
        }
        // This also replaces line breaks and tabs, which keeps the message on one line. Bytes from
        // 0x80 up pass unchanged, as they belong to longer characters.
        if (c < 0x20 || c == 0x7F)
            shown += "\uFFFD";
        else
            shown += static_cast<char>(c);
    }
    return German(language) ? "\u201E" + shown + "\u201C" : "\"" + shown + "\"";
}

// Puts the place, as a JSON pointer, before the problem: "/door/model: missing".
std::string At(std::string_view pointer, std::string_view what)
{
    return std::string(pointer) + ": " + std::string(what);
}

// What the window shows in the two fields a model writes.
double CataloguePinion(const DriveModel& model)
{
    // The catalogue's text has a "." whatever the user's language, so the separator is fixed here.
    return ParseReal(model.pinionDiameterText, ".");
}

// Gives the figure as a number read from its text, because DoorValuesProblem compares it exactly
// with the door's value. A model with a literal uses that; the others are formatted to their
// number of digits first, so the comparison meets the displayed figure and not the raw one.
double CatalogueMaxTorque(const DriveModel& model)
{
    if (model.maxTorqueLiteral != nullptr)
        return ParseReal(model.maxTorqueLiteral, ".");
    return ParseReal(FormatSignificant(model.maxTorqueValue, model.maxTorqueDigits, "."), ".");
}

// The words here and in the next two functions are those ReadDoor and ReadGuard accept; a word
// changed on one side alone makes written files unreadable.
const char* KindName(bool horizontal)
{
    return horizontal ? "horizontal" : "vertical";
}

// Opposing leaves win if both flags are set, the same precedence as in DoorValuesFromForm.
// DoorValuesProblem refuses such a door.
const char* LeavesName(const DoorValues& values)
{
    if (values.opposingLeaves)
        return "opposing";
    if (values.telescopic)
        return "telescopic";
    return "single";
}

// Any value other than NoDevice is written as "reopeningDevice".
const char* GuardName(GuardCase guard)
{
    return guard == GuardCase::NoDevice ? "noDevice" : "reopeningDevice";
}

// A number written as an integer where it is one, so that 500 mm reads "500", not "500.0".
Json NumberJson(double x)
{
    // Below 2^53 a double holds each whole number exactly and the cast to 64 bits is in range.
    // Larger numbers and fractions go on as doubles. A negative zero is not below 0 and so becomes
    // a plain 0.
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9007199254740992.0)
        return x < 0 ? Json(static_cast<std::int64_t>(x)) : Json(static_cast<std::uint64_t>(x));
    return Json(x); // not finite: written as null, an empty field
}

// An empty field is written as null and its key stays, because the reader treats an absent key as
// an error.
Json OptionalNumberJson(const std::optional<double>& x)
{
    return x ? NumberJson(*x) : Json(nullptr);
}

// Returns an empty text when the window's field could hold x, otherwise the first reason it could
// not. The check for finite numbers has to come first: infinity equals its own floor and would
// pass as a whole number.
std::string NumberProblem(const NumberField& field, double x, UiLanguage language)
{
    const std::string pointer = std::string("/door/") + field.key;
    const bool de = German(language);
    if (!std::isfinite(x))
        return At(pointer, de ? "keine endliche Zahl" : "not a finite number");
    if (x < 0)
        return At(pointer, de ? "negativ, das Feld nimmt kein Vorzeichen"
                              : "negative; the field takes no sign");
    if (!field.decimal && x != std::floor(x))
        return At(pointer, de ? "keine ganze Zahl, das Feld nimmt nur Ziffern"
                              : "not a whole number; the field takes digits only");
    // The separator counts as one character, as the field counts it.
    if (static_cast<int>(ShortestFixed(x, field.maxChars).size()) > field.maxChars)
        return At(pointer,
                  de ? "mehr Stellen, als das Feld nimmt (" + std::to_string(field.maxChars) + ")"
                     : "more characters than the field takes (" + std::to_string(field.maxChars) +
                           ")");
    return {};
}

// Reading, with the place of each value for the messages.
class Reader
{
public:
    // Keeps a reference to the caller's text, which has to outlive the reader.
    Reader(UiLanguage language, std::string& reason) : m_language(language), m_reason(reason) {}

    // The result is false in every case, so that a check can end with "return Fail(...)". Each
    // call overwrites the reason; the callers stop at the first false, which keeps the first
    // problem as the one reported.
    bool Fail(std::string_view pointer, std::string_view english, std::string_view german)
    {
        m_reason = At(pointer, German(m_language) ? german : english);
        return false;
    }

    // The pointer leads into the parsed file and holds until that part of the file is changed. A
    // key whose value is null counts as present; the callers judge the type.
    const Json* Member(const Json& object, std::string_view pointer, const char* key)
    {
        const auto found = object.find(key);
        if (found == object.end())
        {
            Fail(std::string(pointer) + "/" + key, "missing", "fehlt");
            return nullptr;
        }
        return &*found;
    }

    // Null means that the reason is already set, whether the key was absent or its value of
    // another type.
    const Json* Object(const Json& parent, std::string_view pointer, const char* key)
    {
        const Json* value = Member(parent, pointer, key);
        if (value != nullptr && !value->is_object())
        {
            Fail(std::string(pointer) + "/" + key, "not an object", "kein Objekt");
            return nullptr;
        }
        return value;
    }

    // On failure out keeps what it held. An empty text is accepted.
    bool Text(const Json& parent, std::string_view pointer, const char* key, std::string& out)
    {
        const Json* value = Member(parent, pointer, key);
        if (value == nullptr)
            return false;
        if (!value->is_string())
            return Fail(std::string(pointer) + "/" + key, "not a text", "kein Text");
        out = value->get<std::string>();
        return true;
    }

    // Takes whole numbers and fractions alike, so "500" and "500.0" read the same.
    bool Number(const Json& parent, std::string_view pointer, const char* key, double& out)
    {
        const Json* value = Member(parent, pointer, key);
        if (value == nullptr)
            return false;
        if (!value->is_number())
            return Fail(std::string(pointer) + "/" + key, "not a number", "keine Zahl");
        out = value->get<double>();
        // -0.0 compares equal to 0.0, so this assignment drops the sign; ShortestFixed would
        // otherwise put "-0" into the form.
        if (out == 0.0)
            out = 0.0; // a zero with a sign is zero
        return true;
    }

    // Tells an empty field from an incomplete file: null empties out and succeeds, an absent key
    // fails.
    bool OptionalNumber(const Json& parent, std::string_view pointer, const char* key,
                        std::optional<double>& out)
    {
        const Json* value = Member(parent, pointer, key);
        if (value == nullptr)
            return false;
        if (value->is_null())
        {
            out.reset();
            return true;
        }
        double x = 0.0;
        if (!Number(parent, pointer, key, x))
            return false;
        out = x;
        return true;
    }

    // One of the names; its index in `out`.
    bool Choice(const Json& parent, std::string_view pointer, const char* key,
                std::initializer_list<const char*> names, int& out)
    {
        std::string text;
        if (!Text(parent, pointer, key, text))
            return false;
        // The index is the position in the caller's list, and the callers decode it as a bare
        // number, so reordering a list means changing the comparisons after it.
        int index = 0;
        std::string list;
        for (const char* name : names)
        {
            if (text == name)
            {
                out = index;
                return true;
            }
            // Gathers the names passed over, so that a miss can list them all: not one of
            // "single", "opposing", "telescopic".
            list += (index == 0 ? "" : ", ") + Quoted(name, m_language);
            ++index;
        }
        return Fail(std::string(pointer) + "/" + key, "not one of " + list,
                    "nicht eins von " + list);
    }

    UiLanguage Language() const { return m_language; }

private:
    UiLanguage m_language;
    std::string& m_reason;
};

// One step from a layout version to the next, applied to the parsed file in place; the
// table holds every version this program reads, the current one without a step.
struct Migration
{
    // The version a file has before the step is applied.
    int fromVersion;
    void (*upgrade)(Json& file); // to fromVersion + 1; null for the current version
};
// Raising kDoorFileSchemaVersion needs an upgrade in the row of the version before it and a new
// row for the current one. While the older row holds null, Migrate refuses its files.
constexpr std::array<Migration, 1> kMigrations = {{
    {1, nullptr},
}};

// Follows the steps from `version` to the current one; false for a version the table does
// not hold.
bool Migrate(Json& file, int version)
{
    // Each pass looks up one step and applies it: with a current version of 3, a file of version 1
    // takes the step from 1 and then the step from 2. If a later step is absent, the file stays
    // partly upgraded, and the caller has to drop it.
    while (version < kDoorFileSchemaVersion)
    {
        const Migration* step = nullptr;
        for (const Migration& migration : kMigrations)
        {
            if (migration.fromVersion == version)
                step = &migration;
        }
        if (step == nullptr || step->upgrade == nullptr)
            return false;
        step->upgrade(file);
        ++version;
    }
    // A version above the current one skips the loop and fails here.
    return version == kDoorFileSchemaVersion;
}

// The line and column of a byte of the text, both from 1, for the parser's messages.
std::string Position(std::string_view bytes, std::size_t offset, UiLanguage language)
{
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n')
        {
            ++line;
            column = 1;
        }
        else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
        {
            ++column; // a character of several bytes counts once
        }
    }
    return German(language) ? "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column)
                            : "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The JSON parser reads numbers with the C library in the thread's numeric locale and puts only
// the first byte of its decimal point in place of the "."; under a separator of two bytes
// (U+066B of ps_AF) "6.19" would read as 6. The parse runs in the "C" locale instead. Windows'
// C library has no decimal point of more than one byte, which the parser handles.
class CClassicNumbers
{
public:
    CClassicNumbers()
    {
#if !defined(_WIN32)
        // Created once and kept for the life of the program, as every parse can share it.
        // uselocale switches the calling thread alone, so other threads keep their separator.
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        // If the locale could not be created, m_old stays zero, the parse runs in the thread's own
        // locale and the destructor has nothing to restore.
        if (classic != static_cast<locale_t>(0))
            m_old = uselocale(classic);
#endif
    }
    // Restoring in the destructor covers the parser's exceptions as well as a normal end.
    ~CClassicNumbers()
    {
#if !defined(_WIN32)
        if (m_old != static_cast<locale_t>(0))
            uselocale(m_old);
#endif
    }
    // A copy would restore the old locale a second time, possibly after someone else had changed
    // it.
    CClassicNumbers(const CClassicNumbers&) = delete;
    CClassicNumbers& operator=(const CClassicNumbers&) = delete;

private:
#if !defined(_WIN32)
    locale_t m_old = static_cast<locale_t>(0);
#endif
};

// Parses the bytes, refusing a key that an object holds twice (which would otherwise leave
// one of the two values silently unread).
std::optional<Json> ParseStrictly(std::string_view bytes, UiLanguage language, std::string& reason)
{
    const bool de = German(language);
    // Grows and shrinks in step with path: one entry for each object open at the moment, the
    // innermost last. A key is therefore compared with its own object's keys, and "door" may stand
    // both at the top and inside "details".
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::vector<std::string> path; // the key of each open object's member being read
    std::string duplicate;
    auto callback = [&](int, nlohmann::json::parse_event_t event, Json& parsed)
    {
        using Event = nlohmann::json::parse_event_t;
        switch (event)
        {
        // The new path entry is empty until the first key of the object fills it.
        case Event::object_start:
            keysOfOpenObjects.emplace_back();
            path.emplace_back();
            break;
        case Event::object_end:
            keysOfOpenObjects.pop_back();
            path.pop_back();
            break;
        case Event::key:
            if (!keysOfOpenObjects.empty())
            {
                const std::string key = parsed.get<std::string>();
                // Replaces the previous member's key, so path spells the place being read. Arrays
                // add no part of their own.
                path.back() = key;
                // insert reports false for a key already in the set. The first duplicate found is
                // kept: two "model" keys within "door" give "/door/model".
                if (!keysOfOpenObjects.back().insert(key).second && duplicate.empty())
                {
                    for (const std::string& part : path)
                        duplicate += "/" + part;
                }
            }
            break;
        default:
            break;
        }
        // False would make the parser drop the value from the result.
        return true;
    };
    try
    {
        // Has to live through the parse. It ends with the try block, so the thread has its own
        // locale back before a handler below runs.
        const CClassicNumbers classic;
        Json file = Json::parse(bytes.begin(), bytes.end(), callback);
        // Looked at after the whole parse, so a syntax error anywhere in the text is reported in
        // preference to a duplicate key.
        if (!duplicate.empty())
        {
            reason = At(duplicate, de ? "zweimal im selben Objekt" : "twice in one object");
            return std::nullopt;
        }
        return file;
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The parser counts bytes from 1, Position takes an offset from 0.
        reason =
            (de ? "kein JSON (" : "not JSON (") + Position(bytes, error.byte - 1, language) + ")";
    }
    catch (const nlohmann::json::out_of_range&)
    {
        // The only one the parser throws: a number beyond the doubles, such as 1e999.
        reason = de ? "eine Zahl au\u00DFerhalb des Zahlenbereichs" : "a number out of range";
    }
    catch (const std::exception&)
    {
        reason = de ? "kein JSON" : "not JSON";
    }
    return std::nullopt;
}

// All six texts have to be present, though they may be empty. The chain stops at the first failure
// and leaves details partly filled, which does no harm as the caller then drops the document.
bool ReadDetails(Reader& reader, const Json& file, DoorDetails& details)
{
    const Json* object = reader.Object(file, "", "details");
    return object != nullptr && reader.Text(*object, "/details", "project", details.project) &&
           reader.Text(*object, "/details", "door", details.door) &&
           reader.Text(*object, "/details", "customer", details.customer) &&
           reader.Text(*object, "/details", "author", details.author) &&
           reader.Text(*object, "/details", "checkedBy", details.checkedBy) &&
           reader.Text(*object, "/details", "notes", details.notes);
}

// Fills the door from its section but does not judge signs, lengths or combinations;
// DoorValuesProblem does that once everything is read.
bool ReadDoor(Reader& reader, const Json& file, DoorValues& door)
{
    const Json* object = reader.Object(file, "", "door");
    if (object == nullptr || !reader.Text(*object, "/door", "model", door.modelId))
        return false;
    const UiLanguage language = reader.Language();
    // Looked up before the other members because the row decides below whether empty fields are
    // filled in.
    const DriveModel* model = FindDriveModelById(door.modelId);
    if (model == nullptr)
        return reader.Fail("/door/model", "unknown drive model " + Quoted(door.modelId, language),
                           "unbekanntes Antriebsmodell " + Quoted(door.modelId, language));
    int kind = 0, leaves = 0;
    if (!reader.Choice(*object, "/door", "kind", {"horizontal", "vertical"}, kind) ||
        !reader.Choice(*object, "/door", "leaves", {"single", "opposing", "telescopic"}, leaves))
        return false;
    // The numbers are positions in the two lists above. A single choice for the leaves means that
    // a file cannot set both flags.
    door.horizontal = kind == 0;
    door.opposingLeaves = leaves == 1;
    door.telescopic = leaves == 2;
    for (const NumberField& field : kNumberFields)
    {
        if (!reader.OptionalNumber(*object, "/door", field.key, door.*field.value))
            return false;
    }
    // The window writes what a model fixes into its read-only fields; an empty one takes it.
    if (model->fieldsReadOnly)
    {
        // Replaces null alone. A figure that differs from the catalogue's is kept as read, so that
        // DoorValuesProblem can refuse it by name.
        if (!door.pinionDiameter_mm)
            door.pinionDiameter_mm = CataloguePinion(*model);
        if (!door.maxTorque_Nm)
            door.maxTorque_Nm = CatalogueMaxTorque(*model);
    }
    return true;
}

// The limits follow from the case, yet the file repeats them; both have to agree with this
// program's figures for that case, or the file is refused.
bool ReadGuard(Reader& reader, const Json& file, GuardCase& guard, DoorFileInfo& info)
{
    const Json* object = reader.Object(file, "", "guard");
    int index = 0;
    if (object == nullptr ||
        !reader.Choice(*object, "/guard", "case", {"reopeningDevice", "noDevice"}, index) ||
        !reader.Number(*object, "/guard", "energy_J", info.energyLimit_J) ||
        !reader.Number(*object, "/guard", "force_N", info.forceLimit_N))
        return false;
    guard = index == 1 ? GuardCase::NoDevice : GuardCase::ReopeningDevice;
    const UiLanguage language = reader.Language();
    // An exact comparison works because the writer puts out the same doubles in digits that read
    // back unchanged.
    if (info.energyLimit_J != EnergyLimitOf(guard))
        return reader.Fail("/guard/energy_J",
                           "not the limit of the guard's case, " +
                               NumberWords(EnergyLimitOf(guard), language) + " J",
                           "nicht die Grenze des Falls, " +
                               NumberWords(EnergyLimitOf(guard), language) + " J");
    if (info.forceLimit_N != ForceLimitOf(guard))
        return reader.Fail("/guard/force_N",
                           "not the limit of the guard's case, " +
                               NumberWords(ForceLimitOf(guard), language) + " N",
                           "nicht die Grenze des Falls, " +
                               NumberWords(ForceLimitOf(guard), language) + " N");
    return true;
}

// Needs the model id that ReadDoor has read, so it has to run after it.
bool ReadCatalogue(Reader& reader, const Json& file, const std::string& modelId,
                   DoorFileCatalogue& catalogue)
{
    const Json* object = reader.Object(file, "", "catalogue");
    if (object == nullptr || !reader.Text(*object, "/catalogue", "id", catalogue.id) ||
        !reader.Number(*object, "/catalogue", "pinionDiameter_mm", catalogue.pinionDiameter_mm) ||
        !reader.Number(*object, "/catalogue", "maxTorque_Nm", catalogue.maxTorque_Nm) ||
        !reader.Number(*object, "/catalogue", "speedLimit_m_s", catalogue.speedLimit_m_s) ||
        !reader.Number(*object, "/catalogue", "torqueFactor", catalogue.torqueFactor))
        return false;
    // The catalogue may change between versions, so its figures are kept as they were; only
    // a row of another model, or figures no drive can have, contradict the door.
    struct Figure
    {
        // The last part of the place in the message.
        const char* key;
        double value;
        // True when zero is refused as well, false when just negative figures are.
        bool positive;
    };
    const Figure figures[] = {
        {"pinionDiameter_mm", catalogue.pinionDiameter_mm, false},
        {"maxTorque_Nm", catalogue.maxTorque_Nm, false},
        {"speedLimit_m_s", catalogue.speedLimit_m_s, true},
        {"torqueFactor", catalogue.torqueFactor, true},
    };
    for (const Figure& figure : figures)
    {
        // A speedLimit_m_s of 0 is "not above zero", a maxTorque_Nm of 0 passes, and one of -1 is
        // "negative".
        if (figure.positive ? !(figure.value > 0) : figure.value < 0)
            return reader.Fail(std::string("/catalogue/") + figure.key,
                               figure.positive ? "not above zero" : "negative",
                               figure.positive ? "nicht gr\u00F6\u00DFer als null" : "negativ");
    }
    if (catalogue.id != modelId)
        return reader.Fail("/catalogue/id",
                           "not the door's model " + Quoted(modelId, reader.Language()),
                           "nicht das Modell der T\u00FCr, " + Quoted(modelId, reader.Language()));
    return true;
}
} // namespace

// Reads the window's texts as they stand and checks nothing; DoorValuesProblem is the check for
// the result.
DoorValues DoorValuesFromForm(const DoorForm& form, std::string_view separator)
{
    auto number = [separator](const std::string& text) -> std::optional<double>
    {
        // A text without a digit, be it blank or a lone separator, is an empty field and not a
        // zero.
        if (text.find_first_of("0123456789") == std::string::npos)
            return std::nullopt;
        return ParseReal(text, separator);
    };
    DoorValues values;
    // A form without a model counts as one with the default model, so the id is set in either
    // case.
    values.modelId = form.model != nullptr ? form.model->id : DefaultDriveModel().id;
    // A check state counts as set above zero; zero and negative states are unset.
    values.horizontal = form.horizontalCheck > 0;
    values.opposingLeaves = form.opposingLeavesCheck > 0;
    // With both boxes checked the opposing leaves win, so the result does not hold both flags.
    values.telescopic = !values.opposingLeaves && form.telescopicCheck > 0;
    values.maxTorque_Nm = number(form.maxTorqueText);
    values.travel_mm = number(form.travelText);
    values.pinionDiameter_mm = number(form.pinionDiameterText);
    values.leafMass_kg = number(form.leafMassText);
    values.secondLeafMass_kg = number(form.secondLeafMassText);
    values.rollingFriction = number(form.rollingFrictionText);
    values.staticFriction = number(form.staticFrictionText);
    values.designatedTime_s = number(form.designatedTimeText);
    values.guardCase = form.guardCase;
    return values;
}

// The way back from DoorValuesFromForm, for doors that DoorValuesProblem accepts. For others it
// still gives a form, but texts may be longer than their fields.
DoorForm FormFromDoorValues(const DoorValues& values, std::string_view separator)
{
    auto text = [&values, separator](std::optional<double> DoorValues::*member)
    {
        const std::optional<double>& x = values.*member;
        if (!x)
            return std::string();
        // The limit matters for the leading zero: a maxTorque_Nm of 0.25 becomes ".25" and, with a
        // comma as separator, ",25". A travel_mm of 500 stays "500".
        return ReplaceSeparator(ShortestFixed(*x, FieldOf(member).maxChars), ".", separator);
    };
    DoorForm form;
    form.maxTorqueText = text(&DoorValues::maxTorque_Nm);
    form.travelText = text(&DoorValues::travel_mm);
    form.pinionDiameterText = text(&DoorValues::pinionDiameter_mm);
    form.leafMassText = text(&DoorValues::leafMass_kg);
    form.secondLeafMassText = text(&DoorValues::secondLeafMass_kg);
    form.rollingFrictionText = text(&DoorValues::rollingFriction);
    form.staticFrictionText = text(&DoorValues::staticFriction);
    form.designatedTimeText = text(&DoorValues::designatedTime_s);
    // Both kinds with a second leaf show its mass. The text is filled in either way, so a value
    // kept for a hidden field is not lost.
    form.secondLeafMassShown = values.opposingLeaves || values.telescopic;
    form.horizontalCheck = values.horizontal ? 1 : 0;
    form.opposingLeavesCheck = values.opposingLeaves ? 1 : 0;
    form.telescopicCheck = !values.opposingLeaves && values.telescopic ? 1 : 0;
    const DriveModel* model = FindDriveModelById(values.modelId);
    // The id of an unknown model is lost here: turning the form back into values gives the default
    // model's id.
    form.model = model != nullptr ? model : &DefaultDriveModel();
    form.guardCase = values.guardCase;
    return form;
}

// An empty text means that the door can be shown and saved; otherwise the first problem found is
// returned. The model comes first because later checks read its row.
std::string DoorValuesProblem(const DoorValues& values, UiLanguage language)
{
    const bool de = German(language);
    const DriveModel* model = FindDriveModelById(values.modelId);
    if (model == nullptr)
        return At("/door/model", (de ? "unbekanntes Antriebsmodell " : "unknown drive model ") +
                                     Quoted(values.modelId, language));
    // A model whose door kind cannot be chosen is held to horizontal doors.
    if (!values.horizontal && !model->doorKindSelectable)
        return At("/door/kind",
                  de ? "das Modell " + std::string(model->id) + " bewegt nur waagerechte T\u00FCren"
                     : "the model " + std::string(model->id) + " moves horizontal doors only");
    if (values.opposingLeaves && values.telescopic)
        return At("/door/leaves", de ? "zwei gegenl\u00E4ufige Fl\u00FCgel oder teleskopisch, "
                                       "nicht beides"
                                     : "opposing leaves or telescopic, not both");
    if (!values.horizontal && (values.opposingLeaves || values.telescopic))
        return At("/door/leaves", de ? "eine senkrechte T\u00FCr hat einen Fl\u00FCgel"
                                     : "a vertical door has one leaf");
    for (const NumberField& field : kNumberFields)
    {
        const std::optional<double>& x = values.*field.value;
        // An empty field is no problem at this point; the check of the fixed fields below is
        // stricter.
        if (x)
        {
            std::string problem = NumberProblem(field, *x, language);
            if (!problem.empty())
                return problem;
        }
    }
    if (model->fieldsReadOnly)
    {
        struct Fixed
        {
            const char* key;
            std::optional<double> value;
            double fixed;
        };
        const Fixed fixed[] = {
            {"pinionDiameter_mm", values.pinionDiameter_mm, CataloguePinion(*model)},
            {"maxTorque_Nm", values.maxTorque_Nm, CatalogueMaxTorque(*model)},
        };
        for (const Fixed& row : fixed)
        {
            // An empty optional differs from every number, so a fixed field left empty is refused
            // too. Doors from a file had their empty ones filled by ReadDoor.
            if (row.value != row.fixed)
                return At(std::string("/door/") + row.key,
                          de ? "das Modell " + std::string(model->id) + " legt den Wert auf " +
                                   NumberWords(row.fixed, language) + " fest"
                             : "the model " + std::string(model->id) + " fixes it at " +
                                   NumberWords(row.fixed, language));
        }
    }
    return {};
}

// The JSON type keeps keys in the order they are added, so equal documents give equal bytes.
// DoorDigest hashes these bytes: a new key, another order, a higher schema version or a changed
// catalogue figure alters the digest of a door that has not changed.
std::string WriteDoorFile(const DoorDocument& document, std::string_view writtenBy)
{
    const DoorValues& door = document.door;
    const DoorDetails& details = document.details;
    Json file;
    file["format"] = kDoorFileFormat;
    file["schemaVersion"] = kDoorFileSchemaVersion;
    file["writtenBy"] = std::string(writtenBy);
    file["details"] = Json{{"project", details.project},     {"door", details.door},
                           {"customer", details.customer},   {"author", details.author},
                           {"checkedBy", details.checkedBy}, {"notes", details.notes}};
    Json doorJson;
    doorJson["model"] = door.modelId;
    doorJson["kind"] = KindName(door.horizontal);
    doorJson["leaves"] = LeavesName(door);
    for (const NumberField& field : kNumberFields)
        doorJson[field.key] = OptionalNumberJson(door.*field.value);
    file["door"] = std::move(doorJson);
    file["guard"] = Json{{"case", GuardName(door.guardCase)},
                         {"energy_J", NumberJson(EnergyLimitOf(door.guardCase))},
                         {"force_N", NumberJson(ForceLimitOf(door.guardCase))}};
    // The row of the model as this program's catalogue has it; an unknown id (which no
    // reader takes) gets the default model's, so the file stays well-formed.
    const DriveModel* found = FindDriveModelById(door.modelId);
    const DriveModel& model = found != nullptr ? *found : DefaultDriveModel();
    // The id is the door's own even when the figures are the default model's, as ReadCatalogue
    // compares it with the door's model.
    file["catalogue"] = Json{{"id", door.modelId},
                             {"pinionDiameter_mm", NumberJson(CataloguePinion(model))},
                             {"maxTorque_Nm", NumberJson(CatalogueMaxTorque(model))},
                             {"speedLimit_m_s", NumberJson(model.speedLimit)},
                             {"torqueFactor", NumberJson(model.familyTorqueFactor)}};
    // Two blanks of indent, and characters beyond ASCII written as they are. The replace handler
    // turns invalid UTF-8 into U+FFFD, where the default one would throw.
    return file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string WriteDoorFile(const DoorDocument& document)
{
    return WriteDoorFile(document, std::string("wegbild ") + WEGBILD_VERSION);
}

std::optional<DoorDocument> ReadDoorFile(std::string_view bytes, UiLanguage language,
                                         std::string& reason, DoorFileInfo* pInfo)
{
    const bool de = German(language);
    // Repeated here for bytes that did not come through LoadDoorFile, and placed before the parse
    // to bound its work. The messages spell the limit out, so a change of kDoorFileMaxBytes has to
    // reach them here, in FileReason and in LoadDoorFile.
    if (bytes.size() > kDoorFileMaxBytes)
    {
        reason = de ? "gr\u00F6\u00DFer als 256 KiB" : "larger than 256 KiB";
        return std::nullopt;
    }
    try
    {
        std::optional<Json> parsed = ParseStrictly(bytes, language, reason);
        if (!parsed)
            return std::nullopt;
        Json& file = *parsed;
        Reader reader(language, reason);
        // Checked by itself, as a list or a bare number would otherwise be reported as lacking its
        // "format".
        if (!file.is_object())
        {
            reader.Fail("/", "not an object", "kein Objekt");
            return std::nullopt;
        }
        std::string format;
        if (!reader.Text(file, "", "format", format))
            return std::nullopt;
        // Comes before the version, so that some other program's JSON is called no door file and
        // not one of a wrong version.
        if (format != kDoorFileFormat)
        {
            reader.Fail("/format",
                        "not a door file (" + Quoted(format, language) + ", not " +
                            Quoted(kDoorFileFormat, language) + ")",
                        "keine T\u00FCrdatei (" + Quoted(format, language) + " statt " +
                            Quoted(kDoorFileFormat, language) + ")");
            return std::nullopt;
        }
        const Json* version = reader.Member(file, "", "schemaVersion");
        if (version == nullptr)
            return std::nullopt;
        // A version written as 1.0 is a fraction to the parser and is refused.
        if (!version->is_number_integer())
        {
            reader.Fail("/schemaVersion", "not a whole number", "keine ganze Zahl");
            return std::nullopt;
        }
        // A count beyond any signed one is a newer version all the same.
        const std::int64_t schemaVersion =
            version->is_number_unsigned() &&
                    version->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
                ? INT32_MAX
                : version->get<std::int64_t>();
        // Stands before Migrate to give newer files advice of their own. A count above INT32_MAX
        // was lowered to it, so 5000000000 is reported as version 2147483647.
        if (schemaVersion > kDoorFileSchemaVersion)
        {
            const std::string newer = std::to_string(schemaVersion);
            const std::string ours = std::to_string(kDoorFileSchemaVersion);
            reader.Fail("/schemaVersion",
                        "version " + newer + " is newer than this program reads (" + ours +
                            "); open it with a newer Wegbild",
                        "Version " + newer + " ist neuer, als dieses Programm liest (" + ours +
                            "); \u00F6ffnen Sie sie mit einem neueren Wegbild");
            return std::nullopt;
        }
        // The test for less than 1 runs first, so the cast to int sees values from 1 up to the
        // current version.
        if (schemaVersion < 1 || !Migrate(file, static_cast<int>(schemaVersion)))
        {
            const std::string number = std::to_string(schemaVersion);
            reader.Fail("/schemaVersion", "no version " + number + " exists",
                        "eine Version " + number + " gibt es nicht");
            return std::nullopt;
        }
        DoorFileInfo info;
        info.schemaVersion = static_cast<int>(schemaVersion);
        DoorDocument document;
        // The order matters: ReadDoor sets the model id that ReadCatalogue compares. Migrate has
        // already run, so these functions need to know the current layout alone.
        if (!reader.Text(file, "", "writtenBy", info.writtenBy) ||
            !ReadDetails(reader, file, document.details) ||
            !ReadDoor(reader, file, document.door) ||
            !ReadGuard(reader, file, document.door.guardCase, info) ||
            !ReadCatalogue(reader, file, document.door.modelId, info.catalogue))
            return std::nullopt;
        // On success this assignment also empties the reason, whatever the caller's text held
        // before.
        reason = DoorValuesProblem(document.door, language);
        if (!reason.empty())
            return std::nullopt;
        // Copied at the very end, so a refused file leaves the caller's info as it was.
        if (pInfo != nullptr)
            *pInfo = info;
        return document;
    }
    catch (const std::exception&)
    {
        // The checks above leave no call that throws; this keeps the promise if one is missed.
        reason = de ? "unlesbar" : "unreadable";
        return std::nullopt;
    }
}

namespace
{
// The OS's error in the language, for the conditions a user meets; the platform's English
// words otherwise.
std::string FileReason(std::error_code code, const std::string& english, UiLanguage language)
{
    // The English words come from the function that met the error and are passed on unchanged.
    if (!German(language))
        return english;
    struct Words
    {
        std::errc condition;
        const char* german;
    };
    static const Words kWords[] = {
        {std::errc::permission_denied, "Zugriff verweigert"},
        {std::errc::operation_not_permitted, "Vorgang nicht erlaubt"},
        {std::errc::no_such_file_or_directory, "Datei oder Ordner nicht gefunden"},
        {std::errc::is_a_directory, "ist ein Ordner"},
        {std::errc::not_a_directory, "ein Teil des Pfads ist kein Ordner"},
        {std::errc::no_space_on_device, "kein Platz mehr auf dem Datentr\u00E4ger"},
        {std::errc::read_only_file_system, "schreibgesch\u00FCtzter Datentr\u00E4ger"},
        {std::errc::filename_too_long, "Dateiname zu lang"},
        {std::errc::io_error, "Ein-/Ausgabefehler"},
        {std::errc::file_too_large, "gr\u00F6\u00DFer als 256 KiB"},
    };
    for (const Words& words : kWords)
    {
        // Compares by meaning and not by number, so a Windows code for denied access matches the
        // portable condition as well. A condition not in the table falls through to the English
        // words.
        if (code == words.condition)
            return words.german;
    }
    return english;
}
} // namespace

// Writes the document without checking it, so a caller who needs a file that reads back asks
// DoorValuesProblem first. The reason is set on failure and left alone on success.
bool SaveDoorFile(const std::string& path, const DoorDocument& document, UiLanguage language,
                  std::string& reason, std::string_view writtenBy)
{
    std::string english;
    std::error_code code;
    // An empty writtenBy stands for this program's own name and version.
    const std::string text =
        writtenBy.empty() ? WriteDoorFile(document) : WriteDoorFile(document, writtenBy);
    if (WriteFileAtomically(path, text, english, &code))
        return true;
    reason = FileReason(code, english, language);
    return false;
}

std::optional<DoorDocument> LoadDoorFile(const std::string& path, UiLanguage language,
                                         std::string& reason, DoorFileInfo* pInfo)
{
    std::string bytes, english;
    std::error_code code;
    // The limit is handed to the read itself, so a huge file is refused without being parsed.
    if (!ReadFileBounded(path, kDoorFileMaxBytes, bytes, english, &code))
    {
        // Handled apart from FileReason, which in English would give the platform's words and not
        // name the limit.
        reason = code == std::errc::file_too_large
                     ? (German(language) ? "gr\u00F6\u00DFer als 256 KiB" : "larger than 256 KiB")
                     : FileReason(code, english, language);
        return std::nullopt;
    }
    return ReadDoorFile(bytes, language, reason, pInfo);
}
