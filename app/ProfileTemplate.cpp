#include "ProfileResources.h"

#include "DialogTemplate.h"
#include "ProfileIds.h"

namespace
{
// One radio group per box: the first button starts the group and is its tab stop until a
// button of the group is checked (the toolkit then moves the tab stop to the checked one).
constexpr DWORD kRadioFirst = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_RADIOBUTTON;
constexpr DWORD kRadio = WS_VISIBLE | BS_RADIOBUTTON;
// A group box ends the radio group before it.
constexpr DWORD kGroupBox = WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL;
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_USETABSTOPS |
                        LBS_NOINTEGRALHEIGHT | LBS_NOSEL;
constexpr DWORD kRightReading = WS_EX_RIGHT | WS_EX_RTLREADING;
constexpr DWORD kLeft = WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr DWORD kLeftNoWrap = WS_VISIBLE | WS_GROUP | SS_LEFTNOWORDWRAP;
constexpr DWORD kCentre = WS_VISIBLE | WS_GROUP | SS_CENTER;
constexpr DWORD kRight = WS_VISIBLE | WS_GROUP | SS_RIGHT;

constexpr auto B = ControlClass::Button;
constexpr auto E = ControlClass::Edit;
constexpr auto S = ControlClass::Static;
constexpr auto L = ControlClass::ListBox;

// Template order is the tab order, top to bottom and left to right: the door kind, the leaves,
// the fields in the order they stand, the drive families, T max, the result lists from left to
// right, OK. A caption or a group box comes just before what it names, so that its mnemonic
// reaches the next tab stop. Later controls draw on top of earlier ones (group boxes always at
// the bottom), which the overlapping chart labels and warnings keep from before.
constexpr DialogItemTemplate kItems[] = {
    {IDC_DOOR_DATA_GROUP, B, "&Türdaten", 7, 7, 187, 143, kGroupBox, 0},
    {IDC_HORIZONTAL, B, "Horizontaltür", 18, 16, 69, 10, kRadioFirst, 0},
    {IDC_VERTICAL, B, "Vertikaltür", 18, 26, 69, 10, kRadio, 0},
    {IDC_SINGLE_LEAF, B, "1 Türflügel", 97, 16, 83, 10, kRadioFirst, 0},
    {IDC_OPPOSING_LEAVES, B, "2 gegenläufige Türflügel", 97, 26, 92, 10, kRadio, 0},
    {IDC_TELESCOPIC, B, "Teleskoptür", 97, 36, 84, 10, kRadio, 0},
    {IDC_FIRST_LEAF_CAPTION, S, "links", 109, 53, 31, 8, kCentre, 0},
    {IDC_LEAF_MASS_CAPTION, S, "&Bewegte Masse:", 18, 65, 89, 8, kLeftNoWrap, 0},
    {IDC_LEAF_MASS, E, "", 109, 63, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "kg", 137, 65, 9, 8, kLeft, 0},
    {IDC_SECOND_LEAF_CAPTION, S, "rechts", 153, 53, 31, 8, kCentre, 0},
    {IDC_SECOND_LEAF_MASS, E, "", 154, 63, 25, 12, kEdit, kRightReading},
    {IDC_SECOND_LEAF_UNIT, S, "kg", 182, 65, 9, 8, kLeft, 0},
    {IDC_TRAVEL_CAPTION, S, "Ver&fahrweg:", 18, 78, 89, 8, kLeftNoWrap, 0},
    {IDC_TRAVEL, E, "", 109, 76, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "mm", 137, 78, 12, 8, kLeft, 0},
    {IDC_STATIC_FRICTION_CAPTION, S, "H&aftreibung:", 18, 91, 89, 8, kLeftNoWrap, 0},
    {IDC_STATIC_FRICTION, E, "", 109, 89, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "N", 138, 92, 8, 8, kLeft, 0},
    {IDC_ROLLING_FRICTION_CAPTION, S, "R&ollreibung:", 18, 104, 89, 8, kLeftNoWrap, 0},
    {IDC_ROLLING_FRICTION, E, "", 109, 102, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "N", 137, 105, 8, 8, kLeft, 0},
    {IDC_PINION_DIAMETER_CAPTION, S, "Durchmesser &Stirnrad:", 18, 117, 89, 8, kLeftNoWrap, 0},
    {IDC_PINION_DIAMETER, E, "", 109, 115, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "mm", 137, 117, 14, 8, kLeft, 0},
    {IDC_DESIGNATED_TIME_CAPTION, S, "&Gewünschte Schliesszeit:", 18, 130, 89, 8, kLeftNoWrap, 0},
    {IDC_DESIGNATED_TIME, E, "", 109, 128, 25, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "s", 137, 130, 8, 8, kLeft, 0},
    {IDC_STATIC, B, "Typ &VLM", 7, 151, 92, 45, kGroupBox, 0},
    {IDC_VLM1, B, "VLM-1", 14, 161, 63, 10, kRadioFirst, 0},
    {IDC_VLM2, B, "VLM-2", 14, 172, 62, 10, kRadio, 0},
    {IDC_STATIC, B, "Typ &PKS", 106, 151, 88, 44, kGroupBox, 0},
    {IDC_PKS1, B, "PKS 1", 113, 161, 40, 10, kRadioFirst, 0},
    {IDC_PKS2, B, "PKS 2", 113, 172, 44, 10, kRadio, 0},
    {IDC_PKS3, B, "PKS 3", 113, 183, 44, 10, kRadio, 0},
    {IDC_RG_GROUP, B, "Typ &RG", 7, 196, 91, 79, kGroupBox, 0},
    {IDC_RGE1, B, "RGe-1", 14, 207, 38, 10, kRadioFirst, 0},
    {IDC_RG2, B, "RG-2 / RGe-2", 14, 218, 61, 10, kRadio, 0},
    {IDC_RG3, B, "RG-3", 14, 229, 36, 10, kRadio, 0},
    {IDC_RG4, B, "RG-4", 14, 240, 36, 10, kRadio, 0},
    {IDC_RG5, B, "RG-5", 14, 251, 36, 10, kRadio, 0},
    {IDC_RG6, B, "RG-6", 14, 262, 36, 10, kRadio, 0},
    {IDC_STATIC, B, "T ma&x", 106, 196, 88, 28, kGroupBox, 0},
    {IDC_MAX_TORQUE, E, "", 113, 206, 21, 12, kEdit, kRightReading},
    {IDC_STATIC, S, "Nm", 141, 208, 12, 8, kLeft, 0},
    {IDC_CANNOT_MOVE, S, "Die Türe mit diesen Einstellungen kann nicht bewegt werden.", 211, 61,
     223, 39, kLeftNoWrap, WS_EX_TRANSPARENT},
    {IDC_SPEED_AXIS_CAPTION, S, "v [mm/s]", 215, 5, 27, 10, kRight, 0},
    {IDC_TIME_AXIS_CAPTION, S, "t [s]", 447, 167, 14, 10, kLeft, 0},
    {IDC_SPEED_LABEL_EN953, S, "2000", 207, 30, 23, 8, kRight | SS_CENTERIMAGE, 0},
    {IDC_SPEED_LABEL_MAXIMUM, S, "2000", 207, 43, 23, 8, kRight | SS_CENTERIMAGE, 0},
    {IDC_SPEED_LABEL_DESIGNATED, S, "2000", 207, 59, 23, 8, kRight | SS_CENTERIMAGE, 0},
    {IDC_TIME_LABEL_EN953, S, "0.54", 247, 152, 9, 30, kCentre, 0},
    {IDC_TIME_LABEL_MAXIMUM, S, "0.54", 275, 151, 9, 30, kCentre, 0},
    {IDC_TIME_LABEL_DESIGNATED, S, "0.54", 307, 151, 9, 30, kCentre, 0},
    {IDC_LEGEND_EN953, S, "Maximale Geschwindigkeit bei 10J:", 112, 235, 128, 8, kRight, 0},
    {IDC_LEGEND_MAXIMUM, S, "Maximal mögliche Geschwindigkeit:", 112, 227, 128, 8, kRight, 0},
    {IDC_LEGEND_DESIGNATED, S, "Geschwindigkeit bei vorgegebener Zeit:", 112, 243, 128, 8, kRight,
     0},
    {IDC_STATIC, S, WEGBILD_MAKER_NOTICE, 115, 266, 78, 8, kLeft, 0},
    // Beside the speed axis' caption, above the highest curve; below the result lists.
    {IDC_LIMITS, S, "Grenzen: 10 J, 150 N", 262, 5, 94, 10, kLeftNoWrap, 0},
    {IDC_LIMIT_WARNINGS, S, "", 199, 255, 220, 26, kLeftNoWrap, WS_EX_TRANSPARENT},
    {IDC_SAFETY_EDGE, S, "Eventuell aktive Schaltleiste erforderlich", 359, 7, 112, 24, kLeftNoWrap,
     WS_EX_TRANSPARENT},
    {IDC_NUMBER_MAXIMUM, S, "1", 309, 32, 8, 8, kLeft, 0},
    {IDC_NUMBER_EN953, S, "2", 350, 34, 8, 8, kLeft, 0},
    {IDC_NUMBER_DESIGNATED, S, "3", 377, 34, 8, 8, kLeft, 0},
    {IDC_SPEED_CAPTION, S, "Max. Ge-\nschwindigkeit", 239, 207, 43, 19, kCentre, 0},
    {IDC_SPEED_LIST, L, nullptr, 245, 226, 24, 28, kList, kRightReading},
    {IDC_SPEED_UNITS, S, "mm/s\nmm/s\nmm/s", 269, 227, 18, 27, kRight, 0},
    {IDC_TIME_CAPTION, S, "\nFahrzeit", 283, 207, 43, 19, kCentre, 0},
    {IDC_TIME_LIST, L, nullptr, 289, 226, 31, 28, kList, kRightReading},
    {IDC_TIME_UNITS, S, "s  \ns  \ns  ", 321, 227, 8, 27, kRight, 0},
    {IDC_ENERGY_CAPTION, S, "Kinetische\nEnergie", 327, 207, 43, 19, kCentre, 0},
    {IDC_ENERGY_LIST, L, nullptr, 333, 226, 24, 28, kList, kRightReading},
    {IDC_ENERGY_UNITS, S, "J  \nJ  \nJ  ", 358, 227, 8, 28, kRight, 0},
    {IDC_BRAKE_CAPTION, S, "Bremsweg\nbeidseitig", 371, 207, 43, 19, kCentre, 0},
    {IDC_BRAKE_LIST, L, nullptr, 377, 226, 24, 28, kList, kRightReading},
    // One unit clear of the list's border, ending where it did plus one.
    {IDC_BRAKE_UNITS, S, "mm\nmm\nmm", 402, 227, 12, 26, kRight, 0},
    {IDC_BRAKE_UP_CAPTION, S, "Bremsweg\nabwärts", 415, 207, 43, 19, kCentre, 0},
    {IDC_BRAKE_UP_LIST, L, nullptr, 421, 226, 24, 28, kList, kRightReading},
    {IDC_BRAKE_UP_UNITS, S, "mm\nmm\nmm", 446, 227, 11, 31, kCentre, 0},
    {IDOK, B, "OK", 421, 261, 50, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
};
static_assert(std::size(kItems) == 80);

constexpr MenuItemTemplate kHelpItems[] = {
    {ID_HELP_ABOUT, "&Info über Wegbild…\tF1"},
};

// The guard's items are radio items, which the window checks as it starts.
constexpr MenuItemTemplate kOptionsItems[] = {
    {ID_GUARD_REOPENING, "&Mit reversierender Schutzeinrichtung (10 J, 150 N)"},
    {ID_GUARD_NO_DEVICE, "&Ohne reversierende Schutzeinrichtung (4 J, 75 N)"},
    {0, nullptr},
    {ID_COMPARE_DRIVES, "&Antriebe vergleichen…"},
};

// The window puts the recent files before the details, with a separator of their own, and
// takes out the report's preview and PDF where the platform has neither.
constexpr MenuItemTemplate kFileItems[] = {
    {ID_FILE_NEW, "&Neu\tStrg+N"},
    {ID_FILE_OPEN, "Ö&ffnen…\tStrg+O"},
    {ID_FILE_SAVE, "&Speichern\tStrg+S"},
    {ID_FILE_SAVE_AS, "Speichern &unter…"},
    {0, nullptr},
    {ID_FILE_PRINT, "&Drucken…\tStrg+P"},
    {ID_FILE_PRINT_PREVIEW, "Druck&vorschau…"},
    {ID_FILE_SAVE_PDF, "Als &PDF speichern…"},
    {0, nullptr},
    {ID_FILE_DETAILS, "&Angaben zur Tür…"},
    {0, nullptr},
    {ID_FILE_QUIT, "&Beenden"},
};

constexpr MenuItemTemplate kMenuItems[] = {
    {0, "&Datei", kFileItems},         {ID_LANGUAGE_GERMAN, "Deuts&ch"},
    {ID_LANGUAGE_ENGLISH, "&English"}, {0, "&Optionen", kOptionsItems},
    {0, "&Hilfe", kHelpItems},
};
} // namespace

const DialogTemplate kProfileDialogTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
             DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 477,
    .cy = 281,
    .caption = "KALVOR Wegbild",
    .fontFace = "MS Sans Serif",
    .pointSize = 8,
    .menuId = IDR_MENU,
    .items = kItems,
};

const MenuTemplate kProfileMenuTemplate{.items = kMenuItems};
