// The user locale of the program-entry test, apart from EntryTest.cpp because on Windows the
// regional settings need <windows.h>, which no source that sees the toolkit may include.
#include "LocaleScope.h"

#include <cstdio>
#include <exception>
#include <functional>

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
