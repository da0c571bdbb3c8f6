#include "Sweep.h"

#include "NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace
{
// Digits that a scaled value may have and still be exact in 64 bits.
constexpr std::size_t kMostDigits = 18;

// A decimal number as digits and the count of them behind the separator.
struct Decimal
{
    std::string digits; // leading zeros of the integer part removed
    std::size_t decimals = 0;
};

Decimal Split(const std::string& text)
{
    const std::string pointText = ReplaceSeparator(text, DecimalSeparator(), ".");
    Decimal d;
    bool fraction = false;
    for (const char c : pointText)
    {
        if (c == '.')
        {
            fraction = true;
            continue;
        }
        d.digits += c;
        if (fraction)
            ++d.decimals;
    }
    return d;
}

// The value of d in units of 10^-scale; empty when that takes more than kMostDigits digits.
std::optional<std::int64_t> Scaled(const Decimal& d, std::size_t scale)
{
    std::string digits = d.digits + std::string(scale - d.decimals, '0');
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMostDigits)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

struct ScaledRange
{
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int64_t step = 0;
    std::size_t scale = 0;
};

std::optional<ScaledRange> ScaleRange(const SweepRange& range)
{
    const Decimal from = Split(range.from);
    const Decimal to = Split(range.to);
    const Decimal step = Split(range.step);
    ScaledRange scaled;
    scaled.scale = std::max({from.decimals, to.decimals, step.decimals});
    const auto f = Scaled(from, scaled.scale);
    const auto t = Scaled(to, scaled.scale);
    const auto s = Scaled(step, scaled.scale);
    if (!f || !t || !s)
        return std::nullopt;
    scaled.from = *f;
    scaled.to = *t;
    scaled.step = *s;
    return scaled;
}

// Below 10^18 each, so the difference cannot overflow.
std::int64_t Count(const ScaledRange& r)
{
    return std::llabs(r.to - r.from) / r.step + 1;
}

std::string Text(std::int64_t scaled, std::size_t scale)
{
    std::string digits = std::to_string(scaled);
    if (scale == 0)
        return digits;
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string text =
        digits.substr(0, digits.size() - scale) + "." + digits.substr(digits.size() - scale);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Calls each with the values from FROM to TO in turn (as SweepRow describes them) until it
// returns false; nothing for a range that SweepRangeProblem refuses.
void ForEachSweepValue(const SweepRange& range, const std::function<bool(const std::string&)>& each)
{
    if (!SweepRangeProblem(range).empty())
        return;
    const ScaledRange r = *ScaleRange(range);
    const std::int64_t direction = r.to < r.from ? -1 : 1;
    const std::int64_t count = Count(r);
    std::string value;
    for (std::int64_t i = 0; i < count; ++i)
    {
        value = Text(r.from + direction * i * r.step, r.scale);
        if (!each(value))
            return;
    }
}

// The swept number, as its field reads it, into the door's inputs or the force limit, exactly
// as ReadDoorInputs takes the field (or RequestedEnergyLimit and RequestedForceLimit the
// limit).
void SetSweptNumber(const NumberValue& number, double x, bool secondLeafShown, DoorInputs& inputs,
                    double& forceLimit)
{
    const std::string_view name = number.name;
    if (name == "energy-limit")
        inputs.energyLimit = x;
    else if (name == "force-limit")
        forceLimit = x;
    else if (name == "mass")
        inputs.leafMass = x;
    else if (name == "mass2")
        inputs.secondLeafMass = secondLeafShown ? x : 0.0;
    else if (name == "travel")
        inputs.travel = x * 0.001;
    else if (name == "rolling-friction")
        inputs.rollingFriction = x;
    else if (name == "static-friction")
        inputs.staticFriction = x;
    else if (name == "pinion")
        inputs.pinionDiameter = x * 0.001;
    else if (name == "torque")
        inputs.maxTorque = x;
    else if (name == "time")
        inputs.designatedTime = x;
}
} // namespace

std::string SweepRangeProblem(const SweepRange& range)
{
    const std::optional<ScaledRange> scaled = ScaleRange(range);
    if (!scaled)
        return "too many digits for a sweep; give at most " + std::to_string(kMostDigits) +
               " in all";
    if (scaled->step == 0)
        return "the step is zero";
    const std::int64_t count = Count(*scaled);
    if (count > kMostSweepRows)
        return std::to_string(count) + " values; a sweep has at most " +
               std::to_string(kMostSweepRows);
    return {};
}

void ForEachSweepRow(const DoorRequest& request, ReportDetail detail,
                     const std::function<bool(const SweepRow&)>& each)
{
    if (!request.sweep)
        return;
    const NumberValue& number = *request.sweep->number;
    DoorRequest rowRequest = request;
    rowRequest.sweep.reset();
    rowRequest.*number.value = request.sweep->from;
    const DriveModel& model = *request.model;
    const DoorInputs door = RequestedDoorInputs(rowRequest, model);
    const double forceLimit = RequestedForceLimit(rowRequest);
    const bool secondLeafShown =
        RequestedLeafArrangement(rowRequest) != LeafArrangement::SingleLeaf;
    // One reading of the user's separator for every row, as FieldText and ParseReal would
    // read it for each.
    const std::string separator = DecimalSeparator();
    std::string field;
    ForEachSweepValue(*request.sweep,
                      [&](const std::string& value)
                      {
                          rowRequest.*number.value = value;
                          field = ReplaceSeparator(value, ".", separator);
                          const double x = ParseReal(field, separator);
                          DoorInputs inputs = door;
                          double rowForceLimit = forceLimit;
                          SetSweptNumber(number, x, secondLeafShown, inputs, rowForceLimit);
                          const DoorReport report =
                              ReportDoor(rowRequest, model, inputs, rowForceLimit, detail);
                          return each(SweepRow{value, x, rowRequest, report});
                      });
}
