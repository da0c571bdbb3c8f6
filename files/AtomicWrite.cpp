#include "AtomicWrite.h"

#include "FileErrors.h"

#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
AtomicWriteFault& Fault()
{
    static AtomicWriteFault fault;
    return fault;
}

std::error_code InjectedFault(AtomicWriteStep step)
{
    return Fault() ? Fault()(step) : std::error_code();
}

bool Fail(std::error_code code, std::string& reason, std::error_code* pCode)
{
    reason = FileErrorText(code);
    if (pCode != nullptr)
        *pCode = code;
    return false;
}

#ifdef _WIN32
std::wstring TemporaryName(const std::wstring& target, unsigned attempt)
{
    // Beside the target, so that the replace stays within one volume.
    return target + L".tmp" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt);
}

std::error_code LastError()
{
    return Win32ErrorCode(GetLastError());
}
#else
std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}
#endif
} // namespace

void SetAtomicWriteFaultForTesting(AtomicWriteFault fault)
{
    Fault() = std::move(fault);
}

#ifdef _WIN32
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason,
                         std::error_code* pCode)
{
    const std::wstring target = WideFromUtf8(path);
    std::error_code code = InjectedFault(AtomicWriteStep::CreateTemporary);
    if (code)
        return Fail(code, reason, pCode);
    // Wine's ReplaceFileW puts the file in place of a folder of that name; Windows' refuses.
    // Both are spared the attempt.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Fail(std::make_error_code(std::errc::is_a_directory), reason, pCode);
    std::wstring temporary;
    HANDLE hFile = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 100 && hFile == INVALID_HANDLE_VALUE; ++attempt)
    {
        temporary = TemporaryName(target, attempt);
        hFile = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (hFile == INVALID_HANDLE_VALUE)
        return Fail(LastError(), reason, pCode);

    auto abandon = [&](std::error_code failure)
    {
        if (hFile != INVALID_HANDLE_VALUE)
            CloseHandle(hFile);
        DeleteFileW(temporary.c_str());
        return Fail(failure, reason, pCode);
    };

    if ((code = InjectedFault(AtomicWriteStep::Write)))
        return abandon(code);
    std::size_t written = 0;
    while (written < bytes.size())
    {
        const std::size_t left = bytes.size() - written;
        const DWORD chunk = static_cast<DWORD>(left < (1u << 20) ? left : (1u << 20));
        DWORD done = 0;
        if (!WriteFile(hFile, bytes.data() + written, chunk, &done, nullptr))
            return abandon(LastError());
        written += done;
    }
    if ((code = InjectedFault(AtomicWriteStep::Flush)))
        return abandon(code);
    if (!FlushFileBuffers(hFile))
        return abandon(LastError());
    if ((code = InjectedFault(AtomicWriteStep::Close)))
        return abandon(code);
    const BOOL closed = CloseHandle(hFile);
    hFile = INVALID_HANDLE_VALUE;
    if (!closed)
        return abandon(LastError());

    if ((code = InjectedFault(AtomicWriteStep::Replace)))
        return abandon(code);
    if (!ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr))
    {
        const DWORD error = GetLastError();
        // No target yet, or a file system that cannot replace: a move that writes through.
        // ReplaceFileW keeps both files as they were on these errors.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_CALL_NOT_IMPLEMENTED &&
            error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION)
            return abandon(Win32ErrorCode(error));
        if (!MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return abandon(LastError());
    }
    // The move wrote through; NTFS has no folder to sync. The step stays for the seam.
    if ((code = InjectedFault(AtomicWriteStep::SyncFolder)))
        return Fail(code, reason, pCode);
    return true;
}
#else
bool WriteFileAtomically(const std::string& given, std::string_view bytes, std::string& reason,
                         std::error_code* pCode)
{
    std::error_code code = InjectedFault(AtomicWriteStep::CreateTemporary);
    if (code)
        return Fail(code, reason, pCode);
    // A link stays a link: the file it names is replaced, where the link may lead elsewhere.
    std::string path = given;
    struct stat link = {};
    if (lstat(given.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    {
        if (char* resolved = realpath(given.c_str(), nullptr))
        {
            path = resolved;
            free(resolved);
        }
    }
    struct stat old = {};
    const bool replacing = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Beside the target, so that the rename stays within one file system; a dot hides it
    // from file managers while it exists.
    const std::string folder = FolderOf(path);
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary =
        (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." + name +
        ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Fail(LastError(), reason, pCode);

    bool open = true;
    auto abandon = [&](std::error_code failure)
    {
        if (open)
            close(fd);
        unlink(temporary.c_str());
        return Fail(failure, reason, pCode);
    };

    // mkstemp gives 0600: a new door file is an ordinary document, readable as the umask
    // allows, and a replaced one keeps the permissions it had.
    if (replacing)
    {
        fchmod(fd, old.st_mode & 07777);
    }
    else
    {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }

    if ((code = InjectedFault(AtomicWriteStep::Write)))
        return abandon(code);
    std::size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t done = write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0)
        {
            if (errno == EINTR)
                continue;
            return abandon(LastError());
        }
        written += static_cast<std::size_t>(done);
    }
    if ((code = InjectedFault(AtomicWriteStep::Flush)))
        return abandon(code);
    if (fsync(fd) != 0)
        return abandon(LastError());
    if ((code = InjectedFault(AtomicWriteStep::Close)))
        return abandon(code);
    open = false;
    // A failing close can be the first report of a failed write (NFS, quotas).
    if (close(fd) != 0)
        return abandon(LastError());

    if ((code = InjectedFault(AtomicWriteStep::Replace)))
        return abandon(code);
    if (rename(temporary.c_str(), path.c_str()) != 0)
        return abandon(LastError());

    if ((code = InjectedFault(AtomicWriteStep::SyncFolder)))
        return Fail(code, reason, pCode);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return Fail(LastError(), reason, pCode);
    const int synced = fsync(folderFd);
    const std::error_code syncError = synced != 0 ? LastError() : std::error_code();
    close(folderFd);
    // Some file systems cannot sync a folder at all; the rename is as safe as they make it.
    if (synced != 0 && syncError != std::errc::invalid_argument &&
        syncError != std::errc::operation_not_supported)
        return Fail(syncError, reason, pCode);
    return true;
}
#endif
