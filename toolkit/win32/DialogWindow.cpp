// Dialogs: our dialog template as the platform's in-memory DLGTEMPLATE with its own BUTTON,
// EDIT, STATIC and LISTBOX controls, made by CreateDialogIndirectParam or run modally by
// DialogBoxIndirectParam; the records of the dialog and its controls are set up in its
// WM_INITDIALOG, before the program's object sees it.
#include "Records.h"

#include "Resources.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr DWORD kDs3dLook = 0x0004;

bool IsIconStatic(const DialogItemTemplate& item)
{
    return item.kind == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON;
}

std::vector<std::uint16_t> BuildTemplate(const DialogTemplate& t)
{
    std::vector<std::uint16_t> words;
    auto dword = [&](DWORD d)
    {
        words.push_back(static_cast<std::uint16_t>(d & 0xFFFF));
        words.push_back(static_cast<std::uint16_t>(d >> 16));
    };
    auto text = [&](LPCTSTR s)
    {
        for (wchar_t c : w32::Wide(s))
            words.push_back(static_cast<std::uint16_t>(c));
        words.push_back(0);
    };
    auto align = [&]
    {
        if (words.size() % 2 != 0)
            words.push_back(0);
    };
    DWORD style = t.style | DS_SETFONT | kDs3dLook;
    // Without a position the dialog is centred, by the dialog manager.
    if (t.x == 0 && t.y == 0)
        style |= DS_CENTER;
    dword(style);
    dword(t.exStyle);
    words.push_back(static_cast<std::uint16_t>(t.items.size()));
    for (short v : {t.x, t.y, t.cx, t.cy})
        words.push_back(static_cast<std::uint16_t>(v));
    words.push_back(0); // no menu: the menu bar is set after creation
    words.push_back(0); // the dialog class
    text(t.caption);
    const bool bOwnFont = (t.style & DS_SETFONT) != 0 && t.fontFace != nullptr;
    words.push_back(static_cast<std::uint16_t>(bOwnFont ? t.pointSize : 8));
    text(bOwnFont ? t.fontFace : "MS Sans Serif");
    for (const DialogItemTemplate& item : t.items)
    {
        align();
        dword(item.style | WS_CHILD);
        dword(item.exStyle);
        for (short v : {item.x, item.y, item.cx, item.cy})
            words.push_back(static_cast<std::uint16_t>(v));
        words.push_back(static_cast<std::uint16_t>(item.id));
        words.push_back(0xFFFF);
        words.push_back(tk::KindOf(tk::KindOfControl(item.kind)).nClassOrdinal);
        // An icon static names a resource of ours; its icon is set once it exists.
        text(IsIconStatic(item) ? "" : item.text);
        words.push_back(0); // no creation data
    }
    return words;
}

} // namespace

std::vector<w32::Accel> w32::AcceleratorsOf(void* record)
{
    auto* core = static_cast<WndCore*>(record);
    std::vector<Accel> table;
    if (!tk::IsLiveWindow(core))
        return table;
    for (const ACCEL& entry : tk::AcceleratorsOf(core))
        table.push_back(Accel{entry.fVirt, entry.key, entry.cmd});
    return table;
}

