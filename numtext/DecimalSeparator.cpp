#include "NumberText.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstdlib>
#include <string>
#include <type_traits>

namespace
{
// A separator must be exactly one plain ASCII character to be written into our 8-bit texts and
// matched by the parser; anything else (a multi-byte UTF-8 separator, a longer or non-ASCII
// symbol, an empty or unreadable setting) falls back to the point.
template <typename Char> char UsableSeparator(const Char* text)
{
    if (text == nullptr || text[0] == Char() || text[1] != Char())
        return '.';
    const auto c = static_cast<std::make_unsigned_t<Char>>(text[0]);
    return c < 0x80 ? static_cast<char>(c) : '.';
}
} // namespace

char DecimalSeparator()
{
#if defined(_WIN32)
    // The wide form, because the ANSI one turns a symbol that the code page lacks into '?' or
    // an ASCII look-alike (U+FF0C into ','), which would pass for a usable separator. Ask for
    // more than two characters so that a longer separator is seen as such.
    wchar_t buffer[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) == 0)
        return '.';
    return UsableSeparator(buffer);
#else
    // The user's setting is the environment (LC_ALL > LC_NUMERIC > LANG), never the process
    // locale. It is read at every call; only the costly locale lookup is skipped while the
    // three variables hold the same texts as at the last lookup.
    struct Lookup
    {
        std::string key;
        char separator = '.';
        bool done = false;
    };
    thread_local Lookup last;
    std::string key;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    {
        const char* value = std::getenv(name);
        key += value != nullptr ? value : "";
        key += '\n';
    }
    if (last.done && key == last.key)
        return last.separator;

    char separator = '.';
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user != static_cast<locale_t>(0))
    {
        separator = UsableSeparator(nl_langinfo_l(RADIXCHAR, user));
        freelocale(user);
    }
    last.key = std::move(key);
    last.separator = separator;
    last.done = true;
    return separator;
#endif
}
