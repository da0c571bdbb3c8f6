// Bound to the Qt back end: it runs the Linux program wegbild --report beside the window and reads
// both PDF files with poppler, neither of which a Windows test program under wine has.
#include "ReportPdf.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

namespace
{
// The text of the page less the lines that name this year: the time of making it may differ
// between two pages of the same door.
std::string WithoutDateLines(const std::string& text)
{
    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    std::string kept, line;
    std::istringstream in(text);
    while (std::getline(in, line))
        if (line.find(year) == std::string::npos)
            kept += line + "\n";
    return kept;
}
} // namespace

// The window's Save as PDF and wegbild --report give the same page for the same door file; the
// save dialog offers the door file's name with .pdf.
TEST_F(ReportWindow, SaveAsPdfGivesThePageOfTheCommand)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    EnterDoor();
    const std::string door = PathOf("Tor Süd.wegbild");
    AnswerFileDialog(door);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE_AS));
    ASSERT_EQ(TakeShownFileDialogs().size(), 1u);
    ASSERT_EQ(m_pDlg->DocumentPath(), door);

    const std::string fromWindow = PathOf("Tor Süd.pdf");
    AnswerFileDialog(fromWindow);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE_PDF));
    const std::vector<ShownFileDialog> dialogs = TakeShownFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].fileName, "Tor Süd.pdf");

    const std::string fromCommand = PathOf("command.pdf");
    const char* locale = std::getenv("LC_ALL");
    const std::string command =
        std::string("env -i LC_ALL=") + (locale != nullptr ? locale : "C.UTF-8") + " '" +
        WEGBILD_PATH + "' --report '" + door + "' --output '" + fromCommand + "' --language " +
        (m_pDlg->Language() == UiLanguage::German ? "de" : "en");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string windowText = PdfText(fromWindow);
    ASSERT_FALSE(windowText.empty());
    EXPECT_EQ(WithoutDateLines(windowText), WithoutDateLines(PdfText(fromCommand)));
    EXPECT_EQ(m_pDlg->DocumentPath(), door);
    EXPECT_FALSE(m_pDlg->IsModified());
}
