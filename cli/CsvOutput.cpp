/*
 * Turns calculated door results into CSV text: speed over time, one row per drive model, or one
 * row per swept value. The first two tables are built whole and returned as a string, while the
 * sweep table goes to its output row by row as the results arrive. Rows are joined without
 * quoting, so free text has to be quoted before it becomes a cell. A number that is not finite
 * becomes an empty cell, which keeps "nan" and "inf" out of the numeric columns.
 */
#include "CsvOutput.h"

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

// Quotes only when a comma, a quote or a line break would split the cell, and doubles inner
// quotes: 3" rail, left becomes "3"" rail, left".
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

// Joins the cells as they are. An empty cell still gets its comma, so later columns keep their
// place.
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

// Speed on a trapezoid: a ramp up to accelEnd, the peak until decelStart, then a ramp down to zero
// at totalTime. With corners at 2, 8 and 10 s and a peak of 0.2 m/s, t = 1 gives 0.1, t = 5 gives
// 0.2 and t = 9 gives 0.1.
double SpeedAt(const MotionProfile& p, double t)
{
    // The negated comparisons also catch NaN. Past this point t lies strictly between 0 and
    // totalTime, so neither ramp below can divide by zero, even when accelEnd is 0 or decelStart
    // equals totalTime.
    if (!(t > 0.0) || !(t < p.totalTime))
        return 0.0;
    // The share of the peak first: it cannot round above 1, so neither can the speed round
    // above the peak, as peak * t / accelEnd can.
    if (t <= p.accelEnd)
        return p.peakSpeed * (t / p.accelEnd);
    if (t <= p.decelStart)
        return p.peakSpeed;
    return p.peakSpeed * ((p.totalTime - t) / (p.totalTime - p.decelStart));
}

std::string FormatSpeedCsv(const ProfileResults& r)
{
    std::string out = "t_s,maximum_mm_s,en953_mm_s,designated_mm_s\n";
    if (!r.valid)
        return out;

    // An infeasible designated profile adds no times and leaves its column empty.
    std::vector<const MotionProfile*> profiles = {&r.maximum, &r.en953};
    if (r.designatedFeasible)
        profiles.push_back(&r.designated);

    double longest = 0.0;
    std::vector<double> times;
    for (const MotionProfile* p : profiles)
    {
        // The corners get rows of their own because they rarely fall on the grid: with a longest
        // time of 10 s the grid step is 0.05 s, and a bend at 2.03 s would be cut off.
        for (const double corner : {p->accelEnd, p->decelStart, p->totalTime})
            times.push_back(corner);
        longest = std::max(longest, p->totalTime);
    }
    // An infinite total time would make the grid useless, so only the finite corners remain. A NaN
    // total time does not get this far, since std::max keeps longest when the comparison is false.
    if (std::isfinite(longest))
    {
        // The last point is the end itself: longest * 200 / 200 may round one step past it.
        for (int i = 0; i < kGridSteps; ++i)
            times.push_back(longest * static_cast<double>(i) / kGridSteps);
        times.push_back(longest);
    }
    // Sorting needs a strict order, which NaN would break.
    std::erase_if(times, [](double t) { return !std::isfinite(t); });
    std::sort(times.begin(), times.end());
    // std::unique drops only neighbouring equals, so it relies on the sort above. It compares
    // exactly: times that differ by a rounding step both keep their rows.
    times.erase(std::unique(times.begin(), times.end()), times.end());

    for (const double t : times)
    {
        // A profile that ends before the longest one shows 0 for the remaining rows.
        AppendRow(out, {RoundTripText(t), SpeedCell(r.maximum, t), SpeedCell(r.en953, t),
                        r.designatedFeasible ? SpeedCell(r.designated, t) : std::string()});
    }
    return out;
}

