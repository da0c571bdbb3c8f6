// The window's door files as a user meets them: the file drop-down in both languages, Save As,
// New and Open with the platform's file dialogs answered by the driver, the title at each step,
// the question before unsaved changes go on every way of closing, a refused file, a recent file
// that has gone, the door's details and the shortcuts from a field. Each test has a folder and
// settings of its own.
#include "ProfileWindow.h"

#include "AtomicWrite.h"
#include "CPrintDialogEx.h"
#include "CWinApp.h"
#include "DocumentTitle.h"
#include "DoorFile.h"
#include "FileTexts.h"
#include "RecentFiles.h"
#include "UiTexts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace
{
// The settings' store needs the application object, as the program has one.
CWinApp g_testApp("window_tests");

// Gives a path as UTF-8 bytes whatever the platform's narrow encoding is, so that a name such as
// "Halle 3 Süd.wegbild" compares equal to the UTF-8 literals and to the window's own strings.
std::string Utf8(const std::filesystem::path& path)
{
    // In C++20 u8string() holds char8_t, which does not convert to std::string, hence the copy
    // element by element; the bytes stay the same.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The way back from Utf8(). The char8_t string tells std::filesystem that the bytes are UTF-8;
// from a plain std::string Windows would read them in its narrow code page and find or create a
// file of another name.
std::filesystem::path FromUtf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Reads a file as it lies on disk: binary mode keeps Windows from translating line ends, so that
// two reads can be compared byte for byte. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(FromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream is closed when the function returns, so the bytes are
// written out before the window is asked to open the file.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(FromUtf8(path), std::ios::binary);
    out << bytes;
}

// The section in which the window keeps its list too: the tests seed it here before a window opens
// and expect the same paths from RecentFiles().
constexpr LPCTSTR kSection = "Recent File List";

// The recent files as the settings hold them, File1 first; ends at the first missing entry.
std::vector<std::string> StoredRecentFiles()
{
    std::vector<std::string> files;
    for (int i = 1; i <= 8; ++i)
    {
        // The empty default stands for a missing entry, so an unset entry and one stored as empty
        // both end the list.
        const CString path =
            g_testApp.GetProfileString(kSection, ("File" + std::to_string(i)).c_str(), "");
        if (path.empty())
            break;
        files.push_back(path);
    }
    return files;
}

// Writes all eight entries each time, since a null value removes an entry. For two files File1 and
// File2 are set and File3 to File8 removed, so nothing of a longer earlier list remains; an empty
// list clears the section. Paths after the eighth are ignored.
void StoreRecentFiles(const std::vector<std::string>& files)
{
    for (std::size_t i = 0; i < 8; ++i)
        g_testApp.WriteProfileString(kSection, ("File" + std::to_string(i + 1)).c_str(),
                                     i < files.size() ? files[i].c_str() : nullptr);
}

// nFlags decides how nItem is read: with MF_BYCOMMAND it is a command's ID, with MF_BYPOSITION an
// index from zero. A drop-down's own caption and a separator can only be asked for by position.
std::string MenuString(CMenu& menu, UINT nItem, UINT nFlags)
{
    CString text;
    menu.GetMenuString(nItem, text, nFlags);
    return text;
}
} // namespace

