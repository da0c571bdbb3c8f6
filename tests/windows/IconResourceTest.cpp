// Icons 128 and 132 as Windows loads them: the program's 32 x 32 picture, and that picture at
// each size Windows asks for between 100 % and 200 % display scaling, held in the icon itself
// so that Windows never has to stretch one.

#include "ProgramIcon.h"
#include "ShippedPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// Both IDs are checked against the one picture of ProgramIconPixels(), so a change to either icon
// alone shows up here.
constexpr int kIconIds[] = {128, 132};
// The sizes are 16 and 32 pixels at 100, 125, 150 and 200 %: 16, 20, 24 and 32 from the first, 32,
// 40, 48 and 64 from the second.
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64};

// A module whose resources can be read, loaded as data; this test program is loaded already.
class ResourceModule
{
public:
    // An empty relativePath stands for the running test program, whose module is at hand already.
    // Other programs are mapped from the path that ProgramPath builds.
    explicit ResourceModule(const ShippedProgram& program)
    {
        if (program.relativePath.empty())
            m_module = GetModuleHandleW(nullptr);
        else
        {
            // The data-file flags map the file for its resources without running its code or
            // loading the libraries it imports. The handle serves the resource functions, not
            // GetProcAddress.
            m_module = LoadLibraryExW(ProgramPath(program).c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
            // GetModuleHandleW adds no reference, so a handle from there must not be freed. The
            // flag records that this handle came from LoadLibraryExW and is owed a FreeLibrary.
            m_loaded = m_module != nullptr;
        }
    }
    ~ResourceModule()
    {
        if (m_loaded)
            FreeLibrary(m_module);
    }
    // A copy would free the same library a second time.
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    // Null when the program could not be loaded. The tests assert on it first, because
    // FindResourceW takes a null module as the running process and would then look at the test
    // program's own icons.
    HMODULE Handle() const { return m_module; }

private:
    HMODULE m_module = nullptr;
    bool m_loaded = false;
};

// Gives a pointer into the mapped module, or null when there is no such resource. It needs no
// freeing, but it is valid only as long as the ResourceModule it came from.
const void* ResourceData(HMODULE module, int id, LPCWSTR type)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    return found == nullptr ? nullptr : LockResource(LoadResource(module, found));
}

