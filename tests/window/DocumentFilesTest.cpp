// The window's title for its door and its list of recent files, apart from the window.
#include "DocumentTitle.h"
#include "RecentFiles.h"

#include <gtest/gtest.h>

TEST(DocumentTitle, ShowsTheFilesNameAndTheMarkOfUnsavedChanges)
{
    struct Case
    {
        const char* path;
        bool modified;
        const char* title;
    };
    const Case cases[] = {
        {"", false, "Wegbild"},
        {"", true, "*Wegbild"},
        {"/home/ada/Türen/Halle 3.wegbild", false, "Halle 3.wegbild - Wegbild"},
        {"/home/ada/Türen/Halle 3.wegbild", true, "*Halle 3.wegbild - Wegbild"},
        {"C:\\Users\\ada\\tor.wegbild", true, "*tor.wegbild - Wegbild"},
        {"tor.wegbild", false, "tor.wegbild - Wegbild"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentTitle("Wegbild", c.path, c.modified), c.title)
            << c.path << " " << c.modified;
}

TEST(RecentFiles, TheLastOneComesFirstOnceAndTheListKeepsEight)
{
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i)
        files = WithRecentFile(files, "/d/" + std::to_string(i) + ".wegbild");
    ASSERT_EQ(files.size(), kMaxRecentFiles);
    EXPECT_EQ(files.front(), "/d/10.wegbild");
    EXPECT_EQ(files.back(), "/d/3.wegbild");
    // Opened again, a file moves to the top and is not listed twice.
    files = WithRecentFile(files, "/d/5.wegbild");
    EXPECT_EQ(files.size(), kMaxRecentFiles);
    EXPECT_EQ(files[0], "/d/5.wegbild");
    EXPECT_EQ(files[1], "/d/10.wegbild");
    EXPECT_EQ(std::count(files.begin(), files.end(), "/d/5.wegbild"), 1);
    EXPECT_EQ(WithRecentFile(files, ""), files);

    files = WithoutRecentFile(files, "/d/10.wegbild");
    EXPECT_EQ(files.size(), kMaxRecentFiles - 1);
    EXPECT_EQ(files[1], "/d/9.wegbild");
    EXPECT_EQ(WithoutRecentFile(files, "/d/gone.wegbild"), files);
}

TEST(RecentFiles, MenuTextsAreNumberedAndShortenedToTheirEnds)
{
    struct Case
    {
        std::size_t index;
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {0, "/home/ada/tor.wegbild", "&1 /home/ada/tor.wegbild"},
        {7, "/home/ada/R&D.wegbild", "&8 /home/ada/R&&D.wegbild"},
        // 44 characters: the first folder, then the last ones that fit.
        {1, "/home/ada/Projekte/Halle 3/Türen/Süd.wegbild", "&2 /home/…/Halle 3/Türen/Süd.wegbild"},
        {2, "C:\\Users\\ada\\Documents\\Wegbild\\Kunden\\Nord\\tor.wegbild",
         "&3 C:\\…\\Wegbild\\Kunden\\Nord\\tor.wegbild"},
        // The name is whole even when it alone is too long, and "…" shortens nothing here.
        {3, "/x/y/ein-sehr-langer-name-einer-tuer-fuer-die-halle.wegbild",
         "&4 /x/y/ein-sehr-langer-name-einer-tuer-fuer-die-halle.wegbild"},
        {4, "/home/ada/Projekte/ein-sehr-langer-name-einer-tuer.wegbild",
         "&5 /home/…/ein-sehr-langer-name-einer-tuer.wegbild"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentFileMenuText(c.index, c.path), c.text) << c.path;
}
