// Whether the program can open a window here, asked before Qt starts: Qt ends the process
// when its platform layer finds no display, so a program that wants to say so itself asks
// first.
#include "CWinApp.h"

#include <QLibrary>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The value of one of Qt's own options, "-name VALUE" or "--name VALUE"; nullptr without it.
const char* OptionValue(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        const char* arg = argv[i];
        if (arg == nullptr || arg[0] != '-')
            continue;
        if (arg[1] == '-')
            ++arg;
        if (std::strcmp(arg + 1, name) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

enum class XAnswer
{
    Yes,
    No,
    Unknown,
};

// Asks the X server through the connection library that Qt's xcb platform uses itself, loaded
// only for the question.
XAnswer XServerAnswers(const char* displayName)
{
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (connect == nullptr || hasError == nullptr || disconnect == nullptr)
        return XAnswer::Unknown;
    void* connection = connect(displayName, nullptr);
    const bool bAnswers = connection != nullptr && hasError(connection) == 0;
    disconnect(connection); // also frees a connection that failed
    return bAnswers ? XAnswer::Yes : XAnswer::No;
}

bool XDisplayOpens(const char* displayName, CString& strReason)
{
    if (displayName == nullptr)
    {
        strReason = "DISPLAY is unset";
        return false;
    }
    if (XServerAnswers(displayName) == XAnswer::No)
    {
        strReason = std::string("the display ") + displayName + " does not answer";
        return false;
    }
    return true;
}
} // namespace

BOOL AfxCanOpenWindows(int argc, char** argv, CString& strReason)
{
    strReason.clear();
    const char* xDisplay = OptionValue(argc, argv, "display");
    if (xDisplay == nullptr)
        xDisplay = Variable("DISPLAY");

    const char* platform = OptionValue(argc, argv, "platform");
    if (platform == nullptr)
        platform = Variable("QT_QPA_PLATFORM");
    if (platform != nullptr)
    {
        // A chosen platform is taken as given, but for the X one, which needs a display. Its
        // name may carry options ("xcb:option") and fallbacks ("xcb;offscreen").
        const std::string first = std::string(platform).substr(0, std::strcspn(platform, ":;"));
        const bool bOnlyX = first == "xcb" && std::strchr(platform, ';') == nullptr;
        return !bOnlyX || XDisplayOpens(xDisplay, strReason) ? TRUE : FALSE;
    }
    // Qt prefers Wayland when a Wayland display is named; else it needs an X display.
    if (Variable("WAYLAND_DISPLAY") != nullptr)
        return TRUE;
    if (xDisplay == nullptr)
    {
        strReason = "DISPLAY and WAYLAND_DISPLAY are unset";
        return FALSE;
    }
    return XDisplayOpens(xDisplay, strReason) ? TRUE : FALSE;
}
