/*
 * Puts the user's regional settings back to the defaults of the user's locale, or sets the paper
 * size alone. Both work on the settings of the user, so what they change is still there after the
 * program ends.
 */
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "RegionalSettings.h"

#include <iterator>

bool native::UseLocaleDefaultRegionalSettings()
{
    // The settings a user can change for a locale, as SetLocaleInfo takes them.
    static const LCTYPE kSettings[] = {
        LOCALE_SDECIMAL,        LOCALE_STHOUSAND,    LOCALE_SGROUPING,   LOCALE_SLIST,
        LOCALE_IDIGITS,         LOCALE_ILZERO,       LOCALE_INEGNUMBER,  LOCALE_SNEGATIVESIGN,
        LOCALE_SPOSITIVESIGN,   LOCALE_IMEASURE,     LOCALE_SCURRENCY,   LOCALE_SMONDECIMALSEP,
        LOCALE_SMONTHOUSANDSEP, LOCALE_SMONGROUPING, LOCALE_ICURRDIGITS, LOCALE_ICURRENCY,
        LOCALE_INEGCURR,        LOCALE_SSHORTDATE,   LOCALE_SLONGDATE,   LOCALE_STIMEFORMAT,
        LOCALE_S1159,           LOCALE_S2359,        LOCALE_IPAPERSIZE,
    };
    bool bAll = true;
    for (const LCTYPE setting : kSettings)
    {
        wchar_t standard[128] = {};
        wchar_t current[128] = {};
        // LOCALE_NOUSEROVERRIDE reads the locale's own value past the user's change. A setting
        // that gives none here is skipped and does not count as refused.
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, setting | LOCALE_NOUSEROVERRIDE, standard,
                           static_cast<int>(std::size(standard))) == 0)
            continue;
        GetLocaleInfoW(LOCALE_USER_DEFAULT, setting, current, static_cast<int>(std::size(current)));
        // Writes only values that differ. After a refusal the loop goes on, so the remaining
        // settings still get their defaults.
        if (lstrcmpW(standard, current) != 0 &&
            SetLocaleInfoW(LOCALE_USER_DEFAULT, setting, standard) == 0)
            bAll = false;
    }
    return bAll;
}

bool native::SetUserPaperSetting(const wchar_t* pSetting)
{
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, pSetting) != 0;
}
