/*
 * Turns a valid calculation into the texts of the result lists and chart labels, plus the safety
 * edge advice. The lists run maximum, EN953, designated, while the labels follow the chart's order
 * with EN953 first, so the same index can mean different profiles in the two.
 */
#include "DescribeResults.h"

#include "NumberText.h"
#include "UiTexts.h"

#include <climits>
#include <cmath>

namespace
{
constexpr double kGravity = 9.81;

// Kinetic energies are truncated toward zero, not rounded; saturate like RoundHalfUp so
// that an absurd door cannot make the conversion undefined.
int TruncateToInt(double x)
{
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it. An energy of 9.99 becomes 9.
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

std::string Millimetres(double metres)
{
    return FormatInteger(RoundHalfUp(metres * 1000.0));
}

// Braking distance v² / (2 F / m) in mm, evaluated as written.
std::string BrakeDistance(double v, double m, double force)
{
    return FormatInteger(RoundHalfUp((std::pow(v, 2.0) * m) / (force + force) * 1000.0));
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
    // The classes must stay in ascending order, because the first one whose upper torque covers T
    // decides. T = 9 uses the limit 150 and T = 9.5 already 240; a mass equal to the limit gives
    // no advice, nor does a torque above 75.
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
    const double d = in.pinionDiameter;
    const double Fr = in.rollingFriction;
    const bool vertical = in.doorKind == DoorKind::Vertical;
    const char separator = DecimalSeparator(); // one reading for every text of this result

    const MotionProfile* rows[3] = {&r.maximum, &r.en953, &r.designated};
    for (int i = 0; i < 3; ++i)
    {
        const double v = rows[i]->peakSpeed;
        // Only the designated run can be missing; its rows get dashes instead of figures computed
        // from an empty profile.
        if (i == 2 && !r.designatedFeasible)
        {
            // Built as new strings: assigning a literal into the existing element trips a
            // false -Wrestrict warning of GCC 12 at -O3.
            out.speedRows[2] = std::string("-");
            out.timeRows[2] = std::string("-");
            out.energyRows[2] = std::string("- J ");
            out.brakeRows[2] = std::string(vertical ? "- " : "-");
            if (vertical)
                out.brakeUpRows[2] = std::string("- mm ");
            continue;
        }
        out.speedRows[i] = Millimetres(v);
        out.timeRows[i] = FormatFixed(rows[i]->totalTime, 2, separator);
        out.energyRows[i] = FormatInteger(TruncateToInt((std::pow(v, 2.0) * m) * 0.5));
        if (vertical)
        {
            // Gravity reduces the braking force on the way down and adds to it on the way up. With
            // T = 20, d = 0.05, m = 50 and no friction, 800 N becomes 309.5 down and 1290.5 up.
            const double down = ((T + T) / d + Fr) - m * kGravity;
            const double up = ((T + T) / d + m * kGravity) + Fr;
            out.brakeRows[i] = BrakeDistance(v, m, down);
            out.brakeUpRows[i] = BrakeDistance(v, m, up);
        }
        else
        {
            out.brakeRows[i] = BrakeDistance(v, m, (T + T) / d + Fr);
        }
    }

    const MotionProfile* curves[3] = {&r.en953, &r.maximum, &r.designated};
    for (int i = 0; i < 3; ++i)
    {
        // These labels have no dash case: a designated run that is not feasible is formatted from
        // its empty profile.
        out.timeLabels[i] = FormatSignificant(curves[i]->totalTime, 3, separator);
        out.speedLabels[i] = Millimetres(curves[i]->peakSpeed);
    }

    const UiTexts& texts = TextsFor(language);
    out.brakeCaption = vertical ? texts.brakeCaptionVertical : texts.brakeCaptionHorizontal;
    out.safetyEdgeAdvised = SafetyEdgeAdvised(T, m);
    return out;
}