// The edge of the image that the icon group holds for a request of `size` pixels.
int StoredSize(HMODULE module, int iconId, int size)
{
    const void* group = ResourceData(module, iconId, MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    if (group == nullptr)
        return 0;
    // Windows picks the closest image of the group, not necessarily one of the wanted size. If a
    // group had no 20 pixel image, the ID of a neighbouring size would come back, and the width
    // read below would differ from 20.
    const int imageId = LookupIconIdFromDirectoryEx(static_cast<PBYTE>(const_cast<void*>(group)),
                                                    TRUE, size, size, LR_DEFAULTCOLOR);
    // Reads the image as a bitmap with its header in front. The width is the measure to take:
    // biHeight of an icon image counts the colour rows and the mask rows together, 64 for an icon
    // of 32 pixels.
    const auto* header =
        static_cast<const BITMAPINFOHEADER*>(ResourceData(module, imageId, MAKEINTRESOURCEW(3)));
    return header == nullptr ? 0 : header->biWidth;
}

// The pixels of a loaded icon, row by row from the top, as 0xAARRGGBB.
std::vector<std::uint32_t> IconPixels(HICON icon, int size)
{
    // An empty result is the sign of failure; on success the vector holds exactly size * size
    // pixels.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return {};
    // With 32 uncompressed bits per pixel a row is exactly size values long without padding, so
    // the pixel at x, y is found at y * size + x.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size; // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    // GetDIBits returns the number of rows it copied. Fewer than size would leave zeros at the end
    // that look like transparent pixels, so that counts as failure below.
    const int rows = GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(),
                               &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetIconInfo makes new bitmaps that belong to the caller. They are deleted before the row
    // count is looked at, so the failure path releases them too.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if (rows != size)
        return {};
    return pixels;
}

std::uint32_t Alpha(std::uint32_t argb)
{
    return argb >> 24;
}

// Transparent pixels show nothing, whatever colour they carry.
std::uint32_t Visible(std::uint32_t argb)
{
    return Alpha(argb) == 0 ? 0 : argb;
}

// The mean alpha from 0 to 1, which makes pictures of different sizes comparable: 256 opaque
// pixels of 32 x 32 give 0.25, as do 1024 of 64 x 64. A half-transparent edge pixel counts about
// half.
double Coverage(const std::uint32_t* pixels, int size)
{
    double alpha = 0;
    for (int i = 0; i < size * size; ++i)
        alpha += Alpha(pixels[i]) / 255.0;
    return alpha / (static_cast<double>(size) * size);
}

class IconResourceTest : public testing::TestWithParam<ShippedProgram>
{
};

// At 32 and 64 pixels the expected image follows exactly from the picture, so it is compared pixel
// by pixel; the sizes between them are left to the next test.
TEST_P(IconResourceTest, WholeMultiplesOfThePictureRepeatEveryPixel)
{
    const ResourceModule module(GetParam());
    ASSERT_NE(module.Handle(), nullptr);
    const std::uint32_t* picture = ProgramIconPixels();
    for (const int id : kIconIds)
        for (const int size : {32, 64})
        {
            SCOPED_TRACE(testing::Message() << "icon " << id << " at " << size);
            // Asked before loading, because LoadImageW stretches another image when the size is
            // not held, and the pixels alone would not tell why they differ.
            ASSERT_EQ(StoredSize(module.Handle(), id, size), size);
            HICON icon = static_cast<HICON>(
                LoadImageW(module.Handle(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
            ASSERT_NE(icon, nullptr);
            const std::vector<std::uint32_t> pixels = IconPixels(icon, size);
            // IconPixels has copied the pixels, so the icon can go before an assertion leaves the
            // test.
            DestroyIcon(icon);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size);
            // The factor is 1 at 32 and 2 at 64, where a picture pixel becomes a block of 2 x 2.
            const int factor = size / kProgramIconSize;
            int wrong = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                {
                    // The integer divisions find the picture pixel behind the block: at 64 pixels,
                    // x = 5 and y = 9 give column 2 of row 4, index 4 * 32 + 2 = 130.
                    const std::uint32_t expected =
                        picture[(y / factor) * kProgramIconSize + x / factor];
                    const std::uint32_t actual = pixels[static_cast<std::size_t>(y) * size + x];
                    // The && counts a pixel only when it differs. The first three are reported in
                    // detail, the later ones are just counted, so a wholly wrong icon does not
                    // flood the log.
                    if (Visible(actual) != Visible(expected) && wrong++ < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual
                                      << ", not " << expected;
                }
            EXPECT_EQ(wrong, 0);
        }
}

// Scaling to 20 or 40 pixels blends neighbours, so there is no exact image to compare with. The
// test checks instead what must survive scaling.
TEST_P(IconResourceTest, EverySizeOfDisplayScalingIsHeldAndShowsThePicture)
{
    const ResourceModule module(GetParam());
    ASSERT_NE(module.Handle(), nullptr);
    const double pictureCoverage = Coverage(ProgramIconPixels(), kProgramIconSize);
    for (const int id : kIconIds)
        for (const int size : kSizes)
        {
            SCOPED_TRACE(testing::Message() << "icon " << id << " at " << size);
            EXPECT_EQ(StoredSize(module.Handle(), id, size), size) << "Windows would stretch one";
            HICON icon = static_cast<HICON>(
                LoadImageW(module.Handle(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
            ASSERT_NE(icon, nullptr);
            const std::vector<std::uint32_t> pixels = IconPixels(icon, size);
            DestroyIcon(icon);
            // IconPixels gives an empty vector on failure, and front() below must not be called on
            // one.
            ASSERT_FALSE(pixels.empty());
            // Scaling keeps the share of the square the strokes cover, keeps the corners
            // empty and keeps both curves and the axes.
            EXPECT_NEAR(Coverage(pixels.data(), size), pictureCoverage, 0.01);
            EXPECT_EQ(Alpha(pixels.front()), 0u);
            // The last index is the bottom right pixel, 255 at size 16; front() above is the top
            // left one.
            EXPECT_EQ(Alpha(pixels[static_cast<std::size_t>(size) * size - 1]), 0u);
            bool red = false;
            bool blue = false;
            bool black = false;
            for (const std::uint32_t p : pixels)
            {
                // Blended edge pixels are partly transparent and say little about the stroke's
                // colour, so only opaque pixels are looked at.
                if (Alpha(p) < 255)
                    continue;
                const std::uint32_t r = (p >> 16) & 0xFF;
                const std::uint32_t g = (p >> 8) & 0xFF;
                const std::uint32_t b = p & 0xFF;
                // The limits leave room for slight blending: 0xFFFF0000 is red, and so is
                // 0xFFDC2814 with r 220, g 40 and b 20. One such pixel is enough for each colour.
                red = red || (r > 200 && g < 60 && b < 60);
                blue = blue || (b > 200 && r < 60 && g < 60);
                black = black || (r < 60 && g < 60 && b < 60);
            }
            EXPECT_TRUE(red && blue && black)
                << "red " << red << ", blue " << blue << ", black " << black;
        }
}

// ProgramsUnderTest ends with the test program itself, marked as having icons, so this list has at
// least one entry.
std::vector<ShippedProgram> ProgramsWithIcons()
{
    std::vector<ShippedProgram> programs;
    for (const ShippedProgram& program : ProgramsUnderTest())
        if (program.hasIcons)
            programs.push_back(program);
    return programs;
}

INSTANTIATE_TEST_SUITE_P(Programs, IconResourceTest, testing::ValuesIn(ProgramsWithIcons()),
                         [](const auto& info) { return TestNameOf(info.param); });
} // namespace
