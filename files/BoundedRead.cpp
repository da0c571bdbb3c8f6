/*
 * Reads a whole file into a string in chunks of 64 KiB and stops as soon as the total would pass
 * the caller's limit. The Windows and POSIX versions share the same loop and the same failure
 * path: Fail empties the output, words the reason and passes on the error code. Each version
 * closes its handle before it reports a failure.
 */
#include "BoundedRead.h"

#include "FileErrors.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Clears bytes because a read can fail after some chunks were already appended. An oversized file
// gets its own text, which names the limit.
bool Fail(std::error_code code, std::string& bytes, std::string& reason, std::error_code* pCode,
          std::size_t maxBytes)
{
    bytes.clear();
    reason = code == std::errc::file_too_large
                 ? "larger than " + std::to_string(maxBytes) + " bytes"
                 : FileErrorText(code);
    if (pCode != nullptr)
        *pCode = code;
    return false;
}
} // namespace

#ifdef _WIN32
bool ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& reason, std::error_code* pCode)
{
    const std::wstring wide = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so it must be ruled out before the folder bit is
    // tested. Without this check CreateFileW would report a folder as access denied.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Fail(std::make_error_code(std::errc::is_a_directory), bytes, reason, pCode,
                    maxBytes);
    // Sharing for writing lets a file be read while another program holds it open to write.
    HANDLE hFile = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return Fail(Win32ErrorCode(GetLastError()), bytes, reason, pCode, maxBytes);
    bytes.clear();
    char buffer[65536];
    for (;;)
    {
        DWORD got = 0;
        if (!ReadFile(hFile, buffer, sizeof buffer, &got, nullptr))
        {
            // Taken before CloseHandle, which may overwrite the last error.
            const DWORD error = GetLastError();
            CloseHandle(hFile);
            return Fail(Win32ErrorCode(error), bytes, reason, pCode, maxBytes);
        }
        if (got == 0)
            break;
        // Read one chunk past the limit at most: the size the file claims may be wrong.
        if (bytes.size() + got > maxBytes)
        {
            // A file of exactly maxBytes passes: with 262144, four full chunks fit and one further
            // byte ends here.
            CloseHandle(hFile);
            return Fail(std::make_error_code(std::errc::file_too_large), bytes, reason, pCode,
                        maxBytes);
        }
        bytes.append(buffer, got);
    }
    CloseHandle(hFile);
    return true;
}
#else
bool ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& reason, std::error_code* pCode)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(std::error_code(errno, std::generic_category()), bytes, reason, pCode,
                    maxBytes);
    bytes.clear();
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0)
        {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR)
                continue;
            // A folder opens but does not read: EISDIR names it.
            const std::error_code error(errno, std::generic_category());
            // The error was copied first because close may change errno.
            close(fd);
            return Fail(error, bytes, reason, pCode, maxBytes);
        }
        if (got == 0)
            break;
        // Read one chunk past the limit at most: a pipe or /dev/zero claims no size.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
        {
            close(fd);
            return Fail(std::make_error_code(std::errc::file_too_large), bytes, reason, pCode,
                        maxBytes);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return true;
}
#endif
