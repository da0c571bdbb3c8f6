#pragma once
// Whole files written so that a failure never loses the old one: the bytes go to a temporary
// file in the same folder, which replaces the target only once it is complete and on disk.
// POSIX: create, write, fsync, rename, fsync of the folder. Windows: create, write,
// FlushFileBuffers, ReplaceFileW, or MoveFileExW(REPLACE_EXISTING | WRITE_THROUGH) where the
// target does not exist yet or the file system cannot replace. Paths are UTF-8 (converted to
// UTF-16 on Windows).

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// The steps of one atomic write, in their order.
enum class AtomicWriteStep
{
    CreateTemporary, // the temporary file beside the target
    Write,           // all of the bytes into it
    Flush,           // fsync / FlushFileBuffers of the temporary file
    Close,           // closing it
    Replace,         // rename / ReplaceFileW / MoveFileExW over the target
    SyncFolder,      // fsync of the folder, so that the new name survives a power cut (POSIX)
};

// Writes `bytes` to `path` atomically. True on success. On failure returns false, sets `reason`
// to one line in English naming the OS's error ("permission denied", "no space left on device",
// "is a directory") and, when given, `pCode` to that error as a portable condition
// (std::errc values; Windows errors mapped to them where one fits). Before the replace the old
// file is left byte for byte and the temporary file is removed; a failure of SyncFolder comes
// after the rename, so the new file is in place but reported as not surely on disk.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& reason,
                         std::error_code* pCode = nullptr);

// Test seam: when set, called before each step; a non-empty error code makes that step fail
// with it as if the OS had refused it (the cleanup runs as for a real failure). An empty
// function removes the seam. Not thread-safe; for tests only.
using AtomicWriteFault = std::function<std::error_code(AtomicWriteStep)>;
void SetAtomicWriteFaultForTesting(AtomicWriteFault fault);
