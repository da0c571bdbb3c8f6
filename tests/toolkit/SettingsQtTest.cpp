// The settings file of the Qt back end (bound to it by the file, which Windows keeps in the
// registry instead): where it lies by the XDG rules, what it holds, a file broken by hand or
// by a crash read as far as it goes, and a folder that cannot be written.
#include "Toolkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Sets an environment variable for the length of a block and puts the former state back at its
// end, even when a failed ASSERT leaves the test early. The environment belongs to the whole
// process, so a value left behind would steer the tests that run later. Copying is deleted because
// a copy would restore the variable a second time.
class EnvironmentScope
{
public:
    EnvironmentScope(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // The old value is copied before Set runs, since the pointer from getenv need not survive
        // a change of the variable. A variable that was not set leaves m_old empty, and the
        // destructor then unsets it again.
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(value);
    }
    ~EnvironmentScope() { Set(m_old); }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        // No value and an empty string are different states: the first removes the variable, the
        // second sets it to "". The 1 lets setenv overwrite an existing value.
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test an empty folder of its own, named after the test, and an application whose
// settings go to the store that StoreIn names. The tests point XDG_CONFIG_HOME or HOME at or into
// that folder before they touch the settings.
class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   (std::string("wegbild-settings-qt-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run may have left, since some tests assert that files are
        // absent or count them.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_app.SetRegistryKey("WegbildTests");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path StoreIn(const fs::path& configHome) const
    {
        // Folder and file both carry the registry key in lower case; the name given to m_app does
        // not appear in the path.
        return configHome / "wegbildtests" / "wegbildtests.ini";
    }

    CWinApp m_app{"settings_tests"};
    fs::path m_folder;
};

TEST_F(SettingsFile, LiesInTheConfigurationHomeAndHoldsEscapedUtf8)
{
    EnvironmentScope xdg("XDG_CONFIG_HOME", m_folder.string());
    ASSERT_TRUE(m_app.WriteProfileString("Recent File List", "File1", "/tmp/Tür 1.wegbild"));
    // The value holds the three characters that need escaping: the equals sign, the line feed and
    // the backslash. They are stored as \=, \n and \\, so the value stays on one line of the file.
    ASSERT_TRUE(m_app.WriteProfileString("Recent File List", "File2", "a=b\nc\\d"));
    ASSERT_TRUE(m_app.WriteProfileInt("Window", "Count", -3));
    EXPECT_EQ(ReadAll(StoreIn(m_folder)), "[Recent File List]\n"
                                          "File1=/tmp/Tür 1.wegbild\n"
                                          "File2=a\\=b\\nc\\\\d\n"
                                          "\n"
                                          "[Window]\n"
                                          "Count=-3\n");
    // The temporary file of each write was renamed over the store: nothing else is left.
    int nFiles = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(StoreIn(m_folder).parent_path()))
        ++nFiles;
    EXPECT_EQ(nFiles, 1);
}

TEST_F(SettingsFile, HomeConfigWhereTheConfigurationHomeIsUnsetEmptyOrRelative)
{
    // HOME is redirected as well, so that the fallback to .config lands in the test's folder and
    // not in the user's own.
    EnvironmentScope home("HOME", m_folder.string());
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/config")})
    {
        EnvironmentScope scope("XDG_CONFIG_HOME", xdg);
        // Without this, the store written for the previous value would satisfy the check for this
        // one.
        fs::remove_all(m_folder / ".config");
        ASSERT_TRUE(m_app.WriteProfileString("Section", "Entry", "value"));
        EXPECT_TRUE(fs::exists(StoreIn(m_folder / ".config"))) << xdg.value_or("(unset)");
        EXPECT_EQ(m_app.GetProfileString("Section", "Entry"), "value");
    }
    // A relative value taken at its word would have made this folder below the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsNotMadeByReading)
{
    EnvironmentScope xdg("XDG_CONFIG_HOME", m_folder.string());
    EXPECT_EQ(m_app.GetProfileString("Recent File List", "File1", "none"), "none");
    EXPECT_EQ(m_app.GetProfileInt("Window", "Count", 5), 5u);
    // The folder is checked, not just the file, so reading may not create the directory either.
    EXPECT_FALSE(fs::exists(StoreIn(m_folder).parent_path()));
}

TEST_F(SettingsFile, BrokenFileIsReadAsFarAsItGoes)
{
    EnvironmentScope xdg("XDG_CONFIG_HOME", m_folder.string());
    // The zero byte is appended as a string of its own, because building from a literal would stop
    // at it. Both [Good] parts count as one section, while entries before any header, or under a
    // broken or nameless one, belong to no section and are dropped. Lines without an equals sign
    // or without a name are dropped too.
    const std::string bytes = std::string("Orphan=before any section\n"
                                          "[Good]\r\n"
                                          "Kept=yes\r\n"
                                          "no equals sign here\n"
                                          "=no name\n"
                                          "Bytes=\xff\xfe\x80 not UTF-8\n"
                                          "Nul=a") +
                              std::string(1, '\0') +
                              "b\n"
                              "[Broken section\n"
                              "Lost=under a broken section\n"
                              "[]\n"
                              "Lost2=under a nameless section\n"
                              "[Good]\n"
                              "Again=merged\n"
                              "Last=no line end";
    WriteAll(StoreIn(m_folder), bytes);
    EXPECT_EQ(m_app.GetProfileString("Good", "Kept"), "yes");
    EXPECT_EQ(m_app.GetProfileString("Good", "Again"), "merged");
    EXPECT_EQ(m_app.GetProfileString("Good", "Last"), "no line end");
    EXPECT_EQ(m_app.GetProfileString("Good", "Bytes"), "\xff\xfe\x80 not UTF-8");
    // All three characters must come back; a value cut at the zero byte would be just "a".
    EXPECT_EQ(m_app.GetProfileString("Good", "Nul"), std::string("a") + '\0' + "b");
    EXPECT_EQ(m_app.GetProfileString("Good", "Orphan", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Broken section", "Lost", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Good", "Lost2", "none"), "none");
    EXPECT_EQ(m_app.GetProfileString("Good", "no equals sign here", "none"), "none");
    // A write keeps what was read and drops the rest.
    ASSERT_TRUE(m_app.WriteProfileString("Good", "New", "1"));
    // Entries from both [Good] parts are looked up again, as the write stores the merged section
    // anew.
    EXPECT_EQ(m_app.GetProfileString("Good", "Kept"), "yes");
    EXPECT_EQ(m_app.GetProfileString("Good", "Last"), "no line end");
    EXPECT_EQ(m_app.GetProfileString("Good", "New"), "1");
}

TEST_F(SettingsFile, FolderThatCannotBeMadeFailsTheWrite)
{
    // The configuration home is a file: no folder can be made in it.
    WriteAll(m_folder / "file", "x");
    // A regular file in the path stops the folder from being made whatever the user's rights,
    // whereas a write-protected folder would not stop root.
    EnvironmentScope xdg("XDG_CONFIG_HOME", (m_folder / "file").string());
    EXPECT_FALSE(m_app.WriteProfileString("Section", "Entry", "value"));
    EXPECT_EQ(m_app.GetProfileString("Section", "Entry", "none"), "none");
    // The failed write must leave the file that stands in its way untouched.
    EXPECT_EQ(ReadAll(m_folder / "file"), "x");
}
} // namespace
