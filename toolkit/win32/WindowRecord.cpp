// The window records: their registry and binding, the messages of the platform's windows
// delivered to the toolkit (handles in their parameters taken to records), the default
// processing that hands a message back to the platform's own class (records taken back to
// handles, UTF-8 texts to UTF-16), and destruction.
#include "Records.h"

#include "WinUser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
std::string NativeText(w32::Native hWnd)
{
    const auto length = w32::CallOriginal(hWnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring buffer(static_cast<std::size_t>(std::max<w32::Lp>(length, 0)) + 1, L'\0');
    const auto copied = w32::CallOriginal(hWnd, WM_GETTEXT, buffer.size(),
                                          reinterpret_cast<w32::Lp>(buffer.data()));
    return w32::Utf8(buffer.data(), static_cast<int>(std::max<w32::Lp>(copied, 0)));
}

std::string NativeRow(w32::Native hWnd, WPARAM nIndex, bool& bValid)
{
    const auto length = w32::CallOriginal(hWnd, LB_GETTEXTLEN, nIndex, 0);
    bValid = length >= 0;
    if (!bValid)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        w32::CallOriginal(hWnd, LB_GETTEXT, nIndex, reinterpret_cast<w32::Lp>(buffer.data()));
    return w32::Utf8(buffer.data(), static_cast<int>(std::max<w32::Lp>(copied, 0)));
}

template <typename T> w32::Native N(T handle)
{
    return reinterpret_cast<w32::Native>(handle);
}

// The point or size packed into a message's parameter, taken between device and logical
// pixels (signed for points, unsigned for sizes).
LPARAM PointParam(LPARAM lParam, int (*convert)(int, unsigned), unsigned dpi)
{
    const int x = static_cast<short>(lParam & 0xFFFF);
    const int y = static_cast<short>((lParam >> 16) & 0xFFFF);
    return static_cast<LPARAM>(
        static_cast<std::uint16_t>(convert(x, dpi)) |
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(convert(y, dpi))) << 16));
}
LPARAM SizeParam(LPARAM lParam, int (*convert)(int, unsigned), unsigned dpi)
{
    const int cx = static_cast<int>(lParam & 0xFFFF);
    const int cy = static_cast<int>((lParam >> 16) & 0xFFFF);
    return static_cast<LPARAM>(static_cast<std::uint32_t>(convert(cx, dpi) & 0xFFFF) |
                               (static_cast<std::uint32_t>(convert(cy, dpi) & 0xFFFF) << 16));
}
bool IsPointMessage(unsigned message)
{
    return message == WM_MOVE || message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN ||
           message == WM_LBUTTONUP || message == WM_MOUSEHOVER;
}

constexpr unsigned kWmDpiChanged = 0x02E0;

// The platform's messages by which the user changes an edit's text.
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmChar = 0x0102;
constexpr unsigned kWmCut = 0x0300;
constexpr unsigned kWmPaste = 0x0302;
constexpr unsigned kWmClear = 0x0303;
constexpr unsigned kWmUndo = 0x0304;
constexpr unsigned kEmUndo = 0x00C7;
constexpr unsigned kEmGetSel = 0x00B0;

// An edit's text and selection as the user's input found them. The platform's edit puts the
// caret at the start for any text written to it; a handler that refuses the input by writing
// this text back must instead leave the caret and the selection where they were, so that the
// next keystroke lands where the user meant it.
struct UserEdit
{
    WndCore* core = nullptr;
    std::string text;
    w32::Lp start = 0;
    w32::Lp end = 0;
    bool bTakenBack = false;
};
std::vector<UserEdit*>& UserEdits()
{
    static std::vector<UserEdit*> list;
    return list;
}

bool IsUserEditMessage(unsigned message)
{
    switch (message)
    {
    case kWmKeyDown: // Delete
    case kWmChar:
    case kWmCut:
    case kWmPaste:
    case kWmClear:
    case kWmUndo:
    case kEmUndo:
        return true;
    default:
        return false;
    }
}

w32::Lp DeliverUserEdit(WndCore* core, w32::Native hWnd, unsigned message, w32::Wp wParam,
                        w32::Lp lParam)
{
    UserEdit edit;
    edit.core = core;
    edit.text = NativeText(hWnd);
    DWORD start = 0;
    DWORD end = 0;
    w32::CallOriginal(hWnd, kEmGetSel, reinterpret_cast<w32::Wp>(&start),
                      reinterpret_cast<w32::Lp>(&end));
    edit.start = static_cast<w32::Lp>(start);
    edit.end = static_cast<w32::Lp>(end);
    UserEdits().push_back(&edit);
    const w32::Lp result = w32::CallOriginal(hWnd, message, wParam, lParam);
    UserEdits().pop_back();
    if (edit.bTakenBack && tk::IsLiveWindow(core) && core->hwnd == hWnd &&
        NativeText(hWnd) == edit.text)
        w32::CallOriginal(hWnd, EM_SETSEL, static_cast<w32::Wp>(edit.start), edit.end);
    return result;
}

