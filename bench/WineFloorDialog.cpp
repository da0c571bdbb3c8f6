// The Win32 floor: the calculator window's template as a plain dialog of the platform, whose
// procedure does a keystroke's work with the platform's own calls: the field's text checked,
// the recalculation through the form layer, the result texts and rows written, the chart's
// labels moved and the window redrawn twice with its chart drawn by the same GDI calls as the
// toolkit's window. The only bench source that includes the platform's headers.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "WineFloor.h"

#include "CalculateDoor.h"
#include "DriveCatalogue.h"
#include "NumberText.h"
#include "ProfileIds.h"
#include "UiTexts.h"

#include <array>
#include <chrono>
#include <map>
#include <string>

namespace
{
constexpr COLORREF kMaximumColour = RGB(255, 0, 0);
constexpr COLORREF kEn953Colour = RGB(0, 100, 50);
constexpr COLORREF kDesignatedColour = RGB(0, 0, 255);
// Origin of the chart in client pixels of the dialog. Curve points are offsets from it with y
// counted upwards, so a point (x, y) lands at (355 + x, 280 - y).
constexpr int kOriginX = 355;
constexpr int kOriginY = 280;

constexpr int kFields[] = {IDC_MAX_TORQUE,      IDC_TRAVEL,           IDC_PINION_DIAMETER,
                           IDC_LEAF_MASS,       IDC_SECOND_LEAF_MASS, IDC_ROLLING_FRICTION,
                           IDC_STATIC_FRICTION, IDC_DESIGNATED_TIME};
// The three label arrays run in the same order: EN953, maximum, designated. Recalculate, its
// curves array and LabelColour pair them by index, so reordering one without the others would give
// a curve the wrong text, place or colour.
constexpr int kTimeLabels[] = {IDC_TIME_LABEL_EN953, IDC_TIME_LABEL_MAXIMUM,
                               IDC_TIME_LABEL_DESIGNATED};
constexpr int kSpeedLabels[] = {IDC_SPEED_LABEL_EN953, IDC_SPEED_LABEL_MAXIMUM,
                                IDC_SPEED_LABEL_DESIGNATED};
constexpr int kNumberLabels[] = {IDC_NUMBER_EN953, IDC_NUMBER_MAXIMUM, IDC_NUMBER_DESIGNATED};

// State shared by the dialog procedure and the helpers, which take no window argument and read
// hDlg from here. There is one global instance, so it describes a single floor dialog at a time.
struct FloorState
{
    HWND hDlg = nullptr;
    // Kept after the calculation has gone, because WM_PAINT can arrive at any later moment and
    // draws from this copy.
    ChartPoints chart;
    // True while a field change is being handled; FloorProc then ignores further EN_CHANGE
    // notifications.
    bool bRecalculating = false;
    std::map<int, std::string> accepted; // the last accepted text per field
};
FloorState g_floor;

// Converts UTF-8 to UTF-16 in two passes: the first call, given no output buffer, returns the
// length needed, the second fills the string. Lengths are passed explicitly, so no terminator is
// counted. For an empty string both calls return 0 and the result is empty.
std::wstring Wide(const std::string& s)
{
    std::wstring w(static_cast<std::size_t>(MultiByteToWideChar(
                       CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0)),
                   L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(),
                        static_cast<int>(w.size()));
    return w;
}

// Reads at most 63 characters, since the buffer also holds the terminator. Each UTF-16 unit
// becomes one char, and a unit outside ASCII becomes '?', so the length is kept and the text
// checks still see that something foreign was typed.
std::string FieldText(int nID)
{
    wchar_t buffer[64];
    const int n = GetDlgItemTextW(g_floor.hDlg, nID, buffer, 64);
    std::string text;
    for (int i = 0; i < n; ++i)
        text.push_back(buffer[i] < 0x80 ? static_cast<char>(buffer[i]) : '?');
    return text;
}

void SetText(int nID, const std::string& text)
{
    SetDlgItemTextW(g_floor.hDlg, nID, Wide(text).c_str());
}

void Show(int nID, bool bShow)
{
    ShowWindow(GetDlgItem(g_floor.hDlg, nID), bShow ? SW_SHOW : SW_HIDE);
}

// Empties the list, adds the three rows and shows the list. SendMessageW returns only after the
// list has handled the row, so the temporary wide string lives long enough.
void ReplaceRows(int nID, const std::array<std::string, 3>& rows)
{
    const HWND hList = GetDlgItem(g_floor.hDlg, nID);
    SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows)
        SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(row).c_str()));
    ShowWindow(hList, SW_SHOW);
}

