// The platform's message box and file dialogs, answered through the platform's own windows as
// the user answers them: the buttons each box gives, their labels, the keys, the owner's state
// while a box runs, and the paths the file dialogs give back.
#include "OpenDialogTest.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace
{
class MessageBoxes : public OpenDialogTest<CTestDlg>
{
protected:
    void TearDown() override
    {
        ClearDialogAnswers();
        TakeShownMessageBoxes();
        OpenDialogTest::TearDown();
    }
};

struct ButtonCase
{
    const char* name;
    UINT type;
    int answer;
    int expected; // what the box returns
    std::size_t nButtons;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxButtons : public MessageBoxes, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(MessageBoxButtons, ReturnsTheButtonPressed)
{
    const ButtonCase& c = GetParam();
    AnswerMessageBox(c.answer);
    EXPECT_EQ(m_dlg.MessageBox("Änderungen speichern?", "Wegbild", c.type), c.expected);
    const std::vector<ShownMessageBox> shown = TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons.size(), c.nButtons);
    EXPECT_EQ(shown[0].text, "Änderungen speichern?");
    EXPECT_EQ(shown[0].caption, "Wegbild");
    EXPECT_EQ(shown[0].type & MB_TYPEMASK, c.type & MB_TYPEMASK);
}

INSTANTIATE_TEST_SUITE_P(
    EachButton, MessageBoxButtons,
    ::testing::Values(ButtonCase{"Ok", MB_OK | MB_ICONINFORMATION, IDOK, IDOK, 1},
                      ButtonCase{"OkOfOkCancel", MB_OKCANCEL, IDOK, IDOK, 2},
                      ButtonCase{"CancelOfOkCancel", MB_OKCANCEL | MB_ICONERROR, IDCANCEL, IDCANCEL,
                                 2},
                      ButtonCase{"Yes", MB_YESNOCANCEL | MB_ICONWARNING, IDYES, IDYES, 3},
                      ButtonCase{"No", MB_YESNOCANCEL | MB_ICONWARNING, IDNO, IDNO, 3},
                      ButtonCase{"Cancel", MB_YESNOCANCEL | MB_ICONWARNING, IDCANCEL, IDCANCEL, 3},
                      ButtonCase{"NoOfYesNo", MB_YESNO | MB_ICONQUESTION, IDNO, IDNO, 2},
                      ButtonCase{"MissingCancelOfYesNoGivesNo", MB_YESNO, IDCANCEL, IDNO, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxes, ShowsTheGivenLabelsAndTheirMnemonicsAnswer)
{
    const MessageBoxButtonTexts texts{"&Speichern", "&Nicht speichern", "Abbrechen", nullptr};
    AnswerMessageBoxWithAltLetter('n');
    EXPECT_EQ(m_dlg.MessageBox("Die Tür wurde geändert.", "Wegbild",
                               MB_YESNOCANCEL | MB_ICONWARNING, &texts),
              IDNO);
    const std::vector<ShownMessageBox> shown = TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].buttons.size(), 3u);
    EXPECT_EQ(shown[0].buttons[0], "&Speichern");
    EXPECT_EQ(shown[0].buttons[1], "&Nicht speichern");
    EXPECT_EQ(shown[0].buttons[2], "Abbrechen");
}

TEST_F(MessageBoxes, EscapeCancelsAndEnterPressesTheDefaultButton)
{
    AnswerMessageBoxWithKeys({Key::Escape});
    EXPECT_EQ(m_dlg.MessageBox("?", "Wegbild", MB_YESNOCANCEL), IDCANCEL);
    AnswerMessageBoxWithKeys({Key::Escape});
    EXPECT_EQ(m_dlg.MessageBox("?", "Wegbild", MB_OK), IDOK);
    AnswerMessageBoxWithKeys({Key::Enter});
    EXPECT_EQ(m_dlg.MessageBox("?", "Wegbild", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    AnswerMessageBoxWithKeys({Key::Enter});
    EXPECT_EQ(m_dlg.MessageBox("?", "Wegbild", MB_YESNOCANCEL), IDYES);
    // The focus moves on from the default button, and Enter presses the button it is on.
    AnswerMessageBoxWithKeys({Key::Tab, Key::Enter});
    EXPECT_EQ(m_dlg.MessageBox("?", "Wegbild", MB_YESNOCANCEL), IDNO);
}

TEST_F(MessageBoxes, ABoxWithoutAnAnswerIsCancelledAndRecorded)
{
    EXPECT_EQ(m_dlg.MessageBox("Kein Plan", nullptr, MB_OKCANCEL), IDCANCEL);
    const std::vector<ShownMessageBox> shown = TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Kein Plan");
    // Without a caption the box is titled with the application's name: never empty.
    EXPECT_FALSE(shown[0].caption.empty());
}

TEST_F(MessageBoxes, TheOwnerIsDisabledWhileTheBoxRunsAndActiveAfter)
{
    CWnd* pEdit = m_dlg.GetDlgItem(IDC_EDIT);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    ProcessEvents();
    bool bEnabledDuring = true;
    bool bChecked = false;
    // Runs from inside the box's loop, before the driver answers it.
    auto check = RunLater(0,
                          [&]
                          {
                              bEnabledDuring = m_dlg.IsWindowEnabled() != FALSE;
                              bChecked = true;
                          });
    const int nCancelModes = m_dlg.m_nCancelModes;
    AnswerMessageBox(IDOK);
    EXPECT_EQ(m_dlg.MessageBox("Gespeichert.", "Wegbild", MB_OK), IDOK);
    // A capture or mode of the owner ends once as the box takes the input.
    EXPECT_EQ(m_dlg.m_nCancelModes, nCancelModes + 1);
    EXPECT_TRUE(bChecked);
    EXPECT_FALSE(bEnabledDuring);
    EXPECT_TRUE(m_dlg.IsWindowEnabled());
    // The owner takes the activation back, with the focus where it was.
    EXPECT_TRUE(WaitFor([&] { return CWnd::GetFocus() == pEdit; }));
}

TEST_F(MessageBoxes, BoxesOpenInTurnAndEachTakesItsOwnAnswer)
{
    AnswerMessageBox(IDNO);
    AnswerMessageBox(IDYES);
    EXPECT_EQ(m_dlg.MessageBox("1", "Wegbild", MB_YESNO), IDNO);
    EXPECT_EQ(m_dlg.MessageBox("2", "Wegbild", MB_YESNO), IDYES);
    const std::vector<ShownMessageBox> shown = TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "1");
    EXPECT_EQ(shown[1].text, "2");
}

// A folder of its own for the dialogs' files, removed after the test.
class FileDialogs : public OpenDialogTest<CTestDlg>
{
protected:
    void SetUp() override
    {
        OpenDialogTest::SetUp();
        // A folder of its own: tests run side by side as processes, and an object's address
        // is the same in each where the addresses are not randomised (a sanitizer build).
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-dialogs-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
        m_workingFolder = std::filesystem::current_path();
    }
    void TearDown() override
    {
        ClearDialogAnswers();
        TakeShownFileDialogs();
        // A dialog that made the chosen folder the working folder would hold it on Windows.
        EXPECT_EQ(std::filesystem::current_path(), m_workingFolder);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
        EXPECT_FALSE(ec) << ec.message();
        OpenDialogTest::TearDown();
    }
    // The path in the folder as UTF-8 (with the platform's separators).
    std::string PathOf(const char* name) const
    {
        const std::u8string text =
            (m_folder /
             std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name))))
                .u8string();
        return std::string(text.begin(), text.end());
    }
    void MakeFile(const std::string& path) const
    {
        std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end()))) << "{}\n";
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_workingFolder;
};

