#include "CalculateDoor.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"

DoorCalculation CalculateDoor(const DoorForm& form, UiLanguage language, double energyLimit)
{
    DoorCalculation calculation;
    calculation.inputs = ReadDoorInputs(form);
    calculation.inputs.energyLimit = energyLimit;
    calculation.results = CalculateProfiles(calculation.inputs);
    if (calculation.results.valid)
    {
        calculation.display = DescribeResults(calculation.results, calculation.inputs, language);
        calculation.chart = ComputeChartPoints(calculation.results);
    }
    return calculation;
}
