// The PNG icons of the installation's icon theme must show the program's own icon, the one
// in the window's title bar, at their sizes.

#include "ProfileResources.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
QImage LoadThemeIcon(int size)
{
    const QString path = QStringLiteral(WEGBILD_ICON_DIR "/%1x%1/wegbild.png").arg(size);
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
    for (const int size : {32, 64, 128, 256})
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
} // namespace
