// A list box: rows of text. Rows are appended at the end unless LBS_SORT is set.
#pragma once

#include "CWnd.h"

class CListBox : public CWnd
{
public:
    // LB_ADDSTRING: returns the new row's index, LB_ERR for a null text.
    int AddString(LPCTSTR lpszItem);
    // LB_INSERTSTRING at nIndex (-1 = the end); LB_ERR when out of range.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // LB_DELETESTRING: returns the number of rows left, LB_ERR when the index is out of range.
    int DeleteString(UINT nIndex);
    int GetCount() const; // LB_GETCOUNT
    void ResetContent();  // LB_RESETCONTENT
    // The row's text; LB_ERR and an empty text when out of range, else its length.
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const; // LB_ERR when out of range
    // The name under which assistive technology reads the row instead of its text (nullptr or
    // "" for its text); a new name is announced. Nothing for an index out of range. The name
    // goes with the row: a row inserted in its place starts without one.
    void SetRowAccessibleName(int nIndex, LPCTSTR lpszName);

    // LB_GETCURSEL: the selected row, LB_ERR when none is (and in a list without selection).
    int GetCurSel() const;
    // LB_SETCURSEL: selects the row and scrolls it into view, -1 clears the selection; no
    // LBN_SELCHANGE. LB_ERR for -1 and for an index out of range (which changes nothing).
    int SetCurSel(int nSelect);
    // LB_SETTABSTOPS in a list with LBS_USETABSTOPS: tabs in a row jump to these positions
    // (dialog units from the row's start, ascending); one stop repeats at that distance, none
    // gives a stop every 32 units. FALSE for a negative count or a null array with a count.
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
};
