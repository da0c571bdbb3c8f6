#pragma once
// The window's title for its door: the caption alone for a new door, the file's name before it
// once the door has a file, and a leading '*' while there are unsaved changes.

#include <string>
#include <string_view>

// The file's name without its folder ('/' and, on every platform, '\\' end a folder); the
// path itself when it has none.
std::string FileNameOf(std::string_view path);

// "<caption>", "*<caption>", "<name> - <caption>" or "*<name> - <caption>" with name the
// path's file name; an empty path is a door without a file.
std::string DocumentTitle(std::string_view caption, std::string_view path, bool bModified);
