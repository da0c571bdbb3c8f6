#include "NumberText.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace
{
// One plain ASCII character that cannot be taken for a part of a number: a digit, a sign or
// a space as separator would change what a text reads as, and a control character cannot be
// typed.
bool UsableAsciiSeparator(unsigned c)
{
    return c > 0x20 && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-';
}

#if defined(_WIN32)
// Only one plain ASCII character is written into our texts: the C library of the process reads
// them in the code page, where a symbol beyond ASCII has no sure form.
template <typename Char> std::string UsableSeparator(const Char* text)
{
    if (text == nullptr || text[0] == Char() || text[1] != Char())
        return ".";
    const auto c = static_cast<std::make_unsigned_t<Char>>(text[0]);
    return UsableAsciiSeparator(c) ? std::string(1, static_cast<char>(c)) : std::string(".");
}
#else
// The length of the one well-formed UTF-8 sequence of a character beyond ASCII at the start
// of text (shortest form, no surrogate, at most U+10FFFF); 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        code = lead & 0x1Fu;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        code = lead & 0x0Fu;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        code = lead & 0x07u;
    }
    else
    {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (c & 0x3Fu);
    }
    const bool shortest =
        (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000) || length == 2;
    if (!shortest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// The locale's radix character as it stands when it is one usable character: one ASCII
// character in any locale, or one character beyond ASCII where the locale writes UTF-8, the
// encoding of every text the program shows (the window's and the terminal's alike).
std::string UsableSeparator(const char* radix, const char* codeset)
{
    if (radix == nullptr || radix[0] == '\0')
        return ".";
    const std::string_view text = radix;
    if (text.size() == 1)
        return UsableAsciiSeparator(static_cast<unsigned char>(text[0])) ? std::string(text)
                                                                         : std::string(".");
    const bool utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    if (utf8 && Utf8SequenceLength(text) == text.size())
        return std::string(text);
    return ".";
}
#endif
} // namespace

std::string DecimalSeparator()
{
#if defined(_WIN32)
    // The wide form, because the ANSI one turns a symbol that the code page lacks into '?' or
    // an ASCII look-alike (U+FF0C into ','), which would pass for a usable separator. Ask for
    // more than two characters so that a longer separator is seen as such.
    wchar_t buffer[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) == 0)
        return ".";
    return UsableSeparator(buffer);
#else
    // The user's setting is the environment (LC_ALL > LC_NUMERIC > LANG), never the process
    // locale. It is read at every call; only the costly locale lookup is skipped while the
    // three variables hold the same texts as at the last lookup.
    struct Lookup
    {
        std::string key;
        std::string separator = ".";
        bool done = false;
    };
    thread_local Lookup last;
    std::string key;
    std::string numericName; // the first that is set, as the C library chooses
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    {
        const char* value = std::getenv(name);
        key += value != nullptr ? value : "";
        key += '\n';
        if (numericName.empty() && value != nullptr)
            numericName = value;
    }
    if (last.done && key == last.key)
        return last.separator;

    std::string separator = ".";
    // The character set of the radix character is that of the numeric locale's own name, not
    // of LC_CTYPE, which may name another locale.
    locale_t user =
        newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, numericName.empty() ? "C" : numericName.c_str(),
                  static_cast<locale_t>(0));
    if (user != static_cast<locale_t>(0))
    {
        separator = UsableSeparator(nl_langinfo_l(RADIXCHAR, user), nl_langinfo_l(CODESET, user));
        freelocale(user);
    }
    last.key = std::move(key);
    last.separator = separator;
    last.done = true;
    return separator;
#endif
}
