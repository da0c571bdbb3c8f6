// The program's resource registry: dialog templates, menus, strings, icons and accelerator
// tables, registered by
// the application (usually at static construction or at the start of InitInstance) and looked
// up by ID. Registering an ID again replaces the earlier entry. Registered templates are kept
// by address and must outlive their use (give constants); strings and icon pixels are copied.
#pragma once

#include "DialogTemplate.h"

#include <cstdint>
#include <span>

// One entry of an accelerator table: with FVIRTKEY in fVirt, the virtual key `key` (VK_xxx,
// 'A'..'Z', '0'..'9') pressed with exactly the modifiers FCONTROL, FSHIFT and FALT given
// sends WM_COMMAND(MAKEWPARAM(cmd, 1), 0) to the dialog (see CWnd::SetAccelerators). Entries
// without FVIRTKEY (character codes) are not supported and never match.
struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

void RegisterDialogResource(UINT nID, const DialogTemplate& dialogTemplate);
void RegisterMenuResource(UINT nID, const MenuTemplate& menuTemplate);
void RegisterStringResource(UINT nID, LPCTSTR lpszText); // nullptr removes the string
// An icon of cx x cy pixels given row by row as 0xAARRGGBB values (alpha 0 is transparent).
// Ignored for sides < 1 or > 256 or a null pointer.
void RegisterIconResource(UINT nID, int cx, int cy, const std::uint32_t* pArgb);
// An accelerator table, copied; an empty table removes it. Dialogs already bound to the ID use
// the new table from their next key.
void RegisterAcceleratorResource(UINT nID, std::span<const ACCEL> table);

const DialogTemplate* FindDialogResource(UINT nID); // nullptr when not registered
const MenuTemplate* FindMenuResource(UINT nID);     // nullptr when not registered
// The accelerator table; empty when not registered. Valid until the ID is registered again.
std::span<const ACCEL> FindAcceleratorResource(UINT nID);

// The string resource: TRUE and its text when registered, else FALSE and an empty text.
BOOL LoadStringResource(UINT nID, CString& rString);
// The icon resource; every call for one ID gives the same handle, which stays valid for the
// life of the process (icons are shared and never destroyed). nullptr when not registered.
HICON LoadIconResource(UINT nID);
