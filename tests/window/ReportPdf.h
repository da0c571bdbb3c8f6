#pragma once
// The sizing report's window tests: the fixture, and the PDF read back as the user reads it.
#include "ProfileWindow.h"

#include "CPrintDialogEx.h"
#include "WinPrint.h"

#include "FileTexts.h"
#include "UiTexts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

inline std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Whether the text holds each word of the needle in order, whatever the spaces and line
// breaks between them (the page wraps and aligns as it likes).
inline bool HoldsWords(const std::string& text, const std::string& needle)
{
    const auto words = [](const std::string& s)
    {
        std::vector<std::string> out;
        std::string word;
        for (char c : s + " ")
        {
            if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r')
            {
                if (!word.empty())
                    out.push_back(word);
                word.clear();
            }
            else
                word += c;
        }
        return out;
    };
    const std::vector<std::string> hay = words(text), find = words(needle);
    if (find.empty())
        return true;
    for (std::size_t i = 0; i + find.size() <= hay.size(); ++i)
        if (std::equal(find.begin(), find.end(), hay.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    return false;
}

// The text of a PDF file as pdftotext reads it; "" where poppler is not there to read it.
inline std::string PdfText(const std::string& path)
{
#if defined(_WIN32)
    (void)path;
    return std::string();
#else
    const std::string command = "pdftotext -enc UTF-8 '" + path + "' - 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
#endif
}

inline std::string FileStart(const std::string& path, std::size_t count)
{
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

class ReportWindow : public ProfileWindow
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("wegbild-report-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        TakeShownMessageBoxes();
        TakeShownFileDialogs();
        TakeShownPrintDialogs();
    }

    void TearDown() override
    {
        ProfileWindow::TearDown();
        ClearDialogAnswers();
        EXPECT_TRUE(TakeShownMessageBoxes().empty()) << "a message box nobody expected";
        EXPECT_TRUE(TakeShownPrintDialogs().empty()) << "a print dialog nobody expected";
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    std::string PathOf(const char* name) const { return Utf8(m_folder / name); }
    const FileTexts& Texts() const { return FileTextsFor(m_pDlg->Language()); }
    std::string Title() { return ShownText(*m_pDlg); }

    // A door unlike the start door, typed into the fields: its figures are the report's.
    void EnterDoor()
    {
        Click(IDC_RG4);
        Retype(IDC_LEAF_MASS, "135");
        Retype(IDC_TRAVEL, "1234");
        Retype(IDC_DESIGNATED_TIME, (std::string("2") + Separator() + "5").c_str());
    }

    // Checks that the page holds the door as the window shows it now: the typed inputs, the
    // figures of the result lists and the guard's limits, in the window's language.
    void ExpectPageOfTheWindow(const std::string& text)
    {
        ASSERT_FALSE(text.empty()) << "pdftotext read nothing";
        for (const char* typed : {"135", "1234"})
            EXPECT_TRUE(HoldsWords(text, typed)) << typed << " missing in\n" << text;
        EXPECT_TRUE(HoldsWords(text, std::string("2") + Separator() + "5")) << text;
        EXPECT_TRUE(HoldsWords(text, "RG-4")) << text;
        for (int id : {IDC_SPEED_LIST, IDC_TIME_LIST, IDC_ENERGY_LIST, IDC_BRAKE_LIST})
            for (const std::string& row : List(id))
                EXPECT_TRUE(HoldsWords(text, row)) << "list " << id << ": " << row << "\n" << text;
    }

    std::filesystem::path m_folder;
};
