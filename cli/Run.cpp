#include "Run.h"

#include "CommandLine.h"
#include "CsvOutput.h"
#include "DoorFile.h"
#include "DoorReport.h"
#include "JsonOutput.h"
#include "Output.h"
#include "ShownValue.h"
#include "Solve.h"
#include "Survey.h"
#include "Sweep.h"
#include "TextReport.h"
#include "UiTexts.h"

#include <cerrno>
#include <cstring>
#include <functional>

#ifndef WEGBILD_VERSION
#define WEGBILD_VERSION "unknown"
#endif

#if defined(_WIN32)
#include <windows.h>
#endif

namespace
{
// Whether a write failed because nobody reads the output any more (`| head -1`).
bool ReaderHasGone(int error)
{
#if defined(_WIN32)
    // The C runtime reports a write into a pipe whose reader has gone as EPIPE, as EINVAL
    // (the system's "the pipe is being closed" or "no process is on the other end"), or, under
    // some versions of wine, as EACCES; a pipe's writing end fails in no other such way.
    const bool bPipe = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE;
    return error == EPIPE || (bPipe && (error == EINVAL || error == EACCES));
#else
    return error == EPIPE;
#endif
}

// ---- One renderer per mode and format ---------------------------------------------------------
// Each reports what its output form shows, with the detail it needs, and writes it; it
// returns the exit status and leaves messages for standard error in err.

int DoorStatus(const DoorReport& report)
{
    return report.results.valid ? kExitCalculated : kExitCannotMove;
}

int DoorTable(const DoorRequest& request, Output& out, std::string&)
{
    const DoorReport report = ReportRequestedDoor(request, *request.model, ReportDetail::Full);
    out += FormatDoorReport(request, report);
    return DoorStatus(report);
}

int DoorJsonOutput(const DoorRequest& request, Output& out, std::string&)
{
    const DoorReport report = ReportRequestedDoor(request, *request.model, ReportDetail::Full);
    out += DumpJson(DoorJson(request, report));
    return DoorStatus(report);
}

int DoorCsv(const DoorRequest& request, Output& out, std::string& err)
{
    const DoorReport report = ReportRequestedDoor(request, *request.model, ReportDetail::Figures);
    out += FormatSpeedCsv(report.results);
    // The CSV has no place for it; the window's message goes beside it.
    if (!report.results.valid)
        err = std::string(TextsFor(request.language).cannotMoveWarning) + "\n";
    return DoorStatus(report);
}

int SolutionStatus(const MassSolution& solution)
{
    return solution.outcome == MassOutcome::None ? kExitCannotMove : kExitCalculated;
}

// Also for --csv, which the command line refuses with --solve.
int SolutionTable(const DoorRequest& request, Output& out, std::string&)
{
    const MassSolution solution = SolveMaxMass(request, ReportDetail::Full);
    out += FormatSolution(solution);
    return SolutionStatus(solution);
}

int SolutionJsonOutput(const DoorRequest& request, Output& out, std::string&)
{
    const MassSolution solution = SolveMaxMass(request, ReportDetail::Full);
    out += DumpJson(SolutionJson(solution));
    return SolutionStatus(solution);
}

int SurveyTable(const DoorRequest& request, Output& out, std::string&)
{
    out += FormatSurveyTable(request, SurveyModels(request, ReportDetail::Full));
    return kExitCalculated;
}

int SurveyJsonOutput(const DoorRequest& request, Output& out, std::string&)
{
    out += DumpJson(SurveyJson(request, SurveyModels(request, ReportDetail::Full)));
    return kExitCalculated;
}

int SurveyCsv(const DoorRequest& request, Output& out, std::string&)
{
    out += FormatSurveyCsv(request, SurveyModels(request, ReportDetail::Figures));
    return kExitCalculated;
}

SweepRun SweepOf(const DoorRequest& request, ReportDetail detail)
{
    return [&request, detail](const std::function<bool(const SweepRow&)>& each)
    { ForEachSweepRow(request, detail, each); };
}

int SweepTable(const DoorRequest& request, Output& out, std::string&)
{
    WriteSweepTable(request, SweepOf(request, ReportDetail::Full), out);
    return kExitCalculated;
}

int SweepJsonOutput(const DoorRequest& request, Output& out, std::string&)
{
    WriteSweepJson(request, SweepOf(request, ReportDetail::Warnings), out);
    return kExitCalculated;
}

int SweepCsv(const DoorRequest& request, Output& out, std::string&)
{
    WriteSweepCsv(request, SweepOf(request, ReportDetail::Figures), out);
    return kExitCalculated;
}

enum class RunMode
{
    Door,
    Solve,
    Survey,
    Sweep,
};

using Renderer = int (*)(const DoorRequest& request, Output& out, std::string& err);

struct Rendering
{
    RunMode mode;
    OutputFormat format;
    Renderer render;
};

// Which renderer writes each mode in each format.
constexpr Rendering kRenderings[] = {
    {RunMode::Door, OutputFormat::Table, DoorTable},
    {RunMode::Door, OutputFormat::Json, DoorJsonOutput},
    {RunMode::Door, OutputFormat::Csv, DoorCsv},
    {RunMode::Solve, OutputFormat::Table, SolutionTable},
    {RunMode::Solve, OutputFormat::Json, SolutionJsonOutput},
    {RunMode::Solve, OutputFormat::Csv, SolutionTable},
    {RunMode::Survey, OutputFormat::Table, SurveyTable},
    {RunMode::Survey, OutputFormat::Json, SurveyJsonOutput},
    {RunMode::Survey, OutputFormat::Csv, SurveyCsv},
    {RunMode::Sweep, OutputFormat::Table, SweepTable},
    {RunMode::Sweep, OutputFormat::Json, SweepJsonOutput},
    {RunMode::Sweep, OutputFormat::Csv, SweepCsv},
};

// A sweep, then the heaviest door, then the survey: the command line lets only one be asked.
RunMode ModeOf(const DoorRequest& request)
{
    if (request.sweep)
        return RunMode::Sweep;
    if (request.solveMaxMass)
        return RunMode::Solve;
    if (request.allModels)
        return RunMode::Survey;
    return RunMode::Door;
}

int RunInto(const std::vector<std::string>& args, UiLanguage defaultLanguage, Output& out,
            std::string& err)
{
    const CommandLine commandLine = ParseCommandLine(args, defaultLanguage);
    if (commandLine.outcome == CommandLineOutcome::Answered)
    {
        out += commandLine.text;
        return kExitCalculated;
    }
    if (commandLine.outcome == CommandLineOutcome::UsageError)
    {
        err = commandLine.text;
        return kExitUsage;
    }
    const DoorRequest& request = commandLine.request;
    // The door file first: a script that asked for it learns of a failure before any output.
    if (commandLine.saved)
    {
        std::string reason;
        if (!SaveDoorFile(*request.savePath, *commandLine.saved, UiLanguage::English, reason,
                          "wegbild-calc " WEGBILD_VERSION))
        {
            err = "wegbild-calc: cannot save '" + ShownPath(*request.savePath) + "': " + reason +
                  "\n";
            return kExitWriteError;
        }
    }
    const RunMode mode = ModeOf(request);
    for (const Rendering& rendering : kRenderings)
    {
        if (rendering.mode == mode && rendering.format == request.format)
            return rendering.render(request, out, err);
    }
    return kExitInternalError; // every mode has a renderer for every format
}
} // namespace

RunResult RunCalc(const std::vector<std::string>& args, UiLanguage defaultLanguage)
{
    RunResult result;
    Output out;
    result.status = RunInto(args, defaultLanguage, out, result.err);
    result.out = out.Text();
    return result;
}

int RunAndWrite(const std::vector<std::string>& args, UiLanguage defaultLanguage, std::FILE* out,
                std::FILE* err)
{
    Output output(out);
    std::string messages;
    const int status = RunInto(args, defaultLanguage, output, messages);
    if (const int error = output.Finish(); error != 0 && !ReaderHasGone(error))
    {
        WriteAll(err, std::string("wegbild-calc: write error: ") + std::strerror(error) + "\n");
        return kExitWriteError;
    }
    // A reader that has gone took what it wanted: the run ends as if everything was read.
    WriteAll(err, messages);
    return status;
}
