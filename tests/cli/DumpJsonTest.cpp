// The JSON writer: doubles in their shortest form that reads back bit for bit.

#include "JsonOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// The expected text is held without the line break that DumpJson puts after the whole document;
// the test appends it.
struct DoubleCase
{
    double value;
    const char* text;
};

TEST(DumpJsonTest, DoublesAreShortestAndReadBackExactly)
{
    // 0.1 + 0.2 is not the double nearest 0.3 but the one just above it, so "0.3" would read back
    // as a different value and all 17 digits are needed.
    const DoubleCase cases[] = {
        {0.5, "0.5"},
        {2.0, "2.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {51 * 0.001, "0.051000000000000004"},
        {1e-5, "1e-05"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {1e21, "1e+21"},
        {-0.0, "-0.0"},
        {123456789.0, "123456789.0"},
    };
    for (const DoubleCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string text = DumpJson(nlohmann::ordered_json(c.value));
        EXPECT_EQ(text, std::string(c.text) + "\n");
        const double back = nlohmann::json::parse(text).get<double>();
        // Bytes are compared because == takes -0.0 and 0.0 as equal and would let a lost sign
        // pass.
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0);
    }
}

TEST(DumpJsonTest, NonFiniteDoublesBecomeNull)
{
    // JSON has no notation for NaN or infinity; the list shows that the replacement reaches nested
    // values and leaves the finite 1.5 beside them alone.
    nlohmann::ordered_json j;
    j["nan"] = std::nan("");
    j["inf"] = std::numeric_limits<double>::infinity();
    j["list"] = nlohmann::ordered_json::array({-std::numeric_limits<double>::infinity(), 1.5});
    EXPECT_EQ(DumpJson(j), "{\n  \"nan\": null,\n  \"inf\": null,\n  \"list\": [null, 1.5]\n}\n");
    EXPECT_EQ(DumpJson(nlohmann::ordered_json::object({{"x", std::nan("")}})), "{\"x\": null}\n");
}

TEST(DumpJsonTest, KeepsKeyOrderAndEscapesTexts)
{
    // ordered_json keeps the order of insertion, whereas plain json would sort "alpha" before
    // "zeta".
    nlohmann::ordered_json j;
    j["zeta"] = "Bremsweg\nabwärts";
    // Eighty characters force this object onto several lines, while the short {"x": null} above
    // stays on one.
    j["alpha"] = nlohmann::ordered_json::object({{"long", std::string(80, 'x')}});
    j["empty"] = nlohmann::ordered_json::array();
    const std::string text = DumpJson(j);
    EXPECT_EQ(text, "{\n"
                    "  \"zeta\": \"Bremsweg\\nabwärts\",\n"
                    "  \"alpha\": {\n"
                    "    \"long\": \"" +
                        std::string(80, 'x') +
                        "\"\n"
                        "  },\n"
                        "  \"empty\": []\n"
                        "}\n");
    EXPECT_EQ(nlohmann::ordered_json::parse(text), j);
}
} // namespace
