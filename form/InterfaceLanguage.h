#pragma once
// Which language the interface starts in, for the window and for wegbild-calc alike.

#include "UiLanguage.h"

// German when the locale name, as setlocale(LC_ALL, "") returns it, asks for a German
// interface (IsGermanLocaleName), English for every other name and for a null pointer.
UiLanguage InterfaceLanguageFor(const char* localeName);
