#pragma once
// Reads a fuzzer's input as a stream of values. An input that is used up reads as zero
// bytes, so every input decodes to something and short inputs stay meaningful.

#include <cstddef>
#include <cstdint>
#include <string_view>

class CByteReader
{
public:
    CByteReader(const std::uint8_t* data, std::size_t size);

    std::uint8_t Byte();

    // count bytes (at most 8) as a little-endian unsigned number.
    std::uint64_t Unsigned(int count);

    // Eight bytes as the bit pattern of a double: every NaN, infinity and subnormal included.
    double RawDouble();

    // What has not been read yet, as text; the reader is then used up.
    std::string_view Rest();

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
};
