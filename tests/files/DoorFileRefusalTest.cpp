// Files the reader refuses: each fault in a small fixture, with the one line that names it and
// its place, in both languages; and what it must still take.

#include "DoorFile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Json = nlohmann::ordered_json;

// A door every field of which is set: RG-4 moves doors of either kind and leaves its pinion
// and T max to the user.
DoorDocument SampleDocument()
{
    DoorDocument document;
    document.details = {"Project", "Door 7", "Customer", "Author", "Checker", "Notes"};
    DoorValues& door = document.door;
    // The guard's case is not set here and keeps its default, for which the refusals below expect
    // 10 J and 150 N.
    door.modelId = "RG-4";
    door.horizontal = true;
    // Goes with the second leaf's mass. It is also why changing only the kind to vertical is
    // refused at /door/leaves.
    door.opposingLeaves = true;
    door.leafMass_kg = 80;
    door.secondLeafMass_kg = 60;
    door.travel_mm = 500;
    door.staticFriction = 10;
    door.rollingFriction = 10;
    door.pinionDiameter_mm = 73;
    door.designatedTime_s = 3;
    door.maxTorque_Nm = 32;
    return document;
}

// One change at a JSON pointer: a new value (JSON text), or none to remove the key.
struct Change
{
    // An empty pointer stands for the whole file.
    const char* pointer;
    // As this is JSON text, a string needs quotes of its own: "\"1\"" puts in the text 1, while
    // "1" puts in the number.
    const char* value; // nullptr: remove
};

struct Refusal
{
    // Applied in order. Some faults need several changes, because a door that is wrong in a second
    // place could be refused for that one instead.
    std::vector<Change> changes;
    const char* english;
    const char* german;
};

// Starts from what the writer makes of the sample door, so that apart from the changes the file is
// one the reader takes.
std::string Changed(const std::vector<Change>& changes)
{
    // The ordered variant of the JSON type keeps the keys in the order in which the writer put
    // them.
    Json file = Json::parse(WriteDoorFile(SampleDocument()));
    for (const Change& change : changes)
    {
        const Json::json_pointer pointer(change.pointer);
        // A key is removed through its parent, so a removal needs a pointer that is not empty.
        // Setting a value at a key that does not exist adds the key; a misspelt pointer would
        // therefore make an unknown key, which the reader accepts, and the refusal would fail to
        // come.
        if (change.value == nullptr)
            file[pointer.parent_pointer()].erase(pointer.back());
        else if (pointer.empty())
            file = Json::parse(change.value);
        else
            file[pointer] = Json::parse(change.value);
    }
    // Numbers are written anew here and may change their look: 0.00001 goes into the file as
    // 1e-05.
    return file.dump(2);
}

// Reads the same bytes once in each language and expects the whole reason, word for word.
void ExpectRefused(const std::string& bytes, const char* english, const char* german)
{
    for (const auto& [language, expected] :
         {std::pair{UiLanguage::English, english}, std::pair{UiLanguage::German, german}})
    {
        std::string reason;
        DoorFileInfo info;
        // A mark to tell whether the reader writes to the info before it has accepted the file.
        info.writtenBy = "untouched";
        EXPECT_EQ(ReadDoorFile(bytes, language, reason, &info), std::nullopt) << expected;
        EXPECT_EQ(reason, expected);
        EXPECT_EQ(info.writtenBy, "untouched") << "a refused file fills in nothing";
    }
}

