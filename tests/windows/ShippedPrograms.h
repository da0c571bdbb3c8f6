#pragma once
// The programs a Windows user gets, as the test programs beside them find them.

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

struct ShippedProgram
{
    std::string name;         // the file name without ".exe"
    std::string relativePath; // from this test program's folder; empty: this test program
    bool hasIcons = false;    // icons 128 and 132
};

// Every program of the installer, then this test program itself, which links the window's
// resources (the icons, the version and the manifest of wegbild.exe) for as long as the
// window is not built for Windows.
std::vector<ShippedProgram> ProgramsUnderTest();

// The program's full Windows path (under wine the build folder is on drive Z:).
std::wstring ProgramPath(const ShippedProgram& program);

// The file name the program's version resource must give: "wegbild-calc.exe", and
// "wegbild.exe" for the window's resources in this test program.
std::wstring ExpectedFileName(const ShippedProgram& program);

// Readable test names: the program's name with the characters GoogleTest does not take left out.
std::string TestNameOf(const ShippedProgram& program);

std::ostream& operator<<(std::ostream& out, const ShippedProgram& program);
