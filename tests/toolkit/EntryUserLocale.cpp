// The user locale of the program-entry test, apart from EntryTest.cpp because on Windows the
// regional settings need <windows.h>, which no source that sees the toolkit may include.
#include "LocaleScope.h"

#if defined(_WIN32)
#include <windows.h>
#endif

#include <clocale>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

int RunInUserLocale(const char* locale, const std::function<int()>& run)
{
    try
    {
        CLocaleScope user(locale);
        return run();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

std::string UserDecimalSeparator()
{
#if defined(_WIN32)
    // What the platform's programs read; the C library's "" locale does not follow the user's
    // own decimal symbol everywhere (wine's does not).
    wchar_t text[16] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 16) == 0)
        return {};
    std::string result;
    for (const wchar_t* p = text; *p != 0; ++p)
        result += static_cast<char>(*p);
    return result;
#else
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "") == nullptr)
        return {};
    std::string result = std::localeconv()->decimal_point;
    std::setlocale(LC_ALL, old.c_str());
    return result;
#endif
}