bool Checked(int nID)
{
    return IsDlgButtonChecked(g_floor.hDlg, nID) == BST_CHECKED;
}

// Sets visibility from the stored chart and the vertical button, so g_floor.chart must be up to
// date before the call. The designated curve's labels need a feasible designated time as well as a
// valid result, but its legend needs only the latter, because it then carries the "too short" text
// instead.
void ShowResultControls()
{
    const bool valid = g_floor.chart.valid;
    const bool met = valid && g_floor.chart.designatedFeasible;
    const bool vertical = valid && Checked(IDC_VERTICAL);
    for (const int id :
         {IDC_TIME_LABEL_EN953, IDC_TIME_LABEL_MAXIMUM, IDC_SPEED_LABEL_EN953,
          IDC_SPEED_LABEL_MAXIMUM, IDC_LEGEND_EN953, IDC_LEGEND_MAXIMUM, IDC_LEGEND_DESIGNATED,
          IDC_TIME_AXIS_CAPTION, IDC_SPEED_AXIS_CAPTION, IDC_NUMBER_MAXIMUM, IDC_NUMBER_EN953,
          IDC_BRAKE_CAPTION, IDC_BRAKE_LIST, IDC_SPEED_CAPTION, IDC_SPEED_LIST, IDC_ENERGY_CAPTION,
          IDC_ENERGY_LIST, IDC_TIME_CAPTION, IDC_TIME_LIST})
        Show(id, valid);
    for (const int id :
         {IDC_TIME_LABEL_DESIGNATED, IDC_SPEED_LABEL_DESIGNATED, IDC_NUMBER_DESIGNATED})
        Show(id, met);
    for (const int id : {IDC_BRAKE_UP_CAPTION, IDC_BRAKE_UP_UNITS, IDC_BRAKE_UP_LIST})
        Show(id, vertical);
    // The safety edge notice is only ever hidden here; whether a valid result shows it is decided
    // in Recalculate.
    Show(IDC_CANNOT_MOVE, !valid);
    if (!valid)
        Show(IDC_SAFETY_EDGE, false);
}

