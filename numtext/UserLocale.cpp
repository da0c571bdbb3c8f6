/*
 * Picks the messages entry out of a locale name, cuts it to its language and compares that with
 * "de", or else searches the whole name for "German".
 */
#include "UserLocale.h"

#include <string_view>

namespace
{
// A composite name lists every category as "LC_X=name;"; a simple name stands for all of them.
std::string_view MessagesEntry(std::string_view name)
{
    constexpr std::string_view kKey = "LC_MESSAGES=";
    if (name.find('=') == std::string_view::npos)
        return name;
    std::string_view rest = name;
    while (!rest.empty())
    {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        if (entry.starts_with(kKey))
            return entry.substr(kKey.size());
        // On a last entry without ";", npos + 1 would wrap to 0 and the loop would never end.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return {};
}

// language[_territory][.codeset][@modifier]
std::string_view LanguageOf(std::string_view localeName)
{
    // With none of these marks the count is npos, so "de" stays whole.
    return localeName.substr(0, localeName.find_first_of("_.@"));
}
} // namespace

bool IsGermanLocaleName(const char* localeName)
{
    // A string_view must not be built from null.
    if (localeName == nullptr)
        return false;
    const std::string_view name = localeName;
    return LanguageOf(MessagesEntry(name)) == "de" || name.find("German") != std::string_view::npos;
}
