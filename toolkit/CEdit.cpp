/*
 * Wraps edit control messages as methods; the read-only state is read back from the window's style
 * bits.
 */
#include "CEdit.h"

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly != FALSE ? TRUE : FALSE, 0));
}

BOOL CEdit::GetReadOnly() const
{
    return (GetStyle() & ES_READONLY) != 0;
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT, 0, 0));
}
