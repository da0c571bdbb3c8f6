#pragma once
// Sets the user's locale and optionally the process's C locale for the life of the object, and
// puts both back afterwards. Locale names are written as on Linux ("de_DE.UTF-8").
//
// Linux: the user's locale is the environment's LC_ALL. Windows: the user's regional settings,
// of which only the decimal symbol matters here; it becomes the named locale's, and the process
// locale name is turned into the C library's Windows form ("German_Germany").

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(_WIN32)
#include "UserDecimalSetting.h"

#include <iterator>
#include <stdexcept>
#endif

class CLocaleScope
{
public:
    // userLocale: the user's regional setting that DecimalSeparator reads.
    // processLocale: name for setlocale(LC_ALL, ...); empty keeps the process locale as it is.
    explicit CLocaleScope(const std::string& userLocale, const std::string& processLocale = "")
    {
        m_strOldProcess = std::setlocale(LC_ALL, nullptr);
#if defined(_WIN32)
        m_user.emplace(LocaleDecimalSymbol(userLocale));
        if (!m_user->Set())
            throw std::runtime_error("Windows refused the decimal symbol of " + userLocale);
#else
        if (const char* old = std::getenv("LC_ALL"))
            m_strOldUser = old;
        setenv("LC_ALL", userLocale.c_str(), 1);
#endif
        if (!processLocale.empty())
            m_bProcessSet =
                std::setlocale(LC_ALL, ProcessLocaleName(processLocale).c_str()) != nullptr;
    }
    ~CLocaleScope()
    {
        std::setlocale(LC_ALL, m_strOldProcess.c_str());
#if !defined(_WIN32)
        if (m_strOldUser)
            setenv("LC_ALL", m_strOldUser->c_str(), 1);
        else
            unsetenv("LC_ALL");
#endif
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    bool ProcessLocaleSet() const
    {
        return m_bProcessSet;
    }

private:
#if defined(_WIN32)
    // "de_DE.UTF-8" -> L"de-DE"
    static std::wstring WindowsLocaleName(const std::string& name)
    {
        std::wstring result;
        for (const char c : name.substr(0, name.find_first_of(".@")))
            result += c == '_' ? L'-' : static_cast<wchar_t>(c);
        return result;
    }

    static std::wstring LocaleInfo(const std::string& name, LCTYPE item)
    {
        wchar_t text[128] = {};
        if (GetLocaleInfoEx(WindowsLocaleName(name).c_str(), item | LOCALE_NOUSEROVERRIDE, text,
                            static_cast<int>(std::size(text))) == 0)
            throw std::invalid_argument("Windows knows no locale " + name);
        return text;
    }

    static std::wstring LocaleDecimalSymbol(const std::string& name)
    {
        return LocaleInfo(name, LOCALE_SDECIMAL);
    }

    static std::string ProcessLocaleName(const std::string& name)
    {
        if (name == "C")
            return name;
        std::string result;
        for (const wchar_t c : LocaleInfo(name, LOCALE_SENGLISHLANGUAGENAME) + L"_" +
                                   LocaleInfo(name, LOCALE_SENGLISHCOUNTRYNAME))
            result += static_cast<char>(c);
        return result;
    }

    std::optional<CUserDecimalSetting> m_user;
#else
    static std::string ProcessLocaleName(const std::string& name)
    {
        return name;
    }

    std::optional<std::string> m_strOldUser;
#endif
    std::string m_strOldProcess;
    bool m_bProcessSet = false;
};
