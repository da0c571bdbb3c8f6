/*
 * Provides a dialog with seven styled labels and a label class whose painting can be counted and
 * replaced. The dialog template creates the controls, and the data exchange then ties each one to
 * its member by its ID. A paint message reaches the counting handler first, which passes it either
 * to the normal label painting or to the direct one. Code that has to run inside the event loop is
 * stored in the dialog and started by a timer message.
 */
#include "LabelDialog.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr DWORD kStatic = WS_VISIBLE | WS_GROUP;
constexpr UINT_PTR kStepTimer = 7;

// Each ID here has its DDX_Control line in DoDataExchange; the two lists have to be changed
// together.
constexpr DialogItemTemplate kItems[] = {
    {IDC_L_LEFT, ControlClass::Static, "Left", 5, 5, 60, 10, kStatic | SS_LEFT, 0},
    {IDC_L_NOWRAP, ControlClass::Static, "No wrap", 5, 18, 60, 10, kStatic | SS_LEFTNOWORDWRAP, 0},
    {IDC_L_CENTER, ControlClass::Static, "Centre", 5, 31, 60, 10, kStatic | SS_CENTER, 0},
    {IDC_L_RIGHT, ControlClass::Static, "Right", 5, 44, 60, 10, kStatic | SS_RIGHT, 0},
    {IDC_L_RIGHT_VC, ControlClass::Static, "2000", 5, 57, 23, 8,
     kStatic | SS_RIGHT | SS_CENTERIMAGE, 0},
    {IDC_L_BIG, ControlClass::Static, "Big", 80, 5, 100, 60, kStatic | SS_LEFTNOWORDWRAP,
     WS_EX_TRANSPARENT},
    {IDC_L_SMALL, ControlClass::Static, "Small", 80, 70, 20, 8, kStatic | SS_LEFT, 0},
};

constexpr DialogTemplate kTemplate{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .cx = 190,
    .cy = 85,
    .caption = "Labels",
    .items = kItems,
};
} // namespace

// Lists the counting handler ahead of the base class's map. Both tables are static because the
// returned pointer is used after the call.
const MessageMap* CTestLabel::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {msg::Paint<&CTestLabel::OnCountedPaint>()};
    static const MessageMap kMap{CStyledLabel::GetMessageMap(), kEntries};
    return &kMap;
}

void CTestLabel::OnCountedPaint()
{
    ++m_nPaints;
    if (m_bPaintDirect)
        PaintDirect();
    else
        OnPaint();
}

// Draws the stored text without the label's own layout, giving a picture to compare with.
void CTestLabel::PaintDirect()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    CFont* pOld = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);
    std::vector<CString> lines;
    // Splits at line feeds and drops empty lines: "a\n\nb" gives "a" and "b". For the last line
    // find() returns npos, which min() cuts to the size 4; start then becomes 5 and ends the loop.
    for (std::size_t start = 0; start <= m_strText.size();)
    {
        const std::size_t end = std::min(m_strText.find('\n', start), m_strText.size());
        if (end > start)
            lines.push_back(m_strText.substr(start, end - start));
        start = end + 1;
    }
    // All lines share one cell, as wide as the widest and as high as the highest line, so line i
    // starts at i times that height.
    SIZE cell{0, 0};
    for (const CString& line : lines)
    {
        const SIZE size = dc.GetTextExtent(line.c_str(), -1);
        cell.cx = std::max(cell.cx, size.cx);
        cell.cy = std::max(cell.cy, size.cy);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int top = static_cast<int>(i) * cell.cy;
        CRect line(0, top, cell.cx, top + cell.cy);
        dc.DrawText(lines[i], &line, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    // The label's font must be out of the context before the context goes away.
    dc.SelectObject(pOld);
}

CLabelDlg::CLabelDlg() : CDialog(kTemplate) {}

const MessageMap* CLabelDlg::GetMessageMap() const
{
    static constexpr MessageEntry kEntries[] = {msg::Raw<kSetBigText, &CLabelDlg::OnSetBigText>(),
                                                msg::Timer<&CLabelDlg::OnTimer>()};
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

LRESULT CLabelDlg::OnSetBigText(WPARAM, LPARAM lParam)
{
    m_big.SetText(reinterpret_cast<LPCTSTR>(lParam));
    return 0;
}

// A second call before the timer fires replaces the waiting step. The result is also false when
// the timer cannot be set.
bool CLabelDlg::RunFromLoop(std::function<void()> step)
{
    if (m_hWnd == nullptr)
        return false;
    m_step = std::move(step);
    return SetTimer(kStepTimer, 0, nullptr) != 0;
}

void CLabelDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStepTimer)
        return;
    // The timer would repeat, so it is stopped before the step runs. The step is moved out of the
    // member first, which lets it call RunFromLoop again without overwriting the function being
    // executed.
    KillTimer(kStepTimer);
    std::function<void()> step;
    step.swap(m_step);
    if (step)
        step();
}

void CLabelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_L_LEFT, m_left);
    DDX_Control(pDX, IDC_L_NOWRAP, m_noWrap);
    DDX_Control(pDX, IDC_L_CENTER, m_center);
    DDX_Control(pDX, IDC_L_RIGHT, m_right);
    DDX_Control(pDX, IDC_L_RIGHT_VC, m_rightCentred);
    DDX_Control(pDX, IDC_L_BIG, m_big);
    DDX_Control(pDX, IDC_L_SMALL, m_small);
}