// Gives each test its own folder, settings and empty queues of shown dialogs, and helpers that
// drive the window as a user would. Dialogs are answered in advance: an answer is queued, the
// action that opens the dialog runs, and the dialogs shown are then taken and checked. Helpers
// that read the window or its language need m_pDlg to be set, so they come after the test has
// opened it.
class DoorFileWindow : public ProfileWindow
{
protected:
    void SetUp() override
    {
        // A folder of its own: tests run side by side as processes, and an object's address
        // is the same in each where the addresses are not randomised (a sanitizer build).
        static int s_nFolder = 0;
        // The counter separates the tests of one process, the random number the processes running
        // at the same time, whose counters all start at one.
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-window-" + std::to_string(++s_nFolder) + "-" +
                    std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "config");
        // Kept to be compared in TearDown, after the file dialogs have been used.
        m_workingFolder = std::filesystem::current_path();
#if !defined(_WIN32)
        // Points the user's configuration folder into the test's own folder, before the settings
        // are first touched below, so that a test neither reads nor changes the settings of the
        // user running it.
        setenv("XDG_CONFIG_HOME", Utf8(m_folder / "config").c_str(), 1);
#endif
        // A key of the tests' own: on Windows the registry of the user running them.
        g_testApp.SetRegistryKey("WegbildTests");
        // Needed although the folder is new: where the settings are in the registry, they do not
        // lie in the folder and could still hold the list of a run that was broken off.
        StoreRecentFiles({});
        // Answers left over from another test would answer this test's dialogs.
        TakeShownMessageBoxes();
        TakeShownFileDialogs();
    }

    void TearDown() override
    {
        // The base goes first, so that the steps below clear and check what is left after it: a
        // message box shown while it runs is still counted.
        ProfileWindow::TearDown();
        StoreRecentFiles({});
        // A test has to take the boxes it expects with TakeShownMessageBoxes(); what remains here
        // was not asked for and fails the test, even if its own checks passed.
        EXPECT_TRUE(TakeShownMessageBoxes().empty()) << "a message box nobody expected";
        // A file dialog that made the chosen folder the working folder would hold it on
        // Windows.
        EXPECT_EQ(std::filesystem::current_path(), m_workingFolder);
        // With an error code remove_all does not throw; a file still held open, which Windows
        // refuses to delete, then shows as a failed check with the system's message.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        EXPECT_FALSE(error) << error.message();
#if !defined(_WIN32)
        unsetenv("XDG_CONFIG_HOME");
#endif
    }

    // The name is given in UTF-8 and so is the result, the form in which file dialogs are answered
    // and DocumentPath() is compared.
    std::string PathOf(const char* name) const
    {
        return Utf8(m_folder / FromUtf8(name));
    }

    bool German() const
    {
        return m_pDlg->Language() == UiLanguage::German;
    }
    // The title of a window without a file or changes, in the language it has at the time of the
    // call; after a switch of language it has to be asked for again.
    std::string Caption() const
    {
        return TextsFor(m_pDlg->Language()).windowTitle;
    }
    const FileTexts& Texts() const
    {
        return FileTextsFor(m_pDlg->Language());
    }
    std::string Title()
    {
        return ShownText(*m_pDlg);
    }
    // Joins the two parts with the separator the fields expect, for example "2" and "5" to "2,5"
    // or "2.5".
    std::string Decimal(const char* integer, const char* fraction)
    {
        return std::string(integer) + Separator() + fraction;
    }

    // A door unlike the start door in every field, button, model and the guard's case.
    void EnterDoor()
    {
        // The model comes first because choosing one puts its own pinion diameter and T max into
        // the fields; clicked later, it would overwrite the 80 and 25 typed below.
        Click(IDC_RG3);
        Click(IDC_TELESCOPIC);
        Retype(IDC_LEAF_MASS, "120");
        Retype(IDC_SECOND_LEAF_MASS, "95");
        Retype(IDC_TRAVEL, "1800");
        Retype(IDC_STATIC_FRICTION, "15");
        Retype(IDC_ROLLING_FRICTION, "12");
        Retype(IDC_PINION_DIAMETER, "80");
        Retype(IDC_MAX_TORQUE, "25");
        Retype(IDC_DESIGNATED_TIME, Decimal("2", "5").c_str());
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_GUARD_NO_DEVICE));
    }

    // What the window shows of the door: every field, button, the model, the guard's case and
    // the results.
    std::map<std::string, std::string> Shown()
    {
        // A map of names to texts lets two states be compared in one check, and a failure prints
        // the names beside the values that differ.
        std::map<std::string, std::string> shown;
        for (int id :
             {IDC_LEAF_MASS, IDC_SECOND_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION,
              IDC_ROLLING_FRICTION, IDC_PINION_DIAMETER, IDC_MAX_TORQUE, IDC_DESIGNATED_TIME})
            shown["field " + std::to_string(id)] = Text(id);
        for (int id :
             {IDC_HORIZONTAL, IDC_VERTICAL, IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES, IDC_TELESCOPIC})
            shown["button " + std::to_string(id)] = std::to_string(Check(id));
        // Whether the second mass shows is recorded apart from its text, since a hidden field
        // still has one.
        shown["second mass shown"] = Visible(IDC_SECOND_LEAF_MASS) ? "yes" : "no";
        const DoorForm form = Form();
        shown["model"] = form.model != nullptr ? form.model->id : "none";
        shown["guard"] = form.guardCase == GuardCase::NoDevice ? "no device" : "reopening";
        for (int id : {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST})
        {
            // Each row ends with a bar, so that rows divided differently do not give the same
            // text: "1" and "23" become "1|23|", "12" and "3" become "12|3|".
            std::string rows;
            for (const std::string& row : List(id))
                rows += row + "|";
            shown["list " + std::to_string(id)] = rows;
        }
        return shown;
    }

    // Saves the window's door through Save As to the path, as the user does.
    void SaveAs(const std::string& path)
    {
        // The answer has to be queued first, because the file dialog runs inside ChooseMenuItem,
        // which returns only when it is over. Taking the shown dialogs afterwards lets the
        // caller's next count start from none.
        AnswerFileDialog(path);
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE_AS));
        const std::vector<ShownFileDialog> dialogs = TakeShownFileDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_FALSE(dialogs[0].open);
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_workingFolder;
};

