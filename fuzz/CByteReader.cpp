/*
 * Decodes values from a borrowed buffer through one shared position, which stops at the size, so
 * the subtraction in Rest cannot wrap.
 */
#include "CByteReader.h"

#include <bit>

CByteReader::CByteReader(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size)
{
}

std::uint8_t CByteReader::Byte()
{
    return m_nPos < m_nSize ? m_pData[m_nPos++] : 0;
}

std::uint64_t CByteReader::Unsigned(int count)
{
    std::uint64_t value = 0;
    // The cap keeps the shift below 64 bits. Bytes 01 02 give 0x0201.
    for (int i = 0; i < count && i < 8; ++i)
        value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return value;
}

double CByteReader::RawDouble()
{
    return std::bit_cast<double>(Unsigned(8));
}

std::string_view CByteReader::Rest()
{
    const std::string_view rest(reinterpret_cast<const char*>(m_pData) + m_nPos, m_nSize - m_nPos);
    m_nPos = m_nSize;
    return rest;
}
