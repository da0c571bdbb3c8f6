#include "ProfileResources.h"

#include "ProfileIds.h"
#include "Resources.h"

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

void RegisterProfileResources()
{
    RegisterIconResource(IDR_MAINFRAME, 32, 32, ProgramIconPixels());
    RegisterIconResource(IDI_WINDOW, 32, 32, ProgramIconPixels());
    RegisterStringResource(IDS_ABOUTBOX, "Inf&o über RG Wegbild...");
    RegisterMenuResource(IDR_MENU, kProfileMenuTemplate);
    RegisterDialogResource(IDD_ABOUTBOX, kAboutDialogTemplate);
    RegisterDialogResource(IDD_PROFILE_DIALOG, kProfileDialogTemplate);
}
