// The PNG icons of the installation's icon theme: up to 64 pixels the program's own icon, the
// one in the window's title bar, at their sizes; 128 and 256 pixels drawn from the SVG icon,
// smooth rather than the small picture in blocks; and the icon of door files.

#include "ProfileResources.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
QImage LoadThemeIcon(int size, const char* name = "wegbild")
{
    const QString path =
        QStringLiteral(WEGBILD_ICON_DIR "/%1x%1/%2.png").arg(size).arg(QLatin1String(name));
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Transparent pixels show nothing, whatever colour they carry.
std::uint32_t Visible(std::uint32_t argb)
{
    return (argb >> 24) == 0 ? 0 : argb;
}

TEST(ThemeIconTest, EverySizeIsASquareOfThatSizeWithTransparency)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    {
        SCOPED_TRACE(size);
        const QImage icon = LoadThemeIcon(size);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
        EXPECT_EQ(Visible(icon.pixel(0, size - 1)), 0u) << "a corner of the icon is empty";
    }
}

TEST(ThemeIconTest, WholeMultiplesRepeatEveryPixelOfTheProgramIcon)
{
    const std::uint32_t* program = ProgramIconPixels();
    for (const int size : {32, 64})
    {
        SCOPED_TRACE(size);
        const QImage icon = LoadThemeIcon(size);
        ASSERT_EQ(icon.width(), size);
        const int factor = size / kProgramIconSize;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const std::uint32_t expected =
                    program[(y / factor) * kProgramIconSize + x / factor];
                if (Visible(icon.pixel(x, y)) != Visible(expected) && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                                  << icon.pixel(x, y) << ", not " << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A point of the icon's 32 x 32 drawing grid and what the SVG paints there.
struct IconProbe
{
    const char* what;
    double x;
    double y;
    std::uint32_t argb;
};

// Away from the crossings of the lines, where the two drawings stack their curves differently.
constexpr IconProbe kProbes[] = {
    {"the plateau of the blue curve", 13, 7, 0xFF0000FFu},
    {"the plateau of the red curve", 23, 16, 0xFFFF0000u},
    {"the speed axis", 4, 15, 0xFF000000u},
    {"the time axis", 16, 28, 0xFF000000u},
    {"inside the blue curve", 13, 12, 0u},
    {"the empty top right", 26, 6, 0u},
};

TEST(ThemeIconTest, LargeSizesAreDrawnFromTheVectorIcon)
{
    for (const int size : {128, 256})
    {
        SCOPED_TRACE(size);
        const QImage icon = LoadThemeIcon(size);
        ASSERT_EQ(icon.width(), size);
        const double scale = size / double(kProgramIconSize);
        for (const IconProbe& probe : kProbes)
        {
            SCOPED_TRACE(probe.what);
            EXPECT_EQ(Visible(icon.pixel(int(probe.x * scale), int(probe.y * scale))), probe.argb);
        }

        // The small picture scaled up is made of squares of one colour each, with hard edges;
        // the drawing has edges that cut through such squares and blend into the background.
        const int block = size / kProgramIconSize;
        int mixedBlocks = 0;
        for (int by = 0; by < size; by += block)
            for (int bx = 0; bx < size; bx += block)
            {
                const std::uint32_t first = Visible(icon.pixel(bx, by));
                bool mixed = false;
                for (int y = by; y < by + block && !mixed; ++y)
                    for (int x = bx; x < bx + block && !mixed; ++x)
                        mixed = Visible(icon.pixel(x, y)) != first;
                mixedBlocks += mixed ? 1 : 0;
            }
        EXPECT_GT(mixedBlocks, 0) << "every " << block << " x " << block << " square is one colour";
        int blendedPixels = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const int alpha = qAlpha(icon.pixel(x, y));
                blendedPixels += alpha > 0 && alpha < 255 ? 1 : 0;
            }
        EXPECT_GT(blendedPixels, 0) << "no edge is smoothed";
    }
}

// The icon of door files, a sheet with the program's curves, drawn from its SVG at every size.
// Its lines and edges lie on the pixels of the sizes that are multiples of 16, so there each
// part shows its own colour unblended; the points are centres of cells of the 32 x 32 grid.
constexpr IconProbe kDocumentProbes[] = {
    {"the plateau of the blue curve", 15, 13, 0xFF0000FFu},
    {"the plateau of the red curve", 19, 19, 0xFFFF0000u},
    {"the speed axis", 7, 17, 0xFF000000u},
    {"the time axis", 21, 27, 0xFF000000u},
    {"the sheet", 11, 9, 0xFFFFFFFFu},
    {"the folded corner", 23, 7, 0xFFD0D0D0u},
    {"the sheet's edge", 3, 17, 0xFF606060u},
    {"the corner folded away", 31, 1, 0u},
    {"beside the sheet", 1, 17, 0u},
};

TEST(ThemeIconTest, DoorFileIconIsTheSheetWithTheCurvesAtEverySize)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    {
        SCOPED_TRACE(size);
        const QImage icon = LoadThemeIcon(size, "application-x-wegbild");
        ASSERT_FALSE(icon.isNull());
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        if (size % 16 != 0)
            continue;
        const double scale = size / double(kProgramIconSize);
        for (const IconProbe& probe : kDocumentProbes)
        {
            SCOPED_TRACE(probe.what);
            EXPECT_EQ(Visible(icon.pixel(int(probe.x * scale), int(probe.y * scale))), probe.argb);
        }
    }
}
} // namespace
