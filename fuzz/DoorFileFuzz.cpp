// The door file's reader on any bytes at all. Input: the file. It is read in both languages
// under three process locales (C, German, and ps_AF.UTF-8 with its two-byte separator), which
// must all agree; a refusal is one line; a door that is taken is one the window's fields can
// hold, is written back to a file that reads as the same door, and comes back unchanged from
// the window's field texts.

#include "DoorFile.h"
#include "FuzzValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace
{
struct Reading
{
    std::optional<DoorDocument> document;
    std::string reason;
};

Reading Read(std::string_view bytes, UiLanguage language)
{
    Reading reading;
    DoorFileInfo info;
    reading.document = ReadDoorFile(bytes, language, reading.reason, &info);
    return reading;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    UseLocales(false, false);
    const Reading english = Read(input, UiLanguage::English);
    const Reading german = Read(input, UiLanguage::German);
    Require(english.document == german.document, "both languages read the same door",
            [&] { return input + "\nEnglish: " + english.reason + "\nGerman: " + german.reason; });
    for (const Reading* reading : {&english, &german})
    {
        Require(reading->document.has_value() == reading->reason.empty(),
                "a reason exactly for a refusal", [&] { return input + "\n" + reading->reason; });
        Require(reading->reason.find_first_of("\r\n") == std::string::npos, "a refusal in one line",
                [&] { return input + "\n" + reading->reason; });
    }
    for (const char* locale : {"de_DE.UTF-8", "ps_AF.UTF-8"})
    {
        UseNamedLocales(locale, locale);
        const Reading again = Read(input, UiLanguage::English);
        Require(again.document == english.document && again.reason == english.reason,
                "the process locale changes nothing",
                [&] {
                    return input + "\n" + std::string(locale) + ": " + again.reason +
                           "\nC: " + english.reason;
                });
    }
    UseLocales(false, false);
    if (!english.document)
        return 0;

    const DoorDocument& document = *english.document;
    Require(DoorValuesProblem(document.door, UiLanguage::English).empty(),
            "a door that is taken fits the window", [&] { return input; });
    const std::string written = WriteDoorFile(document);
    const Reading rewritten = Read(written, UiLanguage::English);
    Require(rewritten.document == document, "the written door reads back the same",
            [&] { return input + "\nwritten:\n" + written + "\n" + rewritten.reason; });
    for (const std::string_view separator : {".", ",", "\xD9\xAB"})
    {
        const DoorForm form = FormFromDoorValues(document.door, separator);
        Require(DoorValuesFromForm(form, separator) == document.door,
                "the field texts give the same door", [&] { return input; });
    }
    return 0;
}
