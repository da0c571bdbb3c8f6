#pragma once
// Resource and control IDs of the calculator window and the About box.

// Resources
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDD_PROFILE_DIALOG = 102;
inline constexpr unsigned IDD_COMPARE_DRIVES = 103;
inline constexpr unsigned IDD_DOOR_DETAILS = 104;
inline constexpr unsigned IDR_MAINFRAME = 128; // icon: About box and drag icon
inline constexpr unsigned IDI_WINDOW = 132;    // icon: the window's large and small icon
inline constexpr unsigned IDR_MENU = 134;
inline constexpr unsigned IDR_ACCELERATORS = 135; // the file drop-down's Ctrl+N, O, S and P

// Menu commands
inline constexpr unsigned ID_LANGUAGE_ENGLISH = 32771;
inline constexpr unsigned ID_LANGUAGE_GERMAN = 32772;
inline constexpr unsigned ID_HELP_ABOUT = 32773; // the help drop-down's About item, also F1
// The options drop-down's guard items, radio-checked: with a protective device that reopens
// the guard on contact (the default), and without one.
inline constexpr unsigned ID_GUARD_REOPENING = 32774;
inline constexpr unsigned ID_GUARD_NO_DEVICE = 32775;
// The options drop-down's last item, after a separator: the comparison of the drives.
inline constexpr unsigned ID_COMPARE_DRIVES = 32776;
// The file drop-down: the door's file, the recent files (the most recent first, as many as
// there are, numbered), its details and the end of the program.
inline constexpr unsigned ID_FILE_NEW = 32777;
inline constexpr unsigned ID_FILE_OPEN = 32778;
inline constexpr unsigned ID_FILE_SAVE = 32779;
inline constexpr unsigned ID_FILE_SAVE_AS = 32780;
inline constexpr unsigned ID_FILE_DETAILS = 32781;
inline constexpr unsigned ID_FILE_QUIT = 32782;
// The sizing report: printed (also Ctrl+P), saved as a PDF file where the platform writes
// them, and previewed where the platform has a preview; the two are absent elsewhere.
inline constexpr unsigned ID_FILE_PRINT = 32783;
inline constexpr unsigned ID_FILE_SAVE_PDF = 32784;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 32785;
inline constexpr unsigned ID_FILE_MRU_FIRST = 32790;
inline constexpr unsigned ID_FILE_MRU_LAST = 32797;
// The drop-downs' positions on the menu bar: the file drop-down, the two language items, the
// options and the help.
inline constexpr int kFileMenuPosition = 0;
inline constexpr int kGermanMenuPosition = 1;
inline constexpr int kEnglishMenuPosition = 2;
inline constexpr int kOptionsMenuPosition = 3;
inline constexpr int kHelpMenuPosition = 4;

// System command of the About entry
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Drive model buttons
inline constexpr int IDC_RG2 = 1000;
inline constexpr int IDC_RGE1 = 1004;
inline constexpr int IDC_RG3 = 1006;
inline constexpr int IDC_RG4 = 1007;
inline constexpr int IDC_RG5 = 1008;
inline constexpr int IDC_RG6 = 1009;
inline constexpr int IDC_PKS1 = 1028;
inline constexpr int IDC_PKS2 = 1029;
inline constexpr int IDC_PKS3 = 1032;
inline constexpr int IDC_VLM1 = 1075;
inline constexpr int IDC_VLM2 = 1076;

// Door kind and leaf arrangement buttons
inline constexpr int IDC_HORIZONTAL = 1014;
inline constexpr int IDC_VERTICAL = 1015;
inline constexpr int IDC_SINGLE_LEAF = 1062;
inline constexpr int IDC_OPPOSING_LEAVES = 1063;
inline constexpr int IDC_TELESCOPIC = 1065;

// Number fields
inline constexpr int IDC_LEAF_MASS = 1001;
inline constexpr int IDC_SECOND_LEAF_MASS = 1005;
inline constexpr int IDC_TRAVEL = 1010;
inline constexpr int IDC_ROLLING_FRICTION = 1011;
inline constexpr int IDC_PINION_DIAMETER = 1012;
inline constexpr int IDC_DESIGNATED_TIME = 1013;
inline constexpr int IDC_MAX_TORQUE = 1017;
inline constexpr int IDC_STATIC_FRICTION = 1070;