// Each case damages the sample door and expects the JSON pointer of the fault, a colon and the
// reason. Text quoted from the file is tamed first: a line break in a model's name becomes U+FFFD
// and a long name is cut with an ellipsis, so the reason stays one short line.
TEST(DoorFileRefusal, EachFaultOfTheLayoutIsNamedWithItsPlace)
{
    // The limits follow the window's fields and count characters, not size: 12.5 has four and does
    // not fit the three of the torque, and 0.00001 is refused although 1e-05 would fit in five.
    // The highest 64-bit version is reported as 2147483647, the top of a 32-bit int. Model names
    // are case-sensitive, and since /catalogue/id must equal the door's model, cases that switch
    // the model change both. For PKS-1, one of the two fixed values is right each time, so only
    // the other can be named.
    const Refusal refusals[] = {
        {{{"", "[]"}}, "/: not an object", "/: kein Objekt"},
        {{{"/format", "\"door\""}},
         "/format: not a door file (\"door\", not \"wegbild-door\")",
         "/format: keine T\u00FCrdatei (\u201Edoor\u201C statt \u201Ewegbild-door\u201C)"},
        {{{"/format", nullptr}}, "/format: missing", "/format: fehlt"},
        {{{"/schemaVersion", "2"}},
         "/schemaVersion: version 2 is newer than this program reads (1); open it with a newer "
         "Wegbild",
         "/schemaVersion: Version 2 ist neuer, als dieses Programm liest (1); \u00F6ffnen Sie "
         "sie mit einem neueren Wegbild"},
        {{{"/schemaVersion", "18446744073709551615"}},
         "/schemaVersion: version 2147483647 is newer than this program reads (1); open it "
         "with a newer Wegbild",
         "/schemaVersion: Version 2147483647 ist neuer, als dieses Programm liest (1); "
         "\u00F6ffnen Sie sie mit einem neueren Wegbild"},
        {{{"/schemaVersion", "0"}},
         "/schemaVersion: no version 0 exists",
         "/schemaVersion: eine Version 0 gibt es nicht"},
        {{{"/schemaVersion", "\"1\""}},
         "/schemaVersion: not a whole number",
         "/schemaVersion: keine ganze Zahl"},
        {{{"/schemaVersion", "1.0"}},
         "/schemaVersion: not a whole number",
         "/schemaVersion: keine ganze Zahl"},
        {{{"/writtenBy", "null"}}, "/writtenBy: not a text", "/writtenBy: kein Text"},
        {{{"/details", "\"x\""}}, "/details: not an object", "/details: kein Objekt"},
        {{{"/details/notes", "5"}}, "/details/notes: not a text", "/details/notes: kein Text"},
        {{{"/details/checkedBy", nullptr}},
         "/details/checkedBy: missing",
         "/details/checkedBy: fehlt"},
        {{{"/door/model", "\"RG-9\""}},
         "/door/model: unknown drive model \"RG-9\"",
         "/door/model: unbekanntes Antriebsmodell \u201ERG-9\u201C"},
        {{{"/door/model", "\"rg-4\""}},
         "/door/model: unknown drive model \"rg-4\"",
         "/door/model: unbekanntes Antriebsmodell \u201Erg-4\u201C"},
        {{{"/door/model", "\"RG-4\\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\""}},
         "/door/model: unknown drive model \"RG-4\uFFFDxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\"",
         "/door/model: unbekanntes Antriebsmodell "
         "\u201ERG-4\uFFFDxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\u201C"},
        {{{"/door/kind", "\"diagonal\""}},
         "/door/kind: not one of \"horizontal\", \"vertical\"",
         "/door/kind: nicht eins von \u201Ehorizontal\u201C, \u201Evertical\u201C"},
        {{{"/door/leaves", "true"}}, "/door/leaves: not a text", "/door/leaves: kein Text"},
        {{{"/door/travel_mm", "\"500\""}},
         "/door/travel_mm: not a number",
         "/door/travel_mm: keine Zahl"},
        {{{"/door/travel_mm", "true"}},
         "/door/travel_mm: not a number",
         "/door/travel_mm: keine Zahl"},
        {{{"/door/travel_mm", nullptr}}, "/door/travel_mm: missing", "/door/travel_mm: fehlt"},
        {{{"/door/travel_mm", "-5"}},
         "/door/travel_mm: negative; the field takes no sign",
         "/door/travel_mm: negativ, das Feld nimmt kein Vorzeichen"},
        {{{"/door/leafMass_kg", "80.5"}},
         "/door/leafMass_kg: not a whole number; the field takes digits only",
         "/door/leafMass_kg: keine ganze Zahl, das Feld nimmt nur Ziffern"},
        {{{"/door/staticFriction_N", "1e-3"}},
         "/door/staticFriction_N: not a whole number; the field takes digits only",
         "/door/staticFriction_N: keine ganze Zahl, das Feld nimmt nur Ziffern"},
        {{{"/door/travel_mm", "123456"}},
         "/door/travel_mm: more characters than the field takes (5)",
         "/door/travel_mm: mehr Stellen, als das Feld nimmt (5)"},
        {{{"/door/maxTorque_Nm", "12.5"}},
         "/door/maxTorque_Nm: more characters than the field takes (3)",
         "/door/maxTorque_Nm: mehr Stellen, als das Feld nimmt (3)"},
        {{{"/door/designatedTime_s", "0.00001"}},
         "/door/designatedTime_s: more characters than the field takes (5)",
         "/door/designatedTime_s: mehr Stellen, als das Feld nimmt (5)"},
        {{{"/door/kind", "\"vertical\""}},
         "/door/leaves: a vertical door has one leaf",
         "/door/leaves: eine senkrechte T\u00FCr hat einen Fl\u00FCgel"},
        {{{"/door/model", "\"VLM-2\""},
          {"/catalogue/id", "\"VLM-2\""},
          {"/door/kind", "\"vertical\""},
          {"/door/leaves", "\"single\""}},
         "/door/kind: the model VLM-2 moves horizontal doors only",
         "/door/kind: das Modell VLM-2 bewegt nur waagerechte T\u00FCren"},
        {{{"/door/model", "\"PKS-1\""},
          {"/catalogue/id", "\"PKS-1\""},
          {"/door/pinionDiameter_mm", "60"},
          {"/door/maxTorque_Nm", "3.7"}},
         "/door/pinionDiameter_mm: the model PKS-1 fixes it at 57",
         "/door/pinionDiameter_mm: das Modell PKS-1 legt den Wert auf 57 fest"},
        {{{"/door/model", "\"PKS-1\""},
          {"/catalogue/id", "\"PKS-1\""},
          {"/door/pinionDiameter_mm", "57"},
          {"/door/maxTorque_Nm", "3.8"}},
         "/door/maxTorque_Nm: the model PKS-1 fixes it at 3.7",
         "/door/maxTorque_Nm: das Modell PKS-1 legt den Wert auf 3,7 fest"},
        {{{"/guard", "[]"}}, "/guard: not an object", "/guard: kein Objekt"},
        {{{"/guard/case", "\"none\""}},
         "/guard/case: not one of \"reopeningDevice\", \"noDevice\"",
         "/guard/case: nicht eins von \u201EreopeningDevice\u201C, \u201EnoDevice\u201C"},
        {{{"/guard/energy_J", "4"}},
         "/guard/energy_J: not the limit of the guard's case, 10 J",
         "/guard/energy_J: nicht die Grenze des Falls, 10 J"},
        {{{"/guard/case", "\"noDevice\""}},
         "/guard/energy_J: not the limit of the guard's case, 4 J",
         "/guard/energy_J: nicht die Grenze des Falls, 4 J"},
        {{{"/guard/force_N", "75"}},
         "/guard/force_N: not the limit of the guard's case, 150 N",
         "/guard/force_N: nicht die Grenze des Falls, 150 N"},
        {{{"/catalogue", nullptr}}, "/catalogue: missing", "/catalogue: fehlt"},
        {{{"/catalogue/id", "\"RG-3\""}},
         "/catalogue/id: not the door's model \"RG-4\"",
         "/catalogue/id: nicht das Modell der T\u00FCr, \u201ERG-4\u201C"},
        {{{"/catalogue/speedLimit_m_s", "\"fast\""}},
         "/catalogue/speedLimit_m_s: not a number",
         "/catalogue/speedLimit_m_s: keine Zahl"},
        {{{"/catalogue/speedLimit_m_s", "0"}},
         "/catalogue/speedLimit_m_s: not above zero",
         "/catalogue/speedLimit_m_s: nicht gr\u00F6\u00DFer als null"},
        {{{"/catalogue/maxTorque_Nm", "-1"}},
         "/catalogue/maxTorque_Nm: negative",
         "/catalogue/maxTorque_Nm: negativ"},
    };
    for (const Refusal& refusal : refusals)
    {
        // The cases share one check, so the English reason serves as the label of the one that
        // failed.
        SCOPED_TRACE(refusal.english);
        ExpectRefused(Changed(refusal.changes), refusal.english, refusal.german);
    }
}

