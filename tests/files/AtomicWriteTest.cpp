// The atomic write: a save that fails at any step leaves the old file byte for byte and no
// temporary file beside it, and says why; the door file's save and load over it.

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "DoorFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
namespace fs = std::filesystem;

// Bytes no text conversion would leave alone: a NUL, a CR LF, a byte above 0x7F.
const std::string kOldBytes("old door\r\n\0\xFF end", 16);

// u8string returns char8_t text, which does not convert to std::string, so the bytes are copied
// over one by one and stay UTF-8.
std::string Utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The way back from Utf8. Given the std::string directly, fs::path would read it in the platform's
// narrow encoding, which on Windows need not be UTF-8, and a name with an umlaut would come out as
// another file.
fs::path FromUtf8(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

// Gives each test an empty folder of its own, so that Names() can show a forgotten temporary file
// as an extra entry.
class AtomicWrite : public testing::Test
{
protected:
    void SetUp() override
    {
        // The counter tells apart tests run in one process. Where each test runs in a process of
        // its own it is 0 every time, and the test's name in the folder keeps them apart.
        static int counter = 0;
        m_folder = fs::temp_directory_path() /
                   ("wegbild-files-test-" + std::to_string(counter++) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left this folder behind; its files would show up in
        // Names().
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // The hook outlives the test that sets it, and one test's hook holds a reference to a
        // local vector, so it must be gone before another test writes.
        SetAtomicWriteFaultForTesting({});
        std::error_code ignored;
        // The read-only test leaves the folder at 0555, in which an ordinary user can delete
        // nothing. The rights must come back before remove_all; both calls take an error code so
        // that a failed clean-up does not throw.
        fs::permissions(m_folder, fs::perms::owner_all, ignored);
        fs::remove_all(m_folder, ignored);
    }

    // Takes the name as UTF-8; it may lead through a subfolder, as "missing/door.wegbild" does,
    // and nothing is created.
    std::string PathOf(const std::string& name) const { return Utf8(m_folder / FromUtf8(name)); }

    static void Put(const std::string& path, const std::string& bytes)
    {
        // Binary, or Windows would turn each LF written into CR LF and the byte for byte
        // comparisons would fail. An existing file is emptied first.
        std::ofstream out(FromUtf8(path), std::ios::binary);
        out << bytes;
    }

    // A file that cannot be opened also gives "", so an empty result alone does not prove that the
    // file is there.
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(FromUtf8(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Lists this folder only, not its subfolders, in no fixed order. The tests compare it with a
    // single name, so the order does not matter; with two names the result would have to be
    // sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            names.push_back(Utf8(entry.path().filename()));
        return names;
    }

    fs::path m_folder;
};

// SyncFolder is left out because it comes after the replace, when the old file is already gone; it
// has a test of its own below.
const AtomicWriteStep kStepsBeforeTheReplace[] = {AtomicWriteStep::CreateTemporary,
                                                  AtomicWriteStep::Write, AtomicWriteStep::Flush,
                                                  AtomicWriteStep::Close, AtomicWriteStep::Replace};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNothingBesideIt)
{
    const std::string path = PathOf("T\u00FCr \u00E4.wegbild");
    std::vector<AtomicWriteStep> seen;
    SetAtomicWriteFaultForTesting(
        [&seen](AtomicWriteStep step)
        {
            // Records the step and returns no error, which lets the real step go ahead.
            seen.push_back(step);
            return std::error_code();
        });
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(path, "first", reason)) << reason;
    EXPECT_EQ(Contents(path), "first");
    const std::string big(1 << 20, 'x'); // more than one write call may take
    ASSERT_TRUE(WriteFileAtomically(path, big, reason)) << reason;
    EXPECT_EQ(Contents(path), big);
    // An empty text is a valid save: it must empty the file, not be skipped. As Contents gives ""
    // for a missing file too, the check of Names() below is what shows that the file still exists.
    ASSERT_TRUE(WriteFileAtomically(path, "", reason)) << reason;
    EXPECT_EQ(Contents(path), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"T\u00FCr \u00E4.wegbild"});

    const std::vector<AtomicWriteStep> oneWrite = {
        AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,   AtomicWriteStep::Flush,
        AtomicWriteStep::Close,           AtomicWriteStep::Replace, AtomicWriteStep::SyncFolder};
    // Three saves of six steps make 18, so neither the large text nor the empty one changes the
    // number of steps reported. It is an ASSERT because the next line reads six elements from the
    // start.
    ASSERT_EQ(seen.size(), 3 * oneWrite.size());
    EXPECT_EQ(std::vector<AtomicWriteStep>(seen.begin(), seen.begin() + 6), oneWrite);
}

