// The edit messages that a one-line and a multi-line edit answer alike, written once for both
// widgets (each gives WindowText, SetTextFromCode, SetReadOnlyLook, SetLimit, SetWindowSelection
// and WindowSelection in the window's offsets).
#pragma once

#include "Records.h"
#include "WinMessages.h"

#include <algorithm>
#include <optional>

namespace tk
{
template <class Edit>
std::optional<LRESULT> EditMessage(WndCore* core, Edit* edit, UINT message, WPARAM wParam,
                                   LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        edit->SetTextFromCode(QString::fromStdString(TextOfParam(lParam)));
        return TRUE;
    // The text is the widget's, which the user edits.
    case WM_GETTEXT:
        return CopyText(ToUtf8(edit->WindowText()), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(ToUtf8(edit->WindowText()).size());
    case EM_SETREADONLY:
        core->style = wParam != 0 ? (core->style | ES_READONLY) : (core->style & ~ES_READONLY);
        edit->SetReadOnlyLook(wParam != 0);
        return TRUE;
    case EM_LIMITTEXT:
        Part<EditRecord>(core).nLimit = static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
        edit->SetLimit(Part<EditRecord>(core).nLimit);
        return 0;
    case EM_GETLIMITTEXT:
        return Part<EditRecord>(core).nLimit > 0 ? Part<EditRecord>(core).nLimit : 30000;
    case EM_SETSEL:
        edit->SetWindowSelection(static_cast<int>(static_cast<LONG_PTR>(wParam)),
                                 static_cast<int>(lParam));
        return 0;
    case EM_GETSEL:
    {
        const auto [start, end] = edit->WindowSelection();
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return MAKELPARAM(start, end);
    }
    default:
        return std::nullopt;
    }
}
} // namespace tk
