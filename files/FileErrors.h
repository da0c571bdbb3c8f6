#pragma once
// The OS's errors of the file functions, as portable conditions and texts. Internal to the
// files library.

#include <string>
#include <system_error>

// One line in English for the error: the condition's words in lower case for the common
// ones ("permission denied"), else the platform's own message.
std::string FileErrorText(std::error_code code);

#ifdef _WIN32
#include <string_view>
// A Win32 error as a generic condition where one fits (ERROR_ACCESS_DENIED as
// permission_denied ...), else in the system category.
std::error_code Win32ErrorCode(unsigned long error);
// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
#endif
