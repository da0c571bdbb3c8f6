// Fonts made at a DPI on the platform's GDI.
#include "DeviceContexts.h"

#include <algorithm>

namespace
{
// A logical length at the DPI, halves rounded down, so that a text made at the DPI takes no
// more room than it does at 96 DPI.
long ScaleLength(long n, unsigned dpi)
{
    const long magnitude = n < 0 ? -n : n;
    const long scaled = static_cast<long>((static_cast<long long>(magnitude) * dpi + 47) / 96);
    return n < 0 ? -scaled : scaled;
}
} // namespace

// A dialog face's free stand-in runs wider than the face the layout was made for; as on the
// Qt back end, an em height takes ten elevenths of the em, a cell height narrower glyphs,
// narrowed in logical pixels and then made at the DPI, where an em height also takes
// narrower glyphs. Where the platform has the face itself, and at 96 DPI, where the
// platform's own fonts are the ones the layout was made with, the font is made as described.
w32::Native tk::MakeFont(w32::FontSpec spec, unsigned dpi)
{
    w32::FontSpec scaled = spec;
    scaled.height = ScaleLength(spec.height, dpi);
    scaled.width = ScaleLength(spec.width, dpi);
    w32::Native handle = w32::NewFont(scaled);
    if (handle == nullptr || dpi == 96 || spec.width != 0 || spec.height == 0 ||
        !w32::IsStandInFont(handle, spec.face))
        return handle;
    if (spec.height < 0)
    {
        scaled.height = ScaleLength(-std::max(1L, (-spec.height * 10 + 5) / 11), dpi);
        // The platform rounds every glyph's advance to whole device pixels, where the Qt
        // back end lays texts out in fractions: the stand-in's wide letters ("mm") would
        // outgrow the cells the layout gives them by a pixel per letter.
        if (w32::Native em = w32::NewFont(scaled))
        {
            scaled.width = std::max(1L, static_cast<long>(w32::AverageCharWidth(em)) * 88 / 100);
            w32::DeleteObject(em);
        }
    }
    else
        scaled.width = std::max(1L, static_cast<long>(w32::AverageCharWidth(handle)) * 91 / 100);
    w32::Native narrowed = w32::NewFont(scaled);
    if (narrowed == nullptr)
        return handle;
    w32::DeleteObject(handle);
    return narrowed;
}
