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
// The comparison of the drives: the headings are a list of their own with the list's tab
// stops, so that they stand over their columns in any font. The caption comes just before the
// list it names, for the platforms that name a control after the static before it.
constexpr DialogItemTemplate kCompareItems[] = {
    {IDC_COMPARE_HEADING, ControlClass::ListBox, nullptr, 7, 18, 421, 18,
     WS_VISIBLE | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 0},
    {IDC_COMPARE_CAPTION, ControlClass::Static, "&Antriebe für diese Tür:", 7, 7, 200, 8,
     WS_VISIBLE | WS_GROUP | SS_LEFT, 0},
    {IDC_COMPARE_LIST, ControlClass::ListBox, nullptr, 7, 37, 421, 96,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS |
         LBS_NOINTEGRALHEIGHT,
     0},
    {IDC_COMPARE_LIMITS, ControlClass::Static, "Grenzen: 10 J, 150 N", 7, 142, 200, 8,
     WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, 0},
    {IDOK, ControlClass::Button, "Übernehmen", 321, 139, 50, 14,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {IDCANCEL, ControlClass::Button, "Abbrechen", 378, 139, 50, 14,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
} // namespace

const DialogTemplate kCompareDialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0,
    .y = 0,
    .cx = 435,
    .cy = 160,
    .caption = "Antriebe vergleichen",
    .fontFace = "MS Sans Serif",
    .pointSize = 8,
    .menuId = 0,
    .items = kCompareItems,
};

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
    RegisterDialogResource(IDD_COMPARE_DRIVES, kCompareDialogTemplate);
    RegisterDialogResource(IDD_PROFILE_DIALOG, kProfileDialogTemplate);
}
