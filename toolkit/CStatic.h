// A static control: text, or an icon (SS_ICON), painted by the control itself.
//
// Painting (the class's default WM_PAINT): the static first sends WM_CTLCOLORSTATIC to its
// parent with its paint context; the brush it gets back fills the background (the face colour
// unless the parent chose another) and the context's text colour is used for the text. The text
// is drawn with the window's font (the dialog font), aligned by the style (see DialogTemplate.h).
// When its window text changes, the static repaints itself at once in this default way, without
// sending WM_PAINT to its object; later paints send WM_PAINT as usual (so a subclass that paints
// itself gets every paint but the one that directly follows a change of the window text).
// Its text is exposed to assistive technology as read by WM_GETTEXT.
#pragma once

#include "CWnd.h"

class CStatic : public CWnd
{
public:
    // The icon of an SS_ICON static; returns the previous one.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
