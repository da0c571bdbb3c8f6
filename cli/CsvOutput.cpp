#include "CsvOutput.h"

#include "ClosingForce.h"
#include "ComputeResultFigures.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGridSteps = 200; // 201 rows from 0 to the longest total time

std::string SpeedCell(const MotionProfile& profile, double t)
{
    const double mmPerSecond = SpeedAt(profile, t) * 1000.0;
    return std::isfinite(mmPerSecond) ? RoundTripText(mmPerSecond) : std::string();
}

std::string NumberCell(double x)
{
    return std::isfinite(x) ? RoundTripText(x) : std::string();
}

std::string TextCell(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

const char* Bool(bool value)
{
    return value ? "true" : "false";
}

void AppendRow(std::string& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        if (i > 0)
            out += ',';
        out += cells[i];
    }
    out += '\n';
}
} // namespace

double SpeedAt(const MotionProfile& p, double t)
{
    if (!(t > 0.0) || !(t < p.totalTime))
        return 0.0;
    if (t <= p.accelEnd)
        return p.peakSpeed * t / p.accelEnd;
    if (t <= p.decelStart)
        return p.peakSpeed;
    return p.peakSpeed * (p.totalTime - t) / (p.totalTime - p.decelStart);
}

std::string FormatSpeedCsv(const ProfileResults& r)
{
    std::string out = "t_s,maximum_mm_s,en953_mm_s,designated_mm_s\n";
    if (!r.valid)
        return out;

    std::vector<const MotionProfile*> profiles = {&r.maximum, &r.en953};
    if (r.designatedFeasible)
        profiles.push_back(&r.designated);

    double longest = 0.0;
    std::vector<double> times;
    for (const MotionProfile* p : profiles)
    {
        for (const double corner : {p->accelEnd, p->decelStart, p->totalTime})
            times.push_back(corner);
        longest = std::max(longest, p->totalTime);
    }
    if (std::isfinite(longest))
    {
        for (int i = 0; i <= kGridSteps; ++i)
            times.push_back(longest * static_cast<double>(i) / kGridSteps);
    }
    // Sorting needs a strict order, which NaN would break.
    std::erase_if(times, [](double t) { return !std::isfinite(t); });
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());

    for (const double t : times)
    {
        AppendRow(out, {RoundTripText(t), SpeedCell(r.maximum, t), SpeedCell(r.en953, t),
                        r.designatedFeasible ? SpeedCell(r.designated, t) : std::string()});
    }
    return out;
}

std::string FormatSurveyCsv(const DoorRequest& request, const std::vector<ModelFit>& fits)
{
    std::string out;
    AppendRow(out, {"modelId", "model", "accepted", "reasonCodes", "reason", "status",
                    "designatedFeasible", "safetyEdgeAdvised", "maximum_travelTime_s",
                    "maximum_peakSpeed_mm_s", "en953_travelTime_s", "en953_peakSpeed_mm_s",
                    "designated_travelTime_s", "designated_peakSpeed_mm_s", "closingForce_N",
                    "forceLimitExceeded"});
    for (const ModelFit& fit : fits)
    {
        std::vector<std::string> cells = {fit.model->id,
                                          TextCell(ModelCaption(*fit.model, request.language)),
                                          Bool(fit.breaches.empty())};
        std::string codes;
        for (const RuleBreach& breach : fit.breaches)
        {
            if (!codes.empty())
                codes += ';';
            codes += RuleCode(breach.rule);
        }
        cells.push_back(codes);
        cells.push_back(TextCell(RejectionReason(fit, request.language)));
        cells.resize(16);
        if (fit.calculation)
        {
            const ProfileResults& r = fit.calculation->results;
            cells[5] = StatusCode(r.status);
            const double force = ClosingForce(r, fit.calculation->inputs);
            if (std::isfinite(force))
            {
                cells[14] = NumberCell(force);
                cells[15] = Bool(ForceLimitExceeded(request, *fit.calculation));
            }
            if (r.valid)
            {
                cells[6] = Bool(r.designatedFeasible);
                cells[7] = Bool(fit.calculation->display->safetyEdgeAdvised);
                cells[8] = NumberCell(r.maximum.totalTime);
                cells[9] = NumberCell(r.maximum.peakSpeed * 1000.0);
                cells[10] = NumberCell(r.en953.totalTime);
                cells[11] = NumberCell(r.en953.peakSpeed * 1000.0);
                if (r.designatedFeasible)
                {
                    cells[12] = NumberCell(r.designated.totalTime);
                    cells[13] = NumberCell(r.designated.peakSpeed * 1000.0);
                }
            }
        }
        AppendRow(out, cells);
    }
    return out;
}

std::string FormatSweepCsv(const DoorRequest& request, const std::vector<SweepRow>& rows)
{
    std::string out;
    std::vector<std::string> header = {request.sweep->number->column, "status",
                                       "designatedFeasible", "safetyEdgeAdvised"};
    for (const char* profile : {"maximum", "en953", "designated"})
    {
        for (const char* figure :
             {"peakSpeed_mm_s", "travelTime_s", "kineticEnergy_J", "brakingDistance_mm"})
            header.push_back(std::string(profile) + "_" + figure);
    }
    header.push_back("closingForce_N");
    header.push_back("forceLimitExceeded");
    AppendRow(out, header);

    for (const SweepRow& row : rows)
    {
        const DoorCalculation& calculation = row.calculation;
        const ProfileResults& r = calculation.results;
        std::vector<std::string> cells = {row.value, StatusCode(r.status), "", ""};
        if (r.valid)
        {
            cells[2] = Bool(r.designatedFeasible);
            cells[3] = Bool(calculation.display->safetyEdgeAdvised);
        }
        const ResultFigures figures = ComputeResultFigures(r, calculation.inputs);
        const ProfileFigures* profiles[] = {&figures.maximum, &figures.en953,
                                            figures.designated ? &*figures.designated : nullptr};
        for (const ProfileFigures* f : profiles)
        {
            const bool shown = r.valid && f != nullptr;
            for (const double x :
                 {shown ? f->peakSpeed : 0.0, shown ? f->travelTime : 0.0,
                  shown ? f->kineticEnergy : 0.0, shown ? f->brakingDistance : 0.0})
                cells.push_back(shown ? NumberCell(x) : std::string());
        }
        const double force = ClosingForce(r, calculation.inputs);
        cells.push_back(NumberCell(force));
        cells.push_back(std::isfinite(force) ? Bool(ForceLimitExceeded(row.request, calculation))
                                             : "");
        AppendRow(out, cells);
    }
    return out;
}
