#pragma once
// The program's resources: dialog templates 102 (the calculator window) and 100 (the About
// box), menu 134, string 101, icons 128 and 132.

#include "DialogTemplate.h"
#include "ProgramIcon.h"

extern const DialogTemplate kProfileDialogTemplate;
extern const MenuTemplate kProfileMenuTemplate;
extern const DialogTemplate kAboutDialogTemplate;

// Registers every resource with the toolkit; calling it again changes nothing.
void RegisterProfileResources();
