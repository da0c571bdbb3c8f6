/*
 * Matches typed names against the captions of the drive catalogue and hands captions back as text.
 * The typed name and the caption go through the same folding before they are compared, and the
 * first matching row in catalogue order wins.
 */
#include "ModelNames.h"

#include "DriveCatalogue.h"

#include <algorithm>
#include <cctype>

namespace
{
std::string Folded(std::string_view name)
{
    std::string folded;
    for (const char c : name)
    {
        if (c == ' ' || c == '-')
            continue;
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

// A caption names its model as a whole and, for "RG-2 / RGe-2", by each of its halves.
bool CaptionNames(std::string_view caption, const std::string& folded)
{
    if (Folded(caption) == folded)
        return true;
    std::size_t begin = 0;
    // Runs up to and including size(): after the last part begin becomes size() + 1, which ends
    // the loop. "RG-2 / RGe-2" gives "RG-2 " and " RGe-2", folded to "rg2" and "rge2".
    while (begin <= caption.size())
    {
        const std::size_t slash = std::min(caption.find('/', begin), caption.size());
        if (Folded(caption.substr(begin, slash - begin)) == folded)
            return true;
        begin = slash + 1;
    }
    return false;
}
} // namespace

const DriveModel* FindDriveModelByName(std::string_view name)
{
    const std::string folded = Folded(name);
    // A name of nothing but spaces and dashes folds to "", which would equal an empty caption or
    // half.
    if (folded.empty())
        return nullptr;
    for (const DriveModel& model : DriveCatalogue())
    {
        if (CaptionNames(model.captionGerman, folded) || CaptionNames(model.captionEnglish, folded))
            return &model;
    }
    return nullptr;
}

const char* ModelCaption(const DriveModel& model, UiLanguage language)
{
    return language == UiLanguage::German ? model.captionGerman : model.captionEnglish;
}

std::string ModelCaptionList(UiLanguage language)
{
    std::string list;
    for (const DriveModel& model : DriveCatalogue())
    {
        if (!list.empty())
            list += ", ";
        list += ModelCaption(model, language);
    }
    return list;
}