void Redraw()
{
    // RDW_UPDATENOW makes each pass paint before RedrawWindow returns. Without it the two
    // invalidations would merge into one later WM_PAINT and the work of the second redraw would be
    // lost.
    for (int i = 0; i < 2; ++i)
        RedrawWindow(g_floor.hDlg, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Collects the form from the controls, calculates, then writes texts and rows, moves the labels,
// sets visibility and redraws, in that order, so that the final redraw shows the finished state.
void Recalculate()
{
    DoorForm form;
    form.maxTorqueText = FieldText(IDC_MAX_TORQUE);
    form.travelText = FieldText(IDC_TRAVEL);
    form.pinionDiameterText = FieldText(IDC_PINION_DIAMETER);
    form.leafMassText = FieldText(IDC_LEAF_MASS);
    form.secondLeafMassText = FieldText(IDC_SECOND_LEAF_MASS);
    form.rollingFrictionText = FieldText(IDC_ROLLING_FRICTION);
    form.staticFrictionText = FieldText(IDC_STATIC_FRICTION);
    form.designatedTimeText = FieldText(IDC_DESIGNATED_TIME);
    // IsWindowVisible also looks at the parents, so this reads false for as long as the dialog
    // itself is hidden.
    form.secondLeafMassShown =
        IsWindowVisible(GetDlgItem(g_floor.hDlg, IDC_SECOND_LEAF_MASS)) != FALSE;
    form.horizontalCheck = Checked(IDC_HORIZONTAL);
    form.opposingLeavesCheck = Checked(IDC_OPPOSING_LEAVES);
    form.telescopicCheck = Checked(IDC_TELESCOPIC);
    for (const DriveModel& row : DriveCatalogue())
    {
        // Should several buttons be checked, the last one in catalogue order wins; with none
        // checked, the model stays as DoorForm initialises it.
        if (Checked(row.buttonId))
            form.model = &row;
    }
    const DoorCalculation calculation = CalculateDoor(form, UiLanguage::German);
    // An invalid result leaves the old texts, rows and curves in place and merely hides them. It
    // must return here, because display and chart are dereferenced below and are relied on only
    // for valid results.
    if (!calculation.results.valid)
    {
        g_floor.chart.valid = false;
        ShowResultControls();
        Redraw();
        return;
    }
    const ResultDisplay& display = *calculation.display;
    for (int i = 0; i < 3; ++i)
    {
        SetText(kTimeLabels[i], display.timeLabels[i]);
        SetText(kSpeedLabels[i], display.speedLabels[i]);
    }
    ReplaceRows(IDC_SPEED_LIST, display.speedRows);
    ReplaceRows(IDC_TIME_LIST, display.timeRows);
    ReplaceRows(IDC_ENERGY_LIST, display.energyRows);
    ReplaceRows(IDC_BRAKE_LIST, display.brakeRows);
    // For other door kinds the upward list keeps its old rows; ShowResultControls hides it unless
    // the vertical button is checked.
    if (calculation.inputs.doorKind == DoorKind::Vertical)
        ReplaceRows(IDC_BRAKE_UP_LIST, display.brakeUpRows);
    SetText(IDC_BRAKE_CAPTION, display.brakeCaption);
    Show(IDC_SAFETY_EDGE, display.safetyEdgeAdvised);
    g_floor.chart = *calculation.chart;
    g_floor.chart.valid = true;
    const UiTexts& t = TextsFor(UiLanguage::German);
    SetText(IDC_LEGEND_DESIGNATED,
            g_floor.chart.designatedFeasible ? t.designatedLegend : t.designatedTooShort);
    const ChartCurve* curves[] = {&g_floor.chart.en953, &g_floor.chart.maximum,
                                  &g_floor.chart.designated};
    for (int i = 0; i < 3; ++i)
    {
        const ChartCurve& c = *curves[i];
        // Labels follow their curve's corners. With x3 = 200 the curve ends at x = 555 and the
        // time label spans 550 to 562, below the axis. With y1 = 100 the speed line lies at y =
        // 180 and its label spans 172 to 184. The number's box starts 3 pixels right of the second
        // corner and ends 3 above it.
        MoveWindow(GetDlgItem(g_floor.hDlg, kTimeLabels[i]), 350 + c.x3, 290, 12, 30, TRUE);
        MoveWindow(GetDlgItem(g_floor.hDlg, kSpeedLabels[i]), 295, 272 - c.y1, 50, 12, TRUE);
        MoveWindow(GetDlgItem(g_floor.hDlg, kNumberLabels[i]), 358 + c.x2, 265 - c.y2, 12, 12,
                   TRUE);
    }
    ShowResultControls();
    Redraw();
}

// Accepts or takes back an edit. Two fields allow decimal text, the others digits only; a text
// that fails its check is replaced by the last accepted one, and the stored text stays unchanged.
void OnFieldChanged(int nID)
{
    const std::string text = FieldText(nID);
    const bool bDecimal = nID == IDC_DESIGNATED_TIME || nID == IDC_MAX_TORQUE;
    std::string& accepted = g_floor.accepted[nID];
    if (!(bDecimal ? IsDecimalText(text) : IsDigitText(text)))
    {
        // Taking the keystroke back changes the text again, and that change recalculates.
        SetText(nID, accepted);
        return;
    }
    accepted = text;
    Recalculate();
}

void PaintChart(HWND hDlg)
{
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even when there is no chart to draw: they validate the update
    // region, and without them Windows would keep sending WM_PAINT.
    const HDC hdc = BeginPaint(hDlg, &ps);
    if (g_floor.chart.valid)
    {
        const HPEN axisPen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
        const HPEN en953Pen = CreatePen(PS_SOLID, 2, kEn953Colour);
        const HPEN maximumPen = CreatePen(PS_SOLID, 2, kMaximumColour);
        const HPEN designatedPen = CreatePen(PS_SOLID, 2, kDesignatedColour);
        const HGDIOBJ oldPen = SelectObject(hdc, axisPen);
        // Each axis is one continuous path: it starts 10 pixels beyond the origin, runs to the
        // tip, then around the arrowhead and back to the tip.
        MoveToEx(hdc, kOriginX, 290, nullptr);
        LineTo(hdc, kOriginX, 30);
        LineTo(hdc, 353, 37);
        LineTo(hdc, 357, 37);
        LineTo(hdc, kOriginX, 30);
        MoveToEx(hdc, 345, kOriginY, nullptr);
        LineTo(hdc, 665, kOriginY);
        LineTo(hdc, 658, 278);
        LineTo(hdc, 658, 282);
        LineTo(hdc, 665, kOriginY);
        const std::pair<const ChartCurve&, HPEN> curves[] = {
            {g_floor.chart.en953, en953Pen},
            {g_floor.chart.maximum, maximumPen},
            {g_floor.chart.designated, designatedPen}};
        for (const auto& [c, pen] : curves)
        {
            SelectObject(hdc, pen);
            // Each curve is three joined segments from the origin through its three points; the
            // origin is set again because LineTo continues from wherever the last curve ended.
            MoveToEx(hdc, kOriginX, kOriginY, nullptr);
            LineTo(hdc, kOriginX + c.x1, kOriginY - c.y1);
            LineTo(hdc, kOriginX + c.x2, kOriginY - c.y2);
            LineTo(hdc, kOriginX + c.x3, kOriginY - c.y3);
        }
        // A pen must not be deleted while it is selected into a device context, so the original
        // one goes back first.
        SelectObject(hdc, oldPen);
        for (const HPEN pen : {axisPen, en953Pen, maximumPen, designatedPen})
            DeleteObject(pen);
    }
    EndPaint(hDlg, &ps);
}

// Gives the text colour for a control ID, shared by WM_CTLCOLORSTATIC and the turned labels so
// that labels and legends match their curves. IDs without a colour of their own get the system's
// window text colour.
COLORREF LabelColour(int nID)
{
    for (int i = 0; i < 3; ++i)
    {
        const COLORREF colours[] = {kEn953Colour, kMaximumColour, kDesignatedColour};
        for (const int* ids : {kTimeLabels, kSpeedLabels, kNumberLabels})
            if (ids[i] == nID)
                return colours[i];
    }
    if (nID == IDC_LEGEND_EN953)
        return kEn953Colour;
    if (nID == IDC_LEGEND_MAXIMUM)
        return kMaximumColour;
    if (nID == IDC_LEGEND_DESIGNATED)
        return kDesignatedColour;
    if (nID == IDC_SAFETY_EDGE)
        return RGB(255, 102, 0);
    if (nID == IDC_CANNOT_MOVE)
        return RGB(100, 100, 100);
    return GetSysColor(COLOR_WINDOWTEXT);
}

// The three time labels are turned by 90 degrees clockwise, as the window's are: owner-drawn
// statics (WineFloorTemplate.cpp) that write their text with a font turned so.
void DrawTurnedLabel(const DRAWITEMSTRUCT& item)
{
    wchar_t text[64];
    const int n = GetWindowTextW(item.hwndItem, text, 64);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    // A bitmap face does not turn: the nearest outline face of the prefix does.
    lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // GDI counts tenths of a degree anticlockwise, so 2700 is 270 degrees, which is 90 degrees
    // clockwise.
    font.lfEscapement = 2700;
    font.lfOrientation = 2700;
    const HFONT hTurned = CreateFontIndirectW(&font);
    const HGDIOBJ oldFont = SelectObject(item.hDC, hTurned);
    SetTextColor(item.hDC, LabelColour(static_cast<int>(item.CtlID)));
    SetBkMode(item.hDC, TRANSPARENT);
    // The text runs downwards with its top edge facing right, so its starting point is the top
    // right corner of the item; starting at the left would draw it outside the box.
    TextOutW(item.hDC, item.rcItem.right, item.rcItem.top, text, n);
    SelectObject(item.hDC, oldFont);
    DeleteObject(hTurned);
}

INT_PTR CALLBACK FloorProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        // Only edits trigger a recalculation; button and menu commands are taken without action.
        // Writing a field's text from code sends EN_CHANGE too, before the call returns, and the
        // flag keeps that from re-entering the handler.
        if (HIWORD(wParam) == EN_CHANGE && !g_floor.bRecalculating)
        {
            g_floor.bRecalculating = true;
            OnFieldChanged(LOWORD(wParam));
            g_floor.bRecalculating = false;
        }
        return TRUE;
    case WM_PAINT:
        PaintChart(hDlg);
        return TRUE;
    case WM_DRAWITEM:
        DrawTurnedLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    {
        const HDC hdc = reinterpret_cast<HDC>(wParam);
        SetTextColor(hdc, LabelColour(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))));
        SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        // For this message the dialog manager takes the returned value itself as the background
        // brush rather than as a handled flag. System colour brushes belong to the system and must
        // not be deleted.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        return FALSE;
    }
}

