// --energy-limit 10 and --force-limit 150 are the defaults: giving them changes no byte of
// any output, so the window's 10 J and today's figures stay as they are.

#include "RunTool.h"

#include <gtest/gtest.h>

namespace
{
struct DefaultCase
{
    const char* name;
    std::vector<std::string> args;
};

// Test names instead of bytes in the listing.
void PrintTo(const DefaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultLimitsTest : public ::testing::TestWithParam<DefaultCase>
{
};

TEST_P(DefaultLimitsTest, GivingTheDefaultsChangesNothing)
{
    const DefaultCase& c = GetParam();
    for (const char* locale : {"LC_ALL=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"})
    {
        SCOPED_TRACE(locale);
        const ToolRun plain = RunTool(c.args, {locale});
        std::vector<std::string> given = c.args;
        given.insert(given.end(), {"--energy-limit", "10", "--force-limit", "150"});
        const ToolRun defaults = RunTool(given, {locale});
        EXPECT_EQ(defaults.status, plain.status);
        EXPECT_EQ(defaults.out, plain.out);
        EXPECT_EQ(defaults.err, plain.err);
        ASSERT_FALSE(plain.out.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, DefaultLimitsTest,
    ::testing::Values(DefaultCase{"Table", {}}, DefaultCase{"Json", {"--json"}},
                      DefaultCase{"Csv", {"--csv", "--time", "1.5"}},
                      DefaultCase{
                          "VerticalJson",
                          {"--model", "RG-6", "--door", "vertical", "--travel", "1000", "--json"}},
                      DefaultCase{"LightDoorJson", {"--model", "RG-6", "--mass", "2", "--json"}},
                      DefaultCase{"SurveyJson", {"--all-models", "--json", "--leaves", "opposing"}},
                      DefaultCase{"SurveyCsv", {"--all-models", "--csv"}},
                      DefaultCase{"CannotMove", {"--torque", "1", "--json"}}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });
} // namespace
