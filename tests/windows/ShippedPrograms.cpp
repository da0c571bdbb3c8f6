/*
 * Supplies the Windows tests with their list of programs and derives from each entry a path, an
 * expected file name and a test name. The entries come from ShippedPrograms.inc, and the running
 * test program is added last with an empty relative path. That empty path is the switch:
 * ProgramPath then returns the running executable, and ExpectedFileName a fixed name.
 */
#include "ShippedPrograms.h"

#include <cctype>

namespace
{
std::wstring Widen(const std::string& ascii)
{
    // Widens byte by byte, which is right for ASCII only.
    return std::wstring(ascii.begin(), ascii.end());
}

std::wstring ThisProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's means the path was cut off, so the buffer doubles, 260 to
        // 520, and the call is repeated.
        if (length < path.size())
        {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}
} // namespace

std::vector<ShippedProgram> ProgramsUnderTest()
{
    std::vector<ShippedProgram> programs = {
#include "ShippedPrograms.inc"
    };
    programs.push_back({"window resources", "", true});
    return programs;
}

std::wstring ProgramPath(const ShippedProgram& program)
{
    std::wstring self = ThisProgram();
    if (program.relativePath.empty())
        return self;
    // The + 1 keeps the backslash after the folder.
    std::wstring path = self.substr(0, self.find_last_of(L'\\') + 1) + Widen(program.relativePath);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

std::wstring ExpectedFileName(const ShippedProgram& program)
{
    return program.relativePath.empty() ? L"wegbild.exe" : Widen(program.name) + L".exe";
}

// Names that differ only in the characters dropped here would collide, and GoogleTest refuses
// duplicate test names.
std::string TestNameOf(const ShippedProgram& program)
{
    std::string name;
    for (const char c : program.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

std::ostream& operator<<(std::ostream& out, const ShippedProgram& program)
{
    return out << program.name;
}
