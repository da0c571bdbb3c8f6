#pragma once
// Number text: numbers to the texts the window shows, with the user's decimal separator,
// and typed texts back to numbers. Texts are 8-bit strings, UTF-8 where the separator is not
// ASCII; the only characters produced are "0"-"9", "-", the decimal separator and the letters
// of "ERROR". No state is kept.

#include <string>
#include <string_view>

// The user's decimal separator as the text it is, read from the platform at every call.
// Linux: the numeric locale of the environment (LC_ALL > LC_NUMERIC > LANG), one character,
// UTF-8 where the locale's character set is ("," in de_DE, the two bytes of U+066B in
// ps_AF.UTF-8). Windows: the user's regional settings, where only one plain ASCII character
// counts. A separator that cannot be read, is empty, longer than one character, a digit, a
// sign, white space or not in UTF-8 gives ".".
std::string DecimalSeparator();

// Decimal digits of value, with a leading "-" when negative; "0" for zero.
std::string FormatInteger(int value);

// x with at least `digits` significant digits and never fewer than the digits of its integer
// part, no exponent, trailing fractional zeros and a trailing separator dropped.
// "ERROR" when digits < 1, and also for NaN and infinities. Any count above 17 gives the text
// of 17, the value's exact 17-digit rounding.
std::string FormatSignificant(double x, int digits);
// The same with the separator given, for callers that format many numbers at once and read
// DecimalSeparator() once for all of them.
std::string FormatSignificant(double x, int digits, std::string_view separator);

// x with exactly `decimals` digits behind the separator (trailing zeros kept); the sign follows
// x, so -0.001 with one decimal is "-0.0". "ERROR" when decimals < 0. The scaled magnitude
// saturates at 2147483647, so huge values show that many units of the last place.
std::string FormatFixed(double x, int decimals);
std::string FormatFixed(double x, int decimals, std::string_view separator); // separator given

// x rounded to the nearest integer, halves towards plus infinity (2.5 -> 3, -2.5 -> -2).
// Results outside the 32-bit range saturate at INT_MIN / INT_MAX; NaN gives 0.
int RoundHalfUp(double x);

// x when x is not below zero, else -x (so NaN stays NaN).
double AbsValue(double x);

// The leading number of text, read like the C library's atof in the process's current
// numeric locale after every user separator has been replaced by that locale's whole decimal
// point (so U+066B reads under a process locale of ps_AF.UTF-8 and of "C" alike).
// Empty text or text without a number gives 0.0; text behind the number is ignored. Any length.
double ParseReal(std::string_view text);
// The same with the user's separator given (as DecimalSeparator() reports it); an empty
// separator replaces nothing.
double ParseReal(std::string_view text, std::string_view userSeparator);

// text with every occurrence of `from` replaced by `to`, front to back; an empty `from`
// replaces nothing. For turning a separator of one kind into another ("." into "\u066B").
std::string ReplaceSeparator(std::string_view text, std::string_view from, std::string_view to);

// True when every character is a digit "0"-"9"; the empty text is valid.
bool IsDigitText(std::string_view text);

// True when every character is a digit or the user's decimal separator, the separator (all
// of its bytes) at most once; the empty text is valid. No sign, exponent or white space.
bool IsDecimalText(std::string_view text);
// The same with the user's separator given.
bool IsDecimalText(std::string_view text, std::string_view separator);

// The shortest decimal text that reads back as exactly x ("0.5", "1.0413025003157807",
// "1e-05"), with "." whatever the user's separator or the process locale: the form for
// machine-read output. "nan", "inf" or "-inf" for values that are not finite.
std::string RoundTripText(double x);
