/*
 * Supplies the door file commands, dialogs and messages in German or English. Fixed texts sit in
 * two constant tables, one of which is picked by language; messages with a name or reason are put
 * together on each call from the quoting and reason helpers. The PDF failure reason is worked out
 * from the file system after a failed write and is meant to be passed on as the reason of the
 * cannot-save message.
 */
#include "FileTexts.h"

#include <filesystem>

namespace
{
// The entries are matched to the members of FileTexts by position alone. As they all have the same
// type, two swapped lines still compile and show the wrong text, and a missing last entry becomes
// a null pointer. A new member needs its line at the same place in both tables.
constexpr FileTexts kGerman{
    "&Datei",
    "&Neu\tStrg+N",
    "Ö&ffnen…\tStrg+O",
    "&Speichern\tStrg+S",
    "Speichern &unter…",
    "&Angaben zur Tür…",
    "&Beenden",
    "Deuts&ch",
    "&English",
    "Unbenannt",
    "Tür öffnen",
    "Tür speichern unter",
    "Wegbild-Türen (*.wegbild)|*.wegbild|Alle Dateien (*.*)|*.*||",
    "&Speichern",
    "&Nicht speichern",
    "Abbrechen",
    "Angaben zur Tür",
    "&Projekt:",
    "&Tür (Bezeichnung oder Position):",
    "&Kunde:",
    "&Bearbeiter:",
    "&Geprüft von:",
    "&Notizen:",
    "OK",
    "&Drucken…\tStrg+P",
    "Druck&vorschau…",
    "Als &PDF speichern…",
    "Auslegung als PDF speichern",
    "PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*||",
};

constexpr FileTexts kEnglish{
    "&File",
    "&New\tCtrl+N",
    "&Open…\tCtrl+O",
    "&Save\tCtrl+S",
    "Save &As…",
    "Door &details…",
    "&Quit",
    "&Deutsch",
    "&English",
    "Untitled",
    "Open door",
    "Save door as",
    "Wegbild doors (*.wegbild)|*.wegbild|All files (*.*)|*.*||",
    "&Save",
    "Do&n't save",
    "Cancel",
    "Door details",
    "&Project:",
    "&Door (tag or position):",
    "&Customer:",
    "&Author:",
    "Checked &by:",
    "&Notes:",
    "OK",
    "&Print…\tCtrl+P",
    "Print pre&view…",
    "Save as PD&F…",
    "Save the sizing report as PDF",
    "PDF files (*.pdf)|*.pdf|All files (*.*)|*.*||",
};

bool IsGerman(UiLanguage language)
{
    return language == UiLanguage::German;
}

std::string Quoted(UiLanguage language, std::string_view name)
{
    // The mark “ closes a German quotation but opens an English one: „Tor“ against “Tor”.
    return (IsGerman(language) ? "„" : "“") + std::string(name) + (IsGerman(language) ? "“" : "”");
}

// A reason after a colon, or nothing when there is none.
std::string WithReason(std::string text, std::string_view reason)
{
    // "Cannot open “a”" with the reason "no access" becomes "Cannot open “a”:" and "no access" on
    // the next line; without a reason no colon is left dangling.
    if (!reason.empty())
        text += ":\n" + std::string(reason);
    return text;
}
} // namespace

const FileTexts& FileTextsFor(UiLanguage language)
{
    // Both tables have static storage, so callers may keep the reference and its pointers while a
    // dialog runs.
    return IsGerman(language) ? kGerman : kEnglish;
}

std::string SaveChangesQuestion(UiLanguage language, std::string_view name)
{
    return IsGerman(language) ? "Änderungen an " + Quoted(language, name) + " speichern?"
                              : "Save changes to " + Quoted(language, name) + "?";
}

std::string CannotOpenMessage(UiLanguage language, std::string_view name, std::string_view reason)
{
    return WithReason(IsGerman(language) ? Quoted(language, name) + " kann nicht geöffnet werden"
                                         : "Cannot open " + Quoted(language, name),
                      reason);
}

std::string CannotSaveMessage(UiLanguage language, std::string_view name, std::string_view reason)
{
    return WithReason(IsGerman(language) ? Quoted(language, name) + " kann nicht gespeichert werden"
                                         : "Cannot save " + Quoted(language, name),
                      reason);
}

std::string RecentFileGoneMessage(UiLanguage language, std::string_view name)
{
    return IsGerman(language)
               ? Quoted(language, name) +
                     " gibt es nicht mehr. Die Datei ist aus der Liste der zuletzt geöffneten "
                     "Dateien entfernt."
               : Quoted(language, name) +
                     " no longer exists. It has been removed from the list of recent files.";
}

std::string NoPrinterMessage(UiLanguage language)
{
    return IsGerman(language)
               ? "Die Auslegung kann nicht gedruckt werden: Es ist kein Drucker eingerichtet."
               : "The sizing report cannot be printed: no printer is installed.";
}

std::string CannotPrintMessage(UiLanguage language, std::string_view printer)
{
    // Without a name the sentence drops the printer, as it would otherwise show an empty pair of
    // quotation marks.
    if (printer.empty())
        return IsGerman(language) ? "Die Auslegung konnte nicht gedruckt werden."
                                  : "The sizing report could not be printed.";
    return IsGerman(language)
               ? "Die Auslegung konnte nicht auf " + Quoted(language, printer) + " gedruckt werden."
               : "The sizing report could not be printed on " + Quoted(language, printer) + ".";
}

std::string PdfFailureReason(UiLanguage language, const std::string& path, bool bPdfAvailable)
{
    const bool german = IsGerman(language);
    // Tested first, because without a PDF printer the state of the path explains nothing.
    if (!bPdfAvailable)
        return german ? "Es ist kein PDF-Drucker eingerichtet" : "no PDF printer is installed";
    std::error_code error;
    // Going through u8string makes the path read as UTF-8; a plain char string would be taken in
    // the platform's own narrow encoding.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    // The error_code overload returns false instead of throwing when the query fails, so the
    // search for a reason goes on.
    if (std::filesystem::is_directory(file, error))
        return german ? "Es gibt einen Ordner dieses Namens" : "a folder has that name";
    const std::filesystem::path folder = file.parent_path();
    // A bare "a.pdf" has an empty parent, which is no directory; without the first test it would
    // be reported as a missing folder.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return german ? "Den Ordner gibt es nicht" : "no such folder";
    return german ? "Die PDF-Datei konnte nicht geschrieben werden"
                  : "the PDF file could not be written";
}
