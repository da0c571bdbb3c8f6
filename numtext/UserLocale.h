#pragma once
// Facts about the user's locale that the program needs besides the decimal separator.

// Whether a locale name, as setlocale(LC_ALL, "") returns it, asks for a German interface:
// the language of its messages category is German ("de", "de_DE", "de_AT.UTF-8", "de_CH@euro"
// ...; in a composite name "LC_CTYPE=...;LC_MESSAGES=...;..." the LC_MESSAGES entry counts),
// or the name contains "German" (the platform's English spelling, as in "German_Germany.1252").
// Every other name, the empty name and a null pointer mean English.
bool IsGermanLocaleName(const char* localeName);
