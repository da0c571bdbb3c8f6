#include "Solve.h"

#include "CalculateProfiles.h"

namespace
{
// "1234.5" for 12345 tenths, "0.1" for 1, "80" for 800.
std::string TenthsText(int tenths)
{
    if (tenths % 10 == 0)
        return std::to_string(tenths / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

DoorRequest WithMass(const DoorRequest& request, int tenths)
{
    DoorRequest withMass = request;
    withMass.mass = TenthsText(tenths);
    withMass.solveMaxMass = false;
    return withMass;
}

bool Works(const ProfileResults& results)
{
    return results.valid && results.designatedFeasible;
}

MassSolution Solution(const DoorRequest& request, int tenths, MassSolution::Outcome outcome,
                      ReportDetail detail)
{
    MassSolution solution;
    solution.outcome = outcome;
    solution.massText = TenthsText(tenths);
    solution.request = WithMass(request, tenths);
    solution.report = ReportRequestedDoor(solution.request, *request.model, detail);
    return solution;
}
} // namespace

MassSolution SolveMaxMass(const DoorRequest& request, ReportDetail detail)
{
    const auto works = [&](int tenths)
    {
        return Works(
            CalculateProfiles(RequestedDoorInputs(WithMass(request, tenths), *request.model)));
    };

    if (works(kLargestMassTenths))
        return Solution(request, kLargestMassTenths, MassSolution::Outcome::AtLeast, detail);
    int good = 1;
    if (!works(good))
        return Solution(request, good, MassSolution::Outcome::None, detail);
    // works(good) and not works(bad), to the last tenth.
    int bad = kLargestMassTenths;
    while (bad - good > 1)
    {
        const int middle = good + (bad - good) / 2;
        if (works(middle))
            good = middle;
        else
            bad = middle;
    }
    return Solution(request, good, MassSolution::Outcome::Found, detail);
}

std::string SolutionFailure(const DoorReport& report)
{
    if (!report.results.valid)
        return StatusCode(report.results.status);
    if (!report.results.designatedFeasible)
        return "DesignatedTimeTooShort";
    return {};
}
