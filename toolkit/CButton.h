// A button control: push button, radio button, check box or group box (see DialogTemplate.h).
// A click (mouse or Space) sends WM_COMMAND BN_CLICKED to the parent; plain radio buttons and
// check boxes never change their own mark, the automatic kinds do before notifying.
#pragma once

#include "CWnd.h"

class CButton : public CWnd
{
public:
    // BM_SETCHECK: BST_CHECKED (any non-zero) or BST_UNCHECKED. Ignored by push buttons and
    // group boxes.
    void SetCheck(int nCheck);
    // BM_GETCHECK: BST_CHECKED or BST_UNCHECKED (always unchecked for push buttons).
    int GetCheck() const;
    UINT GetButtonStyle() const; // the kind bits (BS_TYPEMASK) of the style
};