// These faults cannot be made with Changed, which parses the file and writes it out again as valid
// JSON.
TEST(DoorFileRefusal, BytesThatAreNoJsonAreNamedWithLineAndColumn)
{
    const std::string sample = WriteDoorFile(SampleDocument());
    std::string duplicated = sample;
    // Puts a second travel_mm in front of the first. An ordinary parse would keep just one of the
    // two values without a word, so the reader has to look for the repeat itself.
    duplicated.insert(duplicated.find("\"travel_mm\""), "\"travel_mm\": 400,\n    ");
    std::string badUtf8 = sample;
    // 0xC3 opens a two-byte UTF-8 character, but 0x28 cannot be its second byte. In the line of
    // checkedBy the text starts at column 19, so the fault is reported at 20, where the wrong byte
    // stands.
    badUtf8.replace(badUtf8.find("Checker"), 1, "\xC3\x28");
    struct Case
    {
        std::string bytes;
        const char* english;
        const char* german;
    };
    // Lines and columns count from 1 and name the character that broke the text, or the place just
    // past the end if it stops too early: "{" gives column 2. Columns count characters, not bytes,
    // so the umlaut in the fourth case counts once and the x stands at 18. The case with a NUL
    // needs its length of 10, or the string would end there. The 100000 nested arrays are valid
    // JSON of 200000 bytes, below the size limit, so they must be read without exhausting the
    // stack and are refused only for not being an object.
    const Case cases[] = {
        {"", "not JSON (line 1, column 1)", "kein JSON (Zeile 1, Spalte 1)"},
        {"{", "not JSON (line 1, column 2)", "kein JSON (Zeile 1, Spalte 2)"},
        {"{\"format\": \"wegbild-door\",\n  \"schemaVersion\": tru}",
         "not JSON (line 2, column 23)", "kein JSON (Zeile 2, Spalte 23)"},
        {"{\"format\": \"T\u00FCr\" x}", "not JSON (line 1, column 18)",
         "kein JSON (Zeile 1, Spalte 18)"},
        {sample + "x", "not JSON (line 39, column 1)", "kein JSON (Zeile 39, Spalte 1)"},
        {std::string("{\"a\": \"\0\"}", 10), "not JSON (line 1, column 8)",
         "kein JSON (Zeile 1, Spalte 8)"},
        {badUtf8, "not JSON (line 10, column 20)", "kein JSON (Zeile 10, Spalte 20)"},
        {"[1e999]", "a number out of range", "eine Zahl au\u00DFerhalb des Zahlenbereichs"},
        {duplicated, "/door/travel_mm: twice in one object",
         "/door/travel_mm: zweimal im selben Objekt"},
        {sample + std::string(256 * 1024, ' '), "larger than 256 KiB",
         "gr\u00F6\u00DFer als 256 KiB"},
        {std::string(100000, '[') + std::string(100000, ']'), "/: not an object", "/: kein Objekt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english);
        ExpectRefused(c.bytes, c.english, c.german);
    }
}

// Keys a later release of the same version adds, and the byte-order mark some editors write,
// are no reason to refuse a door.
TEST(DoorFileRefusal, UnknownKeysAndAByteOrderMarkAreTaken)
{
    Json file = Json::parse(WriteDoorFile(SampleDocument()));
    // Unknown keys are tried inside two known objects and at the top level, with a text, an array
    // and an object as values.
    file["door"]["colour"] = "RAL 7035";
    file["guard"]["note"] = Json::array({1, 2});
    file["attachments"] = Json::object({{"photo", "door.jpg"}});
    // Once on a single line without the mark and once indented with it, so neither the layout nor
    // the three bytes in front matter.
    for (const std::string& bytes : {file.dump(), "\xEF\xBB\xBF" + file.dump(2)})
    {
        std::string reason;
        const std::optional<DoorDocument> read = ReadDoorFile(bytes, UiLanguage::English, reason);
        ASSERT_TRUE(read.has_value()) << reason;
        // The added keys leave no trace: the door read is equal to one that never had them.
        EXPECT_EQ(*read, SampleDocument());
    }
}

// What the window's buttons and fields cannot hold, as DoorValuesProblem names it for a
// writer that checks before saving.
TEST(DoorFileRefusal, ValuesTheWindowCannotHoldAreNamed)
{
    // Works on the values directly, because JSON has no way to write NaN or infinity and a file
    // could not carry them.
    struct Case
    {
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*change)(DoorValues&);
        const char* english;
    };
    // The first case sets only telescopic, as the sample already has opposing leaves, and the two
    // together are the fault.
    const Case cases[] = {
        {[](DoorValues& v) { v.telescopic = true; },
         "/door/leaves: opposing leaves or telescopic, not both"},
        {[](DoorValues& v) { v.designatedTime_s = std::numeric_limits<double>::quiet_NaN(); },
         "/door/designatedTime_s: not a finite number"},
        {[](DoorValues& v) { v.secondLeafMass_kg = std::numeric_limits<double>::infinity(); },
         "/door/secondLeafMass_kg: not a finite number"},
        {[](DoorValues& v) { v.modelId = ""; }, "/door/model: unknown drive model \"\""},
        {[](DoorValues& v) { v.rollingFriction = 2.5; },
         "/door/rollingFriction_N: not a whole number; the field takes digits only"},
    };
    for (const Case& c : cases)
    {
        // A fresh copy in each round, so that the changes do not add up.
        DoorValues values = SampleDocument().door;
        // An empty text means that there is no problem. Checked before the change, it shows that
        // the reason expected below comes from the change alone.
        ASSERT_EQ(DoorValuesProblem(values, UiLanguage::English), "");
        c.change(values);
        EXPECT_EQ(DoorValuesProblem(values, UiLanguage::English), c.english);
    }
}
} // namespace
