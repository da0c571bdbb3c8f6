#pragma once
// The interface language, a 32-bit signed integer: German = 1, English = 2. Other values can
// be formed by a cast; every reader says what it does with them.

#include <cstdint>

enum class UiLanguage : std::int32_t
{
    German = 1,
    English = 2,
};