// Follows one door through Save, New, Open, a change and a second Save. Two snapshots from Shown()
// carry the test: the start door, which New must bring back, and the entered door, which Open must
// bring back from the file.
TEST_F(DoorFileWindow, SavedDoorComesBackWholeAfterNewAndOpenWithTheTitleAtEachStep)
{
    OpenForTheUser();
    // A skip or a fatal failure inside OpenForTheUser() leaves only that function, so the test
    // itself has to stop before it uses a window that may not be there.
    if (IsSkipped() || HasFatalFailure())
        return;
    const auto startDoor = Shown();
    EXPECT_EQ(Title(), Caption());
    EXPECT_FALSE(m_pDlg->IsModified());

    EnterDoor();
    EXPECT_EQ(Title(), "*" + Caption());
    const auto door = Shown();
    // Were the two snapshots equal, the comparisons after New and Open would hold without anything
    // having been reset or loaded.
    ASSERT_NE(door, startDoor);

    // Save without a file asks for one.
    const std::string path = PathOf("Halle 3 Süd.wegbild");
    AnswerFileDialog(path);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE));
    const std::vector<ShownFileDialog> saveDialogs = TakeShownFileDialogs();
    ASSERT_EQ(saveDialogs.size(), 1u);
    EXPECT_FALSE(saveDialogs[0].open);
    EXPECT_EQ(saveDialogs[0].title, Texts().saveAsTitle);
    EXPECT_EQ(saveDialogs[0].filter, Texts().filter);
    EXPECT_EQ(Title(), "Halle 3 Süd.wegbild - " + Caption());
    EXPECT_FALSE(m_pDlg->IsModified());
    EXPECT_EQ(m_pDlg->DocumentPath(), path);
    std::string reason;
    // Reads the file apart from the window, so that a failure here lies in what was written and
    // not in how the window opens it.
    ASSERT_TRUE(LoadDoorFile(path, m_pDlg->Language(), reason)) << reason;

    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_NEW));
    EXPECT_TRUE(TakeShownMessageBoxes().empty()) << "New asked with nothing unsaved";
    EXPECT_EQ(Shown(), startDoor);
    EXPECT_EQ(Title(), Caption());
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());

    AnswerFileDialog(path);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_OPEN));
    const std::vector<ShownFileDialog> openDialogs = TakeShownFileDialogs();
    ASSERT_EQ(openDialogs.size(), 1u);
    EXPECT_TRUE(openDialogs[0].open);
    EXPECT_EQ(openDialogs[0].title, Texts().openTitle);
    EXPECT_EQ(Shown(), door);
    EXPECT_EQ(Title(), "Halle 3 Süd.wegbild - " + Caption());
    EXPECT_FALSE(m_pDlg->IsModified());

    // A change marks it again; Save writes the file it has, without a dialog.
    Retype(IDC_TRAVEL, "1700");
    EXPECT_EQ(Title(), "*Halle 3 Süd.wegbild - " + Caption());
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE));
    EXPECT_TRUE(TakeShownFileDialogs().empty());
    EXPECT_EQ(Title(), "Halle 3 Süd.wegbild - " + Caption());
    const auto saved = LoadDoorFile(path, m_pDlg->Language(), reason);
    ASSERT_TRUE(saved) << reason;
    // 1700 is the second Save's value; the first had written 1800. The model and the guard's case,
    // untouched since Open, show that the whole loaded door was written and not only the changed
    // field.
    EXPECT_EQ(saved->door.travel_mm, 1700.0);
    EXPECT_EQ(saved->door.modelId, "RG-3");
    EXPECT_EQ(saved->door.guardCase, GuardCase::NoDevice);
    // The file was saved, opened and saved again, and still stands in the list once, in the window
    // as in the settings.
    EXPECT_EQ(m_pDlg->RecentFiles(), std::vector<std::string>{path});
    EXPECT_EQ(StoredRecentFiles(), std::vector<std::string>{path});
}

TEST_F(DoorFileWindow, ASwitchOfLanguageOrAnUnchangedTextIsNoChange)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Picks the language the window does not have, so that there is a real switch whichever one it
    // started in.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, German() ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_GERMAN));
    // A character the field refuses is taken back.
    Type(IDC_TRAVEL, "x");
    Type(IDC_STATIC_FRICTION, "x");
    Click(DefaultDriveModel().buttonId); // the model it has
    EXPECT_FALSE(m_pDlg->IsModified());
    EXPECT_EQ(Title(), Caption());
    // The counterpart to the checks above: another model does set the mark, so its absence before
    // was not for want of a working mark.
    Click(IDC_RG3);
    EXPECT_TRUE(m_pDlg->IsModified());
    EXPECT_EQ(Title(), "*" + Caption());
}

