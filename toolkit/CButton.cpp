/*
 * Reads and sets the mark by messages to the control, keeping no copy here.
 */
#include "CButton.h"

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, nCheck != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CButton::GetCheck() const
{
    return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK, 0, 0));
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & BS_TYPEMASK;
}