// As the program's message loop: the dialog manager sees every message of its dialogs first.
void DrainQueue()
{
    MSG msg;
    // Posted keys grow into more messages as they are handled: a translated WM_KEYDOWN posts a
    // WM_CHAR, which this loop then picks up. WM_PAINT is handed out only when nothing else is
    // waiting, so an empty queue means pending paints are done.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        const HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        // A true result means the message has already been translated and dispatched; dispatching
        // it again would process the key twice.
        if (root != nullptr && IsDialogMessageW(root, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PostKey(HWND hField, WORD vk)
{
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    // Bits 0 to 15 hold the repeat count, bits 16 to 23 the scan code. Key-up also sets bit 30
    // (was down) and bit 31 (being released): scan code 2 gives 0x00020001 for down and 0xC0020001
    // for up.
    const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
    PostMessageW(hField, WM_KEYDOWN, vk, down);
    PostMessageW(hField, WM_KEYUP, vk, down | (LPARAM{1} << 30) | (LPARAM{1} << 31));
}
} // namespace

void* CreateFloorDialog()
{
    const std::vector<std::uint16_t> words = BuildProfileDlgTemplate();
    const HWND hDlg = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                                 nullptr, FloorProc, 0);
    if (hDlg == nullptr)
        return nullptr;
    // Must be set before any of the helpers below run, since they find their controls through it.
    g_floor.hDlg = hDlg;
    const HMENU hMenu = CreateMenu();
    AppendMenuW(hMenu, MF_STRING, ID_LANGUAGE_GERMAN, L"&Deutsch");
    AppendMenuW(hMenu, MF_STRING, ID_LANGUAGE_ENGLISH, L"&English");
    const HMENU hHelp = CreatePopupMenu();
    AppendMenuW(hHelp, MF_STRING, ID_HELP_ABOUT, L"&Info \u00fcber Wegbild\u2026\tF1");
    AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hHelp), L"&Hilfe");
    // The menu bar takes its height from the client area; the window grows by as much, as
    // the toolkit's dialog does, so that the whole template stays in sight.
    RECT before;
    RECT after;
    RECT frame;
    GetClientRect(hDlg, &before);
    SetMenu(hDlg, hMenu);
    GetClientRect(hDlg, &after);
    GetWindowRect(hDlg, &frame);
    // The growth is the client height lost to the menu: if it falls from 400 to 380, the frame
    // becomes 20 pixels taller.
    SetWindowPos(hDlg, nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top + (before.bottom - after.bottom),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Seeds the accepted texts with the start-up ones, so that a rejected first keystroke has
    // something to go back to.
    for (const int id : kFields)
        g_floor.accepted[id] = FieldText(id);
    // The window's label fonts: the numbers bold, the warnings bold with a cell of 18 pixels.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hDlg, WM_GETFONT, 0, 0)), sizeof(font), &font);
    font.lfWeight = FW_BOLD;
    // WM_SETFONT neither copies a font nor takes it over, so both fonts have to exist for as long
    // as the controls use them. The warning font is made from the same structure and so stays
    // bold.
    const HFONT hBold = CreateFontIndirectW(&font);
    font.lfHeight = 18;
    font.lfWidth = 0;
    const HFONT hWarning = CreateFontIndirectW(&font);
    for (const int id : kNumberLabels)
        SendDlgItemMessageW(hDlg, id, WM_SETFONT, reinterpret_cast<WPARAM>(hBold), FALSE);
    for (const int id : {IDC_CANNOT_MOVE, IDC_SAFETY_EDGE})
        SendDlgItemMessageW(hDlg, id, WM_SETFONT, reinterpret_cast<WPARAM>(hWarning), FALSE);
    // Checking a button this way sends no click notification, and the calculation reads these
    // buttons, so they are set before the explicit Recalculate below.
    for (const int id : {IDC_VLM1, IDC_HORIZONTAL, IDC_SINGLE_LEAF})
        CheckDlgButton(hDlg, id, BST_CHECKED);
    for (const int id : {IDC_HORIZONTAL, IDC_VERTICAL})
        EnableWindow(GetDlgItem(hDlg, id), FALSE);
    for (const int id : {IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_CAPTION, IDC_SECOND_LEAF_MASS,
                         IDC_SECOND_LEAF_UNIT})
        Show(id, false);
    // Shown before the calculation because RedrawWindow paints nothing in a hidden window.
    // Draining the queue afterwards keeps start-up messages out of the first measured keystroke.
    ShowWindow(hDlg, SW_SHOW);
    Recalculate();
    DrainQueue();
    return hDlg;
}

