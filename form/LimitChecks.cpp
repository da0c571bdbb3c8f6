#include "LimitChecks.h"

#include "ClosingForce.h"
#include "ComputeResultFigures.h"
#include "NumberText.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
// How far a figure may lie from a whole number or a limit and still count as it: the
// calculation's few roundings (a square root, a square, two products) stay within this.
constexpr double kUlpsOfRounding = 4.0;

double UnitInTheLastPlace(double x)
{
    const double magnitude = std::fabs(x);
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

bool WithinRounding(double a, double b)
{
    return std::fabs(a - b) <= kUlpsOfRounding * UnitInTheLastPlace(b);
}

// x truncated toward zero, or the whole number it lies within rounding of.
double TruncatedUnlessWhole(double x)
{
    const double whole = std::round(x);
    if (std::isfinite(whole) && WithinRounding(x, whole))
        return whole;
    return std::trunc(x);
}

int SaturatedInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

// The digits before the decimal point of a finite figure's magnitude, at least one.
int IntegerDigits(double x)
{
    int digits = 1;
    while (digits < 17 && std::pow(10.0, digits) <= std::fabs(x))
        ++digits;
    return digits;
}

// wholeText, else the first of decimalsText(1), decimalsText(2), ... up to 17 significant
// digits whose value, read back as the user reads it, lies above limit exactly when the figure
// does; the last tried when none does.
std::string TextBesideLimit(double figure, double limit, const std::string& wholeText,
                            const std::function<std::string(int)>& decimalsText)
{
    const bool above = IsAboveLimit(figure, limit);
    std::string text = wholeText;
    for (int decimals = 1; (ParseReal(text) > limit) != above; ++decimals)
    {
        if (IntegerDigits(figure) + decimals > 17)
            break;
        text = decimalsText(decimals);
    }
    return text;
}

const char* ProfileMark(LimitedProfile profile)
{
    switch (profile)
    {
    case LimitedProfile::Maximum:
        return "(1)";
    case LimitedProfile::En953:
        return "(2)";
    case LimitedProfile::Designated:
        break;
    }
    return "(3)";
}
} // namespace

bool IsAboveLimit(double figure, double limit)
{
    if (!(figure > limit))
        return false;
    return std::isinf(figure) || !WithinRounding(figure, limit);
}

int ShownWholeJoules(double energy)
{
    return SaturatedInt(TruncatedUnlessWhole(energy));
}

LimitCheck CheckLimits(const ProfileResults& results, const DoorInputs& inputs, double forceLimit)
{
    LimitCheck check;
    check.energyLimit = inputs.energyLimit;
    check.forceLimit = forceLimit;
    check.closingForce = ClosingForceBound(results, inputs);
    check.effectiveClosingForce = EffectiveClosingForce(results, inputs);
    check.forceLimitExceeded =
        std::isfinite(check.closingForce) && IsAboveLimit(check.closingForce, forceLimit);
    if (!results.valid)
        return check;

    const ResultFigures figures = ComputeResultFigures(results, inputs);
    check.maximumAboveEnergyLimit = IsAboveLimit(figures.maximum.kineticEnergy, inputs.energyLimit);
    if (IsAboveLimit(figures.en953.kineticEnergy, inputs.energyLimit))
        check.energyExcesses.push_back({LimitedProfile::En953, figures.en953.kineticEnergy});
    if (figures.designated && IsAboveLimit(figures.designated->kineticEnergy, inputs.energyLimit))
        check.energyExcesses.push_back(
            {LimitedProfile::Designated, figures.designated->kineticEnergy});
    return check;
}

std::string ClosingForceWarningText(UiLanguage language, double forceLimit)
{
    if (language == UiLanguage::German)
        return "Schliesskraft über " + LimitText(forceLimit) +
               " N:\ndie Schliesskraft muss begrenzt werden!";
    return "Closing force above " + LimitText(forceLimit) +
           " N:\nthe closing force must be limited!";
}

std::string EnergyWarningText(UiLanguage language, const EnergyExcess& excess, double energyLimit)
{
    // As the lists truncate the energy, so do the decimals that the warning may add.
    const double energy = excess.energy;
    const std::string shown =
        TextBesideLimit(energy, energyLimit, FormatInteger(ShownWholeJoules(energy)),
                        [energy](int decimals)
                        {
                            const double scale = std::pow(10.0, decimals);
                            return FormatSignificant(TruncatedUnlessWhole(energy * scale) / scale,
                                                     IntegerDigits(energy) + decimals);
                        });
    const bool german = language == UiLanguage::German;
    const bool designated = excess.profile == LimitedProfile::Designated;
    std::string text = german ? "Energie von " : "Energy of ";
    text += std::string(ProfileMark(excess.profile)) + " " + shown + " J " +
            (german ? "über " : "above ") + LimitText(energyLimit) + " J:\n";
    if (german)
        text += designated ? "die vorgegebene Zeit muss länger sein!"
                           : "die Türe muss langsamer fahren!";
    else
        text +=
            designated ? "the designated time must be longer!" : "the door must move more slowly!";
    return text;
}

std::string FigureBesideLimit(double figure, double limit)
{
    if (!std::isfinite(figure))
        return "ERROR";
    return TextBesideLimit(figure, limit, FormatSignificant(figure, 1),
                           [figure](int decimals)
                           { return FormatSignificant(figure, IntegerDigits(figure) + decimals); });
}

std::string LimitText(double limit)
{
    // Fifteen digits give back any limit typed with up to fifteen, without the binary noise
    // of the seventeenth.
    return FormatSignificant(limit, 15);
}
