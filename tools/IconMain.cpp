// Writes the program's 32 x 32 icon as a PNG of another size, so that the icon theme of the
// installation shows the very picture the window shows in its title bar.
// Usage: wegbild-icon OUTPUT.png SIZE
// Needs no display: QImage does all the work without an application object.

#include "ProfileResources.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int kIconSize = 32;

QImage ScaleIcon(int size)
{
    const QImage icon(reinterpret_cast<const uchar*>(ProgramIconPixels()), kIconSize, kIconSize,
                      QImage::Format_ARGB32);
    // Whole multiples keep every pixel as a crisp square; other sizes would come out with
    // uneven rows and columns that way, so those are filtered.
    const Qt::TransformationMode mode =
        size % kIconSize == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, mode)
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || size < 1 || size > 1024)
    {
        std::fprintf(stderr, "%s: SIZE must be a whole number of pixels from 1 to 1024\n",
                     argv[0]);
        return 2;
    }
    if (!ScaleIcon(static_cast<int>(size)).save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
