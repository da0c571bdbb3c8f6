// The sizing report from the window as a user gets it: the print dialog cancelled leaves the
// door, its mark and the title alone; Ctrl+P from a field opens it; where the platform has no
// printer a message says so; printed through the driver into a PDF file (Qt), saved through
// Save as PDF's file dialog, and previewed where the platform offers those. The PDF is read
// back with poppler's pdftotext, so the figures are checked where the user reads them.
#include "ReportPdf.h"

#include <filesystem>

// Cancel in the print dialog, from the menu and from Ctrl+P in a field, leaves everything as it
// was; where the platform has no printer to offer, the message says so in the window's language.
TEST_F(ReportWindow, PrintCancelledLeavesTheWindowAsItWas)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    EnterDoor();
    const std::string title = Title();
    ASSERT_EQ(title.rfind('*', 0), 0u);
    const Rows speeds = List(IDC_SPEED_LIST);
    for (const bool fromKeys : {false, true})
    {
        SCOPED_TRACE(fromKeys ? "Ctrl+P in the travel field" : "the menu");
        AnswerPrintDialog(std::nullopt);
        if (fromKeys)
        {
            PressCtrlLetter(Item(IDC_TRAVEL), 'p');
            ProcessEvents();
        }
        else
            ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_PRINT));
        const std::vector<ShownPrintDialog> dialogs = TakeShownPrintDialogs();
        const std::vector<ShownMessageBox> boxes = TakeShownMessageBoxes();
        if (dialogs.empty())
        {
            // No printer: the platform shows no dialog, the window says why.
            ClearDialogAnswers();
            ASSERT_EQ(boxes.size(), 1u) << "neither a print dialog nor a message";
            EXPECT_EQ(boxes[0].text, NoPrinterMessage(m_pDlg->Language()));
            EXPECT_TRUE(IsWin32BackEnd()) << "Qt always offers its PDF printer";
        }
        else
        {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_FALSE(dialogs[0].preview);
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(Title(), title);
        EXPECT_TRUE(m_pDlg->IsModified());
        EXPECT_EQ(Text(IDC_TRAVEL), "1234");
        EXPECT_EQ(List(IDC_SPEED_LIST), speeds);
        EXPECT_TRUE(m_pDlg->IsWindowVisible());
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

// Printed through the print dialog into a file: on Qt its PDF printer, which the driver chooses,
// and the page holds the door as the fields hold it at that moment; under wine the test printer,
// whose PostScript driver prints into the file (its text is not read back: the Win32 page is
// checked as a recorded metafile). The window stays as it was.
TEST_F(ReportWindow, PrintedPageHoldsTheDoorAsTyped)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    EnterDoor();
    const std::string title = Title();
    const std::string path = PathOf("gedruckt.pdf");
    AnswerPrintDialog(path);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_PRINT));
    const std::vector<ShownPrintDialog> dialogs = TakeShownPrintDialogs();
    if (dialogs.empty() && IsWin32BackEnd())
    {
        ClearDialogAnswers();
        ASSERT_EQ(TakeShownMessageBoxes().size(), 1u);
        GTEST_SKIP() << "no printer is installed";
    }
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(path)) << "nothing printed into " << path;
    if (IsWin32BackEnd())
    {
        EXPECT_EQ(FileStart(path, 4), "%!PS");
        EXPECT_EQ(Title(), title);
        EXPECT_TRUE(m_pDlg->IsModified());
        return;
    }
    EXPECT_EQ(FileStart(path, 5), "%PDF-");
    ExpectPageOfTheWindow(PdfText(path));
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(m_pDlg->IsModified());

    // The language switched: the next page speaks it.
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, m_pDlg->Language() == UiLanguage::German
                                            ? ID_LANGUAGE_ENGLISH
                                            : ID_LANGUAGE_GERMAN));
    Retype(IDC_TRAVEL, "999");
    const std::string second = PathOf("second.pdf");
    AnswerPrintDialog(second);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_PRINT));
    ASSERT_EQ(TakeShownPrintDialogs().size(), 1u);
    const std::string text = PdfText(second);
    EXPECT_TRUE(HoldsWords(text, "999")) << text;
    EXPECT_FALSE(HoldsWords(text, "1234")) << "a figure of the door before:\n" << text;
    for (const std::string& row : List(IDC_SPEED_LIST))
        EXPECT_TRUE(HoldsWords(text, row)) << row << "\n" << text;
}

// Save as PDF where the platform writes PDF files: the save dialog offers the door's name with
// .pdf, the file holds the page; the door, its file and its mark stay. Where it writes none, the
// item is absent. (A file dialog does not go into a folder that does not exist: the reasons of
// a file that cannot be written are the command's tests.)
TEST_F(ReportWindow, SaveAsPdfWritesThePageThroughTheFileDialog)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (!CanCreatePdfDC())
    {
        EXPECT_FALSE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE_PDF)) << "the item is there";
        return;
    }
    EnterDoor();
    const std::string title = Title();
    const std::string path = PathOf("Tor Nord.pdf");
    AnswerFileDialog(path);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_SAVE_PDF));
    const std::vector<ShownFileDialog> dialogs = TakeShownFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].open);
    EXPECT_EQ(dialogs[0].title, Texts().savePdfTitle);
    EXPECT_EQ(dialogs[0].filter, Texts().pdfFilter);
    EXPECT_EQ(dialogs[0].fileName, std::string(Texts().untitled) + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(FileStart(path, 5), "%PDF-");
    ExpectPageOfTheWindow(PdfText(path));
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(m_pDlg->IsModified());
    EXPECT_TRUE(m_pDlg->DocumentPath().empty());

    EXPECT_EQ(Title(), title);
}

// The preview where the platform has one, closed again; absent where it has none.
TEST_F(ReportWindow, PreviewOpensWhereThePlatformHasOne)
{
    OpenForTheUser();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (!AfxCanPrintPreview())
    {
        EXPECT_FALSE(ChooseMenuItem(*m_pDlg, ID_FILE_PRINT_PREVIEW)) << "the item is there";
        return;
    }
    EnterDoor();
    const std::string title = Title();
    AnswerPrintDialog(std::nullopt);
    ASSERT_TRUE(ChooseMenuItem(*m_pDlg, ID_FILE_PRINT_PREVIEW));
    const std::vector<ShownPrintDialog> dialogs = TakeShownPrintDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].preview);
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Text(IDC_TRAVEL), "1234");
}