std::string FormatSurveyCsv(const DoorRequest& request, const std::vector<ModelFit>& fits)
{
    std::string out;
    // The order of these 16 names is fixed by the cell indices used below; a new or moved column
    // must change both, and the resize.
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
        // Codes are joined with ";" so that several breaches stay in one cell without quoting.
        std::string codes;
        for (const RuleBreach& breach : fit.breaches)
        {
            if (!codes.empty())
                codes += ';';
            codes += RuleCode(breach.rule);
        }
        cells.push_back(codes);
        cells.push_back(TextCell(RejectionReason(fit, request.language, ReasonNumbers::Point)));
        // Five cells are filled so far; this adds empty ones for indices 5 to 15, so a model
        // without a report still gives a full row.
        cells.resize(16);
        if (fit.report)
        {
            const DoorReport& report = *fit.report;
            const ProfileResults& r = report.results;
            cells[5] = StatusCode(r.status);
            // The force is tested apart from r.valid, and its flag is written only with it: a
            // "false" beside an empty force would read as a limit that was checked and kept.
            if (std::isfinite(report.closingForce))
            {
                cells[14] = NumberCell(report.closingForce);
                cells[15] = Bool(report.forceLimitExceeded);
            }
            if (r.valid)
            {
                cells[6] = Bool(r.designatedFeasible);
                cells[7] = Bool(report.safetyEdgeAdvised);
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

// request.sweep and its number must be set, as both are used unchecked. The row callback refers to
// local buffers by reference, so it must not be kept after this function returns.
void WriteSweepCsv(const DoorRequest& request, const SweepRun& sweep, Output& out)
{
    std::string text;
    std::vector<std::string> header = {request.sweep->number->column, "status",
                                       "designatedFeasible", "safetyEdgeAdvised"};
    for (const char* profile : {"maximum", "en953", "designated"})
    {
        // Gives names such as "en953_travelTime_s", 12 in all. The figures must stay in the same
        // order as the values pushed for each row below.
        for (const char* figure :
             {"peakSpeed_mm_s", "travelTime_s", "kineticEnergy_J", "brakingDistance_mm"})
            header.push_back(std::string(profile) + "_" + figure);
    }
    header.push_back("closingForce_N");
    header.push_back("forceLimitExceeded");
    AppendRow(text, header);
    out += text;

    std::vector<std::string> cells;
    sweep(
        [&](const SweepRow& row)
        {
            const DoorReport& report = row.report;
            const ProfileResults& r = report.results;
            // assign drops the previous row's cells, since the vector is reused. The two empty
            // cells hold the places of the flags until the result proves valid.
            cells.assign({row.value, StatusCode(r.status), "", ""});
            if (r.valid)
            {
                cells[2] = Bool(r.designatedFeasible);
                cells[3] = Bool(report.safetyEdgeAdvised);
            }
            // A profile left at null still yields four empty cells, so the force columns do not
            // shift left.
            const ProfileFigures* profiles[] = {nullptr, nullptr, nullptr};
            if (report.figures)
            {
                profiles[0] = &report.figures->maximum;
                profiles[1] = &report.figures->en953;
                if (report.figures->designated)
                    profiles[2] = &*report.figures->designated;
            }
            for (const ProfileFigures* f : profiles)
            {
                // The list is built before the loop body runs, so each member access needs its own
                // null check. The 0.0 only fills the list; for a null profile an empty cell is
                // written instead.
                for (const double x :
                     {f != nullptr ? f->peakSpeed : 0.0, f != nullptr ? f->travelTime : 0.0,
                      f != nullptr ? f->kineticEnergy : 0.0,
                      f != nullptr ? f->brakingDistance : 0.0})
                    cells.push_back(f != nullptr ? NumberCell(x) : std::string());
            }
            cells.push_back(NumberCell(report.closingForce));
            cells.push_back(std::isfinite(report.closingForce) ? Bool(report.forceLimitExceeded)
                                                               : "");
            text.clear();
            AppendRow(text, cells);
            out += text;
            // Tells the sweep after each row whether the output still accepts text; false means a
            // write has failed.
            return !out.Failed();
        });
}
