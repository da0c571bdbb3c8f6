// The window records on the platform's windows: the messages of the platform's windows
// delivered to the toolkit (handles in their parameters taken to records; a kind's own
// delivery first), the default processing that hands a message back to the platform's own
// class (records taken back to handles, UTF-8 texts to UTF-16; a kind's own part first), the
// table of kinds, and destruction.
#include "Records.h"
#include "Resources.h"
#include "TestHooks.h"

#include <utility>

#include "WinUser.h"

#include <algorithm>

namespace
{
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

} // namespace

std::string tk::NativeText(w32::Native hWnd)
{
    const auto length = w32::CallOriginal(hWnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring buffer(static_cast<std::size_t>(std::max<w32::Lp>(length, 0)) + 1, L'\0');
    const auto copied = w32::CallOriginal(hWnd, WM_GETTEXT, buffer.size(),
                                          reinterpret_cast<w32::Lp>(buffer.data()));
    return w32::Utf8(buffer.data(), static_cast<int>(std::max<w32::Lp>(copied, 0)));
}

const tk::KindTraits& tk::KindOf(WndKind kind)
{
    // In the order of WndKind.
    static const KindTraits* const kinds[] = {&kDialogKind, &kButtonKind, &kEditKind, &kStaticKind,
                                              &kListBoxKind};
    return *kinds[static_cast<std::size_t>(kind)];
}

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

namespace
{
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmChar = 0x0102;
constexpr unsigned kWmSysKeyDown = 0x0104;
constexpr unsigned kWmSysChar = 0x0106;

// The character that the message loop made of a key the dialog's accelerators took: the key
// is the command's, not typing.
bool g_bSwallowChar = false;

// A key down in any window of a dialog with an accelerator table goes through the platform's
// accelerator translation first, as a program's loop translates it before dispatching; the
// windows' own procedure sees it because the dialog manager's modal loop has no place for it.
bool TranslateDialogKey(WndCore* core, w32::Native hWnd, unsigned message, w32::Wp wParam,
                        w32::Lp lParam)
{
    if (message == kWmChar || message == kWmSysChar)
        return std::exchange(g_bSwallowChar, false);
    if (message != kWmKeyDown && message != kWmSysKeyDown)
        return false;
    g_bSwallowChar = false;
    WndCore* dialog = tk::GetDialog(core);
    if (dialog == nullptr || dialog->hwnd == nullptr)
        return false;
    std::vector<w32::Accel> table;
    for (const ACCEL& entry : tk::AcceleratorsOf(dialog))
        table.push_back(w32::Accel{entry.fVirt, entry.key, entry.cmd});
    if (table.empty())
        return false;
    BYTE fModifiers = 0;
    if ((w32::GetKeyState(0x11) & 0x8000) != 0) // VK_CONTROL
        fModifiers |= FCONTROL;
    if ((w32::GetKeyState(0x10) & 0x8000) != 0) // VK_SHIFT
        fModifiers |= FSHIFT;
    if ((w32::GetKeyState(0x12) & 0x8000) != 0) // VK_MENU
        fModifiers |= FALT;
    // Only a key of the table is the platform's to translate; every other key stays the
    // control's.
    if (tk::MatchAccelerator(tk::AcceleratorsOf(dialog), static_cast<int>(wParam), fModifiers) ==
        nullptr)
        return false;
    w32::TranslateAccelerators(dialog->hwnd, table, hWnd, message, wParam, lParam);
    g_bSwallowChar = true;
    return true;
}
} // namespace

w32::Lp w32::Deliver(void* record, Native hWnd, unsigned message, Wp wParam, Lp lParam)
{
    auto* core = static_cast<WndCore*>(record);
    if (!tk::IsLiveWindow(core))
        return CallOriginal(hWnd, message, wParam, lParam);
    if (TranslateDialogKey(core, hWnd, message, wParam, lParam))
        return 0;
    if (message == WM_SETFOCUS && core->parent != nullptr)
        core->parent->pLastFocus = core;
    if (const tk::KindTraits& kind = tk::KindOf(core); kind.pfnDeliver != nullptr)
        if (const auto result = kind.pfnDeliver(core, hWnd, message, wParam, lParam))
            return *result;
    switch (message)
    {
    case WM_PAINT:
        tk::CountPaint(core);
        return tk::Dispatch(core, message, 0, 0);
    case WM_COMMAND:
    {
        WndCore* from = tk::RecordOfNative(N(lParam));
        if (tk::DropsFocusClick(from, wParam))
            return 0;
        return tk::Dispatch(core, message, wParam, reinterpret_cast<LPARAM>(from));
    }
    case WM_HELP:
        // The platform hands F1 from the focused control up to its dialog (see kDialogKind).
        return CallOriginal(hWnd, message, wParam, lParam);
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
        return tk::Dispatch(core, message, wParam,
                            reinterpret_cast<LPARAM>(tk::RecordOfNative(N(lParam))));
    case WM_SETFOCUS:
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
        if (tk::CommonDialogOwner() == core)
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
    case WM_DROPFILES:
    {
        std::vector<std::string> paths;
        for (const std::wstring& path : w32::TakeDroppedFiles(N(wParam)))
            paths.push_back(w32::Utf8(path.c_str(), static_cast<int>(path.size())));
        tk::DeliverDroppedFiles(core, std::move(paths));
        return 0;
    }
    case WM_DESTROY:
    case WM_ENABLE:
    case WM_CLOSE:
    case WM_SHOWWINDOW:
    case WM_SYSCOMMAND:
    case WM_TIMER:
    case WM_MOUSELEAVE:
        return tk::Dispatch(core, message, wParam, lParam);
    default:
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
    if (const KindTraits& kind = KindOf(core); kind.pfnProc != nullptr)
        if (const auto result = kind.pfnProc(core, message, wParam, lParam))
            return *result;
    switch (message)
    {
    case WM_SETTEXT:
    {
        const std::wstring text = w32::Wide(reinterpret_cast<LPCTSTR>(lParam));
        const LRESULT result =
            w32::CallOriginal(h, message, 0, reinterpret_cast<w32::Lp>(text.c_str()));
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
    default:
        return w32::CallOriginal(h, message, wParam, lParam);
    }
}
