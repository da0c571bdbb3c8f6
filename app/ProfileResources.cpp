#include "ProfileResources.h"

#include "ProfileIds.h"
#include "Resources.h"

#include <array>
#include <cstdint>

namespace
{
constexpr DialogItemTemplate kAboutItems[] = {
    {IDC_STATIC, ControlClass::Static, "#128", 11, 10, 20, 20, WS_VISIBLE | SS_ICON, 0},
    {IDC_STATIC, ControlClass::Static, "Schutztür Wegbild Version 1.3", 40, 10, 119, 8,
     WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0},
    {IDC_STATIC, ControlClass::Static, WEGBILD_MAKER_NOTICE, 40, 25, 136, 8,
     WS_VISIBLE | WS_GROUP | SS_LEFT, 0},
    {IDOK, ControlClass::Button, "OK", 178, 7, 50, 14,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};

// Two trapezoidal speed curves over black axes: the blue one climbs higher and ends sooner,
// the red one stays lower and runs longer.
// clang-format off
constexpr const char* kIconRows[32] = {
    "................................",
    "...kk...........................",
    "..kkkk..........................",
    ".kkkkkk.........................",
    "...kk...........................",
    "...kk...........................",
    "...kk....bbbbbbbb...............",
    "...kk....bbbbbbbb...............",
    "...kk...bbb....bbb..............",
    "...kk...bbb....bbb..............",
    "...kk...bb......bb..............",
    "...kk...bb......bb..............",
    "...kk...bb......bbb.............",
    "...kk...bb......bbb.............",
    "...kk..bbb.......bb.............",
    "...kk..bbb..rrrrrrrrrrrrrr......",
    "...kk..bb..rrrrrrrrrrrrrrrr.....",
    "...kk..bb..rrr...bbb....rrr.....",
    "...kk.bbb.rrr.....bb.....rr.....",
    "...kk.bbbrrr......bb.....rrr....",
    "...kk.bbrrrr......bbb....rrr....",
    "...kk.bbrrr.......bbb.....rr....",
    "...kk.brrr.........bb.....rrr...",
    "...kk.brrr.........bb.....rrr...",
    "...kkbrrr..........bbb.....rr...",
    "...kkrrrr..........bbb.....rrk..",
    "...kkrrr............bb......rkk.",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    ".............................kk.",
    ".............................k..",
    "................................",
};
// clang-format on

constexpr std::uint32_t PixelOf(char c)
{
    switch (c)
    {
    case 'k':
        return 0xFF000000u;
    case 'b':
        return 0xFF0000FFu;
    case 'r':
        return 0xFFFF0000u;
    default:
        return 0x00000000u;
    }
}

constexpr std::array<std::uint32_t, 32 * 32> MakeIconPixels()
{
    std::array<std::uint32_t, 32 * 32> pixels{};
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 32; ++x)
            pixels[static_cast<std::size_t>(y * 32 + x)] = PixelOf(kIconRows[y][x]);
    }
    return pixels;
}

constexpr std::array<std::uint32_t, 32 * 32> kIconPixels = MakeIconPixels();
} // namespace

const DialogTemplate kAboutDialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0,
    .y = 0,
    .cx = 235,
    .cy = 55,
    .caption = "Info über Schutztür Wegbild",
    .fontFace = "MS Sans Serif",
    .pointSize = 8,
    .menuId = 0,
    .items = kAboutItems,
};

const std::uint32_t* ProgramIconPixels()
{
    return kIconPixels.data();
}

void RegisterProfileResources()
{
    RegisterIconResource(IDR_MAINFRAME, 32, 32, kIconPixels.data());
    RegisterIconResource(IDI_WINDOW, 32, 32, kIconPixels.data());
    RegisterStringResource(IDS_ABOUTBOX, "Inf&o über RG Wegbild...");
    RegisterMenuResource(IDR_MENU, kProfileMenuTemplate);
    RegisterDialogResource(IDD_ABOUTBOX, kAboutDialogTemplate);
    RegisterDialogResource(IDD_PROFILE_DIALOG, kProfileDialogTemplate);
}
