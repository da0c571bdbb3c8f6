#pragma once
// The texts of the window's door files in its two languages: the file drop-down, the file
// dialogs, the question before changes are discarded, the messages of a file that cannot be
// opened or saved, the door details dialog, and the sizing report's items, its PDF file's
// dialog and the messages of a report that cannot be printed. "&x" marks a mnemonic as in UiTexts.

#include "UiLanguage.h"

#include <string>
#include <string_view>

struct FileTexts
{
    const char* fileMenu; // the drop-down's title on the menu bar
    const char* newCommand;
    const char* openCommand;
    const char* saveCommand;
    const char* saveAsCommand;
    const char* detailsCommand;
    const char* quitCommand;
    // The language item of the window's own language on the menu bar: beside the file
    // drop-down its mnemonic is another letter in German.
    const char* germanItem;
    const char* englishItem;

    const char* untitled; // the name of a door without a file
    const char* openTitle;
    const char* saveAsTitle;
    const char* filter; // "Name (*.wegbild)|*.wegbild|...||"
    const char* saveButton;
    const char* dontSaveButton;
    const char* cancelButton;

    // The door details dialog.
    const char* detailsTitle;
    const char* projectCaption;
    const char* doorCaption;
    const char* customerCaption;
    const char* authorCaption;
    const char* checkedByCaption;
    const char* notesCaption;
    const char* okButton;

    // The sizing report.
    const char* printCommand;
    const char* printPreviewCommand;
    const char* savePdfCommand;
    const char* savePdfTitle;
    const char* pdfFilter; // as filter
};

// The German texts for German, the English ones for every other value.
const FileTexts& FileTextsFor(UiLanguage language);

// "Save changes to “name”?" in the language.
std::string SaveChangesQuestion(UiLanguage language, std::string_view name);
// That the named file cannot be opened, and the reader's reason (one line, may be empty).
std::string CannotOpenMessage(UiLanguage language, std::string_view name, std::string_view reason);
// That the named file cannot be saved, and why; the door stays unsaved.
std::string CannotSaveMessage(UiLanguage language, std::string_view name, std::string_view reason);
// That the report cannot be printed because the system has no printer.
std::string NoPrinterMessage(UiLanguage language);
// That the report could not be printed on the named printer (may be empty).
std::string CannotPrintMessage(UiLanguage language, std::string_view printer);
// Why a PDF file could not be written at the path (UTF-8), as far as the file system tells:
// its folder missing, a folder of that name, no PDF printer, or else that writing failed.
std::string PdfFailureReason(UiLanguage language, const std::string& path, bool bPdfAvailable);
// That the recent file of that name is gone and has left the list.
std::string RecentFileGoneMessage(UiLanguage language, std::string_view name);
