#pragma once
// The language-dependent texts of the calculator window, shared with the command-line tool so
// that both speak the window's words. "\n" is a line break inside a text; runs of spaces
// belong to the texts. "&x" marks the mnemonic of a caption, group or menu (unique within a
// language, the menu bar included); "&&" is a plain '&'. A tab in a menu item starts the
// shortcut shown beside it.

#include "UiLanguage.h"

#include <string>

struct UiTexts
{
    const char* windowTitle;
    const char* doorDataGroup;          // 1034
    const char* rgGroup;                // 1033
    const char* horizontalDoor;         // 1014
    const char* verticalDoor;           // 1015
    const char* pks1;                   // 1028
    const char* pks2;                   // 1029
    const char* pks3;                   // 1032
    const char* singleLeaf;             // 1062
    const char* opposingLeaves;         // 1063
    const char* telescopicDoor;         // 1065
    const char* pinionDiameterCaption;  // 1038
    const char* rollingFrictionCaption; // 1037
    const char* staticFrictionCaption;  // 1071
    const char* travelCaption;          // 1036
    const char* designatedTimeCaption;  // 1039
    const char* leafMassCaption;        // 1035
    const char* cannotMoveWarning;      // 1002
    const char* en953Legend;            // 1023, curve (2)
    const char* maximumLegend;          // 1024, curve (1)
    const char* safetyEdgeWarning;      // 1003
    const char* brakeUpCaption;         // 1064
    const char* energyCaption;          // 1067
    const char* speedCaption;           // 1061
    const char* timeCaption;            // 1069
    const char* quitButton;             // IDOK
    // Written by the calculation, the paint and the leaf handlers by the current language.
    const char* brakeCaptionHorizontal; // 1057
    const char* brakeCaptionVertical;   // 1057
    const char* designatedLegend;       // 1025 when the designated time can be met
    const char* designatedTooShort;     // 1025 when it is too short (the label flashes)
    const char* telescopicFirstLeaf;    // 1072 with a telescopic door
    const char* telescopicSecondLeaf;   // 1073 with a telescopic door
    const char* sideFirstLeaf;          // 1072 otherwise
    const char* sideSecondLeaf;         // 1073 otherwise
    // The menu bar's help drop-down and its About item.
    const char* helpMenu;
    const char* aboutCommand;
    // The menu bar's options drop-down and its guard items (radio-checked), the guard with a
    // protective device that reopens it on contact and the guard without one.
    const char* optionsMenu;
    const char* guardReopeningCommand;
    const char* guardNoDeviceCommand;
    // Before the chosen guard's limits in the window ("Grenzen: 10 J, 150 N").
    const char* limitsCaption;
    // The options drop-down's last item, after a separator: the comparison of the drives.
    const char* compareDrivesCommand;
    // Read by screen readers only.
    const char* positionOf; // "3 of 6": a radio button's place among the buttons of its box
};

// The German texts for German, the English texts for every other value.
const UiTexts& TextsFor(UiLanguage language);

// The text as shown, without its mnemonic mark ("&x" gives "x", "&&" gives "&", a "&" at the
// end gives nothing); a null text gives the empty text.
std::string WithoutMnemonic(const char* text);
