// The resource registry: strings, icons (shared handles, drawn at the icon size), window icons
// and icon statics.
#include "Canvas.h"
#include "TestDialog.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The tests that use this ID each register their own pixels under it first, so neither depends on
// which ran before. The IDs just above it serve as the unregistered and the refused cases.
constexpr UINT kIcon = 7128;

// A 32 x 32 icon: red above, blue below, a transparent pixel at the top-left corner.
std::vector<std::uint32_t> IconPixels(std::uint32_t top, std::uint32_t bottom)
{
    std::vector<std::uint32_t> pixels(32 * 32);
    // Pixels lie row by row as 0xAARRGGBB: rows 0 to 15 take the top colour, rows 16 to 31 the
    // bottom one.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[static_cast<std::size_t>(y * 32 + x)] = y < 16 ? top : bottom;
    // Alpha zero at index 0, the top-left corner, lets a drawing test tell a skipped pixel from a
    // painted one.
    pixels[0] = 0x00000000;
    return pixels;
}

TEST(Resources, StringsAreLoadedByIdAndMissingOnesAreEmpty)
{
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the "be" of "ber" would be read as part of it.
    RegisterStringResource(7101, "Inf&o \xC3\xBC"
                                 "ber RG Wegbild...");
    CString text = "old";
    EXPECT_TRUE(LoadStringResource(7101, text));
    EXPECT_EQ(text, "Inf&o \xC3\xBC"
                    "ber RG Wegbild...");
    // Registering null takes the ID out again. The load that follows must fail and also clear the
    // text left by the successful one.
    RegisterStringResource(7101, nullptr);
    EXPECT_FALSE(LoadStringResource(7101, text));
    EXPECT_EQ(text, "");
}

TEST(Resources, IconsAreSharedHandlesDrawnAtTheIconSize)
{
    const auto pixels = IconPixels(0xFFFF0000, 0xFF0000FF);
    RegisterIconResource(kIcon, 32, 32, pixels.data());
    HICON icon = LoadIconResource(kIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconResource(kIcon), icon);
    EXPECT_EQ(LoadIconResource(kIcon + 1), nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);

    // Drawn at 4, the icon covers pixels 4 to 35 and leaves a margin of four on each side. The ink
    // rectangle therefore ends at 36, its right and bottom being exclusive, and the one
    // transparent corner does not shrink it, as the rest of row 4 and column 4 is inked.
    Canvas canvas(40, 40);
    ASSERT_TRUE(canvas.dc().DrawIcon(4, 4, icon));
    EXPECT_EQ(canvas.dc().GetPixel(4, 4), RGB(255, 255, 255)); // transparent
    EXPECT_EQ(canvas.dc().GetPixel(5, 4), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc().GetPixel(35, 35), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Ink(), CRect(4, 4, 36, 36));
    EXPECT_FALSE(canvas.dc().DrawIcon(0, 0, nullptr));

    // A new picture under the same ID shows through the handle given out before.
    const auto green = IconPixels(0xFF00FF00, 0xFF00FF00);
    // The handle is deliberately not loaded again. Pixel (35, 35) was blue from the first drawing,
    // so green there can only come from the new picture.
    RegisterIconResource(kIcon, 32, 32, green.data());
    canvas.dc().DrawIcon(4, 4, icon);
    EXPECT_EQ(canvas.dc().GetPixel(35, 35), RGB(0, 255, 0));

    // A width of zero or missing pixels registers nothing, so loading these IDs gives null.
    RegisterIconResource(kIcon + 2, 0, 32, green.data());
    RegisterIconResource(kIcon + 3, 32, 32, nullptr);
    EXPECT_EQ(LoadIconResource(kIcon + 2), nullptr);
    EXPECT_EQ(LoadIconResource(kIcon + 3), nullptr);
}

TEST(Resources, DialogIconsAndIconStatics)
{
    const auto pixels = IconPixels(0xFFFF0000, 0xFFFF0000);
    RegisterIconResource(kIcon, 32, 32, pixels.data());
    HICON icon = LoadIconResource(kIcon);
    CTestDlg dlg;
    ASSERT_TRUE(dlg.CreateModeless());
    EXPECT_EQ(dlg.SetIcon(icon, TRUE), nullptr);
    // The large and the small icon are kept apart: this call returns null although the large one
    // is already set. Each call returns the icon it replaces, so clearing the large one below
    // gives it back.
    EXPECT_EQ(dlg.SetIcon(icon, FALSE), nullptr);
    EXPECT_EQ(dlg.GetIcon(TRUE), icon);
    EXPECT_EQ(dlg.SetIcon(nullptr, TRUE), icon);

    // An icon static shows the icon its text names.
    CStatic* pStatic = static_cast<CStatic*>(dlg.GetDlgItem(IDC_LABEL));
    // The static's type is a number in the low style bits, not a set of flags, so the old type has
    // to be masked out before SS_ICON is put in.
    pStatic->ModifyStyle(SS_TYPEMASK, SS_ICON);
    ASSERT_EQ(pStatic->SetIcon(icon), nullptr);
    EXPECT_GT(Grab(*pStatic).Count(0xFF0000), 0);
    dlg.DestroyWindow();
}

TEST(Resources, DialogsAreFoundByTheirRegisteredId)
{
    RegisterDialogResource(7102, TestDialogTemplate());
    // The addresses are compared: the registry hands back the registered template itself, not a
    // copy.
    EXPECT_EQ(FindDialogResource(7102), &TestDialogTemplate());
    EXPECT_EQ(FindDialogResource(7103), nullptr);
    RegisterTestResources();
    CDialog dlg(7102u);
    ASSERT_TRUE(dlg.CreateModeless());
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "Test dialog");
    EXPECT_NE(dlg.GetDlgItem(IDC_EDIT), nullptr);
    dlg.DestroyWindow();
}
} // namespace
