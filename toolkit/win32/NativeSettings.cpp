// The platform's side of the user's settings and of the program's arguments: the registry under
// HKEY_CURRENT_USER and the UTF-16 command line.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <shellapi.h>

#include "Native.h"

namespace
{
// The key opened for reading; nullptr when it does not exist.
HKEY OpenKey(const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

// Opens the key or makes it, with the parents it lacks; the caller closes it. The write functions
// use it when they have a value to store.
HKEY CreateKey(const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}
} // namespace

// Returns std::nullopt for a missing key, a missing value or a value that is not text; a stored
// empty string comes back as an empty string. REG_EXPAND_SZ text is returned with its %variables%
// unexpanded.
std::optional<std::wstring> w32::ReadRegistryString(const std::wstring& path,
                                                    const std::wstring& name)
{
    HKEY key = OpenKey(path);
    if (key == nullptr)
        return std::nullopt;
    DWORD type = 0;
    DWORD cb = 0;
    std::optional<std::wstring> value;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &cb) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ))
    {
        // The extra character makes room for an odd byte count, which the division rounds down.
        // For "ab" stored with its zero, cb is 6, the buffer has 4 characters, the read leaves 3,
        // and the loop below trims them to 2.
        std::wstring text(cb / sizeof(wchar_t) + 1, L'\0');
        DWORD cbRead = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(text.data()), &cbRead) == ERROR_SUCCESS)
        {
            // The stored value may or may not end with its terminating zero.
            text.resize(cbRead / sizeof(wchar_t));
            while (!text.empty() && text.back() == L'\0')
                text.pop_back();
            value = std::move(text);
        }
    }
    RegCloseKey(key);
    return value;
}

std::optional<std::uint32_t> w32::ReadRegistryDword(const std::wstring& path,
                                                    const std::wstring& name)
{
    HKEY key = OpenKey(path);
    if (key == nullptr)
        return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD cb = sizeof(value);
    // A value longer than four bytes fails the query, and the type and size tests turn away a
    // shorter one or one of another type, so text such as "12" is not read as a number.
    const bool bRead = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                        reinterpret_cast<BYTE*>(&value), &cb) == ERROR_SUCCESS &&
                       type == REG_DWORD && cb == sizeof(value);
    RegCloseKey(key);
    return bRead ? std::optional<std::uint32_t>(value) : std::nullopt;
}

bool w32::WriteRegistryString(const std::wstring& path, const std::wstring& name,
                              const std::wstring* pValue)
{
    // Null means removal. The key is opened, not created, so that removing a value never leaves a
    // new empty key behind.
    if (pValue == nullptr)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &key) != ERROR_SUCCESS)
            return true; // no key, no value to remove
        const LSTATUS status = RegDeleteValueW(key, name.c_str());
        RegCloseKey(key);
        // A value that is already gone counts as removed, so a repeated removal succeeds.
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    HKEY key = CreateKey(path);
    if (key == nullptr)
        return false;
    // REG_SZ data is counted in bytes with its terminating zero: "ab" takes (2 + 1) * 2 = 6.
    const DWORD cb = static_cast<DWORD>((pValue->size() + 1) * sizeof(wchar_t));
    const bool bDone =
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(pValue->c_str()),
                       cb) == ERROR_SUCCESS;
    RegCloseKey(key);
    return bDone;
}

bool w32::WriteRegistryDword(const std::wstring& path, const std::wstring& name,
                             std::uint32_t nValue)
{
    HKEY key = CreateKey(path);
    if (key == nullptr)
        return false;
    const DWORD value = nValue;
    const bool bDone =
        RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof(value)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return bDone;
}

// Removes the key with its values; a missing key counts as success. RegDeleteKeyW refuses a key
// that still has subkeys, and the result is then false.
bool w32::DeleteRegistryKey(const std::wstring& path)
{
    const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

std::vector<std::string> w32::CommandLineArguments()
{
    int argc = 0;
    // Splits the UTF-16 command line anew, so the arguments do not depend on the ANSI code page
    // that a narrow argv would go through.
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> arguments;
    if (argv == nullptr)
        return arguments;
    // Index 0 is the program's name and is left out.
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Utf8(argv[i]));
    // The array and its strings are one block, freed once after they have been converted.
    LocalFree(argv);
    return arguments;
}