w32::Lp w32::InitDialog(void* record, Native hDlg, Native hFocus)
{
    auto* core = static_cast<WndCore*>(record);
    if (!tk::IsLiveWindow(core) || core->pTemplate == nullptr)
        return FALSE;
    tk::HoldWindows hold;
    core->hwnd = hDlg;
    core->dpi = DpiOfWindow(hDlg);
    Subclass(hDlg, core);
    const DialogTemplate& t = *core->pTemplate;
    // Where the dialog manager put the window (centred, for a template without a position).
    const Rect placed = w32::GetWindowRect(hDlg);
    core->hFont =
        tk::WrapNativeObject(reinterpret_cast<Native>(SendW(hDlg, WM_GETFONT, 0, 0)), OBJ_FONT);
    // Where the platform serves the dialog face by a wider free stand-in at a DPI other than
    // 96, the controls get it narrowed, as the Qt back end narrows it, so that their texts fit
    // the layout.
    const bool bOwnFont = (t.style & DS_SETFONT) != 0 && t.fontFace != nullptr;
    const std::wstring face = Wide(bOwnFont ? t.fontFace : "MS Sans Serif");
    Native dialogFont = nullptr;
    if (core->dpi != 96 && core->hFont != nullptr && IsStandInFont(core->hFont->handle, face))
    {
        LOGFONT lf{};
        GetObject(core->hFont, sizeof(lf), &lf);
        lf.lfHeight = -MulDiv(bOwnFont ? t.pointSize : 8, 96, 72);
        if (HFONT hFont = CreateFontIndirect(&lf))
        {
            core->hScaledFont = hFont;
            core->hFont = hFont;
            dialogFont = tk::NativeAtDpi(hFont, core->dpi);
        }
    }

    const std::vector<Native> natives = Children(hDlg);
    std::size_t i = 0;
    for (const DialogItemTemplate& item : t.items)
    {
        if (i >= natives.size())
            break;
        WndCore* child = tk::CreateWindowCore(tk::KindOfControl(item.kind), core);
        child->id = item.id;
        child->hwnd = natives[i++];
        child->hFont = core->hFont;
        Subclass(child->hwnd, child);
        if (dialogFont != nullptr)
            SendW(child->hwnd, WM_SETFONT, reinterpret_cast<Wp>(dialogFont), FALSE);
        // The dialog manager scales the template by the dialog font at the DPI, whose base
        // units are not 6 x 13 times the DPI's ratio; the controls go where the logical
        // layout puts them.
        RECT rc{item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(&rc);
        child->rcLogical = rc;
        child->bHasLogicalRect = true;
        if (core->dpi != 96)
            tk::PlaceAtDpi(child, false);
        if (IsIconStatic(item) && item.text != nullptr && item.text[0] == '#')
            tk::SetStaticIcon(child, LoadIconResource(static_cast<UINT>(std::atoi(item.text + 1))));
    }

    tk::InitDialogMenus(core, t);
    // The client area of the template's logical size at the DPI, the menu bar outside it.
    RECT logical{0, 0, t.cx, t.cy};
    MapDialogRect(&logical);
    SizeForClient(hDlg, tk::ToDevice(logical.right, core->dpi),
                  tk::ToDevice(logical.bottom, core->dpi));
    if (t.x == 0 && t.y == 0)
    {
        // The dialog manager centred the window at its own size; keep that centre.
        const Rect after = w32::GetWindowRect(hDlg);
        const int cx = after.right - after.left;
        const int cy = after.bottom - after.top;
        w32::MoveWindow(hDlg, placed.left - (cx - (placed.right - placed.left)) / 2,
                        placed.top - (cy - (placed.bottom - placed.top)) / 2, cx, cy, false);
    }
    return tk::Dispatch(core, WM_INITDIALOG, reinterpret_cast<WPARAM>(tk::RecordOfNative(hFocus)),
                        0);
}

void tk::ChangeDpi(WndCore* dialog, unsigned dpi, std::intptr_t lParam)
{
    if (!IsLiveWindow(dialog) || dialog->hwnd == nullptr || dpi == 0)
        return;
    HoldWindows hold;
    dialog->dpi = dpi;
    // The dialog font in logical pixels, made again for the new DPI.
    HFONT previous = dialog->hScaledFont;
    LOGFONT lf{};
    if (dialog->hFont != nullptr && GetObject(dialog->hFont, sizeof(lf), &lf) != 0)
    {
        dialog->hScaledFont = CreateFontIndirect(&lf);
        if (dialog->hScaledFont != nullptr)
            dialog->hFont = dialog->hScaledFont;
    }
    w32::Native font = dialog->hFont != nullptr ? NativeAtDpi(dialog->hFont, dpi) : nullptr;
    for (WndCore* child : dialog->children)
    {
        if (child->hwnd == nullptr)
            continue;
        if (child->hFont == previous || child->hFont == nullptr || !IsLiveGdiObject(child->hFont) ||
            !child->hFont->bScalable)
            child->hFont = dialog->hFont;
        w32::SendW(child->hwnd, WM_SETFONT,
                   reinterpret_cast<w32::Wp>(NativeAtDpi(child->hFont, dpi) != nullptr
                                                 ? NativeAtDpi(child->hFont, dpi)
                                                 : font),
                   0);
        if (child->bHasLogicalRect)
            PlaceAtDpi(child, false);
    }
    if (previous != nullptr && previous != dialog->hScaledFont)
        DeleteObject(previous);
    if (const auto* suggested = reinterpret_cast<const w32::Rect*>(lParam))
        w32::MoveWindow(dialog->hwnd, suggested->left, suggested->top,
                        suggested->right - suggested->left, suggested->bottom - suggested->top,
                        false);
    if (dialog->pTemplate != nullptr)
    {
        RECT logical{0, 0, dialog->pTemplate->cx, dialog->pTemplate->cy};
        MapDialogRect(&logical);
        w32::SizeForClient(dialog->hwnd, ToDevice(logical.right, dpi),
                           ToDevice(logical.bottom, dpi));
    }
    w32::RedrawWindow(dialog->hwnd, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

HWND tk::CreateDialogWindow(const DialogTemplate& dialogTemplate, HWND hOwner, bool bModal,
                            CWnd* pDialog)
{
    WndCore* core = CreateWindowCore(WndKind::Dialog, nullptr);
    core->owner = IsLiveWindow(hOwner) ? hOwner : nullptr;
    core->pTemplate = &dialogTemplate;
    core->nativeTemplate = BuildTemplate(dialogTemplate);
    core->bModal = bModal;
    core->pWnd = pDialog;
    pDialog->m_hWnd = core;
    if (bModal)
        return core; // DialogBoxIndirectParam makes it when it runs
    HoldWindows hold;
    w32::Native h = w32::CreateDialogFrom(core->nativeTemplate, NativeOf(core->owner), core);
    if (!IsLiveWindow(core))
        return nullptr;
    if (h == nullptr)
    {
        DiscardWindow(core);
        return nullptr;
    }
    return core;
}

void tk::RunModalLoop(HWND hDlg)
{
    if (!IsLiveWindow(hDlg) || hDlg->hwnd != nullptr || hDlg->bEnded)
        return;
    ModalStack().push_back(hDlg);
    w32::RunDialogFrom(hDlg->nativeTemplate, NativeOf(hDlg->owner), hDlg);
    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), hDlg), stack.end());
    // A dialog that could not be made leaves its record behind.
    if (IsLiveWindow(hDlg) && hDlg->hwnd == nullptr)
        DiscardWindow(hDlg);
}

