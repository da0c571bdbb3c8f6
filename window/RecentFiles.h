#pragma once
// The list of the files the window opened or saved last, the most recent first, and how the
// file drop-down names them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxRecentFiles = 8;

// The list with path first: an earlier entry of the same path leaves, and the list keeps its
// first kMaxRecentFiles entries. An empty path leaves the list as it is.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path);
// The list without path (unchanged when it does not hold it).
std::vector<std::string> WithoutRecentFile(std::vector<std::string> files, const std::string& path);

// The drop-down item of the list's entry at index (from 0): "&1 " and the path, '&' doubled; a
// path longer than maxChars (UTF-8 characters) keeps its start up to the first folder and as
// many of its last folders as fit, with "…" between; the file's name is always whole.
std::string RecentFileMenuText(std::size_t index, std::string_view path, std::size_t maxChars = 40);
