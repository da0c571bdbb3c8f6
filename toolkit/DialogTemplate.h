// Dialog templates and menu templates: constant tables that describe a dialog and its menu bar.
//
// Example:
//   inline constexpr DialogItemTemplate kAboutItems[] = {
//       {IDC_STATIC, ControlClass::Static, "#128", 11, 10, 20, 20, WS_VISIBLE | SS_ICON, 0},
//       {IDOK, ControlClass::Button, "OK", 178, 7, 50, 14,
//        WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
//   };
//   inline constexpr DialogTemplate kAbout{
//       .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
//       .cx = 235, .cy = 55, .caption = "About", .items = kAboutItems};
//
// Geometry: dialog units map to client pixels with base units of 6 x 13 pixels: x px =
// round(x * 6 / 4), y px = round(y * 13 / 8), halves rounded up; each edge of a rectangle is
// mapped by itself (width = Map(x + cx) - Map(x)). The dialog's client area is cx x cy units;
// a menu bar lies outside it.
//
// The dialog opens centred on its owner (or the screen when it has none or the owner is not
// shown) when x and y are both 0 or DS_CENTER is set; otherwise at (x, y) units from the
// owner's client origin (the screen's top-left without an owner). It cannot be resized
// unless WS_THICKFRAME is set; it has a minimise box with WS_MINIMIZEBOX, a maximise box with
// WS_MAXIMIZEBOX, a close box and a system menu with WS_SYSMENU.
//
// Controls are created in table order, which is also the tab order (over the controls with
// WS_TABSTOP that are shown and enabled) and the drawing order (later ones on top; group boxes
// always at the bottom). WS_GROUP starts a group, which runs to the next control with
// WS_GROUP: the arrow keys move within a group of radio buttons, and once a mark changes its
// tab stop is its checked button (its first while none is checked). A static's or group
// box's "&x" gives Alt+x, which moves the focus to the next tab stop after it.
// Each control is a child (WS_CHILD is implied) and is shown only when WS_VISIBLE is in its
// style; WS_DISABLED creates it disabled. The dialog font (DS_SETFONT with fontFace and
// pointSize; else "MS Sans Serif" 8 pt) is given to every control. Kinds and their styles:
//   Button  BS_PUSHBUTTON, BS_DEFPUSHBUTTON (Enter presses it), BS_RADIOBUTTON (a click only
//           notifies BN_CLICKED; the mark changes only by BM_SETCHECK), BS_AUTORADIOBUTTON,
//           BS_CHECKBOX, BS_AUTOCHECKBOX, BS_GROUPBOX (a frame with a caption).
//   Edit    ES_LEFT / ES_CENTER / ES_RIGHT, ES_READONLY, WS_BORDER (a frame; none without it).
//           ES_MULTILINE makes an edit of several lines, which wrap at its width: its text has
//           "\r\n" line ends through WM_GETTEXT / WM_SETTEXT (a lone "\n" written in becomes
//           one), EM_SETSEL / EM_GETSEL count the two characters of a line end, Tab and
//           Shift+Tab move the focus on, Enter breaks the line only with ES_WANTRETURN (else
//           Enter is the dialog's), ES_AUTOVSCROLL scrolls to the caret, WS_VSCROLL shows a
//           vertical scroll bar.
//   Static  SS_LEFT / SS_CENTER / SS_RIGHT (word wrap), SS_LEFTNOWORDWRAP, SS_CENTERIMAGE
//           (one line, vertically centred), SS_NOPREFIX, SS_NOTIFY (receives pointer messages;
//           without it the pointer passes through), SS_ICON (the text names an icon resource as
//           "#<id>"; the control takes the icon's size). Line feeds in the text break lines.
//   ListBox LBS_NOSEL (rows cannot be selected), LBS_SORT; WS_EX_RIGHT right-aligns the rows;
//           WS_BORDER draws a frame. Every row is one font line high. LBS_USETABSTOPS draws a
//           tab in a row's text as a jump to the next tab stop (CListBox::SetTabStops);
//           LBS_NOTIFY sends the parent LBN_SELCHANGE and LBN_DBLCLK.
#pragma once

#include "WinMessages.h"

#include <span>

enum class ControlClass
{
    Button,
    Edit,
    Static,
    ListBox,
};

struct DialogItemTemplate
{
    int id; // control ID; IDC_STATIC (-1) for none
    ControlClass kind;
    LPCTSTR text;       // initial window text (nullptr = empty)
    short x, y, cx, cy; // dialog units
    DWORD style;        // WS_xxx | kind styles
    DWORD exStyle;      // WS_EX_xxx
};

struct DialogTemplate
{
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    LPCTSTR caption = nullptr;
    LPCTSTR fontFace = "MS Sans Serif";
    int pointSize = 8;
    UINT menuId = 0; // a registered menu resource (Resources.h); 0 = no menu bar
    std::span<const DialogItemTemplate> items;
};

struct MenuItemTemplate
{
    UINT id;      // command ID sent with WM_COMMAND; ignored for separators and drop-downs
    LPCTSTR text; // nullptr = separator; "&x" marks the item's mnemonic, "\tF1" its shortcut
    // The items of the drop-down menu that this item opens; empty for a command item.
    std::span<const MenuItemTemplate> popup = {};
};

// A menu bar of command items and drop-down menus (one level: a drop-down holds commands and
// separators).
struct MenuTemplate
{
    std::span<const MenuItemTemplate> items;
};

// Dialog units to pixels (see above); negative values map symmetrically.
int DialogUnitsToPixelsX(int nUnits);
int DialogUnitsToPixelsY(int nUnits);
// Maps the rectangle's four edges in place; FALSE for nullptr.
BOOL MapDialogRect(LPRECT lpRect);
