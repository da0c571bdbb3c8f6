/*
 * Maps a locale name to one of two interface languages.
 */
#include "InterfaceLanguage.h"

#include "UserLocale.h"

UiLanguage InterfaceLanguageFor(const char* localeName)
{
    return IsGermanLocaleName(localeName) ? UiLanguage::German : UiLanguage::English;
}
