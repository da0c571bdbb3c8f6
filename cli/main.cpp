// wegbild-calc: the window's calculation from the command line.

#include "RunCalc.h"
#include "UserLocale.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#if defined(_WIN32)
    // Line ends stay "\n" as on every other platform, so the tables, the CSV and the JSON are
    // the same bytes wherever the tool runs, instead of the C library's text mode "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // The window runs in the user's locale when it reads its fields and picks its first
    // language from that locale's name; do the same before anything is read.
    const char* localeName = std::setlocale(LC_ALL, "");
    const UiLanguage language =
        IsGermanLocaleName(localeName) ? UiLanguage::German : UiLanguage::English;
    try
    {
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return RunCalc(args, language, std::cout, std::cerr);
    }
    catch (const std::exception& e)
    {
        std::cerr << "wegbild-calc: internal error: " << e.what() << '\n';
        return 3;
    }
}
