#include "DescribeResults.h"

#include "ComputeResultFigures.h"
#include "LimitChecks.h"
#include "NumberText.h"
#include "UiTexts.h"

#include <cmath>

namespace
{
std::string Millimetres(double metres)
{
    return FormatInteger(RoundHalfUp(metres * 1000.0));
}
} // namespace

bool SafetyEdgeAdvised(double T, double m)
{
    struct TorqueClass
    {
        double upperTorque;
        double massLimit;
    };
    static constexpr TorqueClass kClasses[] = {
        {4.0, 60.0}, {9.0, 150.0}, {20.0, 240.0}, {32.0, 300.0}, {50.0, 500.0}, {75.0, 600.0},
    };
    if (!(T > 0.0))
        return false;
    for (const TorqueClass& c : kClasses)
    {
        if (T <= c.upperTorque)
            return m > c.massLimit;
    }
    return false;
}

ResultDisplay DescribeResults(const ProfileResults& r, const DoorInputs& in, UiLanguage language)
{
    ResultDisplay out;
    const double m = r.movedMass;
    const double T = in.maxTorque;
    const bool vertical = in.doorKind == DoorKind::Vertical;
    const char separator = DecimalSeparator(); // one reading for every text of this result

    const ResultFigures figures = ComputeResultFigures(r, in);
    const ProfileFigures* rows[3] = {&figures.maximum, &figures.en953,
                                     figures.designated ? &*figures.designated : nullptr};
    for (int i = 0; i < 3; ++i)
    {
        if (rows[i] == nullptr) // only row 3, when the designated time is too short
        {
            // Every column shows its unit beside the list, so the placeholder is the bare
            // dash in each. Built as new strings: assigning a literal into the existing
            // element trips a false -Wrestrict warning of GCC 12 at -O3.
            for (std::array<std::string, 3>* list :
                 {&out.speedRows, &out.timeRows, &out.energyRows, &out.brakeRows})
                (*list)[2] = std::string("-");
            if (vertical)
                out.brakeUpRows[2] = std::string("-");
            continue;
        }
        const ProfileFigures& f = *rows[i];
        out.speedRows[i] = FormatInteger(RoundHalfUp(f.peakSpeed));
        out.timeRows[i] = FormatFixed(f.travelTime, 2, separator);
        out.energyRows[i] = FormatInteger(ShownWholeJoules(f.kineticEnergy));
        out.brakeRows[i] = FormatInteger(RoundHalfUp(f.brakingDistance));
        if (f.brakingDistanceUp)
            out.brakeUpRows[i] = FormatInteger(RoundHalfUp(*f.brakingDistanceUp));
    }

    const MotionProfile* curves[3] = {&r.en953, &r.maximum, &r.designated};
    for (int i = 0; i < 3; ++i)
    {
        out.timeLabels[i] = FormatSignificant(curves[i]->totalTime, 3, separator);
        out.speedLabels[i] = Millimetres(curves[i]->peakSpeed);
    }

    const UiTexts& texts = TextsFor(language);
    out.brakeCaption = vertical ? texts.brakeCaptionVertical : texts.brakeCaptionHorizontal;
    out.safetyEdgeAdvised = SafetyEdgeAdvised(T, m);
    return out;
}