TEST_F(AtomicWrite, AFailureAtEachStepLeavesTheOldFileByteForByte)
{
    const std::string path = PathOf("door.wegbild");
    for (const AtomicWriteStep failing : kStepsBeforeTheReplace)
    {
        SCOPED_TRACE(static_cast<int>(failing));
        // Written anew in each round, so that a step which damaged the file cannot spoil the
        // rounds after it.
        Put(path, kOldBytes);
        SetAtomicWriteFaultForTesting(
            [failing](AtomicWriteStep step)
            {
                return step == failing ? std::make_error_code(std::errc::no_space_on_device)
                                       : std::error_code();
            });
        std::string reason;
        std::error_code code;
        EXPECT_FALSE(WriteFileAtomically(path, "new door", reason, &code));
        EXPECT_EQ(reason, "no space left on device");
        // The comparison with std::errc goes by meaning, so it also holds for an error code in the
        // system's own numbering.
        EXPECT_EQ(code, std::errc::no_space_on_device);
        EXPECT_EQ(Contents(path), kOldBytes);
        EXPECT_EQ(Names(), std::vector<std::string>{"door.wegbild"}) << "no temporary file left";
    }
}

// After the rename the new file is in place; that its name may not survive a power cut is
// still reported, so that the door stays marked unsaved.
TEST_F(AtomicWrite, AFailingSyncOfTheFolderIsReportedWithTheNewFileInPlace)
{
    const std::string path = PathOf("door.wegbild");
    Put(path, kOldBytes);
    SetAtomicWriteFaultForTesting(
        [](AtomicWriteStep step)
        {
            return step == AtomicWriteStep::SyncFolder ? std::make_error_code(std::errc::io_error)
                                                       : std::error_code();
        });
    std::string reason;
    // Here false does not mean that the old file is still there: a caller has to treat the save as
    // unconfirmed, not as undone. The error code argument is optional and left out.
    EXPECT_FALSE(WriteFileAtomically(path, "new door", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Contents(path), "new door");
    EXPECT_EQ(Names(), std::vector<std::string>{"door.wegbild"});
}

TEST_F(AtomicWrite, ANameThatIsAFolderOrAMissingFolderIsRefusedAndNamed)
{
    fs::create_directory(m_folder / "door.wegbild");
    std::string reason;
    std::error_code code;
    EXPECT_FALSE(WriteFileAtomically(PathOf("door.wegbild"), "new", reason, &code));
    EXPECT_TRUE(fs::is_directory(m_folder / "door.wegbild"));
    // Still empty: the new file was not put inside the folder of that name either.
    EXPECT_TRUE(fs::is_empty(m_folder / "door.wegbild"));
    EXPECT_EQ(Names(), std::vector<std::string>{"door.wegbild"});
    EXPECT_EQ(reason, "is a directory");
    EXPECT_EQ(code, std::errc::is_a_directory);

    // Reuses reason and code, so the second refusal must overwrite what the first one left in
    // them.
    EXPECT_FALSE(WriteFileAtomically(PathOf("missing/door.wegbild"), "new", reason, &code));
    EXPECT_EQ(code, std::errc::no_such_file_or_directory) << reason;
    EXPECT_EQ(reason, "no such file or directory");
}

#if !defined(_WIN32)
// A save through a link replaces the file it names and keeps the link; a replaced file keeps
// its permissions.
TEST_F(AtomicWrite, ALinkStaysALinkAndAFileKeepsItsPermissions)
{
    fs::create_directory(m_folder / "real");
    const std::string target = PathOf("real/door.wegbild");
    Put(target, kOldBytes);
    // 0640 is neither the 0644 a new file gets under the common umask 022 nor the 0600 of a
    // private temporary file, so a replacement that did not copy the rights would show.
    chmod(target.c_str(), 0640);
    // A relative link is resolved from the folder that holds it, not from the working directory.
    fs::create_symlink("real/door.wegbild", m_folder / "link.wegbild");
    std::string reason;
    ASSERT_TRUE(WriteFileAtomically(PathOf("link.wegbild"), "new door", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.wegbild"));
    EXPECT_EQ(Contents(target), "new door");
    // The word struct is needed, since stat is also the name of the function called next.
    struct stat status = {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "real"), {}), 1)
        << "no temporary file left beside the real one";
}

// A folder the user may not write to. Root may write anywhere, so as root the write runs as
// nobody; Windows' read-only attribute of a folder does not stop new files, so POSIX only.
TEST_F(AtomicWrite, AReadOnlyFolderIsRefusedAndNamed)
{
    const std::string path = PathOf("door.wegbild");
    Put(path, kOldBytes);
    // Must come before the change of user: only the owner or root may change the folder's mode.
    chmod(m_folder.c_str(), 0555);
    const bool root = geteuid() == 0;
    if (root)
    {
        ASSERT_EQ(seteuid(65534), 0) << "cannot become nobody";
    }
    std::string reason;
    std::error_code code;
    // The result is kept and checked later, so that no assertion can leave the test while it still
    // runs as nobody.
    const bool written = WriteFileAtomically(path, "new door", reason, &code);
    if (root)
    {
        // Back to root before anything else, as the checks and TearDown need its rights. This
        // works because seteuid changed only the effective user.
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "permission denied");
    EXPECT_EQ(code, std::errc::permission_denied);
    EXPECT_EQ(Contents(path), kOldBytes);
    EXPECT_EQ(Names(), std::vector<std::string>{"door.wegbild"});
}
#endif

TEST_F(AtomicWrite, DoorFilesSaveAndLoadThroughIt)
{
    DoorDocument document;
    document.details.project = "Pr\u00FCfstand";
    document.door.modelId = "RG-2";
    document.door.travel_mm = 1500;
    document.door.designatedTime_s = 2.5;
    const std::string path = PathOf("Pr\u00FCfstand.wegbild");
    std::string reason;
    ASSERT_TRUE(SaveDoorFile(path, document, UiLanguage::English, reason)) << reason;
    // The file holds exactly the text of WriteDoorFile, with nothing added on the way to the disk.
    EXPECT_EQ(Contents(path), WriteDoorFile(document));
    DoorFileInfo info;
    EXPECT_EQ(LoadDoorFile(path, UiLanguage::English, reason, &info), document) << reason;
    EXPECT_EQ(info.catalogue.id, "RG-2");
    // rfind with position 0 looks at the start only, so this tests for a prefix and leaves the
    // rest of the version open.
    EXPECT_EQ(info.writtenBy.rfind("wegbild 1.", 0), 0u) << info.writtenBy;
    ASSERT_TRUE(SaveDoorFile(path, document, UiLanguage::English, reason, "wegbild-calc 1.3"));
    // The writer's name travels in the info and not in the document, so the document compares
    // equal under either name.
    EXPECT_EQ(LoadDoorFile(path, UiLanguage::English, reason, &info), document) << reason;
    EXPECT_EQ(info.writtenBy, "wegbild-calc 1.3");

    // Up to the limit a file is read; one byte more and it is not.
    std::string padded = WriteDoorFile(document);
    // Blanks after the closing brace are valid JSON, so the padding changes the size and nothing
    // else.
    padded.resize(kDoorFileMaxBytes, ' ');
    Put(path, padded);
    EXPECT_EQ(LoadDoorFile(path, UiLanguage::English, reason), document) << reason;
    Put(path, padded + " ");
    EXPECT_EQ(LoadDoorFile(path, UiLanguage::English, reason), std::nullopt);
    EXPECT_EQ(reason, "larger than 256 KiB");
}

TEST_F(AtomicWrite, DoorFilesThatCannotBeSavedOrLoadedSayWhyInTheLanguage)
{
    DoorDocument document;
    fs::create_directory(m_folder / "folder.wegbild");
    std::string reason;
    struct Case
    {
        UiLanguage language;
        const char* missing;
        const char* folder;
    };
    const Case cases[] = {
        {UiLanguage::English, "no such file or directory", "is a directory"},
        {UiLanguage::German, "Datei oder Ordner nicht gefunden", "ist ein Ordner"},
    };
    for (const Case& c : cases)
    {
        // The missing file on loading and the missing folder on saving share one text, as do a
        // folder given for loading and one given for saving.
        EXPECT_EQ(LoadDoorFile(PathOf("gone.wegbild"), c.language, reason), std::nullopt);
        EXPECT_EQ(reason, c.missing);
        EXPECT_EQ(LoadDoorFile(PathOf("folder.wegbild"), c.language, reason), std::nullopt);
        EXPECT_EQ(reason, c.folder);
        EXPECT_FALSE(SaveDoorFile(PathOf("gone/door.wegbild"), document, c.language, reason));
        EXPECT_EQ(reason, c.missing);
        EXPECT_FALSE(SaveDoorFile(PathOf("folder.wegbild"), document, c.language, reason));
        EXPECT_EQ(reason, c.folder);
    }
    // The refused saves created neither the missing folder "gone" nor a temporary file.
    EXPECT_EQ(Names(), std::vector<std::string>{"folder.wegbild"});
}

#if !defined(_WIN32)
// A device that never ends is read only up to the limit.
TEST(BoundedRead, StopsAtTheLimitOfAnEndlessFile)
{
    std::string bytes, reason;
    std::error_code code;
    // A reader that went on to the end of the file would never return here, and the size the
    // system gives for a device says nothing about how much it delivers.
    EXPECT_FALSE(ReadFileBounded("/dev/zero", 1000, bytes, reason, &code));
    EXPECT_EQ(code, std::errc::file_too_large);
    // A limit of 1000 is no whole number of KiB and is named in bytes, unlike the 256 KiB of the
    // door file.
    EXPECT_EQ(reason, "larger than 1000 bytes");
    // What was read before the limit was hit is not handed out.
    EXPECT_TRUE(bytes.empty());
}
#endif
} // namespace