void PlaceWindow(void* hWnd, int x, int y)
{
    SetWindowPos(static_cast<HWND>(hWnd), nullptr, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void* GetFloorTravelField()
{
    return g_floor.hDlg != nullptr ? GetDlgItem(g_floor.hDlg, IDC_TRAVEL) : nullptr;
}

void TypeIntoNative(void* hField, int nKeys, std::vector<double>& times)
{
    using Clock = std::chrono::steady_clock;
    const HWND hEdit = static_cast<HWND>(hField);
    SetActiveWindow(GetAncestor(hEdit, GA_ROOT));
    SetFocus(hEdit);
    // Moves the caret to the end of the text before any timing, so that every backspace removes
    // the digit typed just before it.
    PostKey(hEdit, VK_END);
    DrainQueue();
    for (int i = 0; i < nKeys; ++i)
    {
        // Even steps type a digit, odd ones delete it: 0, backspace, 1, backspace and so on up to
        // 9, then 0 again from i = 20.
        const WORD vk = i % 2 == 0 ? static_cast<WORD>('0' + (i / 2) % 10) : WORD{VK_BACK};
        const Clock::time_point start = Clock::now();
        PostKey(hEdit, vk);
        DrainQueue();
        const Clock::time_point end = Clock::now();
        // Results are appended, so times already in the vector are kept.
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}