// Every way that discards the door asks while it has unsaved changes: Save saves and goes on,
// Don't save goes on, Cancel leaves everything as it was.
TEST_F(DoorFileWindow, EveryWayOfDiscardingAsksFirst)
{
    // The ways a door can be discarded: three put another door into the same window, the last four
    // end the window.
    enum class Way
    {
        New,
        Open,
        Recent,
        Quit,
        Enter,
        Escape,
        CloseBox,
    };
    // For each way, whether it ends the window once the question lets it go on, and with which
    // result of the modal dialog. The result is read only where closes is true; the zeros are
    // placeholders.
    const struct
    {
        Way way;
        const char* name;
        bool closes;
        INT_PTR result;
    } ways[] = {
        {Way::New, "New", false, 0},
        {Way::Open, "Open", false, 0},
        {Way::Recent, "recent file", false, 0},
        {Way::Quit, "Quit", true, IDOK},
        {Way::Enter, "Enter", true, IDOK},
        {Way::Escape, "Escape", true, IDCANCEL},
        {Way::CloseBox, "close box", true, IDCANCEL},
    };
    // The result with which the test itself ends a dialog that stayed open. It must differ from
    // IDOK and IDCANCEL, or a window that closed by itself could not be told from one that did
    // not.
    constexpr INT_PTR kLeftOpen = 4711;
    UseUserLocale(UserIsGerman() ? "de_DE.UTF-8" : "en_US.UTF-8");
    if (IsSkipped())
        return;
    RegisterProfileResources();
    const std::string fileA = PathOf("a.wegbild");
    const std::string fileB = PathOf("b.wegbild");
    // The two files as the window saved them in the first round; the later rounds start from
    // them through the recent list, without the file dialogs (slow under wine).
    std::string bytesA, bytesB;
    // Seven ways with three answers each make 21 rounds, each with a new window. Every round comes
    // to the same state by one of two routes: file A open with travel 1800 on disk, 2345 typed but
    // not saved, and A before B in the recent list.
    for (const auto& way : ways)
    {
        for (int answer : {IDYES, IDNO, IDCANCEL})
        {
            SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(answer));
            // Empty until a round has saved both files, so this marks the first round; should that
            // one fail before it has read them, the next one sets the files up again.
            if (bytesA.empty())
            {
                StoreRecentFiles({});
                std::filesystem::remove(FromUtf8(fileA));
                std::filesystem::remove(FromUtf8(fileB));
            }
            else
            {
                // Written anew for each round because the answer Yes saves 2345 into file A, which
                // would otherwise be the next round's starting value.
                WriteBytes(fileA, bytesA);
                WriteBytes(fileB, bytesB);
                // Must be stored before the window is created and opened, and in this order: the
                // same as after the first round, where A was saved last and so stands first.
                StoreRecentFiles({fileA, fileB});
            }
            m_pDlg = std::make_unique<CProfileDlg>();
            std::setlocale(LC_ALL, "C");
            // Runs the lambda within the dialog's modal loop and returns the dialog's result, so
            // the checks on the open window belong inside and the check of the result after it.
            const INT_PTR result = RunModal(
                *m_pDlg,
                [&]
                {
                    if (m_pDlg->GetDlgItem(IDOK) == nullptr)
                        return;
                    if (bytesA.empty())
                    {
                        // File B: another door, to open. Save As over a file asks the
                        // platform's own question first, which no answer reaches: the first
                        // round saves to new files.
                        Retype(IDC_TRAVEL, "700");
                        SaveAs(fileB);
                        // File A: the door with unsaved changes.
                        Retype(IDC_TRAVEL, "1800");
                        SaveAs(fileA);
                        bytesA = ReadBytes(fileA);
                        bytesB = ReadBytes(fileB);
                    }
                    else
                    {
                        // The first recent file is A; the travel of 1800 confirms that it was
                        // opened, and not B with its 700.
                        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_MRU_FIRST));
                        ASSERT_EQ(Text(IDC_TRAVEL), "1800");
                    }
                    // A value that occurs nowhere else: the start door has 500, file B 700 and
                    // file A 1800. Whatever the field or the file holds later thus tells where it
                    // came from.
                    Retype(IDC_TRAVEL, "2345");
                    ASSERT_TRUE(m_pDlg->IsModified());
                    ASSERT_EQ(m_pDlg->RecentFiles(), (std::vector<std::string>{fileA, fileB}));

                    AnswerMessageBox(answer);
                    // Only queued when the way gets as far as the file dialog. After Cancel no
                    // dialog comes, and the unused answer would be given to the next one that
                    // does.
                    if (way.way == Way::Open && answer != IDCANCEL)
                        AnswerFileDialog(fileB);
                    switch (way.way)
                    {
                    case Way::New:
                        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_NEW));
                        break;
                    case Way::Open:
                        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_OPEN));
                        break;
                    case Way::Recent:
                        // The second entry is file B; the first is the file already open.
                        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_MRU_FIRST + 1));
                        break;
                    case Way::Quit:
                        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_QUIT));
                        break;
                    case Way::Enter:
                        PressKey(Item(IDC_LEAF_MASS), Key::Enter);
                        break;
                    case Way::Escape:
                        PressKey(Item(IDC_TRAVEL), Key::Escape);
                        break;
                    case Way::CloseBox:
                        RequestClose(*m_pDlg);
                        break;
                    }
                    ProcessEvents();

                    const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
                    ASSERT_EQ(boxes.size(), 1u);
                    EXPECT_EQ(boxes[0].text, SaveChangesQuestion(m_pDlg->Language(), "a.wegbild"));
                    // The low four bits of a message box's type hold its set of buttons; the mask
                    // drops the icon and the other flags.
                    EXPECT_EQ(boxes[0].type & 0x0F, static_cast<UINT>(MB_YESNOCANCEL));
                    std::vector<std::string> buttons;
                    // The buttons carry the window's own captions. Both sides are compared without
                    // their mnemonics, so only wording and order count.
                    for (const std::string& button : boxes[0].buttons)
                        buttons.push_back(WithoutMnemonic(button.c_str()));
                    EXPECT_EQ(buttons,
                              (std::vector<std::string>{WithoutMnemonic(Texts().saveButton),
                                                        WithoutMnemonic(Texts().dontSaveButton),
                                                        WithoutMnemonic(Texts().cancelButton)}));
                    std::string reason;
                    // File A on disk shows what the answer did: 2345 after Yes, still 1800 after
                    // No and Cancel.
                    const auto inA = LoadDoorFile(fileA, m_pDlg->Language(), reason);
                    ASSERT_TRUE(inA) << reason;
                    EXPECT_EQ(inA->door.travel_mm, answer == IDYES ? 2345.0 : 1800.0);
                    // The way itself has ended the dialog here, so its fields are no longer read
                    // and EndDialog is not called again, which would replace the result checked
                    // below.
                    if (way.closes && answer != IDCANCEL)
                        return;
                    if (answer == IDCANCEL)
                    {
                        EXPECT_TRUE(m_pDlg->IsWindowVisible());
                        EXPECT_EQ(Text(IDC_TRAVEL), "2345");
                        EXPECT_EQ(m_pDlg->DocumentPath(), fileA);
                        EXPECT_EQ(Title(), "*a.wegbild - " + Caption());
                    }
                    else
                    {
                        // New brings back the start door with 500, Open and the recent file bring
                        // B with 700. After Yes this also shows that the save was followed by the
                        // action and did not replace it.
                        EXPECT_EQ(Text(IDC_TRAVEL), way.way == Way::New ? "500" : "700");
                        EXPECT_EQ(m_pDlg->DocumentPath(), way.way == Way::New ? "" : fileB);
                        EXPECT_FALSE(m_pDlg->IsModified());
                    }
                    // Where the window is still open, only this ends the modal loop; without it
                    // RunModal would not return.
                    m_pDlg->EndDialog(static_cast<int>(kLeftOpen));
                });
            // For example Quit answered with Yes or No gives IDOK, but with Cancel the window
            // stays and the test's own result comes back.
            EXPECT_EQ(result, way.closes && answer != IDCANCEL ? way.result : kLeftOpen);
            EXPECT_TRUE(TakeShownFileDialogs().size() <= 3u);
        }
    }
    std::setlocale(LC_ALL, "C");
}

