// wegbild-calc: the window's calculation from the command line.

#include "RunCalc.h"
#include "UserLocale.h"

#include <clocale>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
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
