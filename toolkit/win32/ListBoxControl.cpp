// List boxes on the platform's LISTBOX class: rows as UTF-8 texts.
#include "Records.h"

#include "WinUser.h"

#include <cstring>

namespace
{
// Carries row texts between callers that use UTF-8 and a platform list that holds UTF-16. Added
// rows are widened on the way in; reading a row and asking its length both fetch and narrow it the
// same way, so the two answers agree. Other messages are left to the caller by an empty result.
std::string NativeRow(w32::Native hWnd, WPARAM nIndex, bool& bValid)
{
    const auto length = w32::CallOriginal(hWnd, LB_GETTEXTLEN, nIndex, 0);
    bValid = length >= 0;
    if (!bValid)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        w32::CallOriginal(hWnd, LB_GETTEXT, nIndex, reinterpret_cast<w32::Lp>(buffer.data()));
    // A failed copy gives a negative count, which Utf8 would take as "up to the terminating zero";
    // 0 gives an empty text instead.
    return w32::Utf8(buffer.data(), static_cast<int>(std::max<w32::Lp>(copied, 0)));
}

std::optional<LRESULT> ListBoxProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    const w32::Native h = core->hwnd;
    switch (message)
    {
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
        // The caller's buffer needs the LB_GETTEXTLEN result plus one byte for the zero.
        if (auto* buffer = reinterpret_cast<char*>(lParam))
            std::memcpy(buffer, row.c_str(), row.size() + 1);
        return static_cast<LRESULT>(row.size());
    }
    case LB_GETTEXTLEN:
    {
        // The platform counts UTF-16 units, but callers size byte buffers: "Zoë" is 3 units and 4
        // bytes.
        bool bValid = false;
        const std::string row = NativeRow(h, wParam, bValid);
        return bValid ? static_cast<LRESULT>(row.size()) : LB_ERR;
    }
    default:
        return std::nullopt;
    }
}
} // namespace

const tk::KindTraits tk::kListBoxKind{
    .nClassOrdinal = 0x0083, .pfnDeliver = nullptr, .pfnProc = &ListBoxProc, .bTopLevel = false};