// Save with a door that has no file goes through Save As; cancelling that cancels the whole
// action, and a save that fails says why, leaves the file as it was and the door unsaved.
TEST_F(DoorFileWindow, ACancelledOrFailedSaveKeepsTheWindowAndItsChanges)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    Retype(IDC_TRAVEL, "1234");
    AnswerMessageBox(IDYES);
    // No path stands for a file dialog that is cancelled. Escape thus leads through two dialogs:
    // the question answered with Yes, then Save As given up.
    AnswerFileDialog(std::nullopt);
    PressKey(Item(IDC_TRAVEL), Key::Escape);
    EXPECT_EQ(TakeShownMessageBoxes().size(), 1u);
    ASSERT_EQ(TakeShownFileDialogs().size(), 1u);
    EXPECT_TRUE(m_pDlg->IsWindowVisible());
    EXPECT_TRUE(m_pDlg->IsModified());

    // A disk that is full: the file keeps what it had, the door its mark.
    const std::string path = PathOf("voll.wegbild");
    SaveAs(path);
    const std::string before = ReadBytes(path);
    Retype(IDC_TRAVEL, "1500");
    // The hook is asked at the steps of an atomic write and returns the error to simulate. Only
    // the Write step fails here; an empty error code lets the others go on.
    SetAtomicWriteFaultForTesting(
        [](AtomicWriteStep step)
        {
            return step == AtomicWriteStep::Write
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code();
        });
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE));
    std::string reason;
    // Fails in the same way as the window's save and so yields the reason its message must
    // contain, in the system's own words. It has to run before the hook is removed. The default
    // document does not matter, since it does not get into the file, as the comparison of the
    // bytes below confirms.
    EXPECT_FALSE(SaveDoorFile(path, DoorDocument{}, m_pDlg->Language(), reason));
    // The hook does not belong to the window and would go on failing later saves in this process.
    SetAtomicWriteFaultForTesting({});
    const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CannotSaveMessage(m_pDlg->Language(), "voll.wegbild", reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(m_pDlg->IsModified());
    EXPECT_EQ(m_pDlg->DocumentPath(), path);
    EXPECT_EQ(Title(), "*voll.wegbild - " + Caption());
}

TEST_F(DoorFileWindow, ARefusedFileIsNamedWithTheReasonAndTheDoorStays)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    Retype(IDC_TRAVEL, "1234");
    const auto before = Shown();
    const std::string path = PathOf("kaputt.wegbild");
    // The format and version are given, but the array opened for the door is closed by a brace, so
    // the text is not valid JSON.
    WriteBytes(path, "{\"format\": \"wegbild-door\", \"schemaVersion\": 1, \"door\": [}");
    std::string reason;
    // Loaded once directly, to learn the reason the window's message has to repeat.
    ASSERT_FALSE(LoadDoorFile(path, m_pDlg->Language(), reason));
    ASSERT_FALSE(reason.empty());

    AnswerMessageBox(IDNO); // the unsaved changes
    AnswerFileDialog(path);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_OPEN));
    TakeShownFileDialogs();
    const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
    // The question about the changes comes first, the refusal second, hence the index 1 below.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, CannotOpenMessage(m_pDlg->Language(), "kaputt.wegbild", reason));
    EXPECT_NE(boxes[1].text.find("kaputt.wegbild"), std::string::npos);
    // "Don't save" alone does not discard the door: it goes only once the new file has been read,
    // so after a refusal the 1234 and the mark are still there.
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(m_pDlg->IsModified());
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());
    EXPECT_TRUE(m_pDlg->RecentFiles().empty());
}

