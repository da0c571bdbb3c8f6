/*
 * Pure functions over a list held by value: the caller passes its list in and takes the changed
 * one back, so no state is kept here. The menu text runs through Shortened first and is escaped
 * afterwards, so the doubled '&' does not count against maxChars. Lengths are counted in UTF-8
 * characters, not bytes.
 */
#include "RecentFiles.h"

#include <algorithm>

namespace
{
std::size_t CharCount(std::string_view text)
{
    // UTF-8: every byte that does not continue a character starts one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Shortened(std::string_view path, std::size_t maxChars)
{
    if (CharCount(path) <= maxChars)
        return std::string(path);
    const std::size_t nameStart = path.find_last_of("/\\");
    if (nameStart == std::string_view::npos || nameStart == 0)
        return std::string(path);
    // The start: a drive or the root with the first folder ("C:\Users\", "/home/").
    std::size_t headEnd = path.find_first_of("/\\", path.find_first_not_of("/\\"));
    if (headEnd == std::string_view::npos || headEnd >= nameStart)
        return std::string(path);
    ++headEnd;
    const std::string_view head = path.substr(0, headEnd);
    // Folders from the end, while they fit beside the start and the name.
    std::size_t tailStart = nameStart;
    // Whole folders are added from the right. "/home/a/bb/c.txt" with maxChars 14 has the head
    // "/home/"; adding "/bb" would make 6 + 1 + 9 = 16, so the result is "/home/…/c.txt".
    while (tailStart > headEnd)
    {
        const std::size_t previous = path.find_last_of("/\\", tailStart - 1);
        if (previous == std::string_view::npos || previous < headEnd)
            break;
        const std::size_t candidate = previous;
        if (CharCount(head) + CharCount("…") + CharCount(path.substr(candidate)) > maxChars)
            break;
        tailStart = candidate;
    }
    std::string shortened = std::string(head) + "…" + std::string(path.substr(tailStart));
    // The head and the name are never cut, so the result may exceed maxChars. "/home/a/x" would
    // become the equally long "/home/…/x", so the path itself is returned.
    return CharCount(shortened) < CharCount(path) ? shortened : std::string(path);
}
} // namespace

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path)
{
    if (path.empty())
        return files;
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
    return files;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> files, const std::string& path)
{
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    return files;
}

std::string RecentFileMenuText(std::size_t index, std::string_view path, std::size_t maxChars)
{
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : Shortened(path, maxChars))
    {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}
