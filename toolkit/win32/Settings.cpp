// The user's settings on Win32: one registry value per entry, in the key
// HKEY_CURRENT_USER\Software\<key>\<application>\<section>, as the platform's programs keep
// theirs.
#include "Records.h"

namespace
{
// Turns the toolkit's narrow profile calls into registry calls on wide strings. Each function
// builds the key's path with SectionPath, converts the entry's name and leaves the access to the
// w32 registry functions, which open and close the key on every call. No handle or value is cached
// here, so a read sees what the registry holds at that moment. Text and numbers are stored as
// different registry types, and each reader accepts just its own.
std::wstring SectionPath(const std::string& strKey, const std::string& strApp,
                         const std::string& strSection)
{
    return L"Software\\" + w32::Wide(strKey.c_str()) + L"\\" + w32::Wide(strApp.c_str()) + L"\\" +
           w32::Wide(strSection.c_str());
}
} // namespace

std::optional<std::string> tk::ReadProfileValue(const std::string& strKey,
                                                const std::string& strApp,
                                                const std::string& strSection,
                                                const std::string& strEntry)
{
    std::optional<std::wstring> value = w32::ReadRegistryString(
        SectionPath(strKey, strApp, strSection), w32::Wide(strEntry.c_str()));
    if (!value)
        return std::nullopt;
    // The length is passed along, so the conversion does not rely on a terminating zero.
    return w32::Utf8(value->c_str(), static_cast<int>(value->size()));
}

// A null pEntry deletes the whole section, whatever pValue is; a null pValue deletes the one
// entry; otherwise the text is stored, an empty one included.
bool tk::WriteProfileValue(const std::string& strKey, const std::string& strApp,
                           const std::string& strSection, const std::string* pEntry,
                           const std::string* pValue)
{
    const std::wstring path = SectionPath(strKey, strApp, strSection);
    if (pEntry == nullptr)
        return w32::DeleteRegistryKey(path);
    if (pValue == nullptr)
        return w32::WriteRegistryString(path, w32::Wide(pEntry->c_str()), nullptr);
    const std::wstring value = w32::Wide(pValue->c_str(), static_cast<int>(pValue->size()));
    return w32::WriteRegistryString(path, w32::Wide(pEntry->c_str()), &value);
}

// An entry written by WriteProfileValue is text and gives std::nullopt here, even if it spells a
// number.
std::optional<UINT> tk::ReadProfileNumber(const std::string& strKey, const std::string& strApp,
                                          const std::string& strSection,
                                          const std::string& strEntry)
{
    return w32::ReadRegistryDword(SectionPath(strKey, strApp, strSection),
                                  w32::Wide(strEntry.c_str()));
}

bool tk::WriteProfileNumber(const std::string& strKey, const std::string& strApp,
                            const std::string& strSection, const std::string& strEntry, int nValue)
{
    // A negative number is stored by its bit pattern: -1 becomes 4294967295, which
    // ReadProfileNumber returns as that UINT.
    return w32::WriteRegistryDword(SectionPath(strKey, strApp, strSection),
                                   w32::Wide(strEntry.c_str()), static_cast<std::uint32_t>(nValue));
}