// A radio button that the keyboard gives the focus: the platform's button notifies a click then,
// so that an arrow key moves the mark; for any other way there (Tab, a mnemonic, the program)
// the click is dropped, so that reaching a group chooses nothing.
WndCore* g_pRadioTakingFocus = nullptr;
bool g_bFocusClickSeen = false;

bool IsRadio(w32::Native hWnd)
{
    const std::uint32_t type = w32::GetStyle(hWnd, false) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool ArrowKeyDown()
{
    for (int vk = 0x25; vk <= 0x28; ++vk) // VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN
        if (w32::GetKeyState(vk) < 0)
            return true;
    return false;
}

// After a mark changed: the group's tab stop is its checked radio button, or its first one
// while none is checked, so that Tab reaches every group. The group runs from the last control
// with WS_GROUP to the next one with WS_GROUP.
void KeepRadioGroupTabStop(WndCore* radio)
{
    WndCore* dialog = radio->parent;
    if (dialog == nullptr)
        return;
    const auto& siblings = dialog->children;
    auto it = std::find(siblings.begin(), siblings.end(), radio);
    if (it == siblings.end())
        return;
    auto first = it;
    while (first != siblings.begin() && (w32::GetStyle((*first)->hwnd, false) & WS_GROUP) == 0)
        --first;
    std::vector<WndCore*> radios;
    for (auto other = first; other != siblings.end(); ++other)
    {
        if (other != first && (w32::GetStyle((*other)->hwnd, false) & WS_GROUP) != 0)
            break;
        if ((*other)->kind == tk::WndKind::Button && IsRadio((*other)->hwnd))
            radios.push_back(*other);
    }
    if (radios.empty())
        return;
    WndCore* stop = radios.front();
    for (WndCore* member : radios)
    {
        if (w32::CallOriginal(member->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
        {
            stop = member;
            break;
        }
    }
    for (WndCore* member : radios)
    {
        const std::uint32_t style = w32::GetStyle(member->hwnd, false);
        const std::uint32_t wanted = member == stop ? style | WS_TABSTOP : style & ~WS_TABSTOP;
        if (wanted != style)
            w32::SetStyle(member->hwnd, false, wanted);
    }
}

// A dialog that gets the focus or is activated: the platform's dialog manager gives the focus
// to the control it saved when the dialog lost it, or else to the first tab stop; the control
// that had it last, or that the program chose before the dialog showed, gets it back instead.
template <class F> LRESULT DeliverDialogFocus(WndCore* dialog, F deliver)
{
    WndCore* remembered = dialog->pLastFocus;
    const LRESULT result = deliver();
    if (!tk::IsLiveWindow(dialog) || !tk::IsLiveWindow(remembered) ||
        remembered->parent != dialog || remembered->hwnd == nullptr)
        return result;
    const std::uint32_t style = w32::GetStyle(remembered->hwnd, false);
    if ((style & WS_DISABLED) == 0 && w32::IsWindowVisible(remembered->hwnd) &&
        w32::GetFocus() != remembered->hwnd)
        w32::SetFocus(remembered->hwnd);
    return result;
}

// The keypad's decimal key types the user's decimal separator in an edit, whatever the
// keyboard layout gives for it: the edit whose next character is that key's.
WndCore* g_pKeypadDecimalEdit = nullptr;
constexpr unsigned kVkDecimal = 0x6E;

// Notes a text the program writes to an edit while the user's input to it is handled: the
// input is taken back when the text is the one the input found.
void NoteProgramText(WndCore* core, const char* text)
{
    for (UserEdit* edit : UserEdits())
        if (edit->core == core)
            edit->bTakenBack = edit->text == (text != nullptr ? text : "");
}
} // namespace

WndCore* tk::CreateWindowCore(WndKind kind, WndCore* parent)
{
    auto* core = new WndCore;
    AddWindow(core, *core, kind, parent);
    return core;
}

WndCore* tk::RecordOfNative(w32::Native hWnd)
{
    auto* core = static_cast<WndCore*>(w32::RecordOf(hWnd));
    return IsLiveWindow(core) ? core : nullptr;
}

void tk::ReleasePlatformWindow(HWND core)
{
    // The platform may give the handle to a later window, which must not inherit the name.
    if (core->hwnd != nullptr &&
        (!core->accessibleName.empty() || !core->accessibleDescription.empty() || core->bAlert ||
         !core->rowNames.empty()))
        w32::ClearAnnotations(core->hwnd, static_cast<long>(core->rowNames.size()));
    core->hwnd = nullptr;
    if (core->hScaledFont != nullptr)
        DeleteObject(core->hScaledFont);
    core->hScaledFont = nullptr;
}

void tk::DeleteWindowRecord(HWND core)
{
    delete core;
}

void tk::DestroyWindow(HWND hWnd)
{
    if (!IsLiveWindow(hWnd))
        return;
    HoldWindows hold;
    // The platform sends WM_DESTROY to the window and its children; their last message
    // (WM_NCDESTROY) lets the records go. A dialog that never ran has no platform window.
    if (hWnd->hwnd != nullptr)
        w32::DestroyWindow(hWnd->hwnd);
    ForgetWindow(hWnd, false);
}

void w32::Detached(void* record)
{
    tk::HoldWindows hold;
    tk::ForgetWindow(static_cast<WndCore*>(record), false);
}

void tk::DiscardWindow(WndCore* core)
{
    HoldWindows hold;
    ForgetWindow(core, false);
}

w32::Lp w32::Deliver(void* record, Native hWnd, unsigned message, Wp wParam, Lp lParam)
{
    auto* core = static_cast<WndCore*>(record);
    if (!tk::IsLiveWindow(core))
        return CallOriginal(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
        tk::CountPaint(core);
        return tk::Dispatch(core, message, 0, 0);
    case WM_COMMAND:
    {
        WndCore* from = tk::RecordOfNative(N(lParam));
        if (from != nullptr && from == g_pRadioTakingFocus && HIWORD(wParam) == BN_CLICKED)
        {
            g_bFocusClickSeen = true;
            if (!ArrowKeyDown())
                return 0;
        }
        return tk::Dispatch(core, message, wParam, reinterpret_cast<LPARAM>(from));
    }
    case WM_HELP:
        // The platform hands F1 from the focused control up to its dialog; the dialog's
        // handler gets it without the platform's help record.
        if (core->kind != tk::WndKind::Dialog)
            return CallOriginal(hWnd, message, wParam, lParam);
        return tk::Dispatch(core, message, 0, 0);
    case WM_CTLCOLORSTATIC:
    {
        DcCore* dc = tk::BorrowDc(N(wParam), tk::DpiOf(core));
        const LRESULT brush = tk::Dispatch(core, message, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(tk::RecordOfNative(N(lParam))));
        tk::ReturnDc(dc);
        return reinterpret_cast<Lp>(tk::NativeOfObject(reinterpret_cast<HGDIOBJ>(brush)));
    }
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
    {
        DcCore* dc = tk::BorrowDc(N(wParam), tk::DpiOf(core));
        const LRESULT result = tk::Dispatch(core, message, reinterpret_cast<WPARAM>(dc), 0);
        tk::ReturnDc(dc);
        return result;
    }
    case WM_ACTIVATE:
        if (core->kind == tk::WndKind::Dialog && LOWORD(wParam) != WA_INACTIVE)
            return DeliverDialogFocus(
                core,
                [&]
                {
                    return tk::Dispatch(core, message, wParam,
                                        reinterpret_cast<LPARAM>(tk::RecordOfNative(N(lParam))));
                });
        return tk::Dispatch(core, message, wParam,
                            reinterpret_cast<LPARAM>(tk::RecordOfNative(N(lParam))));
    case WM_SETFOCUS:
        if (core->parent != nullptr)
            core->parent->pLastFocus = core;
        if (core->kind == tk::WndKind::Dialog)
            return DeliverDialogFocus(
                core,
                [&]
                {
                    return tk::Dispatch(core, message,
                                        reinterpret_cast<WPARAM>(tk::RecordOfNative(N(wParam))),
                                        lParam);
                });
        if (core->kind == tk::WndKind::Button && IsRadio(hWnd))
        {
            WndCore* outer = std::exchange(g_pRadioTakingFocus, core);
            const bool bOuterSeen = std::exchange(g_bFocusClickSeen, false);
            const LRESULT result = tk::Dispatch(
                core, message, reinterpret_cast<WPARAM>(tk::RecordOfNative(N(wParam))), lParam);
            const bool bSeen = g_bFocusClickSeen;
            g_pRadioTakingFocus = outer;
            g_bFocusClickSeen = bOuterSeen;
            // Where the platform's button does not notify the click itself (wine), the arrow's
            // click is given as Windows gives it.
            if (!bSeen && ArrowKeyDown() && tk::IsLiveWindow(core) && core->parent != nullptr &&
                w32::CallOriginal(hWnd, BM_GETCHECK, 0, 0) != BST_CHECKED)
                tk::Dispatch(core->parent, WM_COMMAND,
                             MAKEWPARAM(static_cast<UINT>(core->id), BN_CLICKED),
                             reinterpret_cast<LPARAM>(core));
            return result;
        }
        return tk::Dispatch(core, message, reinterpret_cast<WPARAM>(tk::RecordOfNative(N(wParam))),
                            lParam);
    case WM_SETCURSOR:
    case WM_KILLFOCUS:
        return tk::Dispatch(core, message, reinterpret_cast<WPARAM>(tk::RecordOfNative(N(wParam))),
                            lParam);
    case WM_SETFONT:
        return tk::Dispatch(core, message,
                            reinterpret_cast<WPARAM>(tk::WrapNativeObject(N(wParam), OBJ_FONT)),
                            lParam);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<Lp>(
            tk::NativeOfIcon(reinterpret_cast<HICON>(tk::Dispatch(core, message, 0, 0))));
    case WM_CANCELMODE:
        // The platform cancels the mode of an owner it disables for a modal run; the toolkit's
        // modal run has sent the owner its WM_CANCELMODE already (CDialog.h), once.
        if (!tk::ModalStack().empty() && tk::ModalStack().back()->owner == core &&
            tk::ModalStack().back()->hwnd == nullptr)
            return 0;
        return tk::Dispatch(core, message, wParam, lParam);
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEHOVER:
        return tk::Dispatch(core, message, wParam,
                            PointParam(lParam, &tk::ToLogical, tk::DpiOf(core)));
    case WM_SIZE:
        return tk::Dispatch(core, message, wParam,
                            SizeParam(lParam, &tk::ToLogical, tk::DpiOf(core)));
    case kWmDpiChanged:
        if (core->kind == tk::WndKind::Dialog)
        {
            tk::ChangeDpi(core, static_cast<unsigned>(wParam & 0xFFFF), lParam);
            return 0;
        }
        return CallOriginal(hWnd, message, wParam, lParam);
    case WM_DESTROY:
    case WM_ENABLE:
    case WM_CLOSE:
    case WM_SHOWWINDOW:
    case WM_SYSCOMMAND:
    case WM_TIMER:
    case WM_MOUSELEAVE:
        return tk::Dispatch(core, message, wParam, lParam);
    default:
        if (core->kind == tk::WndKind::Edit && message == kWmKeyDown)
            g_pKeypadDecimalEdit = wParam == kVkDecimal ? core : nullptr;
        if (core->kind == tk::WndKind::Edit && message == kWmChar && g_pKeypadDecimalEdit == core)
        {
            g_pKeypadDecimalEdit = nullptr;
            if (wParam == L'.' || wParam == L',')
                wParam = static_cast<Wp>(w32::UserDecimalSeparator());
        }
        if (core->kind == tk::WndKind::Edit && IsUserEditMessage(message))
            return DeliverUserEdit(core, hWnd, message, wParam, lParam);
        return CallOriginal(hWnd, message, wParam, lParam);
    }
}

LRESULT tk::DefaultProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    WndCore* core = hWnd;
    if (message == WM_INITDIALOG)
        return TRUE; // the platform's WM_INITDIALOG has been answered by the dialog's object
    if (message == WM_GETFONT)
        return reinterpret_cast<LRESULT>(core->hFont);
    const w32::Native h = core->hwnd;
    if (h == nullptr)
        return 0;
    HoldWindows hold;
    if (IsPointMessage(message))
        return w32::CallOriginal(h, message, wParam, PointParam(lParam, &ToDevice, DpiOf(core)));
    if (message == WM_SIZE)
        return w32::CallOriginal(h, message, wParam, SizeParam(lParam, &ToDevice, DpiOf(core)));
    switch (message)
    {
    case WM_SETTEXT:
    {
        if (core->kind == WndKind::Edit)
            NoteProgramText(core, reinterpret_cast<LPCTSTR>(lParam));
        const std::wstring text = w32::Wide(reinterpret_cast<LPCTSTR>(lParam));
        const LRESULT result =
            w32::CallOriginal(h, message, 0, reinterpret_cast<w32::Lp>(text.c_str()));
        // A text static of the platform paints its new text itself, there and then, when it
        // is visible (a static whose redraw is off is not); that is one of its paints.
        const std::uint32_t type = w32::GetStyle(h, false) & SS_TYPEMASK;
        const bool bTextStatic =
            type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
        const w32::Rect rc = w32::GetClientRect(h);
        if (core->kind == WndKind::Static && bTextStatic && w32::IsWindowVisible(h) &&
            rc.right > rc.left && rc.bottom > rc.top)
        {
            CountPaint(core);
        }
        // An alert with a new text has news; a blank text (a blinking label's dark phase) has
        // none, and the same text coming back is no news.
        const std::string shown =
            reinterpret_cast<LPCTSTR>(lParam) != nullptr ? reinterpret_cast<LPCTSTR>(lParam) : "";
        if (core->bAlert && w32::IsWindowVisible(h) && !shown.empty() &&
            shown != core->strAnnounced)
        {
            core->strAnnounced = shown;
            w32::NotifyAlert(h);
        }
        return result;
    }
    case WM_GETTEXT:
        return tk::CopyText(NativeText(h), wParam, lParam);
    case WM_HELP:
        return TRUE; // nothing further: the platform's help record is not the toolkit's
    case WM_NEXTDLGCTL:
        return w32::CallOriginal(
            h, message,
            lParam != 0 ? reinterpret_cast<w32::Wp>(NativeOf(reinterpret_cast<HWND>(wParam)))
                        : wParam,
            lParam);
    case BM_SETCHECK:
    {
        const LRESULT result = w32::CallOriginal(h, message, wParam, lParam);
        if (core->kind == WndKind::Button && IsRadio(h))
            KeepRadioGroupTabStop(core);
        return result;
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(NativeText(h).size());
    case WM_COMMAND:
        return w32::CallOriginal(
            h, message, wParam,
            reinterpret_cast<w32::Lp>(NativeOf(reinterpret_cast<HWND>(lParam))));
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(WrapNativeObject(
            N(w32::CallOriginal(
                h, message, reinterpret_cast<w32::Wp>(NativeOfDc(reinterpret_cast<HDC>(wParam))),
                reinterpret_cast<w32::Lp>(NativeOf(reinterpret_cast<HWND>(lParam))))),
            OBJ_BRUSH));
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
        return w32::CallOriginal(
            h, message, reinterpret_cast<w32::Wp>(NativeOfDc(reinterpret_cast<HDC>(wParam))), 0);
    case WM_SETFONT:
    {
        core->hFont = reinterpret_cast<HFONT>(wParam);
        // The platform's control draws the font at the control's DPI.
        HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(wParam);
        w32::Native native = IsLiveGdiObject(hFont) ? NativeAtDpi(hFont, DpiOf(core)) : nullptr;
        return w32::CallOriginal(h, message, reinterpret_cast<w32::Wp>(native), lParam);
    }
    case WM_SETICON:
    {
        HICON hIcon =
            IsLiveIcon(reinterpret_cast<HICON>(lParam)) ? reinterpret_cast<HICON>(lParam) : nullptr;
        HICON& slot = wParam == ICON_BIG ? core->hIconBig : core->hIconSmall;
        HICON previous = slot;
        slot = hIcon;
        w32::CallOriginal(h, message, wParam, reinterpret_cast<w32::Lp>(NativeOfIcon(hIcon)));
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(WrapNativeIcon(N(w32::CallOriginal(h, message, 0, 0))));
    case WM_ACTIVATE:
        return w32::CallOriginal(
            h, message, wParam,
            reinterpret_cast<w32::Lp>(NativeOf(reinterpret_cast<HWND>(lParam))));
    case WM_SETCURSOR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return w32::CallOriginal(
            h, message, reinterpret_cast<w32::Wp>(NativeOf(reinterpret_cast<HWND>(wParam))),
            lParam);
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    {
        // A null text is no row; made wide it would pass on as an empty one.
        if (lParam == 0)
            return LB_ERR;
        const std::wstring text = w32::Wide(reinterpret_cast<LPCTSTR>(lParam));
        return w32::CallOriginal(h, message, wParam, reinterpret_cast<w32::Lp>(text.c_str()));
    }
    case LB_GETTEXT:
    {
        bool bValid = false;
        const std::string row = NativeRow(h, wParam, bValid);
        if (!bValid)
            return LB_ERR;
        if (auto* buffer = reinterpret_cast<char*>(lParam))
            std::memcpy(buffer, row.c_str(), row.size() + 1);
        return static_cast<LRESULT>(row.size());
    }
    case LB_GETTEXTLEN:
    {
        bool bValid = false;
        const std::string row = NativeRow(h, wParam, bValid);
        return bValid ? static_cast<LRESULT>(row.size()) : LB_ERR;
    }
    default:
        return w32::CallOriginal(h, message, wParam, lParam);
    }
}
