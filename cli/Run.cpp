#include "Run.h"

#include "CommandLine.h"
#include "CsvOutput.h"
#include "JsonOutput.h"
#include "Solve.h"
#include "Survey.h"
#include "Sweep.h"
#include "TextReport.h"
#include "UiTexts.h"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace
{
// Whether a write failed because nobody reads the output any more (`| head -1`).
bool ReaderHasGone(int error)
{
#if defined(_WIN32)
    // The C runtime reports a write into a pipe whose reader has gone as EINVAL (the
    // system's "the pipe is being closed") or EPIPE; into a pipe nothing else fails so.
    const bool bPipe = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE;
    return error == EPIPE || (bPipe && error == EINVAL);
#else
    return error == EPIPE;
#endif
}
} // namespace

RunResult RunCalc(const std::vector<std::string>& args, UiLanguage defaultLanguage)
{
    RunResult result;
    const CommandLine commandLine = ParseCommandLine(args, defaultLanguage);
    if (commandLine.outcome == CommandLineOutcome::Answered)
    {
        result.out = commandLine.text;
        return result;
    }
    if (commandLine.outcome == CommandLineOutcome::UsageError)
    {
        result.err = commandLine.text;
        result.status = kExitUsage;
        return result;
    }

    const DoorRequest& request = commandLine.request;
    if (request.sweep)
    {
        const std::vector<SweepRow> rows = SweepRows(request);
        switch (request.format)
        {
        case OutputFormat::Table:
            result.out = FormatSweepTable(request, rows);
            break;
        case OutputFormat::Json:
            result.out = DumpJson(SweepJson(request, rows));
            break;
        case OutputFormat::Csv:
            result.out = FormatSweepCsv(request, rows);
            break;
        }
        return result;
    }
    if (request.solveMaxMass)
    {
        const MassSolution solution = SolveMaxMass(request);
        result.out = request.format == OutputFormat::Json ? DumpJson(SolutionJson(solution))
                                                          : FormatSolution(solution);
        result.status =
            solution.outcome == MassSolution::Outcome::None ? kExitCannotMove : kExitCalculated;
        return result;
    }
    if (request.allModels)
    {
        const std::vector<ModelFit> fits = SurveyModels(request);
        switch (request.format)
        {
        case OutputFormat::Table:
            result.out = FormatSurveyTable(request, fits);
            break;
        case OutputFormat::Json:
            result.out = DumpJson(SurveyJson(request, fits));
            break;
        case OutputFormat::Csv:
            result.out = FormatSurveyCsv(request, fits);
            break;
        }
        return result;
    }

    const DoorCalculation calculation = CalculateRequestedDoor(request, *request.model);
    switch (request.format)
    {
    case OutputFormat::Table:
        result.out = FormatDoorReport(request, calculation, *request.model);
        break;
    case OutputFormat::Json:
        result.out = DumpJson(DoorJson(request, calculation, *request.model));
        break;
    case OutputFormat::Csv:
        result.out = FormatSpeedCsv(calculation.results);
        // The CSV has no place for it; the window's message goes beside it.
        if (!calculation.results.valid)
            result.err = std::string(TextsFor(request.language).cannotMoveWarning) + "\n";
        break;
    }
    result.status = calculation.results.valid ? kExitCalculated : kExitCannotMove;
    return result;
}

int WriteAll(std::FILE* stream, std::string_view text)
{
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        return errno != 0 ? errno : EIO;
    if (std::fflush(stream) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

int RunAndWrite(const std::vector<std::string>& args, UiLanguage defaultLanguage, std::FILE* out,
                std::FILE* err)
{
    const RunResult result = RunCalc(args, defaultLanguage);
    if (const int error = WriteAll(out, result.out); error != 0)
    {
        // Nobody reads any more; like cat, say nothing.
        if (!ReaderHasGone(error))
            WriteAll(err, std::string("wegbild-calc: write error: ") + std::strerror(error) + "\n");
        return kExitWriteError;
    }
    WriteAll(err, result.err);
    return result.status;
}
