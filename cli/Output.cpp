/*
 * Gathers text and hands it to a C stream in large pieces, keeping the first error so that later
 * writes do nothing. Finish has to come last, as it sends the remainder and flushes.
 */
#include "Output.h"

#include <cerrno>

Output::Output(std::FILE* stream, std::size_t pieceSize) : m_stream(stream), m_pieceSize(pieceSize)
{
    // The write that crosses the limit is appended whole before the piece goes out, hence a
    // quarter extra: 65536 reserves 81920.
    m_text.reserve(pieceSize + pieceSize / 4);
}

void Output::Write(std::string_view text)
{
    if (m_error != 0)
        return;
    m_text += text;
    if (m_stream != nullptr && m_text.size() >= m_pieceSize)
        WritePiece();
}

void Output::WritePiece()
{
    // Cleared first so that an older error is not taken for this one.
    errno = 0;
    if (!m_text.empty() && std::fwrite(m_text.data(), 1, m_text.size(), m_stream) != m_text.size())
        m_error = errno != 0 ? errno : EIO;
    m_text.clear();
}

int Output::Finish()
{
    if (m_stream == nullptr || m_error != 0)
        return m_error;
    WritePiece();
    if (m_error == 0)
    {
        errno = 0;
        if (std::fflush(m_stream) != 0)
            m_error = errno != 0 ? errno : EIO;
    }
    return m_error;
}

int WriteAll(std::FILE* stream, std::string_view text)
{
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        return errno != 0 ? errno : EIO;
    if (std::fflush(stream) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}