// Captions of the door data
inline constexpr int IDC_LEAF_MASS_CAPTION = 1035;
inline constexpr int IDC_TRAVEL_CAPTION = 1036;
inline constexpr int IDC_ROLLING_FRICTION_CAPTION = 1037;
inline constexpr int IDC_PINION_DIAMETER_CAPTION = 1038;
inline constexpr int IDC_DESIGNATED_TIME_CAPTION = 1039;
inline constexpr int IDC_STATIC_FRICTION_CAPTION = 1071;
inline constexpr int IDC_FIRST_LEAF_CAPTION = 1072;
inline constexpr int IDC_SECOND_LEAF_CAPTION = 1073;
inline constexpr int IDC_SECOND_LEAF_UNIT = 1074;
inline constexpr int IDC_RG_GROUP = 1033;
inline constexpr int IDC_DOOR_DATA_GROUP = 1034;

// Warnings and chart labels (styled labels)
inline constexpr int IDC_CANNOT_MOVE = 1002;
inline constexpr int IDC_SAFETY_EDGE = 1003;
inline constexpr int IDC_SPEED_LABEL_EN953 = 1016;
inline constexpr int IDC_SPEED_LABEL_MAXIMUM = 1018;
inline constexpr int IDC_SPEED_LABEL_DESIGNATED = 1019;
inline constexpr int IDC_TIME_LABEL_EN953 = 1020;
inline constexpr int IDC_TIME_LABEL_MAXIMUM = 1021;
inline constexpr int IDC_TIME_LABEL_DESIGNATED = 1022;
inline constexpr int IDC_LEGEND_EN953 = 1023;
inline constexpr int IDC_LEGEND_MAXIMUM = 1024;
inline constexpr int IDC_LEGEND_DESIGNATED = 1025;
inline constexpr int IDC_NUMBER_MAXIMUM = 1042;
inline constexpr int IDC_NUMBER_EN953 = 1049;
inline constexpr int IDC_NUMBER_DESIGNATED = 1050;
// The chosen guard's limits, a line at the top of the chart, and the warnings of the closing
// force and the energies against them, below the result lists (shown only when one applies)
inline constexpr int IDC_LIMITS = 1078;
inline constexpr int IDC_LIMIT_WARNINGS = 1079;

// Chart axis captions
inline constexpr int IDC_SPEED_AXIS_CAPTION = 1026;
inline constexpr int IDC_TIME_AXIS_CAPTION = 1027;

// Result lists, their captions and unit columns
inline constexpr int IDC_SPEED_LIST = 1051;
inline constexpr int IDC_BRAKE_LIST = 1052;
inline constexpr int IDC_BRAKE_UP_LIST = 1053;
inline constexpr int IDC_ENERGY_LIST = 1066;
inline constexpr int IDC_TIME_LIST = 1068;
inline constexpr int IDC_BRAKE_CAPTION = 1057;
inline constexpr int IDC_SPEED_CAPTION = 1061;
inline constexpr int IDC_BRAKE_UP_CAPTION = 1064;
inline constexpr int IDC_ENERGY_CAPTION = 1067;
inline constexpr int IDC_TIME_CAPTION = 1069;
inline constexpr int IDC_SPEED_UNITS = 1030;
inline constexpr int IDC_TIME_UNITS = 1041;
inline constexpr int IDC_ENERGY_UNITS = 1045;
inline constexpr int IDC_BRAKE_UNITS = 1048;
inline constexpr int IDC_BRAKE_UP_UNITS = 1077;

// The comparison of the drives (template 103)
inline constexpr int IDC_COMPARE_CAPTION = 1080;
inline constexpr int IDC_COMPARE_HEADING = 1081; // the columns' headings, two rows
inline constexpr int IDC_COMPARE_LIST = 1082;    // a row per drive model
inline constexpr int IDC_COMPARE_LIMITS = 1083;  // the limits the rows are checked against

// The door's details (template 104): each caption just before its field.
inline constexpr int IDC_DETAILS_PROJECT_CAPTION = 1084;
inline constexpr int IDC_DETAILS_PROJECT = 1085;
inline constexpr int IDC_DETAILS_DOOR_CAPTION = 1086;
inline constexpr int IDC_DETAILS_DOOR = 1087;
inline constexpr int IDC_DETAILS_CUSTOMER_CAPTION = 1088;
inline constexpr int IDC_DETAILS_CUSTOMER = 1089;
inline constexpr int IDC_DETAILS_AUTHOR_CAPTION = 1090;
inline constexpr int IDC_DETAILS_AUTHOR = 1091;
inline constexpr int IDC_DETAILS_CHECKED_BY_CAPTION = 1092;
inline constexpr int IDC_DETAILS_CHECKED_BY = 1093;
inline constexpr int IDC_DETAILS_NOTES_CAPTION = 1094;
inline constexpr int IDC_DETAILS_NOTES = 1095; // several lines

// The maker link: bound in the message table, but no control carries this ID.
inline constexpr int IDC_MAKER_LINK = 1031;
