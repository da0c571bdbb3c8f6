/*
 * Turns one argument list into one output and an exit status. The parsed command line either ends
 * the run with its own text or yields a request, which is answered by a survey of the models or by
 * the calculation of a single door. Results go to out, while usage errors and the warning beside
 * the CSV go to err, so out can be piped on without messages mixed in.
 */
#include "RunCalc.h"

#include "BuildDoorForm.h"
#include "DoorCalculation.h"
#include "DoorJson.h"
#include "DoorReport.h"
#include "DumpJson.h"
#include "ModelSurvey.h"
#include "ParseCommandLine.h"
#include "SpeedCsv.h"
#include "UiTexts.h"

int RunCalc(const std::vector<std::string>& args, UiLanguage defaultLanguage, std::ostream& out,
            std::ostream& err)
{
    const CommandLine commandLine = ParseCommandLine(args, defaultLanguage);
    if (commandLine.outcome == CommandLineOutcome::Answered)
    {
        out << commandLine.text;
        return kExitCalculated;
    }
    if (commandLine.outcome == CommandLineOutcome::UsageError)
    {
        err << commandLine.text;
        return kExitUsage;
    }

    const CalcRequest& request = commandLine.request;
    // The survey returns before request.model is dereferenced below. Its status is kExitCalculated
    // whatever the fits hold, and each format but Json, Csv included, gets the table.
    if (request.allModels)
    {
        const std::vector<ModelFit> fits = SurveyModels(request);
        out << (request.format == OutputFormat::Json ? DumpJson(SurveyJson(fits, request.language))
                                                     : FormatSurveyTable(fits, request));
        return kExitCalculated;
    }

    const DoorCalculation calculation =
        CalculateDoor(BuildDoorForm(request, *request.model), request.language);
    switch (request.format)
    {
    case OutputFormat::Table:
        out << FormatDoorReport(calculation, *request.model, request.language);
        break;
    case OutputFormat::Json:
        out << DumpJson(DoorCalculationJson(calculation));
        break;
    case OutputFormat::Csv:
        out << FormatSpeedCsv(calculation.results);
        // The CSV has no place for it; the window's message goes beside it.
        if (!calculation.results.valid)
            err << TextsFor(request.language).cannotMoveWarning << '\n';
        break;
    }
    return calculation.results.valid ? kExitCalculated : kExitCannotMove;
}
