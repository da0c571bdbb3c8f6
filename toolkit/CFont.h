// A font made from a LOGFONT (see WinGdi.h for how the fields are read).
#pragma once

#include "CGdiObject.h"

class CFont : public CGdiObject
{
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont); // FALSE if one is held or for nullptr
    // Copies the font's description; FALSE when nothing is held or pLogFont is nullptr.
    BOOL GetLogFont(LOGFONT* pLogFont) const;
    operator HFONT() const { return m_hObject; }
    static CFont* FromHandle(HFONT hFont); // nullptr unless a valid font
};
