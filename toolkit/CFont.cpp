/*
 * Creates fonts and reads back their descriptions, leaving ownership to CGdiObject. Creation is
 * refused while a font is held, since overwriting the handle would leak it.
 */
#include "CFont.h"

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (m_hObject != nullptr || lpLogFont == nullptr)
        return FALSE;
    m_hObject = ::CreateFontIndirect(lpLogFont);
    return m_hObject != nullptr;
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (pLogFont == nullptr || m_hObject == nullptr)
        return FALSE;
    return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont) == sizeof(LOGFONT);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(
        Temporary(hFont, OBJ_FONT, []() -> CGdiObject* { return new CFont; }));
}
