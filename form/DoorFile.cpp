#include "DoorFile.h"

// The first build of the layout: declarations only, so that the window and the tool can be
// written against them while the reader and writer are built.

DoorValues DoorValuesFromForm(const DoorForm&, std::string_view)
{
    return {};
}

DoorForm FormFromDoorValues(const DoorValues&, std::string_view)
{
    return {};
}

std::string DoorValuesProblem(const DoorValues&, UiLanguage)
{
    return "not yet read";
}

std::string WriteDoorFile(const DoorDocument&, std::string_view)
{
    return "{}\n";
}

std::string WriteDoorFile(const DoorDocument& document)
{
    return WriteDoorFile(document, "wegbild");
}

std::optional<DoorDocument> ReadDoorFile(std::string_view, UiLanguage, std::string& reason,
                                         DoorFileInfo*)
{
    reason = "not yet read";
    return std::nullopt;
}

bool SaveDoorFile(const std::string&, const DoorDocument&, UiLanguage, std::string& reason)
{
    reason = "not yet written";
    return false;
}

std::optional<DoorDocument> LoadDoorFile(const std::string&, UiLanguage, std::string& reason,
                                         DoorFileInfo*)
{
    reason = "not yet read";
    return std::nullopt;
}
