// The version resource of every program as Windows reads it (Explorer's file properties, the
// installer): version 1.3.0.0 in numbers and in text, an application, and the names of the
// product, the maker and the file.

#include "ShippedPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Asks for the size first, then reads the block. A file without a version resource and a failed
// read both end as an empty vector, the one thing callers have to check.
std::vector<unsigned char> ReadVersionInfo(const std::wstring& path)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<unsigned char> data(size);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data()))
        data.clear();
    return data;
}

std::wstring Widen(const char* ascii)
{
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

// m_info owns the version block. The pointers VerQueryValueW hands out lead into it, so it must
// stay unchanged while they are in use.
class VersionResourceTest : public testing::TestWithParam<ShippedProgram>
{
protected:
    void SetUp() override
    {
        m_info = ReadVersionInfo(ProgramPath(GetParam()));
        // A fatal failure in SetUp keeps the test body from running, so the tests can query m_info
        // without checking it again.
        ASSERT_FALSE(m_info.empty()) << "no version resource in " << GetParam();
    }

    // A text of the first language the resource lists; empty when there is none.
    std::wstring Text(const wchar_t* key)
    {
        // The layout of one entry in the resource's translation table: two 16-bit values, language
        // first.
        struct Translation
        {
            WORD language;
            WORD codePage;
        };
        Translation* translations = nullptr;
        UINT size = 0;
        // The size comes back in bytes; less than one whole entry means no language to build a
        // query from.
        if (!VerQueryValueW(m_info.data(), L"\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translations), &size) ||
            size < sizeof(Translation))
            return L"";
        wchar_t query[64];
        // The text tables are named by language and code page as four hex digits each, leading
        // zeros included: 0x0409 and 0x04B0 with FileVersion give
        // \StringFileInfo\040904b0\FileVersion. The fixed part takes 25 characters, which leaves
        // 38 for the key in a buffer of 64.
        std::swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
                      translations->codePage, key);
        wchar_t* text = nullptr;
        if (!VerQueryValueW(m_info.data(), query, reinterpret_cast<void**>(&text), &size) ||
            text == nullptr)
            return L"";
        // The return value is a copy, so it does not depend on m_info.
        return text;
    }

    std::vector<unsigned char> m_info;
};

TEST_P(VersionResourceTest, FileAndProductVersionAreTheProjectsInNumbers)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    // The path "\" asks for the fixed numeric part of the resource.
    ASSERT_TRUE(VerQueryValueW(m_info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    ASSERT_GE(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first, so the minor number comes before the major one: 1.3
    // becomes 0x00010003.
    const DWORD high = MAKELONG(WEGBILD_VERSION_MINOR, WEGBILD_VERSION_MAJOR);
    const DWORD low = MAKELONG(WEGBILD_VERSION_TWEAK, WEGBILD_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    // Only the Win32 bits are compared, so a value that names Windows NT as well passes.
    EXPECT_EQ(fixed->dwFileOS & VOS__WINDOWS32, static_cast<DWORD>(VOS__WINDOWS32));
    // A flag counts only where the mask declares it valid.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "a debug or pre-release build";
}

TEST_P(VersionResourceTest, TextsGiveTheVersionTheProductTheMakerAndTheFile)
{
    const std::wstring version = Widen(WEGBILD_VERSION);
    // Pins the build's version to a literal, so raising WEGBILD_VERSION stops this test here until
    // the literal follows.
    ASSERT_EQ(version, L"1.3.0.0") << "the release the resources were written for";
    const struct
    {
        const wchar_t* key;
        std::wstring expected;
    } texts[] = {
        {L"FileVersion", version},
        {L"ProductVersion", version},
        {L"ProductName", L"Wegbild"},
        {L"CompanyName", Widen(WEGBILD_MAKER)},
        {L"OriginalFilename", ExpectedFileName(GetParam())},
    };
    for (const auto& text : texts)
        EXPECT_EQ(Text(text.key), text.expected) << text.key;
    // The description may differ from program to program, so it only has to contain the product's
    // name. A missing text comes back empty and fails too.
    EXPECT_NE(Text(L"FileDescription").find(L"Wegbild"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResourceTest, testing::ValuesIn(ProgramsUnderTest()),
                         [](const auto& info) { return TestNameOf(info.param); });
} // namespace
