/*
 * Runs one door through the calculation, the result texts and the chart, and tests relations that
 * must hold between inputs and outputs. CheckDoor calculates once and hands the same
 * ProfileResults to the texts and the chart, so both are judged against one set of figures. Status
 * and profiles are checked first, because the later checks rely on valid and designatedFeasible to
 * choose what to expect. The small helpers either test a shape or build the report text that goes
 * with a failed requirement.
 */
#include "DoorChecks.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"
#include "FuzzValues.h"
#include "NumberText.h"
#include "TextRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
std::string DescribeProfile(const char* name, const MotionProfile& p)
{
    return std::string(name) + " {" + DoubleText(p.accelEnd) + ", " + DoubleText(p.decelStart) +
           ", " + DoubleText(p.totalTime) + ", " + DoubleText(p.peakSpeed) + "}";
}

std::string ResultsText(const ProfileResults& r)
{
    return "status " + std::to_string(static_cast<int>(r.status)) + ", valid " +
           std::to_string(r.valid) + ", designatedFeasible " +
           std::to_string(r.designatedFeasible) + ", acceleration " + DoubleText(r.acceleration) +
           ", deceleration " + DoubleText(r.deceleration) + ", " +
           DescribeProfile("maximum", r.maximum) + ", " + DescribeProfile("en953", r.en953) + ", " +
           DescribeProfile("designated", r.designated);
}

std::string DescribeCurve(const char* name, const ChartCurve& c)
{
    return std::string(name) + " (" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ", " +
           std::to_string(c.x2) + ", " + std::to_string(c.y2) + ", " + std::to_string(c.x3) + ", " +
           std::to_string(c.y3) + ")";
}

// The finiteness test also turns away NaN and infinity, which a plain comparison with zero would
// not do for infinity.
bool PositiveFinite(double x)
{
    return std::isfinite(x) && x > 0.0;
}

// Exact comparison is meant here: any leftover figure, however small, counts as not zero, and so
// does NaN. A negative zero passes.
bool AllZero(const MotionProfile& p)
{
    return p.accelEnd == 0.0 && p.decelStart == 0.0 && p.totalTime == 0.0 && p.peakSpeed == 0.0;
}

bool AllZero(const ChartCurve& c)
{
    return c.x1 == 0 && c.y1 == 0 && c.x2 == 0 && c.y2 == 0 && c.x3 == 0 && c.y3 == 0;
}

// The three points are the corners of a trapezoid: equal y1 and y2 make the plateau level, and y3
// of 0 brings the curve back to the base line. The order of the x values is not tested.
bool InsideChart(const ChartCurve& c)
{
    const auto x = [](int v) { return v >= 0 && v <= 300; };
    const auto y = [](int v) { return v >= 0 && v <= 240; };
    return x(c.x1) && x(c.x2) && x(c.x3) && y(c.y1) && y(c.y2) && c.y3 == 0 && c.y1 == c.y2;
}

// Expects d to have been made from the same r and in, since the kind of door and the feasibility
// decide which rows must be empty, a placeholder or a figure.
template <class Describe>
void CheckTexts(const ResultDisplay& d, const ProfileResults& r, const DoorInputs& in,
                const Describe& describe)
{
    // The separator can be longer than one byte, so the position arithmetic further down uses its
    // size instead of assuming one character.
    const std::string separator = DecimalSeparator();
    const bool vertical = in.doorKind == DoorKind::Vertical;
    // This does not look at valid, so a failed result whose designatedFeasible is false must show
    // the placeholder in its third rows too.
    const bool placeholders = !r.designatedFeasible;
    struct List
    {
        const std::array<std::string, 3>* rows;
        const char* placeholder;
    };
    std::array<List, 4> lists = {{
        {&d.speedRows, "-"},
        {&d.timeRows, "-"},
        {&d.energyRows, "-"},
        {&d.brakeRows, "-"},
    }};
    for (const List& list : lists)
    {
        for (std::size_t i = 0; i < 3; ++i)
        {
            const std::string& text = (*list.rows)[i];
            // Index 2 is the designated profile. The other rows must be formatter text, and a
            // capital E, the first letter of ERROR, is refused only when the result is valid;
            // failed results may carry it.
            if (i == 2 && placeholders)
                Require(text == list.placeholder, "an infeasible designated row is the placeholder",
                        describe);
            else
                Require(IsFormatterText(text, separator) &&
                            !(r.valid && text.find('E') != text.npos),
                        "a result row holds only formatter characters, and no ERROR when valid",
                        describe);
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::string& up = d.brakeUpRows[i];
        // The kind of door is tested before feasibility, so a horizontal door needs an empty third
        // row even when the designated profile is infeasible.
        if (!vertical)
            Require(up.empty(), "a horizontal door has no upward braking rows", describe);
        else if (i == 2 && placeholders)
            Require(up == "-", "an infeasible designated upward row is the placeholder", describe);
        else
            Require(IsFormatterText(up, separator) && !(r.valid && up.find('E') != up.npos),
                    "an upward braking row holds only formatter characters", describe);
        // Labels have no placeholder case: the third one goes through the formatter check even
        // when the designated profile is infeasible.
        for (const std::string* label : {&d.timeLabels[i], &d.speedLabels[i]})
            Require(
                IsFormatterText(*label, separator) && !(r.valid && label->find('E') != label->npos),
                "a chart label holds only formatter characters, and no ERROR when valid", describe);
    }
    if (r.valid)
    {
        // Positive totals and peaks show no sign, and travel times always two decimals.
        for (std::size_t i = 0; i < 3; ++i)
        {
            if (i == 2 && placeholders)
                continue;
            const std::string& time = d.timeRows[i];
            // The size test must come first, as the unsigned subtraction would wrap on a shorter
            // text. It asks for one character before the separator and two after: "1.25" has size
            // 4, so the separator is looked for at 4 - 2 - 1 = 1. With a two-byte separator the
            // text has size 5 and the position is again 1.
            Require(time.find('-') == time.npos && time.size() >= separator.size() + 3 &&
                        time.compare(time.size() - 2 - separator.size(), separator.size(),
                                     separator) == 0,
                    "a travel time has two decimals and no sign", describe);
            Require(d.speedRows[i].find('-') == std::string::npos, "a peak speed has no sign",
                    describe);
        }
    }
}
} // namespace

