/*
 * Turns method calls into list box messages. The rows live in the control and no copy is kept
 * here, so each query asks the window again and error codes such as LB_ERR reach the caller as
 * negative numbers.
 */
#include "CListBox.h"

#include "Platform.h"

int CListBox::AddString(LPCTSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                        reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex, 0));
}

int CListBox::GetCount() const
{
    // The cast is needed because SendMessage is not const; the message itself only reads.
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT, 0, 0));
}

void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT, 0, 0);
}

int CListBox::GetText(int nIndex, CString& rString) const
{
    // Cleared first, so the caller gets an empty string rather than old text when the row does not
    // exist.
    rString.clear();
    const int length = GetTextLen(nIndex);
    if (length < 0)
        return static_cast<int>(LB_ERR);
    // LB_GETTEXT also writes a terminating null, so the buffer has one byte more than the text:
    // "abc" needs 4 bytes and is cut back to 3 below.
    CString buffer(static_cast<std::size_t>(length) + 1, '\0');
    const auto copied = const_cast<CListBox*>(this)->SendMessage(
        LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    if (copied < 0)
        return static_cast<int>(LB_ERR);
    buffer.resize(static_cast<std::size_t>(copied));
    rString = buffer;
    return static_cast<int>(copied);
}

int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}

void CListBox::SetRowAccessibleName(int nIndex, LPCTSTR lpszName)
{
    // Rows are a list box's: a back end names none of another window.
    if (tk::GetWindowKind(m_hWnd) == tk::WndKind::ListBox)
        tk::SetRowAccessibleName(m_hWnd, nIndex, lpszName);
}

int CListBox::GetCurSel() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL, 0, 0));
}

int CListBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0));
}

BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    // A count of 0 may come with a null array; a positive count may not, because the receiver
    // would read the stops through that pointer.
    if (nTabStops < 0 || (nTabStops > 0 && rgTabStops == nullptr))
        return FALSE;
    return SendMessage(LB_SETTABSTOPS, static_cast<WPARAM>(nTabStops),
                       reinterpret_cast<LPARAM>(rgTabStops)) != 0
               ? TRUE
               : FALSE;
}
