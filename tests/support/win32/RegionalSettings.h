// The user's regional settings of the test programs on the Win32 back end.
#pragma once

namespace native
{
// Gives the user's regional settings (the decimal symbol, the digit grouping, the list
// separator, the date and time formats …) the defaults of the user's locale, as choosing that
// locale's format in the region settings does. The settings belong to the user, not to a
// program: an earlier program may have left its own there (or, under wine, those of another
// locale), which a test that reads the user's settings must not inherit. False when the
// platform refused one of them.
bool UseLocaleDefaultRegionalSettings();
// Sets the paper size of the user's regional settings (LOCALE_IPAPERSIZE: "1" US Letter,
// "9" A4, ...); false when the platform refused it.
bool SetUserPaperSetting(const wchar_t* pSetting);
} // namespace native
