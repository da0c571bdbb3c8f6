// Icons and cursors on Qt: images that live as long as the process.
#include "Records.h"

#include <unordered_set>

namespace
{
std::unordered_set<IconObject*>& IconSet()
{
    // Never destroyed: the objects it holds live as long as the process, and a
    // container torn down at exit would leave them unreachable.
    static auto* set = new std::unordered_set<IconObject*>;
    return *set;
}
} // namespace

HICON tk::CreateIconFromPixels(int cx, int cy, const std::uint32_t* pArgb)
{
    auto* icon = new IconObject;
    IconSet().insert(icon);
    SetIconPixels(icon, cx, cy, pArgb);
    return icon;
}

void tk::SetIconPixels(HICON hIcon, int cx, int cy, const std::uint32_t* pArgb)
{
    if (!IsLiveIcon(hIcon))
        return;
    QImage image(cx, cy, QImage::Format_ARGB32);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            image.setPixel(x, y, pArgb[static_cast<std::size_t>(y * cx + x)]);
    hIcon->image = image;
}

bool tk::IsLiveIcon(HICON h)
{
    return h != nullptr && IconSet().count(h) != 0;
}

HCURSOR tk::ArrowCursor()
{
    static IconObject* cursor = []
    {
        auto* object = new IconObject;
        object->cursor = true;
        IconSet().insert(object);
        return object;
    }();
    return cursor;
}
