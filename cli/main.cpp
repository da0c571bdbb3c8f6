// wegbild-calc: the window's calculation from the command line.

#include "InterfaceLanguage.h"
#include "Run.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace
{
#if defined(_WIN32)
// The arguments as the user typed them, in UTF-8 like every text of the tool: the narrow argv
// of the C library holds them in the ANSI code page, which loses or changes characters such
// as "ä" before the tool could name them in a message.
std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i)
    {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(bytes > 0 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
        if (bytes > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), bytes, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
}
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
#endif

int Run(int argc, char** argv)
{
    // The window runs in the user's locale when it reads its fields and picks its first
    // language from that locale's name; do the same before anything is read.
    const UiLanguage language = InterfaceLanguageFor(std::setlocale(LC_ALL, ""));
    try
    {
        return RunAndWrite(Utf8Arguments(argc, argv), language, stdout, stderr);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "wegbild-calc: internal error: %s\n", e.what());
        return kExitInternalError;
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
    // two unreadable halves on the console; buffered, every text goes out whole (each text is
    // flushed as soon as it is written, so the order stays).
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
    const UINT consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    const int status = Run(argc, argv);
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return status;
#else
    // A reader that goes away (`| head -1`) is no failure of the tool: without the signal the
    // write fails with EPIPE, which the run ends quietly on, instead of the signal ending the
    // process with 141 half-way through.
    std::signal(SIGPIPE, SIG_IGN);
    return Run(argc, argv);
#endif
}
