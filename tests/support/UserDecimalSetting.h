#pragma once
// Windows only: sets the decimal symbol of the user's regional settings for the life of the
// object and puts the old one back afterwards. The setting belongs to the user, not to the
// process, so tests that use it must not run in parallel with each other.

#if defined(_WIN32)

#include <windows.h>

#include <iterator>
#include <string>

class CUserDecimalSetting
{
public:
    explicit CUserDecimalSetting(const std::wstring& symbol)
    {
        wchar_t old[16] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old, static_cast<int>(std::size(old)));
        m_strOldSymbol = old;
        m_bSet = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str()) != 0;
    }
    ~CUserDecimalSetting()
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_strOldSymbol.c_str());
    }
    CUserDecimalSetting(const CUserDecimalSetting&) = delete;
    CUserDecimalSetting& operator=(const CUserDecimalSetting&) = delete;

    // False when the platform refused the symbol.
    bool Set() const { return m_bSet; }

private:
    std::wstring m_strOldSymbol;
    bool m_bSet = false;
};

#endif
