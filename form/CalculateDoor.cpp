/*
 * Chains reading the form, calculating the profiles and preparing texts and chart. A form is first
 * turned into inputs, then takes the same path as inputs given directly.
 */
#include "CalculateDoor.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"

DoorCalculation CalculateDoor(const DoorForm& form, UiLanguage language)
{
    return CalculateFromInputs(ReadDoorInputs(form), language);
}

DoorCalculation CalculateFromInputs(const DoorInputs& inputs, UiLanguage language, bool withTexts)
{
    DoorCalculation calculation;
    calculation.inputs = inputs;
    calculation.results = CalculateProfiles(calculation.inputs);
    // After a failure the result's other fields mean nothing, so nothing is described.
    if (withTexts && calculation.results.valid)
    {
        calculation.display = DescribeResults(calculation.results, calculation.inputs, language);
        calculation.chart = ComputeChartPoints(calculation.results);
    }
    return calculation;
}
