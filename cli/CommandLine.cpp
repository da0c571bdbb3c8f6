/*
 * Turns the arguments of wegbild-calc into a CommandLine: a request to calculate, a ready answer
 * such as the help, or an error message. Flags builds a table of names, help texts and reader
 * functions; ParseCommandLine looks arguments up in it, and the help and the suggestions for
 * misspelt names come from the same table. Readers check and store single values. Combinations are
 * judged after the loop, then a door file is merged, and the door's and model's rules judge the
 * result. The first problem found ends the work.
 */
#include "CommandLine.h"

#include "DoorFileRequest.h"
#include "NumberText.h"
#include "ShownValue.h"
#include "Sweep.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <system_error>

#ifndef WEGBILD_VERSION
// Used when the build defines no version; --version then prints "wegbild-calc unknown".
#define WEGBILD_VERSION "unknown"
#endif

namespace
{
constexpr const char* kProgram = "wegbild-calc";
constexpr std::size_t kHelpWidth = 79;
// The descriptions start in this column, which leaves them 79 - 26 = 53 characters a line.
constexpr std::size_t kHelpFlagColumn = 26;

std::string Lowered(std::string_view text)
{
    std::string lowered;
    // The cast matters: std::tolower is undefined for the negative values that a signed char gives
    // for bytes above 127.
    for (const char c : text)
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::string Quoted(std::string_view text)
{
    return QuotedValue(text);
}

std::string Joined(std::span<const char* const> names, const char* separator)
{
    std::string list;
    for (const char* name : names)
    {
        if (!list.empty())
            list += separator;
        list += name;
    }
    return list;
}

// ---- Numbers -------------------------------------------------------------------------------

std::string SeparatorHint()
{
    // Where the user's separator is the point itself, the hint names it once; with a comma it
    // reads "at most one '.' or ','".
    const std::string user = DecimalSeparator();
    if (user == ".")
        return "digits with at most one '.'";
    return "digits with at most one '.' or '" + user + "'";
}

// "1.500" read as a grouped integer ("1500") and as a decimal with the user's separator
// ("1,5").
std::string BothReadings(std::string_view text, const std::string& user)
{
    // Expects a text with one '.' and digits around it, which DecimalArgumentProblem has made sure
    // of before it calls. With "1.500" and "," the point is at 1, whole becomes "1500" and decimal
    // "1,5".
    const std::size_t point = text.find('.');
    std::string whole = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
    // Drops leading zeros but leaves at least one digit: "0500" becomes "500", while "0000" has no
    // other digit, so the minimum picks 3 and "0" remains.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string integer(text.substr(0, point));
    std::string fraction(text.substr(point + 1));
    // Zeros at the end of the fraction say nothing; for "2.000" the whole fraction goes, and the
    // separator is then left out too, giving "2".
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string decimal = integer;
    if (!fraction.empty())
    {
        decimal += user;
        decimal += fraction;
    }
    return ShownValue(whole) + " or " + ShownValue(decimal);
}

// "-0", "-0.0": a zero written with a sign, which is zero like any other; the sign says
// nothing about the door and is dropped before the value is used.
bool WrittenAsZero(std::string_view unsignedText)
{
    // Looks just for digits from 1 to 9, so "abc" passes as well. A caller that needs a real
    // number must check that too, as IsSignedZero does through DecimalArgumentProblem. An empty
    // text or a second sign, as in "--0", does not pass.
    return !unsignedText.empty() && unsignedText.front() != '-' &&
           unsignedText.find_first_of("123456789") == std::string_view::npos;
}

bool IsSignedZero(std::string_view text)
{
    // For "-0.0" the rest "0.0" holds no digit above zero and the whole is a valid decimal, so it
    // counts. A lone "-" fails because nothing follows the sign.
    return !text.empty() && text.front() == '-' && WrittenAsZero(text.substr(1)) &&
           DecimalArgumentProblem(text).empty();
}

std::string WithoutZerosSign(const std::string& text)
{
    // "-0.0" becomes "0.0"; other texts come back unchanged. Callers have the value checked first,
    // so a truly negative number such as "-5" has been refused before it gets here.
    return IsSignedZero(text) ? text.substr(1) : text;
}

// ---- Model names ---------------------------------------------------------------------------

std::string Folded(std::string_view name)
{
    // Brings names to a common form for comparison: "RG-2", "rg 2" and "Rg2" all become "rg2". A
    // name of nothing but spaces and dashes becomes empty.
    std::string folded;
    for (const char c : name)
    {
        if (c == ' ' || c == '-')
            continue;
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// A caption names its model as a whole and, for "RG-2 / RGe-2", by each of its halves.
bool CaptionNames(std::string_view caption, const std::string& folded)
{
    // The whole caption is compared with its slash kept, so "RG-2 / RGe-2" matches "rg2/rge2" here
    // and "rg2" or "rge2" in the loop below. folded must not be empty, or an empty part would
    // match; FindDriveModelByName sees to that.
    if (Folded(caption) == folded)
        return true;
    std::size_t begin = 0;
    // The last part has no slash after it: slash is then the caption's size, and begin moves one
    // past it, which ends the loop.
    while (begin <= caption.size())
    {
        const std::size_t slash = std::min(caption.find('/', begin), caption.size());
        if (Folded(caption.substr(begin, slash - begin)) == folded)
            return true;
        begin = slash + 1;
    }
    return false;
}

std::string ModelIdList()
{
    std::string list;
    for (const DriveModel& model : DriveCatalogue())
    {
        if (!list.empty())
            list += ", ";
        list += model.id;
    }
    return list;
}

// ---- The flags -----------------------------------------------------------------------------

constexpr std::array<const char*, 2> kDoorKinds = {"horizontal", "vertical"};
// The order counts: the reader of --leaves uses a name's position as an index into its list of
// LeafArrangement values. The names must be in lower case, because the typed value is lowered
// before it is compared and the names are not.
constexpr std::array<const char*, 3> kLeafArrangements = {"single", "opposing", "telescopic"};
// "de" must stay first, since the reader of --lang takes position 0 for German.
constexpr std::array<const char*, 2> kLanguages = {"de", "en"};

// What the flags read so far have asked for; filled as the arguments are read.
struct Reading
{
    // Refers to the request inside the CommandLine that ParseCommandLine builds, so what a reader
    // stores is already in the result when the loop ends. That object must outlive the Reading.
    DoorRequest& request;
    // Kept as two marks rather than one format, so that giving both --json and --csv can still be
    // noticed after the loop.
    bool json = false;
    bool csv = false;
};

// Checks value and stores it; empty on success, else the reason (without the flag's name).
using ValueReader = std::function<std::string(const std::string& value, Reading& reading)>;
using SwitchReader = std::function<void(Reading& reading)>;

// One row of the flag table. valueName decides the kind: with nullptr ParseCommandLine calls
// readSwitch, otherwise readValue. --help and --version have neither reader, because they are
// answered before a reader would be called.
struct Flag
{
    // Must begin with two dashes: Suggestions skips the first two characters without looking at
    // them.
    std::string name;      // "--mass"
    const char* valueName; // "KG"; nullptr for a switch
    // Must be one of the headings that HelpText goes through; a flag with another group would work
    // but be missing from the help.
    const char* group;     // heading in the help
    std::string help;
    ValueReader readValue;   // for flags with a value
    SwitchReader readSwitch; // for switches
};

std::string ChoiceProblem(const std::string& value, std::span<const char* const> names)
{
    // Upper and lower case do not matter, so "Vertical" is accepted for "vertical". The message
    // quotes the value as it was typed.
    const std::string lowered = Lowered(value);
    for (const char* name : names)
    {
        if (lowered == name)
            return {};
    }
    return Quoted(value) + " is not one of: " + Joined(names, ", ");
}

template <std::size_t N>
std::size_t IndexOf(const std::array<const char*, N>& names, const std::string& value)
{
    // A value that is not in the list gives 0, the same as the first name. Callers therefore let
    // ChoiceProblem refuse unknown values first.
    const std::string lowered = Lowered(value);
    for (std::size_t i = 0; i < N; ++i)
    {
        if (lowered == names[i])
            return i;
    }
    return 0;
}

std::string NumberHelp(const NumberValue& number)
{
    // The copy into a std::string makes the comparisons below compare characters and not
    // addresses. A name that none of them matches gets the text of the closing time, so a number
    // added to NumberValues needs its own case here.
    const std::string name = number.name;
    if (name == "mass")
        return "moved mass of the (first) leaf in kg [80]";
    if (name == "mass2")
        return "mass of the second leaf in kg [80]; only with --leaves opposing, or telescopic, "
               "where it is the geared-down leaf and counts a quarter";
    if (name == "travel")
        return "travel in mm [500]";
    if (name == "rolling-friction")
        return "rolling friction in N [10]";
    if (name == "static-friction")
        return "static friction in N [10]";
    if (name == "pinion")
        return "pinion diameter in mm [the model's, 51 for VLM-1]; fixed for PKS models";
    if (name == "torque")
        return "maximum drive torque T max in Nm [the model's, 6 for VLM-1]; fixed for PKS "
               "models";
    if (name == "energy-limit")
        return "kinetic energy in J that the EN953 profile (2) may carry [10; 4 for a guard "
               "without a safety edge]";
    if (name == "force-limit")
        return "closing force in N that the drive may exert [150; 75 for a guard without a "
               "safety edge]";
    return "designated closing time in s [3]";
}

const char* NumberGroup(const NumberValue& number)
{
    // The two drive numbers are tested by name before positive is looked at, so they stand under
    // "Drive" whatever that member says.
    const std::string name = number.name;
    if (name == "pinion" || name == "torque")
        return "Drive";
    if (number.positive)
        return "Limits";
    return "Door";
}

std::string NumberProblem(const NumberValue& number, const std::string& value)
{
    // Comes before the general check, whose message would offer "zero or more", which is wrong
    // advice for a number that must be above 0. "-5" ends here; "-0" goes on and is refused below
    // as a zero.
    if (number.positive && !value.empty() && value.front() == '-' &&
        !WrittenAsZero(std::string_view(value).substr(1)))
        return Quoted(value) + " is negative; give a value above 0";
    if (std::string problem = DecimalArgumentProblem(value); !problem.empty())
        return problem;
    // The text is a valid decimal by now, so having no digit from 1 to 9 means that it is zero:
    // "0.0" is refused, "0.001" passes.
    if (number.positive && value.find_first_of("123456789") == std::string::npos)
        return Quoted(value) + " is no limit; give a value above 0";
    return {};
}

// The names of the numbers a sweep can take, joined by ", ".
std::string NumberNames()
{
    std::string names;
    for (const NumberValue& number : NumberValues())
    {
        if (!names.empty())
            names += ", ";
        names += number.name;
    }
    return names;
}

// "NAME=FROM:TO:STEP" into range; empty on success, else the reason.
std::string ReadSweep(const std::string& value, SweepRange& range)
{
    // Splits at the first '=' and then at the colons: "mass=50:150:10" gives the number mass, from
    // "50", to "150" and step "10". On failure range may be partly filled, so a caller must not
    // use it then.
    const std::size_t equals = value.find('=');
    const std::string usage = "give NAME=FROM:TO:STEP, as in --sweep mass=50:150:10";
    if (equals == std::string::npos)
        return Quoted(value) + " is not a sweep; " + usage;
    const std::string name = value.substr(0, equals);
    range.number = FindNumberValue(Lowered(name));
    if (range.number == nullptr)
        return Quoted(name) + " is not a number of the door; choose one of: " + NumberNames();
    const std::string bounds = value.substr(equals + 1);
    const std::size_t first = bounds.find(':');
    // With no colon at all, second takes over npos from first, so the next test catches both none
    // and one. Its other half looks for a third colon, as in "1:2:3:4".
    const std::size_t second = first == std::string::npos ? first : bounds.find(':', first + 1);
    if (second == std::string::npos || bounds.find(':', second + 1) != std::string::npos)
        return Quoted(bounds) + " is not FROM:TO:STEP; " + usage;
    range.from = bounds.substr(0, first);
    range.to = bounds.substr(first + 1, second - first - 1);
    range.step = bounds.substr(second + 1);
    // Pointers to the three texts let the loop check each part under its own name and also rewrite
    // it in place.
    const std::pair<const char*, std::string*> parts[] = {
        {"FROM", &range.from}, {"TO", &range.to}, {"STEP", &range.step}};
    for (const auto& [part, text] : parts)
    {
        // Each part must be a plain decimal before SweepRangeProblem and ParseReal see it. A
        // signed zero loses its sign here, so "-0:100:10" runs from "0".
        if (const std::string problem = DecimalArgumentProblem(*text); !problem.empty())
            return std::string(part) + ": " + problem;
        *text = WithoutZerosSign(*text);
    }
    if (const std::string problem = SweepRangeProblem(range); !problem.empty())
        return problem;
    // The range's lower end is its smallest value; the others are above it.
    const std::string& lowest =
        ParseReal(FieldText(range.to)) < ParseReal(FieldText(range.from)) ? range.to : range.from;
    // Applies the number's own rule to the range through its smallest value. For a number that
    // must be above 0, a range with a lower end of 0 is refused here, although 0 is a valid
    // decimal.
    if (const std::string problem = NumberProblem(*range.number, lowest); !problem.empty())
        return "--" + std::string(range.number->name) + " refuses " + ShownValue(lowest) + ": " +
               problem;
    return {};
}

const char* ValueName(const NumberValue& number)
{
    // The result stands after the flag's name in the help and in the message for a missing value,
    // as in "give it as --mass KG". A unit that matches none of the tests is shown as "N".
    const std::string unit = number.unit;
    if (unit == "kg")
        return "KG";
    if (unit == "mm")
        return "MM";
    if (unit == "Nm")
        return "NM";
    if (unit == "s")
        return "S";
    if (unit == "J")
        return "J";
    return "N";
}

std::vector<Flag> Flags(UiLanguage defaultLanguage)
{
    // The order of the entries is the order in which a group's flags appear in the help and in
    // which equally good suggestions are named. Readers return a reason without the flag's name,
    // which ParseCommandLine puts in front.
    std::vector<Flag> flags;
    flags.push_back({"--model",
                     "NAME",
                     "Drive",
                     "drive model [VLM-1]: " + ModelIdList() +
                         ", or the window's captions (PKS 3, TRK 3, RG-2 / RGe-2); case, spaces "
                         "and dashes do not matter",
                     [](const std::string& value, Reading& reading) -> std::string
                     {
                         const DriveModel* model = FindDriveModelByName(value);
                         if (model == nullptr)
                             return Quoted(value) +
                                    " is not a drive model; choose one of: " + ModelIdList();
                         reading.request.model = model;
                         // Tells a named model from the default one; without it, --all-models
                         // could not refuse a --model given beside it.
                         reading.request.modelGiven = true;
                         return {};
                     },
                     {}});
    flags.push_back(
        {"--door",
         "KIND",
         "Door",
         "horizontal [default] or vertical; VLM and PKS models move horizontal doors "
         "only",
         [](const std::string& value, Reading& reading) -> std::string
         {
             if (std::string problem = ChoiceProblem(value, kDoorKinds); !problem.empty())
                 return problem;
             reading.request.doorKindGiven = value;
             // The value has passed ChoiceProblem, so position 1 is "vertical" and anything else
             // is "horizontal".
             reading.request.doorKind =
                 IndexOf(kDoorKinds, value) == 1 ? DoorKind::Vertical : DoorKind::Horizontal;
             return {};
         },
         {}});
    flags.push_back(
        {"--leaves",
         "KIND",
         "Door",
         "single [default], opposing (two opposing leaves) or telescopic; a vertical "
         "door has a single leaf",
         [](const std::string& value, Reading& reading) -> std::string
         {
             if (std::string problem = ChoiceProblem(value, kLeafArrangements); !problem.empty())
                 return problem;
             // Must list the arrangements in the order of kLeafArrangements, since the position
             // found there is the index here.
             static constexpr LeafArrangement kArrangements[] = {LeafArrangement::SingleLeaf,
                                                                 LeafArrangement::OpposingLeaves,
                                                                 LeafArrangement::Telescopic};
             reading.request.leafArrangementGiven = value;
             reading.request.leafArrangement = kArrangements[IndexOf(kLeafArrangements, value)];
             return {};
         },
         {}});
    // One flag for each entry of NumberValues, which NumberNames and ReadSweep use as well, so a
    // number added there becomes a flag and a sweep name together.
    for (const NumberValue& number : NumberValues())
    {
        // The reader keeps a reference to the table's entry, not a copy, so the entries of
        // NumberValues must live as long as the flags do.
        flags.push_back({"--" + std::string(number.name),
                         ValueName(number),
                         NumberGroup(number),
                         NumberHelp(number),
                         [&number](const std::string& value, Reading& reading) -> std::string
                         {
                             if (std::string problem = NumberProblem(number, value);
                                 !problem.empty())
                                 return problem;
                             // number.value is a pointer to a member of the request, which lets
                             // this one reader fill the right field for each number: the mass for
                             // --mass, the travel for --travel.
                             reading.request.*number.value = WithoutZerosSign(value);
                             return {};
                         },
                         {}});
    }
    flags.push_back({"--solve",
                     "WHAT",
                     "Questions",
                     "max-mass: the heaviest first leaf, in steps of 0.1 kg up to 99999 kg, "
                     "with which the door stays within the limits: it can be moved, meets the "
                     "designated time, (3) carries no more than the energy limit and the closing "
                     "force is within the force limit; with the limit that bounds it and the "
                     "calculation at that mass. max-mass-movable: the same for a door that only "
                     "has to be moved and meet the designated time, whatever its energy and force",
                     [](const std::string& value, Reading& reading) -> std::string
                     {
                         static constexpr std::array<const char*, 2> kTargets = {
                             "max-mass", "max-mass-movable"};
                         if (std::string problem = ChoiceProblem(value, kTargets); !problem.empty())
                             return problem;
                         // Set for both targets; the criterion alone tells them apart. Position 1
                         // in kTargets is the target that asks for movement and the designated
                         // time, without the limits.
                         reading.request.solveMaxMass = true;
                         reading.request.massCriterion = IndexOf(kTargets, value) == 1
                                                             ? MassCriterion::Movable
                                                             : MassCriterion::WithinLimits;
                         return {};
                     },
                     {}});
    flags.push_back({"--sweep",
                     "NAME=FROM:TO:STEP",
                     "Questions",
                     "one row per value of a number of the door from FROM to TO by STEP (NAME: " +
                         NumberNames() +
                         "), with the main figures of the three profiles; at most 10,000 rows",
                     [](const std::string& value, Reading& reading) -> std::string
                     {
                         // Read into a local range and stored only when it is complete, so that a
                         // failed sweep leaves nothing half filled in the request.
                         SweepRange range;
                         if (std::string problem = ReadSweep(value, range); !problem.empty())
                             return problem;
                         reading.request.sweep = range;
                         return {};
                     },
                     {}});

    // The default language changes just this help text; ParseCommandLine itself puts it into the
    // request before reading the arguments.
    const char* languageName = defaultLanguage == UiLanguage::German ? "de" : "en";
    flags.push_back(
        {"--lang",
         "LANG",
         "Output",
         std::string("language of the texts, de or en [from your locale, here: ") + languageName +
             "]",
         [](const std::string& value, Reading& reading) -> std::string
         {
             if (std::string problem = ChoiceProblem(value, kLanguages); !problem.empty())
                 return problem;
             reading.request.language =
                 IndexOf(kLanguages, value) == 0 ? UiLanguage::German : UiLanguage::English;
             return {};
         },
         {}});
    flags.push_back({"--json",
                     nullptr,
                     "Output",
                     "one JSON object with the engine's values, exact figures and the window's "
                     "texts (an array with --all-models and --sweep); the JSON schema of its "
                     "layout: " WEGBILD_SCHEMA_PATH,
                     {},
                     [](Reading& reading) { reading.json = true; }});
    flags.push_back({"--csv",
                     nullptr,
                     "Output",
                     "the speed over time of the three profiles in mm/s, for plotting (with "
                     "--all-models one row per model, with --sweep one row per value)",
                     {},
                     [](Reading& reading) { reading.csv = true; }});
    flags.push_back({"--save",
                     "FILE",
                     "Output",
                     "also write the door as a door file that the window opens (FILE.wegbild): "
                     "the door file's door and details with the flags' values; the output is the "
                     "same as without it. An existing FILE is replaced whole or not at all. Only "
                     "the limits of a guard case (10 J and 150 N, 4 J and 75 N); not with "
                     "--all-models, --solve or --sweep",
                     [](const std::string& value, Reading& reading) -> std::string
                     {
                         // An empty value can arrive as "--save=" or as an empty quoted argument.
                         if (value.empty())
                             return "the file name is empty";
                         reading.request.savePath = value;
                         return {};
                     },
                     {}});
    flags.push_back({"--all-models",
                     nullptr,
                     "Output",
                     "the same door with every drive model, each with its own pinion and T max "
                     "unless given: which drive fits?",
                     {},
                     [](Reading& reading) { reading.request.allModels = true; }});
    // This flag and --version are in the table for the help, the lookup and the suggestions. Their
    // readers are empty, and calling an empty std::function would throw, so ParseCommandLine must
    // answer them before it reaches the call.
    flags.push_back({"--help", nullptr, "Output", "print this help and exit", {}, {}});
    flags.push_back({"--version", nullptr, "Output", "print the version and exit", {}, {}});
    return flags;
}

// ---- Help ----------------------------------------------------------------------------------

// text broken into lines of at most width characters at spaces (a longer word stands alone
// on its line); existing line breaks are kept. Widths count characters, not bytes.
std::string WrapText(std::string_view text, std::size_t width)
{
    // Continuation bytes of UTF-8 are not counted, so a word with an umlaut is as wide as it looks
    // and not one byte wider.
    const auto displayWidth = [](std::string_view word)
    {
        return static_cast<std::size_t>(
            std::count_if(word.begin(), word.end(),
                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    // Works word by word and decides before each word whether it still fits. With width 10, "aaaa
    // bbbb cccc" first gives "aaaa bbbb", 9 characters; the third word would need 9 + 1 + 4 = 14,
    // so it starts a new line.
    std::string out;
    std::size_t lineLength = 0;
    std::size_t begin = 0;
    while (begin < text.size())
    {
        if (text[begin] == '\n')
        {
            out += '\n';
            lineLength = 0;
            ++begin;
            continue;
        }
        // Spaces are dropped here and a single one is put back between two words on a line. Runs
        // of spaces therefore shrink to one, and no line starts or ends with a space.
        if (text[begin] == ' ')
        {
            ++begin;
            continue;
        }
        // After the last word nothing is found, and the minimum turns npos into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        const std::size_t wordLength = displayWidth(word);
        if (lineLength > 0 && lineLength + 1 + wordLength > width)
        {
            out += '\n';
            lineLength = 0;
        }
        else if (lineLength > 0)
        {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += wordLength;
        begin = end;
    }
    return out;
}

std::string SeparatorWords()
{
    // The help's counterpart to SeparatorHint; where the user's separator is the point, the text
    // names no second one.
    const std::string user = DecimalSeparator();
    if (user == ".")
        return "\".\"";
    return "\".\" or your locale's \"" + user + "\"";
}

std::string HelpText(const std::vector<Flag>& flags)
{
    std::string out =
        WrapText("Calculates the motion profiles of a power-operated protective door exactly as "
                 "the Wegbild window does: (1) the maximum profile that the drive allows, (2) the "
                 "EN953 profile within 10 J (or --energy-limit) and (3) the profile for the "
                 "designated closing time, "
                 "each with peak speed, travel time, kinetic energy and braking distance, and "
                 "the window's warnings. Without flags it calculates the window's start-up door: "
                 "VLM-1, horizontal, one leaf of 80 kg, 500 mm travel, 10 N rolling and 10 N "
                 "static friction, 3 s.",
                 kHelpWidth) +
        "\n\nUsage: " + kProgram + " [FILE.wegbild] [FLAGS]\n\n" +
        WrapText("FILE.wegbild, a door file saved by the window (or with --save), gives the "
                 "door instead of the start-up door; the flags then change it as the window's "
                 "fields and buttons would: a number flag replaces the file's value, another "
                 "--model brings its own pinion and T max unless given, --door vertical a "
                 "single leaf. The output names the file (JSON: \"source\").",
                 kHelpWidth) +
        "\n";

    // These names fix the order of the sections. The flag table is gone through once for each, and
    // the flags of that group are taken in table order.
    for (const char* group : {"Drive", "Door", "Limits", "Questions", "Output"})
    {
        out += "\n";
        out += group;
        out += ":\n";
        for (const Flag& flag : flags)
        {
            if (std::string(flag.group) != group)
                continue;
            // Two blanks, the short form where there is one, the name and the value's name: "
            // --mass KG" is 11 characters long and gets 15 blanks to reach the description's
            // column.
            std::string left = "  ";
            if (flag.name == "--help")
                left += "-h, ";
            left += flag.name;
            if (flag.valueName != nullptr)
                left += std::string(" ") + flag.valueName;
            const std::string help = WrapText(flag.help, kHelpWidth - kHelpFlagColumn);
            std::string indent(kHelpFlagColumn, ' ');
            // At least one blank must separate the two columns, so a left part of 26 or more
            // characters has its line to itself. "  --sweep NAME=FROM:TO:STEP" has 27, and its
            // description starts on the next line.
            if (left.size() + 1 > kHelpFlagColumn)
                out += left + "\n" + indent;
            else
                out += left + std::string(kHelpFlagColumn - left.size(), ' ');
            // The wrapped text has bare line breaks; copying it by character adds the indent after
            // each one, so that the following lines stay in the description's column.
            for (const char c : help)
            {
                out += c;
                if (c == '\n')
                    out += indent;
            }
            out += '\n';
        }
    }

    // Appended piece by piece: one long chain of + made GCC's -Wrestrict see an overlap that
    // is not there.
    out += '\n';
    out +=
        WrapText(
            "Numbers are decimal: digits with at most one decimal separator, " + SeparatorWords() +
                " (2.5). No signs (-0 is 0), exponents or units. Where your locale writes \",\" "
                "for decimals, a \".\" with exactly three digits after it (1.500) is "
                "refused: write 1500 or 1,5.",
            kHelpWidth) +
        "\n\n" +
        WrapText("--json and --csv exclude each other; --all-models does not take --model. "
                 "--all-models, --solve and --sweep exclude each other; --solve takes "
                 "neither --mass nor --csv, --sweep not the flag it sweeps.",
                 kHelpWidth) +
        "\n\n" +
        WrapText("Limits of EN 953 (EN ISO 14120) for power-operated guards: 10 J and 150 N "
                 "where a protective device (a safety edge) reopens the guard on contact, "
                 "else 4 J and 75 N. The closing force is 2 x T max / pinion diameter (plus "
                 "the weight for a vertical door), with the full torque and without "
                 "friction: a calculated upper bound, to be verified by measurement on the "
                 "machine.",
                 kHelpWidth) +
        "\n\n" +
        WrapText("Exit status: 0 calculated (with --all-models or --sweep: the table made), 1 "
                 "the door cannot be moved with these settings (the output says so; with "
                 "--solve: not even 0.1 kg works), 2 usage error (also a door file that cannot be "
                 "read), 3 write error (the output or the file of --save could not be written, "
                 "as on a full disk), "
                 "4 internal error.",
                 kHelpWidth) +
        "\n\n"
        "Examples:\n"
        "  wegbild-calc\n"
        "  wegbild-calc --model RG-6 --door vertical --travel 1000\n"
        "  wegbild-calc --leaves telescopic --mass 60 --mass2 40 --json\n"
        "  wegbild-calc --time 1.5 --csv > profiles.csv\n"
        "  wegbild-calc --door vertical --mass 120 --all-models\n"
        "  wegbild-calc --energy-limit 4 --force-limit 75\n"
        "  wegbild-calc --torque 3.5 --solve max-mass --time 1.5\n"
        "  wegbild-calc --model RG-3 --solve max-mass-movable --time 2\n"
        "  wegbild-calc --sweep mass=20:200:10 --csv\n"
        "  wegbild-calc --model RG-4 --mass 120 --travel 900 --save gate.wegbild\n"
        "  wegbild-calc gate.wegbild --travel 1000 --json\n";
    return out;
}

// ---- Messages ------------------------------------------------------------------------------

CommandLine UsageError(const std::string& message)
{
    // Builds the result for a wrong argument: the program's name, the message and a pointer to
    // --help. The request in it stays at its defaults; nothing read so far is passed on.
    CommandLine result;
    result.outcome = CommandLineOutcome::UsageError;
    result.text = std::string(kProgram) + ": " + message + "\nRun '" + kProgram +
                  " --help' for the flags and their defaults.\n";
    return result;
}

// A file that cannot be read: the flags are not at fault, so no pointer to the help.
CommandLine FileError(const std::string& message)
{
    // Has the same outcome as a wrong flag, in line with the help, which gives status 2 for both.
    CommandLine result;
    result.outcome = CommandLineOutcome::UsageError;
    result.text = std::string(kProgram) + ": " + message + "\n";
    return result;
}

// Optimal string alignment distance: insertions, deletions, substitutions and swaps of
// neighbours each count one ("--tiem" is one step from "--time").
std::size_t EditDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b, so the
    // answer is in the last cell. The table has (a + 1) times (b + 1) cells, which is why
    // Suggestions compares lengths before it calls.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    // Against an empty text the distance is the number of characters to delete or insert.
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
    {
        for (std::size_t j = 1; j <= b.size(); ++j)
        {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three ways to reach a cell: delete a character of a, insert one of b, or go on
            // diagonally, which is free when both characters are equal.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap goes back two rows and two columns, hence the tests for i and j above 1. For
            // "tiem" and "time" the last two letters are crossed, so d[4][4] is d[2][2] + 1 = 1
            // instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// The flags a misspelt name most likely meant: those it begins (at least two letters), else
// the nearest ones by edit distance when that is small against the name's length.
std::vector<std::string> Suggestions(std::string_view typed, const std::vector<Flag>& flags)
{
    // Goes from the surest guess to the weakest: the same name apart from dashes and case, then
    // names that begin with what was typed, then the nearest by edit distance. A later stage runs
    // only when the earlier ones found nothing.
    std::string bare = Lowered(typed);
    // Removes the leading dashes, however many there are. A text of nothing but dashes becomes
    // empty and finds no suggestion: it is too short for the second stage, and no name is near
    // enough in the third.
    bare.erase(0, std::min(bare.find_first_not_of('-'), bare.size()));
    std::vector<std::string> suggestions;
    for (const Flag& flag : flags)
    {
        if (flag.name.substr(2) == bare) // "-mass" or "--MASS" for --mass
            return {flag.name};
    }
    if (bare.size() >= 2)
    {
        for (const Flag& flag : flags)
        {
            // The 2 skips the flag's own dashes. "--energy" finds --energy-limit here; several
            // flags can begin alike, and they are all named.
            if (flag.name.compare(2, bare.size(), bare) == 0)
                suggestions.push_back(flag.name);
        }
        if (!suggestions.empty())
            return suggestions;
    }
    std::size_t best = std::string::npos;
    for (const Flag& flag : flags)
    {
        // The lengths' difference is the least distance: a pasted text is not worth a table.
        const std::size_t length = flag.name.size() - 2;
        // The smaller size is taken from the larger, since an unsigned difference below zero would
        // become a huge number.
        const std::size_t least =
            bare.size() > length ? bare.size() - length : length - bare.size();
        if (least * 3 > bare.size() + 1)
            continue;
        const std::size_t distance = EditDistance(bare, std::string_view(flag.name).substr(2));
        // Allows about one error for every three characters. A name of 4 may differ by 1, since 3
        // is not above 5 but 6 is; a name of 5 may differ by 2.
        if (distance * 3 > bare.size() + 1)
            continue;
        // A nearer flag throws out those found so far, and flags at the same distance are
        // collected, so the list ends with just the nearest ones.
        if (distance < best)
        {
            best = distance;
            suggestions.clear();
        }
        if (distance == best)
            suggestions.push_back(flag.name);
    }
    return suggestions;
}

std::string UnknownFlagMessage(const std::string& typed, const std::vector<Flag>& flags)
{
    std::string message = ShownValue(typed) + ": no such flag";
    const std::vector<std::string> suggestions = Suggestions(typed, flags);
    // Three suggestions read "; did you mean A, B or C?": the first gets the opening words, the
    // last an "or", those between a comma.
    for (std::size_t i = 0; i < suggestions.size(); ++i)
    {
        message += i == 0 ? "; did you mean " : (i + 1 == suggestions.size() ? " or " : ", ");
        message += suggestions[i];
    }
    if (!suggestions.empty())
        message += "?";
    return message;
}

bool LooksLikeFlag(const std::string& arg)
{
    // Decides whether an argument can serve as the value of the flag before it. "-5" is no flag,
    // so "--mass -5" reaches the number check and is refused as negative, while "--mass --travel"
    // is told that the value is missing. "--" alone is no flag either.
    return (arg.size() > 2 && arg.starts_with("--")) || arg == "-h";
}
} // namespace

std::string DecimalArgumentProblem(std::string_view typed)
{
    // Returns the reason why a text is no usable decimal, or an empty text. The checks build on
    // each other: first sign and characters, then the count of separators and digits, then the
    // double meaning of the point, and last the size.
    if (typed.empty())
        return "the value is empty; give " + SeparatorHint();
    // "-5" is refused here. "-0" passes, and so does "-abc", which has no digit from 1 to 9; the
    // loop below then refuses it as no decimal number.
    if (typed.front() == '-' && !WrittenAsZero(typed.substr(1)))
        return Quoted(typed) + " is negative; give a value of zero or more";
    // A zero with a sign is zero: what follows the sign is judged, and the whole named.
    const std::string_view text = typed.front() == '-' ? typed.substr(1) : typed;

    const std::string user = DecimalSeparator();
    int separators = 0;
    int digits = 0;
    // A point counts as a separator in each locale, beside the user's own. The index moves on
    // inside the branches, because the user's separator may be longer than one byte.
    for (std::size_t at = 0; at < text.size();)
    {
        const char c = text[at];
        if (c >= '0' && c <= '9')
        {
            ++digits;
            ++at;
        }
        else if (c == '.')
        {
            ++separators;
            ++at;
        }
        else if (text.substr(at).starts_with(user)) // all bytes of a multi-byte separator
        {
            ++separators;
            at += user.size();
        }
        else
        {
            return Quoted(typed) + " is not a decimal number; give " + SeparatorHint();
        }
    }
    // "1.5.2" has two separators and "." has no digit, so both are refused; "5." and ".5" are
    // accepted.
    if (separators > 1 || digits == 0)
        return Quoted(typed) + " is not a decimal number; give " + SeparatorHint();

    // Where "," is the decimal separator, "." groups thousands: "1.500" typed for 1500 must
    // not become a door a thousand times too short.
    const std::size_t point = text.find('.');
    // Needs digits before the point and exactly three after it: "1.500" has the point at 1 and 5 -
    // 1 - 1 = 3 digits behind it. "1.50", ".500" and "1,500" can be read in one way only and pass.
    if (user == "," && point != std::string_view::npos && point > 0 && text.size() - point - 1 == 3)
        return Quoted(typed) +
               " reads two ways where ',' is the decimal separator and '.' groups thousands; "
               "write " +
               BothReadings(text, user);

    // Hundreds of integer digits would read as an infinity, which no field can hold; a value
    // too small for a double is no problem, it reads as (nearly) zero like in the window.
    const std::string pointText = ReplaceSeparator(text, user, ".");
    double value = 0.0;
    const auto [end, error] = std::from_chars(pointText.data(), pointText.data() + pointText.size(),
                                              value, std::chars_format::fixed);
    const std::string_view integerPart = std::string_view(pointText).substr(0, pointText.find('.'));
    // from_chars reports out of range both for huge values and for tiny ones. A digit other than 0
    // before the point tells them apart: a 1 with 400 zeros is too large, while "0." with 400
    // zeros and a 1 is let through.
    const bool atLeastOne = integerPart.find_first_not_of('0') != std::string_view::npos;
    if ((error == std::errc::result_out_of_range && atLeastOne) ||
        (error == std::errc() && !std::isfinite(value)))
        return Quoted(typed) + " is too large";
    return {};
}

const DriveModel* FindDriveModelByName(std::string_view name)
{
    const std::string folded = Folded(name);
    // Stops names such as "" or "-", which fold to nothing and could match an empty part of a
    // caption.
    if (folded.empty())
        return nullptr;
    for (const DriveModel& model : DriveCatalogue())
    {
        // The id and the captions of both languages count, whatever language the output has. The
        // first match in catalogue order wins, and the result points to the catalogue's own entry,
        // so the caller must not free it.
        if (Folded(model.id) == folded || CaptionNames(model.captionGerman, folded) ||
            CaptionNames(model.captionEnglish, folded))
            return &model;
    }
    return nullptr;
}

// Reads the arguments once from left to right, then judges what they ask for together. Each return
// before the end carries its own outcome, and Calculate is set just when nothing was refused.
CommandLine ParseCommandLine(const std::vector<std::string>& args, UiLanguage defaultLanguage)
{
    const std::vector<Flag> flags = Flags(defaultLanguage);
    CommandLine result;
    result.request.language = defaultLanguage;
    Reading reading{result.request};
    // Serves to notice a flag given twice, and lets later messages show a value as it was typed,
    // even where the request holds it in another form.
    std::map<std::string, std::string> given; // value flags already read, with their values
    const Flag* previous = nullptr;           // the flag of the argument before, if any

    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (!LooksLikeFlag(arg))
        {
            // A single dash before a letter is a misspelt flag: "-mass" is answered with a
            // suggestion of --mass. "-5" is left for the messages about stray values below.
            if (arg.size() > 1 && arg.front() == '-' && arg[1] != '-' &&
                !std::isdigit(static_cast<unsigned char>(arg[1])))
                return UsageError(UnknownFlagMessage(arg, flags));
            // Only the first argument names a door file, and not when it is a number: a
            // value that lost its flag is never read as a file.
            if (i == 0 && !DecimalArgumentProblem(arg).empty())
            {
                result.request.doorFile = arg;
                continue;
            }
            if (arg.ends_with(".wegbild"))
                return UsageError(Quoted(arg) +
                                  ": unexpected argument; the door file comes "
                                  "first, as in " +
                                  kProgram + " door.wegbild --mass 90");
            // For "--json 3" the likely mistake is a value after a switch, so the message names
            // the switch instead of the general rule.
            if (previous != nullptr && previous->valueName == nullptr)
                return UsageError(Quoted(arg) + ": unexpected argument; " + previous->name +
                                  " takes no value");
            return UsageError(Quoted(arg) +
                              ": unexpected argument; every value follows its flag, as in "
                              "--time 3");
        }
        // The first '=' divides name and value, so "--sweep=mass=50:150:10" gives the value
        // "mass=50:150:10". Without one, npos makes substr take the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg == "-h" ? "--help" : arg.substr(0, equals);
        const auto flag = std::find_if(flags.begin(), flags.end(),
                                       [&name](const Flag& f) { return f.name == name; });
        if (flag == flags.end())
            return UsageError(UnknownFlagMessage(name, flags));
        previous = &*flag;

        if (flag->valueName == nullptr)
        {
            if (equals != std::string::npos)
                return UsageError(name + " takes no value (given " +
                                  Quoted(arg.substr(equals + 1)) + ")");
            // Answered at once: what comes after --help is not read, but a mistake before it has
            // already been reported.
            if (name == "--help")
            {
                result.outcome = CommandLineOutcome::Answered;
                result.text = HelpText(flags);
                return result;
            }
            if (name == "--version")
            {
                result.outcome = CommandLineOutcome::Answered;
                result.text = std::string(kProgram) + " " + WEGBILD_VERSION + "\n";
                return result;
            }
            flag->readSwitch(reading);
            continue;
        }

        std::string value;
        // After '=' the value may begin with dashes or be empty. As a separate argument it must
        // not look like a flag, and the extra step of i keeps it from being read again as an
        // argument of its own.
        if (equals != std::string::npos)
        {
            value = arg.substr(equals + 1);
        }
        else if (i + 1 < args.size() && !LooksLikeFlag(args[i + 1]))
        {
            value = args[++i];
        }
        else
        {
            return UsageError(name + ": the value is missing; give it as " + name + " " +
                              flag->valueName);
        }
        // "--mass 80 --mass=90" is refused rather than letting the last one win. Switches do not
        // come here, since setting one twice changes nothing.
        if (const auto before = given.find(name); before != given.end())
            return UsageError(name + " is given twice (" + Quoted(before->second) + " and " +
                              Quoted(value) + "); give it once");
        given.emplace(name, value);
        if (const std::string problem = flag->readValue(value, reading); !problem.empty())
        {
            // A sweep's problem may lie in any of its parts; the message shows them all.
            if (name == "--sweep")
                return UsageError(name + " " + ShownValue(value) + ": " + problem);
            return UsageError(name + ": " + problem);
        }
    }

    // The checks down to the door file look at the flags alone. They must stay ahead of the merge,
    // so that a value from the file is not blamed on a flag that nobody gave.
    DoorRequest& request = result.request;
    if (reading.json && reading.csv)
        return UsageError("--json and --csv exclude each other; give one of them");
    if (request.allModels && request.modelGiven)
        return UsageError("--model " + ShownValue(given["--model"]) +
                          ": --all-models takes every model in turn; leave out --model");
    const bool solve = request.solveMaxMass;
    const bool sweep = request.sweep.has_value();
    // Counts how many of the three are asked for. If all are given, the message names --solve and
    // --sweep.
    if ((request.allModels ? 1 : 0) + (solve ? 1 : 0) + (sweep ? 1 : 0) > 1)
        return UsageError(std::string(solve && sweep ? "--solve and --sweep"
                                      : solve        ? "--solve and --all-models"
                                                     : "--sweep and --all-models") +
                          " exclude each other; give one of them");
    if (solve && request.mass)
        return UsageError("--mass " + ShownValue(*request.mass) +
                          ": --solve max-mass finds the mass; leave out --mass");
    if (solve && reading.csv)
        return UsageError("--csv: --solve max-mass writes a table or JSON; leave out --csv");
    if (request.savePath && (request.allModels || solve || sweep))
        return UsageError("--save " + ShownPath(*request.savePath) + ": " +
                          (solve   ? "--solve finds the mass"
                           : sweep ? "--sweep calculates many doors"
                                   : "--all-models takes every model in turn") +
                          ", --save writes one door as given; leave out one of them");
    if (sweep)
    {
        const std::string name = request.sweep->number->name;
        // The sweep's number points to its own member of the request, so this one test finds a
        // fixed value beside the sweep for whichever number is swept: --mass 80 with --sweep
        // mass=50:150:10 is refused.
        if (request.*request.sweep->number->value)
            return UsageError("--" + name + " " +
                              ShownValue(*(request.*request.sweep->number->value)) + ": --sweep " +
                              ShownValue(given["--sweep"]) + " gives the " + name +
                              " already; leave out --" + name);
    }
    // The door file's door, changed by the flags; the rules below judge the result.
    if (request.doorFile)
    {
        std::string reason;
        const std::optional<DoorDocument> document =
            LoadDoorFile(*request.doorFile, UiLanguage::English, reason);
        if (!document)
            return FileError("cannot read the door file '" + ShownPath(*request.doorFile) +
                             "': " + reason);
        // Runs after all flags are read, because the flags change the file's door and not the
        // other way round.
        if (const std::string problem = ApplyDoorFile(*document, request); !problem.empty())
            return UsageError(problem);
    }
    if (sweep)
    {
        // The rules see the swept value as given; which value does not matter to them.
        DoorRequest swept = request;
        swept.*swept.sweep->number->value = swept.sweep->from;
        std::string problem = DoorRuleProblem(swept);
        if (problem.empty())
        {
            const std::vector<RuleBreach> breaches = ModelRuleBreaches(swept, *swept.model);
            if (!breaches.empty())
                problem = BreachMessage(breaches.front(), *swept.model);
        }
        if (!problem.empty())
            return UsageError("--sweep " + ShownValue(given["--sweep"]) + ": " + problem);
    }
    // Both marks cannot be set here, since that was refused above, so the order of the two tests
    // does not matter.
    request.format = reading.json  ? OutputFormat::Json
                     : reading.csv ? OutputFormat::Csv
                                   : OutputFormat::Table;

    if (const std::string problem = DoorRuleProblem(request); !problem.empty())
        return UsageError(problem);
    // With --all-models no single model can be at fault: the help promises status 0 once the table
    // is made. Otherwise the first breach is reported and ends the run.
    if (!request.allModels)
    {
        const std::vector<RuleBreach> breaches = ModelRuleBreaches(request, *request.model);
        if (!breaches.empty())
            return UsageError(BreachMessage(breaches.front(), *request.model));
    }
    // Built last, from the request with the file merged in and the rules passed. If no document
    // results, its reason becomes a usage error and nothing is calculated.
    if (request.savePath)
    {
        std::string problem;
        result.saved = SavedDocument(request, problem);
        if (!result.saved)
            return UsageError(problem);
    }
    result.outcome = CommandLineOutcome::Calculate;
    return result;
}
