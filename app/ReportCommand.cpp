/*
 * Writes a door's sizing report to a PDF from the command line, without opening a window. main
 * asks AsksForReport first and then leaves the whole run to RunReportCommand. That reads the
 * arguments into a ReportRequest, loads the door file, gathers a ReportSource and prints it
 * through WritePdf. Each stage ends the run with its own message and exit status when it fails.
 */
#include "ReportCommand.h"

#include "CDC.h"
#include "CWinApp.h"
#include "WinPrint.h"

#include "DocumentTitle.h"
#include "DoorFile.h"
#include "FileTexts.h"
#include "InterfaceLanguage.h"
#include "SizingReport.h"

#include <clocale>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace
{
// Keep these names in step with Slot: a name only here would start the command and then be
// refused, and one only in Slot would not start it.
constexpr std::string_view kOptions[] = {"--report", "--output", "--language"};

struct ReportRequest
{
    // An empty optional means "not given", which is how a repeated or a missing option is noticed.
    std::optional<std::string> doorFile, output, language;
};

int UsageError(const std::string& message)
{
    // The message comes without a line break; the status is returned so that the caller can pass
    // it straight on.
    std::fprintf(stderr, "wegbild: %s\nRun 'wegbild --help' for its options.\n", message.c_str());
    return 2;
}

// The option's value slot for an argument "--name" or "--name=value"; nullptr for another.
std::optional<std::string>* Slot(ReportRequest& request, std::string_view name)
{
    if (name == "--report")
        return &request.doorFile;
    if (name == "--output")
        return &request.output;
    if (name == "--language")
        return &request.language;
    return nullptr;
}

// Reads the arguments; an empty message when they are sound.
std::string ReadRequest(int argc, char** argv, ReportRequest& request)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        // Only the first '=' splits: "--output=a=b.pdf" gives the name "--output" and the value
        // "a=b.pdf". Without one, find returns npos and substr keeps the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string>* pSlot = Slot(request, name);
        if (pSlot == nullptr)
            return "'" + std::string(argument) +
                   "' does not go with --report; give --report FILE.wegbild --output OUT.pdf "
                   "and, if you like, --language de|en";
        if (pSlot->has_value())
            return std::string(name) + " is given twice";
        // The following argument is taken as the value whatever it looks like, even when it starts
        // with "--", and ++i keeps the loop from reading it again as an option.
        if (equals != std::string_view::npos)
            *pSlot = std::string(argument.substr(equals + 1));
        else if (i + 1 < argc)
            *pSlot = std::string(argv[++i]);
        else
            return std::string(name) + " needs a value";
        // Catches "--output=" as well as an empty argument after the name.
        if ((*pSlot)->empty())
            return std::string(name) + " needs a value";
    }
    if (!request.doorFile)
        return "--output needs --report FILE.wegbild, the door to report on";
    if (!request.output)
        return "--report needs --output OUT.pdf, the file to write";
    if (request.language && *request.language != "de" && *request.language != "en")
        return "--language " + *request.language + ": give de or en";
    return std::string();
}

// Writes the report's one page into the PDF file; false when it cannot be written.
bool WritePdf(const std::string& path, const ReportSource& source)
{
    CDC dc;
    // The && keeps the report from being printed into a context that could not be attached.
    return dc.Attach(CreatePdfDC(path.c_str(), ReportDocumentInfo(source), GetUserPaperSize())) &&
           PrintSizingReport(dc, source);
}
} // namespace

bool AsksForReport(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        // One match is enough, even a lone --language, so that ReadRequest can say what is
        // missing.
        for (std::string_view option : kOptions)
            if (argument.substr(0, argument.find('=')) == option)
                return true;
    }
    return false;
}

int RunReportCommand(int argc, char** argv)
{
    ReportRequest request;
    if (const std::string problem = ReadRequest(argc, argv, request); !problem.empty())
        return UsageError(problem);

    // Read in the C locale, so that the reader's reason is in English, as wegbild-calc's.
    std::string reason;
    // The file is loaded before the locale changes and before the toolkit starts, so an unreadable
    // door ends the run early.
    const std::optional<DoorDocument> document =
        LoadDoorFile(*request.doorFile, UiLanguage::English, reason);
    if (!document)
    {
        std::fprintf(stderr, "wegbild: cannot read the door file '%s': %s\n",
                     request.doorFile->c_str(), reason.c_str());
        return 2;
    }
    // The user's locale for the numbers' separator and, unless given, the language.
    const char* localeName = std::setlocale(LC_ALL, "");
    ReportSource source;
    // ReadRequest has let only "de" and "en" through, so whatever is not "de" is English here.
    source.language = request.language
                          ? (*request.language == "de" ? UiLanguage::German : UiLanguage::English)
                          : InterfaceLanguageFor(localeName);
    source.values = document->door;
    source.details = document->details;
    source.fileName = FileNameOf(*request.doorFile);
    source.createdAt = std::time(nullptr);

    const std::string output = *request.output;
    // The callback holds source and output by reference, so it has to run before this function
    // returns.
    return AfxRunWithoutDisplay(
        argc, argv,
        [&]
        {
            if (WritePdf(output, source))
                return 0;
            std::fprintf(
                stderr, "wegbild: cannot write '%s': %s\n", output.c_str(),
                PdfFailureReason(UiLanguage::English, output, CanCreatePdfDC() != FALSE).c_str());
            return 3;
        });
}
