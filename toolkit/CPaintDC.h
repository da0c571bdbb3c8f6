// The paint context of a window for one paint: BeginPaint at construction, EndPaint at
// destruction. The first paint context of a paint erases the background first when the window
// was invalidated with erasing (WM_ERASEBKGND to the window, m_ps.fErase TRUE); later ones in the
// same paint draw nothing, because the window is validated by then. Outside a paint the
// context exists but draws nothing.
#pragma once

#include "CDC.h"

class CWnd;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd); // pWnd nullptr or without a window: holds no context
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};
