/*
 * Describes three dialogs and the window's keyboard shortcuts as constant tables and hands them to
 * the toolkit under their ids, together with the icons, a menu string and the calculator window's
 * own template and menu. Each dialog is a template that names its table of items; no window is
 * opened here. CProfileApp::InitInstance calls RegisterProfileResources before it builds the
 * calculator window, because that window's constructor already looks up its icons. A new dialog
 * therefore needs a table of items, a template and a line in that function.
 */
#include "ProfileResources.h"

#include "ProfileIds.h"
#include "Resources.h"

namespace
{
// The SS_ICON static takes its text as a resource number: "#128" is one of the two icons
// registered below, so a renumbered icon has to be changed here as well. SS_NOPREFIX shows an
// ampersand in the text as it stands instead of underlining the next letter.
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
// The door's details: a caption above each field, the notes of several lines (Enter starts a
// new line there; Ctrl+Enter or the OK button ends the dialog).
constexpr DWORD kDetailsCaption = WS_VISIBLE | WS_GROUP | SS_LEFT;
// ES_AUTOHSCROLL lets a line longer than the box scroll sideways. The notes field does without
// this constant because it has to wrap its lines and scroll up and down instead.
constexpr DWORD kDetailsField = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
// The order is the tab order. A caption is no tab stop, so its mnemonic goes on to the edit field
// right after it; a control put between the two would take the focus instead. Rows are 27 units
// apart (captions at 7, 34, 61, 88 and 115), each field 10 below its caption. The two half-width
// fields end where the wide ones do: 141 + 126 = 7 + 260 = 267.
constexpr DialogItemTemplate kDetailsItems[] = {
    {IDC_DETAILS_PROJECT_CAPTION, ControlClass::Static, "&Projekt:", 7, 7, 260, 8, kDetailsCaption,
     0},
    {IDC_DETAILS_PROJECT, ControlClass::Edit, "", 7, 17, 260, 12, kDetailsField, 0},
    {IDC_DETAILS_DOOR_CAPTION, ControlClass::Static, "&Tür (Bezeichnung oder Position):", 7, 34,
     260, 8, kDetailsCaption, 0},
    {IDC_DETAILS_DOOR, ControlClass::Edit, "", 7, 44, 260, 12, kDetailsField, 0},
    {IDC_DETAILS_CUSTOMER_CAPTION, ControlClass::Static, "&Kunde:", 7, 61, 260, 8, kDetailsCaption,
     0},
    {IDC_DETAILS_CUSTOMER, ControlClass::Edit, "", 7, 71, 260, 12, kDetailsField, 0},
    {IDC_DETAILS_AUTHOR_CAPTION, ControlClass::Static, "&Bearbeiter:", 7, 88, 126, 8,
     kDetailsCaption, 0},
    {IDC_DETAILS_AUTHOR, ControlClass::Edit, "", 7, 98, 126, 12, kDetailsField, 0},
    {IDC_DETAILS_CHECKED_BY_CAPTION, ControlClass::Static, "&Geprüft von:", 141, 88, 126, 8,
     kDetailsCaption, 0},
    {IDC_DETAILS_CHECKED_BY, ControlClass::Edit, "", 141, 98, 126, 12, kDetailsField, 0},
    {IDC_DETAILS_NOTES_CAPTION, ControlClass::Static, "&Notizen:", 7, 115, 260, 8, kDetailsCaption,
     0},
    {IDC_DETAILS_NOTES, ControlClass::Edit, "", 7, 125, 260, 60,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_WANTRETURN |
         ES_AUTOVSCROLL,
     0},
    {IDOK, ControlClass::Button, "OK", 160, 192, 50, 14,
     WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {IDCANCEL, ControlClass::Button, "Abbrechen", 217, 192, 50, 14,
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};

// The file drop-down's shortcuts, from every control of the window.
constexpr ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
};
} // namespace

// Sizes are dialog units, which follow the font, and DS_SETFONT is what makes fontFace and
// pointSize count. The items fix the size with a margin of 7: 267 + 7 = 274 wide, and the buttons'
// lower edge 192 + 14 + 7 = 213 high.
const DialogTemplate kDetailsDialogTemplate{
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0,
    .y = 0,
    .cx = 274,
    .cy = 213,
    .caption = "Angaben zur Tür",
    .fontFace = "MS Sans Serif",
    .pointSize = 8,
    .menuId = 0,
    .items = kDetailsItems,
};

// The same margin of 7 gives 7 + 421 + 7 = 435 and 139 + 14 + 7 = 160, so a wider list or a lower
// button needs a larger cx or cy here.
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

// The OK button sets the width: 178 + 50 + 7 = 235.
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
    // Both icons share one picture. ProgramIconPixels returns a bare pointer, so the 32 x 32 given
    // here must match the 1024 values behind it.
    RegisterIconResource(IDR_MAINFRAME, 32, 32, ProgramIconPixels());
    RegisterIconResource(IDI_WINDOW, 32, 32, ProgramIconPixels());
    RegisterStringResource(IDS_ABOUTBOX, "Inf&o über RG Wegbild...");
    // kProfileDialogTemplate asks for its menu by IDR_MENU, so the menu must stay registered under
    // that id.
    RegisterMenuResource(IDR_MENU, kProfileMenuTemplate);
    RegisterDialogResource(IDD_ABOUTBOX, kAboutDialogTemplate);
    RegisterDialogResource(IDD_COMPARE_DRIVES, kCompareDialogTemplate);
    RegisterDialogResource(IDD_DOOR_DETAILS, kDetailsDialogTemplate);
    // The "Strg+N" in a menu text is only a label; this table makes the key work. A changed
    // shortcut has to be changed in both places.
    RegisterAcceleratorResource(IDR_ACCELERATORS, kAccelerators);
    RegisterDialogResource(IDD_PROFILE_DIALOG, kProfileDialogTemplate);
}
