// The application manifest of every program as the Windows loader reads it: per-monitor
// (version 2) DPI awareness with a system-aware fallback, the classic common controls, and no
// elevation. A wrong namespace or a typo in the manifest makes Windows ignore a setting without
// a word, so each setting is read back through the activation-context functions.

#include "ShippedPrograms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace
{
constexpr const wchar_t* kSettings2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
constexpr const wchar_t* kSettings2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

std::wstring Trim(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return L"";
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

class ManifestTest : public testing::TestWithParam<ShippedProgram>
{
protected:
    void SetUp() override
    {
        const std::wstring path = ProgramPath(GetParam());
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1); // the manifest a process starts with
        m_context = CreateActCtxW(&request);
        ASSERT_NE(m_context, INVALID_HANDLE_VALUE)
            << "no readable manifest in " << GetParam() << ", error " << GetLastError();
    }

    void TearDown() override
    {
        if (m_context != INVALID_HANDLE_VALUE)
            ReleaseActCtx(m_context);
    }

    // The text of a windowsSettings element; empty when the manifest has none.
    std::wstring Setting(const wchar_t* schema, const wchar_t* name)
    {
        wchar_t value[256] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, m_context, schema, name, value, 256, &written))
            return L"";
        return value;
    }

    HANDLE m_context = INVALID_HANDLE_VALUE;
};

TEST_P(ManifestTest, AsksForPerMonitorV2DpiAwarenessAndSystemAwarenessWhereThatIsUnknown)
{
    // Windows takes the first entry of the list it knows; dpiAware counts only where
    // dpiAwareness is unknown (before Windows 10 1607).
    const std::wstring awareness = Lower(Setting(kSettings2016, L"dpiAwareness"));
    ASSERT_FALSE(awareness.empty()) << "no dpiAwareness";
    const std::wstring first = Trim(awareness.substr(0, awareness.find(L',')));
    EXPECT_EQ(first, L"permonitorv2");
    const std::wstring rest = awareness.find(L',') == std::wstring::npos
                                  ? L""
                                  : awareness.substr(awareness.find(L',') + 1);
    EXPECT_EQ(Trim(rest.substr(0, rest.find(L','))), L"system")
        << "the fallback of Windows 10 1607 to 1703";
    EXPECT_EQ(Lower(Trim(Setting(kSettings2005, L"dpiAware"))), L"true");
}

TEST_P(ManifestTest, KeepsTheClassicCommonControls)
{
    // With a dependency on the common controls version 6, comctl32.dll would be redirected
    // to that assembly inside the program's activation context.
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(ActivateActCtx(m_context, &cookie));
    ACTCTX_SECTION_KEYED_DATA data{};
    data.cbSize = sizeof data;
    const BOOL redirected = FindActCtxSectionStringW(
        0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &data);
    DeactivateActCtx(0, cookie);
    EXPECT_FALSE(redirected);
}

TEST_P(ManifestTest, RunsAsTheUserWhoStartsIt)
{
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
    ASSERT_TRUE(QueryActCtxW(0, m_context, nullptr, RunlevelInformationInActivationContext, &level,
                             sizeof level, nullptr));
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_FALSE(level.UiAccess);
}

INSTANTIATE_TEST_SUITE_P(Programs, ManifestTest, testing::ValuesIn(ProgramsUnderTest()),
                         [](const auto& info) { return TestNameOf(info.param); });
} // namespace
