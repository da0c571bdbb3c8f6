// Writes the program's icon as a Windows .ico file for the resource script of the Windows
// build: its 32 x 32 picture and that picture scaled for the sizes Windows asks for at 100 %
// to 200 % display scaling (small icons 16 to 32, large ones 32 to 64 pixels).
// Usage: wegbild-ico OUTPUT.ico

#include "IcoFile.h"
#include "IconScaling.h"
#include "ProgramIcon.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    std::vector<IconImage> images;
    for (const int size : {16, 20, 24, 32, 40, 48, 64})
        images.push_back(ScaleIcon(ProgramIconPixels(), kProgramIconSize, size));
    const std::vector<std::uint8_t> bytes = EncodeIco(images);

    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr)
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written)
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