void tk::EndDialog(HWND hDlg, int nResult)
{
    if (!IsLiveWindow(hDlg))
        return;
    hDlg->bEnded = true;
    hDlg->nResult = nResult;
    if (hDlg->hwnd != nullptr)
        w32::EndDialog(hDlg->hwnd, nResult);
}

namespace
{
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

constexpr unsigned kWmDpiChanged = 0x02E0;

std::optional<w32::Lp> DeliverDialog(WndCore* core, w32::Native, unsigned message, w32::Wp wParam,
                                     w32::Lp lParam)
{
    auto record = [](auto handle)
    {
        return reinterpret_cast<std::intptr_t>(
            tk::RecordOfNative(reinterpret_cast<w32::Native>(handle)));
    };
    switch (message)
    {
    case WM_HELP:
        // The platform hands F1 from the focused control up to its dialog; the dialog's handler
        // gets it without the platform's help record.
        return tk::Dispatch(core, message, 0, 0);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            return std::nullopt;
        return DeliverDialogFocus(core, [&]
                                  { return tk::Dispatch(core, message, wParam, record(lParam)); });
    case WM_SETFOCUS:
        return DeliverDialogFocus(
            core, [&]
            { return tk::Dispatch(core, message, static_cast<WPARAM>(record(wParam)), lParam); });
    case kWmDpiChanged:
        tk::ChangeDpi(core, static_cast<unsigned>(wParam & 0xFFFF), lParam);
        return 0;
    default:
        return std::nullopt;
    }
}
} // namespace

const tk::KindTraits tk::kDialogKind{
    .nClassOrdinal = 0, .pfnDeliver = &DeliverDialog, .pfnProc = nullptr, .bTopLevel = true};
