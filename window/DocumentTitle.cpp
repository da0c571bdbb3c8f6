/*
 * Builds the window caption by concatenation, cutting the path to its file name first.
 */
#include "DocumentTitle.h"

std::string FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // A path that ends in a separator yields an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string DocumentTitle(std::string_view caption, std::string_view path, bool bModified)
{
    std::string title = bModified ? "*" : "";
    if (!path.empty())
        title += FileNameOf(path) + " - ";
    return title + std::string(caption);
}
