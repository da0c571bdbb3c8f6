#pragma once
// A whole file read into memory, refused when it is larger than the caller takes, so that a
// wrong file chosen by mistake (a disk image, a video) is not read to the end. Paths are UTF-8
// (converted to UTF-16 on Windows).

#include <cstddef>
#include <string>
#include <system_error>

// Reads the file at `path` into `bytes`. On failure returns false, leaves `bytes` empty, sets
// `reason` to one line in English ("no such file or directory", "is a directory", "larger than
// 262144 bytes") and, when given, `pCode` to the OS's error as a portable condition
// (std::errc::file_too_large for a file above `maxBytes`).
bool ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& bytes,
                     std::string& reason, std::error_code* pCode = nullptr);