TEST_F(DoorFileWindow, ARecentFileThatHasGoneLeavesTheListWithAMessage)
{
    const std::string kept = PathOf("kept.wegbild");
    const std::string gone = PathOf("gone.wegbild");
    // The lambda keeps the document and the reason local and gives ASSERT_TRUE a single value.
    // Only the kept file is written; the other path has no file from the start.
    ASSERT_TRUE(
        [&]
        {
            std::string reason;
            DoorDocument document;
            document.door.modelId = "RG-4";
            document.door.travel_mm = 900;
            return SaveDoorFile(kept, document, UiLanguage::English, reason);
        }());
    // Stored before the window opens, since that is when it takes over the list. The missing file
    // stands first, so that its removal has to move the other one up.
    StoreRecentFiles({gone, kept});
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_EQ(m_pDlg->RecentFiles(), (std::vector<std::string>{gone, kept}));
    CMenu* pFile = m_pDlg->GetMenu()->GetSubMenu(kFileMenuPosition);
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(MenuString(*pFile, ID_FILE_MRU_FIRST, MF_BYCOMMAND), RecentFileMenuText(0, gone));
    EXPECT_EQ(MenuString(*pFile, ID_FILE_MRU_FIRST + 1, MF_BYCOMMAND), RecentFileMenuText(1, kept));

    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_MRU_FIRST));
    const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, RecentFileGoneMessage(m_pDlg->Language(), gone));
    EXPECT_EQ(m_pDlg->RecentFiles(), std::vector<std::string>{kept});
    EXPECT_EQ(StoredRecentFiles(), std::vector<std::string>{kept});
    // Read through the same pFile as before: the open window's drop-down has changed in place, and
    // the kept file now has the first command and the number 1.
    EXPECT_EQ(MenuString(*pFile, ID_FILE_MRU_FIRST, MF_BYCOMMAND), RecentFileMenuText(0, kept));
    // GetMenuState returns -1 for a command the menu does not have, so the second entry is gone
    // and not merely empty or greyed.
    EXPECT_EQ(pFile->GetMenuState(ID_FILE_MRU_FIRST + 1, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());

    // The one that is there opens.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_MRU_FIRST));
    EXPECT_EQ(m_pDlg->DocumentPath(), kept);
    EXPECT_EQ(Text(IDC_TRAVEL), "900");
    EXPECT_GT(Check(IDC_RG4), 0);
}

TEST_F(DoorFileWindow, TheStartFileOpensAndARefusedOneLeavesTheStartDoor)
{
    const std::string path = PathOf("start.wegbild");
    {
        std::string reason;
        DoorDocument document;
        document.details.project = "Halle 3";
        document.door.modelId = "RG-5";
        document.door.travel_mm = 2100;
        ASSERT_TRUE(SaveDoorFile(path, document, UiLanguage::English, reason)) << reason;
    }
    UseUserLocale(UserIsGerman() ? "de_DE.UTF-8" : "en_US.UTF-8");
    if (IsSkipped())
        return;
    std::setlocale(LC_ALL, "C");
    RegisterProfileResources();
    m_pDlg = std::make_unique<CProfileDlg>();
    // Set before the window is created, because the start file is opened while the window opens.
    m_pDlg->SetStartFile(path);
    ASSERT_TRUE(OpenModeless(*m_pDlg));
    EXPECT_EQ(m_pDlg->DocumentPath(), path);
    EXPECT_EQ(Text(IDC_TRAVEL), "2100");
    EXPECT_GT(Check(IDC_RG5), 0);
    EXPECT_EQ(m_pDlg->Details().project, "Halle 3");
    EXPECT_EQ(Title(), "start.wegbild - " + Caption());
    // The first window is destroyed before its object is replaced below, so the second start
    // begins with no other window open.
    m_pDlg->DestroyWindow();

    const std::string missing = PathOf("fehlt.wegbild");
    m_pDlg = std::make_unique<CProfileDlg>();
    m_pDlg->SetStartFile(missing);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(OpenModeless(*m_pDlg));
    const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("fehlt.wegbild"), std::string::npos);
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());
    // 500 is the start door's travel; 2100 would be the door of the window before.
    EXPECT_EQ(Text(IDC_TRAVEL), "500");
    EXPECT_EQ(Title(), Caption());
}

