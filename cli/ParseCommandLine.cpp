/*
 * Turns the arguments into a CommandLine: a request to calculate, a finished answer for help or
 * version, or a usage error. DefineFlags declares the flags on a CLI11 app, whose validators
 * reject bad words and numbers during the parse while the raw texts land in Flags.
 * ParseCommandLine then translates the flags that were given into the CalcRequest. The door's
 * rules and, for a single model, that model's rules are checked last, on the complete request.
 */
#include "ParseCommandLine.h"

#include "CHelpFormatter.h"
#include "DecimalArgument.h"
#include "DoorRules.h"
#include "DriveCatalogue.h"
#include "ModelNames.h"
#include "NumberText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#ifndef WEGBILD_VERSION
// Used when the build defines no version; --version then prints "wegbild-calc unknown".
#define WEGBILD_VERSION "unknown"
#endif

namespace
{
constexpr const char* kProgram = "wegbild-calc";

std::string Lowered(std::string text)
{
    // tolower is defined only for unsigned char values and EOF, and a plain char may be negative.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Joined(std::span<const char* const> names)
{
    std::string list;
    for (const char* name : names)
    {
        if (!list.empty())
            list += ", ";
        list += name;
    }
    return list;
}

// Position matters in these three lists, because IndexOf turns a word into its index and
// ParseCommandLine maps the index to an enum value. The words must be lower case, since the typed
// value is lowered before it is compared.
constexpr std::array<const char*, 2> kDoorKinds = {"horizontal", "vertical"};
constexpr std::array<const char*, 3> kLeafArrangements = {"single", "opposing", "telescopic"};
constexpr std::array<const char*, 2> kLanguages = {"de", "en"};

// One of a few words, ignoring case.
CLI::Validator Choice(std::span<const char* const> names)
{
    // The validator captures the span, not the words, so the array behind it must outlive the app;
    // the constant arrays above do. For CLI11 an empty result means accepted, and other text is
    // the error message.
    return CLI::Validator(
        [names](std::string& value) -> std::string
        {
            const std::string lowered = Lowered(value);
            for (const char* name : names)
            {
                if (lowered == name)
                    return {};
            }
            return "'" + value + "' is not one of: " + Joined(names);
        },
        "", "");
}

// The options checked here are bound to strings, so CLI11 converts nothing itself and the number
// travels on as text.
CLI::Validator DecimalNumber()
{
    return CLI::Validator([](std::string& value) { return DecimalArgumentProblem(value); }, "", "");
}

// Uses the same lookup as ParseCommandLine does after the parse, so a name accepted here is found
// again there.
CLI::Validator ModelName()
{
    return CLI::Validator(
        [](std::string& value) -> std::string
        {
            if (FindDriveModelByName(value) != nullptr)
                return {};
            return "'" + value + "' is not a drive model; choose one of: " +
                   ModelCaptionList(UiLanguage::German) + " (PKS also as TRK)";
        },
        "", "");
}

// CLI11 reads "--mass=" as a flag without its value; split it so that the empty value reaches
// the number check and is reported as empty.
std::vector<std::string> SplitEmptyValues(const std::vector<std::string>& args)
{
    std::vector<std::string> split;
    for (const std::string& arg : args)
    {
        // More than three characters means that a name stands between the dashes and the sign, so
        // "--=" is left alone. The equals sign must also be the first one: "--mass=" becomes
        // "--mass" and "", while "--model=a=" has the value "a=" and stays whole.
        if (arg.size() > 3 && arg.starts_with("--") && arg.back() == '=' &&
            arg.find('=') == arg.size() - 1)
        {
            split.push_back(arg.substr(0, arg.size() - 1));
            split.emplace_back();
        }
        else
        {
            split.push_back(arg);
        }
    }
    return split;
}

std::string SeparatorWords()
{
    const char user = DecimalSeparator();
    if (user == '.')
        return "\".\"";
    return std::string("\".\" or your locale's \"") + user + "\"";
}

// CLI11 keeps references to these members and writes to them during the parse, so the object must
// stay in place until app.parse returns. Whether a flag was given is asked of app.count, not read
// from an empty string.
struct Flags
{
    std::string model;
    std::string door;
    std::string leaves;
    std::string lang;
    std::array<std::string, 8> numbers; // in the order of kNumberFlags
    bool json = false;
    bool csv = false;
    bool allModels = false;
};

// One row per number flag. The member pointer says which field of CalcRequest receives the text,
// so that one loop can declare all the flags and another can store them.
struct NumberFlag
{
    const char* name;
    const char* unit;
    const char* help;
    std::optional<std::string> CalcRequest::*target;
};

// A row's index is also its index in Flags::numbers. A new row needs both array sizes raised, or
// the loops over this table would run past the end of numbers.
const std::array<NumberFlag, 8> kNumberFlags = {{
    {"--mass", "KG", "moved mass of the (first) leaf in kg [80]", &CalcRequest::mass},
    {"--mass2", "KG",
     "mass of the second leaf in kg [80]; only with --leaves opposing, or telescopic, where it "
     "is the geared-down leaf and counts a quarter",
     &CalcRequest::mass2},
    {"--travel", "MM", "travel in mm [500]", &CalcRequest::travel},
    {"--rolling-friction", "N", "rolling friction in N [10]", &CalcRequest::rollingFriction},
    {"--static-friction", "N", "static friction in N [10]", &CalcRequest::staticFriction},
    {"--pinion", "MM", "pinion diameter in mm [the model's, 51 for VLM-1]; fixed for PKS models",
     &CalcRequest::pinion},
    {"--torque", "NM",
     "maximum drive torque T max in Nm [the model's, 6 for VLM-1]; fixed for "
     "PKS models",
     &CalcRequest::torque},
    {"--time", "S", "designated closing time in s [3]", &CalcRequest::time},
}};

void DefineFlags(CLI::App& app, Flags& flags, UiLanguage defaultLanguage)
{
    app.description(
        "Calculates the motion profiles of a power-operated protective door exactly as the "
        "Wegbild window does: (1) the maximum profile that the drive allows, (2) the EN953 "
        "profile within 10 J and (3) the profile for the designated closing time, each with "
        "peak speed, travel time, kinetic energy and braking distance, and the window's "
        "warnings. Without flags it calculates the window's start-up door: VLM-1, horizontal, "
        "one leaf of 80 kg, 500 mm travel, 10 N rolling and 10 N static friction, 3 s.");
    app.formatter(std::make_shared<CHelpFormatter>(26, 79));

    app.add_option("--model", flags.model,
                   "drive model [VLM-1]: " + ModelCaptionList(UiLanguage::German) +
                       " (PKS also as TRK); case, spaces and dashes do not matter, RG-2 and "
                       "RGe-2 both name RG-2 / RGe-2")
        ->type_name("NAME")
        ->check(ModelName())
        ->group("Drive");

    app.add_option("--door", flags.door,
                   "horizontal [default] or vertical; VLM and PKS models move horizontal doors "
                   "only")
        ->type_name("KIND")
        ->check(Choice(kDoorKinds))
        ->group("Door");
    app.add_option("--leaves", flags.leaves,
                   "single [default], opposing (two opposing leaves) or telescopic; a vertical "
                   "door has a single leaf")
        ->type_name("KIND")
        ->check(Choice(kLeafArrangements))
        ->group("Door");

    for (std::size_t i = 0; i < kNumberFlags.size(); ++i)
    {
        const NumberFlag& number = kNumberFlags[i];
        // Pinion and torque belong to the drive and are listed in the help beside --model; the
        // other numbers describe the door.
        const bool drive =
            number.target == &CalcRequest::pinion || number.target == &CalcRequest::torque;
        app.add_option(number.name, flags.numbers[i], number.help)
            ->type_name(number.unit)
            ->check(DecimalNumber())
            ->group(drive ? "Drive" : "Door");
    }

    const char* languageName = defaultLanguage == UiLanguage::German ? "de" : "en";
    app.add_option("--lang", flags.lang,
                   std::string("language of the texts, de or en [from your locale, here: ") +
                       languageName + "]")
        ->type_name("LANG")
        ->check(Choice(kLanguages))
        ->group("Output");
    CLI::Option* json = app.add_flag("--json", flags.json,
                                     "one JSON object with the engine's values and the window's "
                                     "texts (an array with --all-models)")
                            ->group("Output");
    CLI::Option* csv =
        app.add_flag("--csv", flags.csv,
                     "the speed over time of the three profiles in mm/s, for plotting")
            ->group("Output");
    CLI::Option* allModels =
        app.add_flag("--all-models", flags.allModels,
                     "the same door with every drive model, each with its own pinion and T max "
                     "unless given: which drive fits?")
            ->group("Output");
    // In CLI11 an exclusion works both ways, so one call per pair is enough. --json and
    // --all-models are not paired and may be combined.
    json->excludes(csv);
    allModels->excludes(csv);
    // get_option throws for a name not yet defined, so --model must be added before this line.
    allModels->excludes(app.get_option("--model"));
    app.set_help_flag("-h,--help", "print this help and exit")->group("Output");
    app.set_version_flag("--version", std::string(kProgram) + " " + WEGBILD_VERSION,
                         "print the version and exit")
        ->group("Output");

    app.footer(
        WrapText("Numbers are decimal: digits with at most one decimal separator, " +
                     SeparatorWords() + " (2.5). No signs, exponents or units.",
                 79) +
        "\n\n" +
        WrapText("--json and --csv exclude each other; --all-models takes neither --model nor "
                 "--csv.",
                 79) +
        "\n\n" +
        WrapText("Exit status: 0 calculated (with --all-models: the table made), 1 the door "
                 "cannot be moved with these settings (the output says so), 2 usage error.",
                 79) +
        "\n\n"
        "Examples:\n"
        "  wegbild-calc\n"
        "  wegbild-calc --model RG-6 --door vertical --travel 1000\n"
        "  wegbild-calc --leaves telescopic --mass 60 --mass2 40 --json\n"
        "  wegbild-calc --time 1.5 --csv > profiles.csv\n"
        "  wegbild-calc --door vertical --mass 120 --all-models");
}

// The request in the result keeps its initial values; only outcome and text carry meaning here.
CommandLine UsageError(std::string message)
{
    CommandLine result;
    result.outcome = CommandLineOutcome::UsageError;
    result.text = std::string(kProgram) + ": " + message + "\nRun '" + kProgram +
                  " --help' for the flags and their defaults.\n";
    return result;
}

// An unknown word gives 0, the same as the first word. Callers therefore pass only values of flags
// that were given and so have passed the Choice check.
template <std::size_t N>
std::size_t IndexOf(const std::array<const char*, N>& names, const std::string& value)
{
    const std::string lowered = Lowered(value);
    for (std::size_t i = 0; i < N; ++i)
    {
        if (lowered == names[i])
            return i;
    }
    return 0;
}
} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, UiLanguage defaultLanguage)
{
    CLI::App app{"", kProgram};
    Flags flags;
    DefineFlags(app, flags, defaultLanguage);

    // CLI11's parse for a vector takes the arguments from the back, so they must be handed over in
    // reverse. Splitting comes first, while a flag still stands before its value.
    std::vector<std::string> reversed = SplitEmptyValues(args);
    std::reverse(reversed.begin(), reversed.end());
    try
    {
        // Help and version also arrive as exceptions. Their types derive from ParseError, so their
        // handlers must stay ahead of the general one, which would otherwise report them as usage
        // errors.
        app.parse(reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        return {CommandLineOutcome::Answered, app.help(), {}};
    }
    catch (const CLI::CallForVersion& e)
    {
        return {CommandLineOutcome::Answered, std::string(e.what()) + "\n", {}};
    }
    catch (const CLI::ParseError& e)
    {
        return UsageError(e.what());
    }

    CommandLine result;
    result.outcome = CommandLineOutcome::Calculate;
    CalcRequest& request = result.request;
    // Recorded separately because request.model is filled in either way and no longer shows
    // whether the user chose it.
    request.modelGiven = app.count("--model") > 0;
    request.model = request.modelGiven ? FindDriveModelByName(flags.model) : FindDriveModel(1075);
    if (app.count("--door") > 0)
    {
        // The word as typed is kept beside the enum value. Without the flag both fields keep the
        // request's initial values.
        request.doorKindGiven = flags.door;
        request.doorKind =
            IndexOf(kDoorKinds, flags.door) == 1 ? DoorKind::Vertical : DoorKind::Horizontal;
    }
    if (app.count("--leaves") > 0)
    {
        request.leafArrangementGiven = flags.leaves;
        // In the order of kLeafArrangements: "telescopic" has index 2 there and picks the third
        // entry here.
        static constexpr LeafArrangement kArrangements[] = {LeafArrangement::SingleLeaf,
                                                            LeafArrangement::OpposingLeaves,
                                                            LeafArrangement::Telescopic};
        request.leafArrangement = kArrangements[IndexOf(kLeafArrangements, flags.leaves)];
    }
    for (std::size_t i = 0; i < kNumberFlags.size(); ++i)
    {
        // Only numbers that were given are stored. The others stay empty optionals, which keeps a
        // typed value distinct from a default: "--pinion 51" sets the field, leaving the flag out
        // does not.
        if (app.count(kNumberFlags[i].name) > 0)
            request.*kNumberFlags[i].target = flags.numbers[i];
    }
    request.language = defaultLanguage;
    if (app.count("--lang") > 0)
        request.language =
            IndexOf(kLanguages, flags.lang) == 0 ? UiLanguage::German : UiLanguage::English;
    // The order of the tests decides nothing between JSON and CSV, as the parse has already
    // refused the two together.
    request.format = flags.json  ? OutputFormat::Json
                     : flags.csv ? OutputFormat::Csv
                                 : OutputFormat::Table;
    request.allModels = flags.allModels;

    // These rules concern the door itself and hold for a survey too, so they are checked before
    // any model is considered.
    if (const std::string problem = DoorRuleProblem(request); !problem.empty())
        return UsageError(problem);
    // Skipped for a survey, where request.model is merely the default and a model that refuses the
    // door becomes a row with its reason instead of an error. For a single model, only the first
    // breach is reported.
    if (!request.allModels)
    {
        const std::vector<RuleBreach> breaches = ModelRuleBreaches(request, *request.model);
        if (!breaches.empty())
            return UsageError(BreachMessage(breaches.front(), *request.model));
    }
    return result;
}