constexpr const char* kFilter = "Wegbild-Türen (*.wegbild)|*.wegbild|Alle Dateien (*.*)|*.*||";

TEST_F(FileDialogs, OpenGivesTheChosenFileAsUtf8)
{
    const std::string path = PathOf("Tür ä.wegbild");
    MakeFile(path);
    CFileDialog dlg(TRUE, "wegbild", nullptr, OFN_HIDEREADONLY, kFilter, &m_dlg);
    dlg.SetTitle("Tür öffnen");
    AnswerFileDialog(path);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const std::string chosen = dlg.GetPathName();
    // The same file, however the platform spells its folder.
    EXPECT_TRUE(std::filesystem::equivalent(std::u8string(chosen.begin(), chosen.end()),
                                            std::u8string(path.begin(), path.end())))
        << chosen;
    EXPECT_EQ(dlg.GetFileName(), "Tür ä.wegbild");
    EXPECT_EQ(dlg.GetFileExt(), "wegbild");
    const std::vector<ShownFileDialog> shown = TakeShownFileDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].open);
    EXPECT_EQ(shown[0].title, "Tür öffnen");
    EXPECT_EQ(shown[0].filter, kFilter);
}

TEST_F(FileDialogs, CancelGivesIdCancelAndKeepsTheInitialName)
{
    CFileDialog dlg(FALSE, "wegbild", "Neu.wegbild", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    kFilter, &m_dlg);
    AnswerFileDialog(std::nullopt);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPathName(), "Neu.wegbild");
    const std::vector<ShownFileDialog> shown = TakeShownFileDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].open);
    EXPECT_EQ(shown[0].fileName, "Neu.wegbild");
}

TEST_F(FileDialogs, SaveAddsTheDefaultExtensionToANameWithoutOne)
{
    CFileDialog dlg(FALSE, "wegbild", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter,
                    &m_dlg);
    AnswerFileDialog(PathOf("Halle Süd"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "Halle Süd.wegbild");
}

TEST_F(FileDialogs, OpenRefusesAFileThatDoesNotExist)
{
    // The dialog stays open on a missing file (with the platform's warning); the driver then
    // cancels what an answer left open, so the run ends without a file.
    CFileDialog dlg(TRUE, "wegbild", nullptr, OFN_HIDEREADONLY, kFilter, &m_dlg);
    AnswerFileDialog(PathOf("fehlt.wegbild"));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(FileDialogs, SaveAsksBeforeReplacingAFileOnlyWithTheOverwritePrompt)
{
    const std::string path = PathOf("Da.wegbild");
    MakeFile(path);
    {
        // The platform asks; the driver's No leaves the dialog open, then cancels it.
        CFileDialog dlg(FALSE, "wegbild", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter,
                        &m_dlg);
        AnswerFileDialog(path);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    CFileDialog dlg(FALSE, "wegbild", nullptr, OFN_HIDEREADONLY, kFilter, &m_dlg);
    AnswerFileDialog(path);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "Da.wegbild");
}
} // namespace
