/*
 * Translates OS errors into portable conditions and one-line texts, and on Windows also converts
 * UTF-8 paths to UTF-16. Win32ErrorCode maps the codes it knows to std::errc values and leaves the
 * rest in the system category, which FileErrorText uses to decide whether to lower the first
 * letter.
 */
#include "FileErrors.h"

#include <cctype>

#ifdef _WIN32
#include <windows.h>
#endif

std::string FileErrorText(std::error_code code)
{
    if (code == std::errc::file_too_large)
        return "file too large";
    std::string text = code.message();
    // strerror's and FormatMessage's sentences end differently; one line, no full stop.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    // Only generic messages are lowered, so "Permission denied" becomes "permission denied". The
    // cast matters because tolower is undefined for negative char values.
    if (!text.empty() && code.category() == std::generic_category())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (text.empty())
        text = "error " + std::to_string(code.value());
    return text;
}

#ifdef _WIN32
std::error_code Win32ErrorCode(unsigned long error)
{
    switch (error)
    {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    // A file held by another program thus reads as permission denied too.
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    case ERROR_DIRECTORY:
        return std::make_error_code(std::errc::is_a_directory);
    case ERROR_FILENAME_EXCED_RANGE:
        return std::make_error_code(std::errc::filename_too_long);
    case ERROR_INVALID_NAME:
        return std::make_error_code(std::errc::invalid_argument);
    default:
        return std::error_code(static_cast<int>(error), std::system_category());
    }
}

std::wstring WideFromUtf8(std::string_view text)
{
    // MultiByteToWideChar treats a length of 0 as an error.
    if (text.empty())
        return {};
    // The first call only measures. As the length is passed explicitly, no terminating null is
    // counted.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}
#endif
