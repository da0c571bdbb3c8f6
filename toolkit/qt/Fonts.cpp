// Fonts: the mapping of a font's face to a free face, LOGFONT to QFont with the narrowing of
// the dialog faces, and the application's font set-up.
#include "Records.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
bool IsDialogFace(const QString& name)
{
    static const char* const kDialogFaces[] = {
        "", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "System"};
    for (const char* alias : kDialogFaces)
    {
        if (name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FaceOf(const char* face)
{
    const char* end = std::find(face, face + LF_FACESIZE, '\0');
    return QString::fromLatin1(face, end - face).trimmed();
}
} // namespace

LOGFONT tk::MakeLogFont(LONG height, LONG weight, const char* face)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

QString tk::MapFaceName(const char* face)
{
    const QString name = FaceOf(face);
    if (!IsDialogFace(name))
        return name;
    static const QString family = []
    {
        if (qGuiApp == nullptr)
            return QStringLiteral("Liberation Sans");
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Liberation Sans")))
            return QStringLiteral("Liberation Sans");
        if (families.contains(QStringLiteral("DejaVu Sans")))
            return QStringLiteral("DejaVu Sans");
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont tk::MakeQFont(const LOGFONT& lf)
{
    QFont font(MapFaceName(lf.lfFaceName));
    font.setStyleHint(QFont::SansSerif);

    font.setWeight(static_cast<QFont::Weight>(
        lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    else if (lf.lfQuality == ANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::PreferAntialias);

    constexpr int kDefaultPixels = 11;
    int pixels = kDefaultPixels;
    if (lf.lfHeight < 0)
    {
        pixels = -lf.lfHeight;
    }
    else if (lf.lfHeight > 0)
    {
        // A positive height is the cell height; find the em size whose cell is that tall.
        constexpr int kReference = 100;
        QFont reference = font;
        reference.setPixelSize(kReference);
        const QFontMetricsF fm(reference);
        const double cell = fm.ascent() + fm.descent();
        pixels = cell > 0 ? static_cast<int>(std::lround(lf.lfHeight * kReference / cell))
                          : static_cast<int>(lf.lfHeight);
        // Whole-pixel sizes may not meet the cell height exactly; take the nearest, the smaller
        // one on a tie, so that the text never grows taller than asked.
        pixels = std::clamp(pixels, 1, 2000);
        int best = pixels;
        int bestMiss = 1 << 30;
        for (int candidate = std::max(1, pixels - 2); candidate <= pixels + 2; ++candidate)
        {
            font.setPixelSize(candidate);
            const int miss = std::abs(QFontMetrics(font).height() - static_cast<int>(lf.lfHeight));
            if (miss < bestMiss)
            {
                best = candidate;
                bestMiss = miss;
            }
        }
        pixels = best;
    }
    // The dialog font the layout was made for runs narrower than its free stand-in. For an em
    // height, ten elevenths of the em make the stand-in's texts fit the controls they were
    // sized for ("v [mm/s]" in 40 pixels, "Breaking dist." in 64). A cell height stays the
    // cell asked for, and the glyphs are narrowed by as much instead ("Schaltleiste
    // erforderlich!" in bold at a cell of 18 in 168 pixels).
    if (IsDialogFace(FaceOf(lf.lfFaceName)))
    {
        if (lf.lfHeight < 0)
            pixels = std::max(1, static_cast<int>(std::lround(pixels * 10.0 / 11.0)));
        else if (lf.lfHeight > 0)
            font.setStretch(91);
    }
    font.setPixelSize(std::clamp(pixels, 1, 2000));
    return font;
}

LOGFONT tk::DefaultGuiLogFont()
{
    return tk::MakeLogFont(-11, FW_NORMAL, "MS Shell Dlg");
}

void tk::InstallFonts()
{
    const QString family = MapFaceName("MS Sans Serif");
    for (const char* face : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(face), family);
    if (qGuiApp != nullptr)
        QGuiApplication::setFont(MakeQFont(DefaultGuiLogFont()));
}