std::string DescribeDoor(const DoorInputs& in)
{
    return "maxTorque " + DoubleText(in.maxTorque) + ", travel " + DoubleText(in.travel) +
           ", pinionDiameter " + DoubleText(in.pinionDiameter) + ", leafMass " +
           DoubleText(in.leafMass) + ", secondLeafMass " + DoubleText(in.secondLeafMass) +
           ", rollingFriction " + DoubleText(in.rollingFriction) + ", staticFriction " +
           DoubleText(in.staticFriction) + ", designatedTime " + DoubleText(in.designatedTime) +
           ", doorKind " + std::to_string(static_cast<int>(in.doorKind)) + ", leafArrangement " +
           std::to_string(static_cast<int>(in.leafArrangement)) + ", speedLimit " +
           DoubleText(in.speedLimit) + ", familyTorqueFactor " + DoubleText(in.familyTorqueFactor);
}

void CheckDoor(const DoorInputs& in, UiLanguage language)
{
    const ProfileResults r = CalculateProfiles(in);
    // Captures by reference and builds the long text only when called, so a check that holds need
    // not pay for it.
    const auto describe = [&] { return DescribeDoor(in) + "; results: " + ResultsText(r); };

    // Compared as a number, so that a value outside the named states is caught as well; 3 and 4
    // are refused.
    const int status = static_cast<int>(r.status);
    Require(status == 0 || status == 1 || status == 2 || status == 5,
            "the status is Ok, MissingInput, CannotMove or FrictionTooHigh", describe);
    Require(r.valid == (r.status == CalcStatus::Ok), "valid is set exactly for Ok", describe);
    if (r.valid)
    {
        // The designated profile is left out here because it may rightly be all zero; it has its
        // own check below.
        for (const MotionProfile* p : {&r.maximum, &r.en953})
            Require(PositiveFinite(p->totalTime) && PositiveFinite(p->peakSpeed),
                    "a valid result has positive finite totals and peaks", describe);
        // Both are planned with the same accelerations; the EN953 cap is the lower one. A
        // triangle recomputes its peak, so allow the last bits.
        Require(r.en953.peakSpeed <= r.maximum.peakSpeed * (1.0 + 1e-12),
                "the EN953 profile is no faster than the maximum profile", describe);
        // The comparison is strict: with a maximum total of 2.5 s, a designated time of 2.5 must
        // be infeasible and 2.6 feasible. A NaN time compares false and so must be infeasible too.
        Require(r.designatedFeasible == (in.designatedTime > r.maximum.totalTime),
                "the designated profile exists exactly when its time exceeds the maximum's",
                describe);
        if (r.designatedFeasible)
            Require(PositiveFinite(r.designated.totalTime) &&
                        PositiveFinite(r.designated.peakSpeed),
                    "a feasible designated profile has a positive finite total and peak", describe);
        else
            Require(AllZero(r.designated), "an infeasible designated profile is all zero",
                    describe);
    }

    // Both are meant for valid results only, and promise not to crash on any other.
    const ResultDisplay display = DescribeResults(r, in, language);
    CheckTexts(display, r, in, describe);
    const ChartPoints chart = ComputeChartPoints(r);
    const auto describeChart = [&]
    {
        return describe() + "; chart: " + DescribeCurve("en953", chart.en953) + ", " +
               DescribeCurve("maximum", chart.maximum) + ", " +
               DescribeCurve("designated", chart.designated);
    };
    // Holds for failed results as well, unlike the checks on the curves, which need a valid
    // result.
    Require(chart.valid == r.valid && chart.designatedFeasible == r.designatedFeasible,
            "the chart copies valid and designatedFeasible", describeChart);
    if (r.valid)
    {
        // The designated curve can stay in the list when it is infeasible: all zero lies inside
        // the box and cannot raise either maximum.
        const ChartCurve* curves[] = {&chart.en953, &chart.maximum, &chart.designated};
        int longest = 0;
        int highest = 0;
        for (const ChartCurve* c : curves)
        {
            Require(InsideChart(*c), "every chart point lies in the 300 x 240 box", describeChart);
            longest = std::max(longest, c->x3);
            highest = std::max(highest, c->y1);
        }
        // The box check has already ruled out anything above 300, so this one catches a chart that
        // is scaled too small, such as a longest curve ending at 299. The height is treated the
        // same way.
        Require(longest == 300, "the longest curve ends at x = 300", describeChart);
        Require(highest == 240, "the highest plateau lies at y = 240", describeChart);
        // A feasible one may round to all zero too, when it is a tiny fraction of the longest.
        Require(r.designatedFeasible || AllZero(chart.designated),
                "the curve of an infeasible designated profile is all zero", describeChart);
    }
}
