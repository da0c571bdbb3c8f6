// The calculator window's template as the platform's DLGTEMPLATE, built from the constant
// tables of the resources; it sees the toolkit's headers, never the platform's.
#include "WineFloor.h"

#include "ProfileIds.h"
#include "ProfileResources.h"

#include <string_view>

namespace
{
// The start-up texts of the fields, as the window's data exchange writes them.
const char* StartText(int nID)
{
    switch (nID)
    {
    case IDC_PINION_DIAMETER:
        return "51";
    case IDC_LEAF_MASS:
    case IDC_SECOND_LEAF_MASS:
        return "80";
    case IDC_ROLLING_FRICTION:
    case IDC_STATIC_FRICTION:
        return "10";
    case IDC_TRAVEL:
        return "500";
    case IDC_DESIGNATED_TIME:
        return "3";
    case IDC_MAX_TORQUE:
        return "6";
    default:
        return nullptr;
    }
}

// The three time labels are turned; the floor draws them itself, as owner-drawn statics,
// whose kind the platform takes only at creation.
DWORD StyleOf(const DialogItemTemplate& item)
{
    constexpr DWORD kSsOwnerDraw = 0x000D;
    const bool bTurned = item.id == IDC_TIME_LABEL_EN953 || item.id == IDC_TIME_LABEL_MAXIMUM ||
                         item.id == IDC_TIME_LABEL_DESIGNATED;
    return bTurned ? (item.style & ~SS_TYPEMASK) | kSsOwnerDraw : item.style;
}

// UTF-8 to UTF-16 for the template's texts, which stay within the basic plane.
void AppendText(std::vector<std::uint16_t>& words, std::string_view s)
{
    for (std::size_t i = 0; i < s.size();)
    {
        const auto c = static_cast<unsigned char>(s[i]);
        unsigned code = c;
        std::size_t n = 1;
        if (c >= 0xE0 && i + 2 < s.size())
        {
            code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        }
        else if (c >= 0xC0 && i + 1 < s.size())
        {
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        }
        words.push_back(static_cast<std::uint16_t>(code));
        i += n;
    }
    words.push_back(0);
}
} // namespace

std::vector<std::uint16_t> BuildProfileDlgTemplate()
{
    constexpr std::uint16_t kClassAtoms[] = {0x0080, 0x0081, 0x0082, 0x0083};
    constexpr DWORD kDs3dLook = 0x0004;
    const DialogTemplate& t = kProfileDialogTemplate;
    std::vector<std::uint16_t> words;
    auto dword = [&](DWORD d)
    {
        words.push_back(static_cast<std::uint16_t>(d & 0xFFFF));
        words.push_back(static_cast<std::uint16_t>(d >> 16));
    };
    dword(t.style | DS_SETFONT | kDs3dLook | ((t.x == 0 && t.y == 0) ? DS_CENTER : 0));
    dword(t.exStyle);
    words.push_back(static_cast<std::uint16_t>(t.items.size()));
    for (short v : {t.x, t.y, t.cx, t.cy})
        words.push_back(static_cast<std::uint16_t>(v));
    words.push_back(0); // the menu bar is set after creation
    words.push_back(0); // the dialog class
    AppendText(words, t.caption != nullptr ? t.caption : "");
    words.push_back(static_cast<std::uint16_t>(t.pointSize));
    AppendText(words, t.fontFace != nullptr ? t.fontFace : "MS Sans Serif");
    for (const DialogItemTemplate& item : t.items)
    {
        if (words.size() % 2 != 0)
            words.push_back(0);
        dword(StyleOf(item) | WS_CHILD);
        dword(item.exStyle);
        for (short v : {item.x, item.y, item.cx, item.cy})
            words.push_back(static_cast<std::uint16_t>(v));
        words.push_back(static_cast<std::uint16_t>(item.id));
        words.push_back(0xFFFF);
        words.push_back(kClassAtoms[static_cast<int>(item.kind)]);
        const char* start = StartText(item.id);
        AppendText(words, start != nullptr ? start : (item.text != nullptr ? item.text : ""));
        words.push_back(0); // no creation data
    }
    return words;
}