TEST_F(DoorFileWindow, TheFileMenuSpeaksTheWindowsLanguage)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    CMenu* pBar = m_pDlg->GetMenu();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->GetMenuItemCount(), 5);
    for (UINT language : {ID_LANGUAGE_GERMAN, ID_LANGUAGE_ENGLISH})
    {
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, language));
        const bool german = language == ID_LANGUAGE_GERMAN;
        SCOPED_TRACE(german ? "German" : "English");
        EXPECT_EQ(MenuString(*pBar, kFileMenuPosition, MF_BYPOSITION), german ? "&Datei" : "&File");
        // The language commands keep their places in the bar whichever language is shown, so that
        // the positions used elsewhere stay valid.
        EXPECT_EQ(pBar->GetMenuItemID(kGermanMenuPosition), ID_LANGUAGE_GERMAN);
        EXPECT_EQ(pBar->GetMenuItemID(kEnglishMenuPosition), ID_LANGUAGE_ENGLISH);
        CMenu* pFile = pBar->GetSubMenu(kFileMenuPosition);
        ASSERT_NE(pFile, nullptr);
        // Without recent files: the commands with the separators between them.
        std::vector<std::string> items;
        // A separator has the ID 0 and no text, and is noted as "-". The items are read by
        // position, which keeps their order in the comparison.
        for (int i = 0; i < pFile->GetMenuItemCount(); ++i)
            items.push_back(pFile->GetMenuItemID(i) == 0
                                ? "-"
                                : MenuString(*pFile, static_cast<UINT>(i), MF_BYPOSITION));
        // The report's preview and PDF only where the platform has them.
        std::vector<std::string> expected = german ? std::vector<std::string>{"&Neu\tStrg+N",
                                                                              "Ö&ffnen…\tStrg+O",
                                                                              "&Speichern\tStrg+S",
                                                                              "Speichern &unter…",
                                                                              "-",
                                                                              "&Drucken…\tStrg+P",
                                                                              "Druck&vorschau…",
                                                                              "Als &PDF speichern…",
                                                                              "-",
                                                                              "&Angaben zur Tür…",
                                                                              "-",
                                                                              "&Beenden"}
                                                   : std::vector<std::string>{"&New\tCtrl+N",
                                                                              "&Open…\tCtrl+O",
                                                                              "&Save\tCtrl+S",
                                                                              "Save &As…",
                                                                              "-",
                                                                              "&Print…\tCtrl+P",
                                                                              "Print pre&view…",
                                                                              "Save as PD&F…",
                                                                              "-",
                                                                              "Door &details…",
                                                                              "-",
                                                                              "&Quit"};
        // The item at 7 goes before the one at 6: erased the other way round, the PDF item would
        // have moved to 6 and the separator after it would be erased instead.
        if (!CanCreatePdfDC())
            expected.erase(expected.begin() + 7);
        if (!AfxCanPrintPreview())
            expected.erase(expected.begin() + 6);
        EXPECT_EQ(items, expected);
        // Each item's mnemonic is its own within the drop-down.
        std::vector<char> letters;
        for (const std::string& item : items)
            if (item != "-")
                letters.push_back(MnemonicLetter(item));
        // Sorting puts equal letters side by side, where adjacent_find sees them; reaching the end
        // means that no letter occurs twice.
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
            << "two items share a mnemonic";
        EXPECT_EQ(Title(), Caption());
    }
}

