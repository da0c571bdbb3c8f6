#pragma once
// Sets the user's locale (the environment's LC_ALL) and optionally the process's C locale for
// the life of the object, and puts both back afterwards.

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

class CLocaleScope
{
public:
    // userLocale: value for LC_ALL, the user's regional setting that DecimalSeparator reads.
    // processLocale: name for setlocale(LC_ALL, ...); empty keeps the process locale as it is.
    explicit CLocaleScope(const std::string& userLocale, const std::string& processLocale = "")
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_strOldUser = old;
        m_strOldProcess = std::setlocale(LC_ALL, nullptr);
        setenv("LC_ALL", userLocale.c_str(), 1);
        if (!processLocale.empty())
            m_bProcessSet = std::setlocale(LC_ALL, processLocale.c_str()) != nullptr;
    }
    ~CLocaleScope()
    {
        std::setlocale(LC_ALL, m_strOldProcess.c_str());
        if (m_strOldUser)
            setenv("LC_ALL", m_strOldUser->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    bool ProcessLocaleSet() const { return m_bProcessSet; }

private:
    std::optional<std::string> m_strOldUser;
    std::string m_strOldProcess;
    bool m_bProcessSet = false;
};
