// wegbild-calc: the window's calculation from the command line.

#include "RunCalc.h"
#include "UserLocale.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace
{
int Run(int argc, char** argv)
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
} // namespace

int main(int argc, char** argv)
{
#if defined(_WIN32)
    // Line ends stay "\n" as on every other platform, so the tables, the CSV and the JSON are
    // the same bytes wherever the tool runs, instead of the C library's text mode "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The texts are UTF-8 ("Schutztürantriebe"); a console shows them as such only in the UTF-8
    // code page. It is the console's, shared with the shell, so it is put back afterwards. The
    // C library writes an unbuffered stream byte by byte, which splits a UTF-8 character into
    // two unreadable halves on the console; buffered, every text goes out whole (std::cerr
    // still flushes std::cout and itself at every output, so the order stays).
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
    const UINT consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    const int status = Run(argc, argv);
    std::cout.flush();
    std::cerr.flush();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return status;
#else
    return Run(argc, argv);
#endif
}
