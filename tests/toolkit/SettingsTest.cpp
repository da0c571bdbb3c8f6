// The user's settings store: texts and numbers written and read back, missing entries, removal,
// names without regard to case. On Qt each test works in a configuration folder of its own
// (XDG_CONFIG_HOME); on Win32 in the test prefix's registry, under a key of the tests' own.
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{
// The tests also address this section as "TEST SECTION" and "test section", so a change to the
// text has to be repeated there.
constexpr const char* kSection = "Test Section";

// GoogleTest builds a new fixture for each test, but what m_app writes outlives the object. SetUp
// and TearDown therefore both empty the two sections that the tests write to.
class Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
#if !defined(_WIN32)
        // The test's name is part of the path, so tests running at the same time in separate
        // processes do not share a folder.
        m_folder = std::filesystem::temp_directory_path() /
                   (std::string("wegbild-settings-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left its folder behind. A folder that does not exist
        // is no error here.
        std::filesystem::remove_all(m_folder);
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_strOldConfigHome = old;
        setenv("XDG_CONFIG_HOME", m_folder.string().c_str(), 1);
#endif
        // Gives m_app its store; WithoutAStoreNothingIsKept shows that an application without this
        // call refuses every write.
        m_app.SetRegistryKey("WegbildTests");
        // A null entry name removes the whole section.
        m_app.WriteProfileString(kSection, nullptr, nullptr);
        m_app.WriteProfileString("Other", nullptr, nullptr);
    }
    void TearDown() override
    {
        m_app.WriteProfileString(kSection, nullptr, nullptr);
        m_app.WriteProfileString("Other", nullptr, nullptr);
#if !defined(_WIN32)
        // Comes after the last write through m_app, which could otherwise create files in the
        // folder again.
        std::filesystem::remove_all(m_folder);
        // Later tests in this process see the same environment. A variable that was unset is unset
        // again, since an empty value is not the same thing.
        if (m_strOldConfigHome)
            setenv("XDG_CONFIG_HOME", m_strOldConfigHome->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
#endif
    }

    CWinApp m_app{"settings_tests"};
    std::filesystem::path m_folder;
    std::optional<std::string> m_strOldConfigHome;
};

TEST_F(Settings, TextsReadBackAsWritten)
{
    const std::string kLong(3000, 'x');
    // Most of these would upset a store kept as lines of text: line breaks, equals signs,
    // brackets, comment marks, outer spaces. The last pointer is into kLong, which has to live as
    // long as the array.
    const char* const kValues[] = {
        "C:\\Türen\\Tor 1.wegbild",
        "/home/anna/Türen/Tor ä ö ü ß €.wegbild",
        "first line\nsecond line\r\nthird",
        "a=b==c",
        "[not a section]",
        "; not a comment",
        "# nor this",
        "trailing backslash\\",
        "  spaces around  ",
        "",
        kLong.c_str(),
    };
    int n = 0;
    // All values are written before the first is read, so one that spills into its neighbours is
    // noticed.
    for (const char* value : kValues)
    {
        const std::string entry = "Entry" + std::to_string(++n);
        ASSERT_TRUE(m_app.WriteProfileString(kSection, entry.c_str(), value)) << value;
    }
    // The second loop has to count through the same names, Entry1 to Entry11.
    n = 0;
    for (const char* value : kValues)
    {
        const std::string entry = "Entry" + std::to_string(++n);
        // The default differs from every value, so a lost entry cannot pass for the empty text.
        EXPECT_EQ(m_app.GetProfileString(kSection, entry.c_str(), "missing"), value);
    }
}

TEST_F(Settings, MissingEntriesGiveTheDefault)
{
    EXPECT_EQ(m_app.GetProfileString(kSection, "File1", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString(kSection, "File1"), "");
    EXPECT_EQ(m_app.GetProfileInt(kSection, "Count", 42), 42u);
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "File1", "a"));
    EXPECT_EQ(m_app.GetProfileString(kSection, "File2", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Other", "File1", "none"), "none");
}

TEST_F(Settings, NamesAreTheSameInAnyCaseAndAWriteReplaces)
{
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "File1", "first"));
    // Section and entry both differ in case from the line before, yet the write has to replace
    // "first", not add a second entry.
    ASSERT_TRUE(m_app.WriteProfileString("TEST SECTION", "file1", "second"));
    EXPECT_EQ(m_app.GetProfileString("test section", "FILE1"), "second");
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "Größe", "ä"));
    EXPECT_EQ(m_app.GetProfileString(kSection, "Größe"), "ä");
}

TEST_F(Settings, RemovingAnEntryOrASection)
{
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "File1", "one"));
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "File2", "two"));
    ASSERT_TRUE(m_app.WriteProfileString("Other", "File1", "other"));
    // A null value removes this one entry and leaves File2 alone.
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "File1", nullptr));
    EXPECT_EQ(m_app.GetProfileString(kSection, "File1", "gone"), "gone");
    EXPECT_EQ(m_app.GetProfileString(kSection, "File2"), "two");
    // Removing what is not there succeeds.
    EXPECT_TRUE(m_app.WriteProfileString(kSection, "File9", nullptr));
    ASSERT_TRUE(m_app.WriteProfileString(kSection, nullptr, nullptr));
    EXPECT_EQ(m_app.GetProfileString(kSection, "File2", "gone"), "gone");
    EXPECT_EQ(m_app.GetProfileString("Other", "File1"), "other");
}

TEST_F(Settings, NumbersReadBackAndTextIsNoNumber)
{
    // The result is unsigned, so -5 is expected back as 4294967291; 2147483647 is the largest int.
    for (int value : {0, 1, -5, 123456, 2147483647})
    {
        ASSERT_TRUE(m_app.WriteProfileInt(kSection, "Number", value));
        EXPECT_EQ(m_app.GetProfileInt(kSection, "Number", 7), static_cast<UINT>(value));
    }
    ASSERT_TRUE(m_app.WriteProfileString(kSection, "Text", "12 apples"));
    // Leading digits are not enough: the default 7 is expected, not 12.
    EXPECT_EQ(m_app.GetProfileInt(kSection, "Text", 7), 7u);
}

TEST_F(Settings, WithoutAStoreNothingIsKept)
{
    // Has the same name as m_app but no registry key, so only the missing key can explain the
    // refusals.
    CWinApp app("settings_tests");
    EXPECT_FALSE(app.WriteProfileString(kSection, "File1", "a"));
    EXPECT_FALSE(app.WriteProfileInt(kSection, "Number", 1));
    EXPECT_EQ(app.GetProfileString(kSection, "File1", "none"), "none");
    // Nor for a section without a name.
    EXPECT_FALSE(m_app.WriteProfileString("", "File1", "a"));
    EXPECT_FALSE(m_app.WriteProfileString(nullptr, "File1", "a"));
    EXPECT_EQ(m_app.GetProfileString(nullptr, "File1", "none"), "none");
}
} // namespace
