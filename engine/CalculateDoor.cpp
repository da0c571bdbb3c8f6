/*
 * Runs one calculation from form to output: the inputs are read once and shared by the later
 * steps, and display and chart keep their defaults unless the results are valid.
 */
#include "CalculateDoor.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"

DoorCalculation CalculateDoor(const DoorForm& form, UiLanguage language)
{
    DoorCalculation calculation;
    calculation.inputs = ReadDoorInputs(form);
    calculation.results = CalculateProfiles(calculation.inputs);
    if (calculation.results.valid)
    {
        calculation.display = DescribeResults(calculation.results, calculation.inputs, language);
        calculation.chart = ComputeChartPoints(calculation.results);
    }
    return calculation;
}
