// Edits on the platform's EDIT class: the keypad's decimal key, and the caret and selection
// kept across the user's input that the program refuses by writing the edit's text back.
#include "Records.h"

#include "WinUser.h"

#include <vector>

namespace
{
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
    edit.text = tk::NativeText(hWnd);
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
        tk::NativeText(hWnd) == edit.text)
        w32::CallOriginal(hWnd, EM_SETSEL, static_cast<w32::Wp>(edit.start), edit.end);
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

std::optional<w32::Lp> DeliverEdit(WndCore* core, w32::Native hWnd, unsigned message,
                                   w32::Wp wParam, w32::Lp lParam)
{
    if (message == kWmKeyDown)
        g_pKeypadDecimalEdit = wParam == kVkDecimal ? core : nullptr;
    if (message == kWmChar && g_pKeypadDecimalEdit == core)
    {
        g_pKeypadDecimalEdit = nullptr;
        if (wParam == L'.' || wParam == L',')
            wParam = static_cast<w32::Wp>(w32::UserDecimalSeparator());
    }
    if (IsUserEditMessage(message))
        return DeliverUserEdit(core, hWnd, message, wParam, lParam);
    return std::nullopt;
}

// The text with every line end written "\r\n", which alone breaks a line in the platform's
// edit of several lines (a lone "\n" would show as a mark).
std::string WithCarriageReturns(const char* text)
{
    std::string out;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
    {
        if (*p == '\r' || *p == '\n')
        {
            if (*p == '\r' && p[1] == '\n')
                ++p;
            out += "\r\n";
        }
        else
            out += *p;
    }
    return out;
}

std::optional<LRESULT> EditProc(WndCore* core, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_SETTEXT)
        return std::nullopt;
    NoteProgramText(core, reinterpret_cast<LPCTSTR>(lParam));
    if (core->hwnd == nullptr || (w32::GetStyle(core->hwnd, false) & ES_MULTILINE) == 0)
        return std::nullopt;
    const std::wstring text =
        w32::Wide(WithCarriageReturns(reinterpret_cast<LPCTSTR>(lParam)).c_str());
    const LRESULT result =
        w32::CallOriginal(core->hwnd, WM_SETTEXT, 0, reinterpret_cast<w32::Lp>(text.c_str()));
    // The platform's edit of several lines tells no change for a text written to it; the
    // toolkit's edits all do.
    tk::NotifyParent(core, EN_CHANGE);
    return result;
}
} // namespace

const tk::KindTraits tk::kEditKind{
    .nClassOrdinal = 0x0081, .pfnDeliver = &DeliverEdit, .pfnProc = &EditProc, .bTopLevel = false};
