#pragma once
// The program's resources: dialog templates 102 (the calculator window), 100 (the About
// box), 103 (the comparison of the drives) and 104 (the door's details), menu 134, the
// accelerators 135, string 101, icons 128 and 132.

#include "DialogTemplate.h"
#include "ProgramIcon.h"

extern const DialogTemplate kProfileDialogTemplate;
extern const MenuTemplate kProfileMenuTemplate;
extern const DialogTemplate kAboutDialogTemplate;
extern const DialogTemplate kCompareDialogTemplate;
extern const DialogTemplate kDetailsDialogTemplate;

// Registers every resource with the toolkit; calling it again changes nothing.
void RegisterProfileResources();
