#pragma once
// A value the user gave, as a message shows it: every byte that could move the cursor, change
// the terminal's state or turn the text's direction written as an escape, and a long value
// shortened, so that a message stays one readable line whatever was pasted.

#include <string>
#include <string_view>

// text with control characters escaped ("\n", "\t", "\r", "\x1b"; "\u009b" for a C1 control,
// "\u202e" for a direction mark or override and a line or paragraph separator), a backslash
// as "\\" and each byte that is not UTF-8 as "\xff". Up to 60 characters are shown whole; of a
// longer text its first 40, then "…" and how many characters it has: "'12345…' (400
// characters)" for QuotedValue. Any length and any bytes; never throws but for memory.
std::string ShownValue(std::string_view text);

// ShownValue in single quotes, the count of a shortened text behind them.
std::string QuotedValue(std::string_view text);

// A file's path as a message or a report shows it: whole, with the escapes of ShownValue but
// for the backslash, which separates Windows's folders.
std::string ShownPath(std::string_view path);

// text with each byte that is not UTF-8 replaced by U+FFFD, for output that must be UTF-8
// (JSON) of a text that may not be (a file name on Linux).
std::string ValidUtf8(std::string_view text);
