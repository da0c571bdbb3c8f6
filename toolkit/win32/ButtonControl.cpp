// Buttons on the platform's BUTTON class: a radio button reached by the keyboard, and the tab
// stop of a radio group kept on its checked button.
#include "Records.h"

#include "WinUser.h"

#include <algorithm>
#include <utility>

namespace
{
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

std::optional<w32::Lp> DeliverButton(WndCore* core, w32::Native hWnd, unsigned message,
                                     w32::Wp wParam, w32::Lp lParam)
{
    if (message != WM_SETFOCUS || !IsRadio(hWnd))
        return std::nullopt;
    WndCore* outer = std::exchange(g_pRadioTakingFocus, core);
    const bool bOuterSeen = std::exchange(g_bFocusClickSeen, false);
    const LRESULT result = tk::Dispatch(
        core, message,
        reinterpret_cast<WPARAM>(tk::RecordOfNative(reinterpret_cast<w32::Native>(wParam))),
        lParam);
    const bool bSeen = g_bFocusClickSeen;
    g_pRadioTakingFocus = outer;
    g_bFocusClickSeen = bOuterSeen;
    // Where the platform's button does not notify the click itself (wine), the arrow's click
    // is given as Windows gives it.
    if (!bSeen && ArrowKeyDown() && tk::IsLiveWindow(core) && core->parent != nullptr &&
        w32::CallOriginal(hWnd, BM_GETCHECK, 0, 0) != BST_CHECKED)
        tk::Dispatch(core->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(core->id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(core));
    return result;
}

std::optional<LRESULT> ButtonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != BM_SETCHECK)
        return std::nullopt;
    const LRESULT result = w32::CallOriginal(core->hwnd, message, wParam, lParam);
    if (IsRadio(core->hwnd))
        KeepRadioGroupTabStop(core);
    return result;
}
} // namespace

bool tk::DropsFocusClick(WndCore* from, w32::Wp wParam)
{
    if (from == nullptr || from != g_pRadioTakingFocus || HIWORD(wParam) != BN_CLICKED)
        return false;
    g_bFocusClickSeen = true;
    return !ArrowKeyDown();
}

const tk::KindTraits tk::kButtonKind{.nClassOrdinal = 0x0080,
                                     .pfnDeliver = &DeliverButton,
                                     .pfnProc = &ButtonProc,
                                     .bTopLevel = false};
