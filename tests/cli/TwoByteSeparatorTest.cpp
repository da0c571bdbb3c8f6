// Under ps_AF.UTF-8 the user's decimal separator is U+066B, two bytes in UTF-8: the tool reads
// it and "." alike and writes it where it writes the separator, and every number keeps its
// fraction. The Windows build takes only a one-byte separator from the regional settings
// (wine gives ps-AF its own, ","), so there only what holds for any separator is checked.

#include "RunTool.h"

#include "NumberText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace
{
using Json = nlohmann::json;

const std::string kLocale = "ps_AF.UTF-8";
const std::string kArabicSeparator = "\xD9\xAB"; // U+066B

class TwoByteSeparatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if !defined(_WIN32)
        const locale_t locale = newlocale(LC_ALL_MASK, kLocale.c_str(), static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0))
            GTEST_SKIP() << kLocale << " is not installed here and could not be generated; "
                         << "scripts/setup generates it";
        freelocale(locale);
#endif
    }

    static ToolRun Run(const std::vector<std::string>& args)
    {
        return RunTool(args, {"LC_ALL=" + kLocale});
    }
};

TEST_F(TwoByteSeparatorTest, TimeAndTorqueKeepTheirFractions)
{
    std::vector<std::vector<std::string>> spellings = {{"2.5", "6.9"}};
    if (!kToolIsWindowsProgram)
        spellings.push_back({"2" + kArabicSeparator + "5", "6" + kArabicSeparator + "9"});
    for (const std::vector<std::string>& given : spellings)
    {
        SCOPED_TRACE("--time " + given[0] + " --torque " + given[1]);
        const ToolRun run = Run({"--time", given[0], "--torque", given[1], "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json j = Json::parse(run.out);
        EXPECT_EQ(j.at("inputs").at("designatedTime").get<double>(), 2.5);
        EXPECT_EQ(j.at("inputs").at("maxTorque").get<double>(), 6.9);
        EXPECT_NEAR(j.at("designated").at("totalTime").get<double>(), 2.5, 1e-12);
        if (!kToolIsWindowsProgram)
        {
            EXPECT_EQ(j.at("display").at("timeRows")[2], "2" + kArabicSeparator + "50");
        }
    }
}

// Everything but the separator is byte for byte what the tool writes under en_US, the same
// interface language: the table's columns stay aligned around the two-byte separator.
TEST_F(TwoByteSeparatorTest, OutputsDifferFromThePointLocaleOnlyInTheSeparator)
{
    if (kToolIsWindowsProgram)
        GTEST_SKIP() << "the Windows build's separator under ps_AF is the regional settings' "
                        "one-byte symbol, not U+066B";
    const std::vector<std::vector<std::string>> commandLines = {
        {"--time", "2.5", "--torque", "6.9"},
        {"--time", "2.5", "--torque", "6.9", "--json"},
        {"--mass", "80.5", "--travel", "612.5", "--csv"},
        {"--all-models"},
        {"--sweep", "time=1.5:2.5:0.5"},
        {"--model", "RG-3", "--solve", "max-mass", "--time", "2"},
    };
    for (const std::vector<std::string>& args : commandLines)
    {
        std::string line;
        for (const std::string& arg : args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const ToolRun twoBytes = Run(args);
        const ToolRun point = RunEnglish(args);
        EXPECT_EQ(twoBytes.status, point.status);
        EXPECT_EQ(twoBytes.err, point.err);
        EXPECT_EQ(ReplaceSeparator(twoBytes.out, kArabicSeparator, "."), point.out);
        if (args.back() != "--csv" && args.back() != "--json")
        {
            EXPECT_NE(twoBytes.out.find(kArabicSeparator), std::string::npos)
                << "no separator written";
        }
    }
}

TEST_F(TwoByteSeparatorTest, APartOrARepeatOfTheSeparatorIsRefused)
{
    const std::string& s = kArabicSeparator;
    for (const std::string& value :
         {"2" + s + "5" + s + "5", "2." + ("5" + s) + "5", "2" + s.substr(0, 1) + "5",
          "2" + s.substr(1) + "5", s.substr(1), "2" + s.substr(1) + s.substr(0, 1) + "5"})
    {
        const ToolRun run = Run({"--time", value});
        EXPECT_EQ(run.status, 2) << value;
        EXPECT_EQ(run.out, "") << value;
        EXPECT_NE(run.err.find("--time"), std::string::npos) << run.err;
    }
}
} // namespace