// The details dialog from the keyboard: the mnemonics and the tab order reach each field,
// Enter in the notes starts a new line, OK keeps the texts in the door (and its file), Escape
// changes nothing.
TEST_F(DoorFileWindow, DoorDetailsGoIntoTheDoorAndItsFile)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    const FileTexts& f = Texts();
    // Runs act inside the details dialog once it has the focus; returns once it has ended.
    const auto withDetails = [&](const std::function<void(CWnd & dialog)>& act)
    {
        // Set only when the dialog was found with the focus. ChooseMenuItem returns after the
        // dialog has ended, so a flag still false then means that act did not run.
        bool bActed = false;
        const auto later = RunLater(150,
                                    [&]
                                    {
                                        CWnd* pFocus = nullptr;
                                        CWnd* pDialog = FocusedOtherDialog(pFocus);
                                        if (pDialog == nullptr)
                                            return;
                                        bActed = true;
                                        act(*pDialog);
                                    });
        // Frees the test from a dialog that act left open: ten seconds later it records a failure
        // and presses Escape, so the modal loop ends and the other tests can run.
        const auto fallback = RunLater(10000,
                                       [&]
                                       {
                                           CWnd* pFocus = nullptr;
                                           if (FocusedOtherDialog(pFocus) != nullptr)
                                           {
                                               ADD_FAILURE() << "the details stayed open";
                                               PressKey(*pFocus, Key::Escape);
                                           }
                                       });
        ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_DETAILS));
        EXPECT_TRUE(bActed) << "the details did not open";
        ProcessEvents();
    };

    std::string title;
    std::vector<int> tabOrder;
    withDetails(
        [&](CWnd& dialog)
        {
            title = ShownText(dialog);
            // Typed into whatever has the focus at the start; that this is the project field shows
            // when "Halle 3" turns up as the project below.
            TypeKeys(*CWnd::GetFocus(), "Halle 3");
            // Five steps lead from the project through the other five fields and end in the notes,
            // so Tab must move on from each field before them.
            for (int i = 0; i < 5; ++i)
            {
                PressKey(*CWnd::GetFocus(), Key::Tab);
                tabOrder.push_back(CWnd::GetFocus()->GetDlgCtrlID());
            }
            // Straight to a field by its caption's letter.
            PressAltLetter(*CWnd::GetFocus(), German() ? 'k' : 'c');
            TypeKeys(*CWnd::GetFocus(), "Müller & Söhne");
            // Goes back to the door field, which comes before the customer's in the tab order: the
            // letter has to move the focus by itself, in either direction.
            PressAltLetter(*CWnd::GetFocus(), German() ? 't' : 'd');
            TypeKeys(*CWnd::GetFocus(), "Tor 7");
            PressAltLetter(*CWnd::GetFocus(), German() ? 'b' : 'a');
            TypeKeys(*CWnd::GetFocus(), "Ada");
            PressAltLetter(*CWnd::GetFocus(), German() ? 'g' : 'b');
            TypeKeys(*CWnd::GetFocus(), "Ben");
            CWnd& notes = *dialog.GetDlgItem(IDC_DETAILS_NOTES);
            TypeKeys(notes, "erste Zeile");
            PressKey(notes, Key::Enter);
            TypeKeys(notes, "zweite");
            // Had Enter ended the dialog, the second line would be missing below.
            PressKey(*dialog.GetDlgItem(IDC_DETAILS_PROJECT), Key::Enter);
        });
    EXPECT_EQ(title, f.detailsTitle);
    EXPECT_EQ(tabOrder,
              (std::vector<int>{IDC_DETAILS_DOOR, IDC_DETAILS_CUSTOMER, IDC_DETAILS_AUTHOR,
                                IDC_DETAILS_CHECKED_BY, IDC_DETAILS_NOTES}));
    // The door holds its line ends as a plain newline, while the edit control shows them as
    // carriage return and newline, as the second visit to the dialog checks.
    const DoorDetails expected{"Halle 3", "Tor 7", "Müller & Söhne",
                               "Ada",     "Ben",   "erste Zeile\nzweite"};
    EXPECT_EQ(m_pDlg->Details(), expected);
    EXPECT_TRUE(m_pDlg->IsModified());
    EXPECT_EQ(Title(), "*" + Caption());

    // Escape keeps what there was, whatever was typed.
    const std::string path = PathOf("details.wegbild");
    SaveAs(path);
    withDetails(
        [&](CWnd& dialog)
        {
            CWnd& project = *dialog.GetDlgItem(IDC_DETAILS_PROJECT);
            EXPECT_EQ(ShownText(project), "Halle 3");
            EXPECT_EQ(ShownText(*dialog.GetDlgItem(IDC_DETAILS_NOTES)), "erste Zeile\r\nzweite");
            // Really changes the field, so that the unchanged details below are owed to Escape and
            // not to a lack of input.
            TypeKeys(project, " Nord");
            PressKey(project, Key::Escape);
        });
    EXPECT_EQ(m_pDlg->Details(), expected);
    // SaveAs had cleared the mark, so a cancelled dialog that counted as a change would show here.
    EXPECT_FALSE(m_pDlg->IsModified());

    std::string reason;
    const auto saved = LoadDoorFile(path, m_pDlg->Language(), reason);
    ASSERT_TRUE(saved) << reason;
    EXPECT_EQ(saved->details, expected);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_NEW));
    EXPECT_EQ(m_pDlg->Details(), DoorDetails{});
    // New has just emptied the details, so what comes back can only have been read from the file.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_MRU_FIRST));
    EXPECT_EQ(m_pDlg->Details(), expected);
}

// Ctrl+S, Ctrl+N and Ctrl+O from a number field act as their menu items and type nothing.
TEST_F(DoorFileWindow, TheShortcutsWorkFromAField)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    Retype(IDC_TRAVEL, "1600");
    const std::string path = PathOf("kurz.wegbild");
    AnswerFileDialog(path);
    PressCtrlLetter(Item(IDC_TRAVEL), 's');
    ProcessEvents();
    ASSERT_EQ(TakeShownFileDialogs().size(), 1u) << "Ctrl+S did not save";
    EXPECT_EQ(m_pDlg->DocumentPath(), path);
    EXPECT_FALSE(m_pDlg->IsModified());
    // The letter of the shortcut did not reach the number field, and saving left its text alone.
    EXPECT_EQ(Text(IDC_TRAVEL), "1600");

    // The door has just been saved, so New goes on without a question; an unexpected one would be
    // found in TearDown.
    PressCtrlLetter(Item(IDC_LEAF_MASS), 'n');
    ProcessEvents();
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());
    // 500 and 80 are the start door's values. They also make sure that the 1600 expected at the
    // end comes from the opened file.
    EXPECT_EQ(Text(IDC_TRAVEL), "500");
    EXPECT_EQ(Text(IDC_LEAF_MASS), "80");

    AnswerFileDialog(path);
    PressCtrlLetter(Item(IDC_DESIGNATED_TIME), 'o');
    ProcessEvents();
    const std::vector<ShownFileDialog> dialogs = TakeShownFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << "Ctrl+O did not open";
    EXPECT_TRUE(dialogs[0].open);
    EXPECT_EQ(m_pDlg->DocumentPath(), path);
    EXPECT_EQ(Text(IDC_TRAVEL), "1600");
    EXPECT_FALSE(m_pDlg->IsModified());
}
