// A single-line edit control.
//
// Any change of its text, typed, pasted or written from code, sends WM_COMMAND EN_CHANGE to the
// parent; a write from code sends it before the write returns, also when the text is the same.
// The length limit (EM_LIMITTEXT), counted in characters, applies to what the user types or pastes
// (a paste is cut to the room left; a keystroke without room is refused); text written from code is
// never cut. Without a limit the edit takes up to 32767 characters.
#pragma once

#include "CWnd.h"

class CEdit : public CWnd
{
public:
    // EM_SETREADONLY: read-only edits keep their text and show the face colour.
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetReadOnly() const;
    UINT GetLimitText() const; // the limit, 30000 when none is set
};
