// A dialog of styled labels for the control tests, and a label that shows its inner state.
#pragma once

#include "CStyledLabel.h"
#include "CTextImage.h"

#include <functional>

enum : int
{
    IDC_L_LEFT = 2001,
    IDC_L_NOWRAP,
    IDC_L_CENTER,
    IDC_L_RIGHT,
    IDC_L_RIGHT_VC,
    IDC_L_BIG,
    IDC_L_SMALL,
};

class CTestLabel : public CStyledLabel
{
public:
    using CStyledLabel::m_bFlashText;
    using CStyledLabel::m_bHoverHighlight;
    using CStyledLabel::m_bHoverNeedsTip;
    using CStyledLabel::m_bHoverTipFilled;
    using CStyledLabel::m_bTextBlanked;
    using CStyledLabel::m_bTracking;
    using CStyledLabel::m_crHover;
    using CStyledLabel::m_crText;
    using CStyledLabel::m_font;
    using CStyledLabel::m_lf;
    using CStyledLabel::m_nAlign;
    using CStyledLabel::m_nRotation;

    int m_nPaints = 0;
    // Paints the stored text straight onto the paint context instead, without any memory
    // bitmap: each line left-aligned from the top-left corner as an upright label aligned left
    // and top places it, on the face colour, in the label's font and colour.
    bool m_bPaintDirect = false;
    CString WindowTextQuiet() const { return GetWindowTextQuiet(); }

protected:
    const MessageMap* GetMessageMap() const override;
    void OnCountedPaint();
    void PaintDirect();
};

class CLabelDlg : public CDialog
{
public:
    // Sent to the dialog: sets the big label's text (lParam, a text) from inside a handler, as
    // a window's change handler sets its labels.
    static constexpr UINT kSetBigText = WM_USER + 1;

    CLabelDlg();
    // Runs the step once from the event loop, as a handler of a timer message, and returns
    // false when the dialog has no window.
    bool RunFromLoop(std::function<void()> step);
    CTestLabel m_left, m_noWrap, m_center, m_right, m_rightCentred, m_big, m_small;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnSetBigText(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);

    std::function<void()> m_step;
};
