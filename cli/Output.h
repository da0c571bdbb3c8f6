#pragma once
// Where wegbild-calc's output goes while it is made: into a text, or in large pieces into a
// stream, so that a sweep of many rows needs no more memory than one piece.

#include <cstdio>
#include <string>
#include <string_view>

class Output
{
public:
    // Collects everything into Text().
    Output() = default;
    // Writes to stream in pieces of about pieceSize bytes as they fill; stream must outlive
    // the output. Nothing is written after the first write that fails.
    explicit Output(std::FILE* stream, std::size_t pieceSize = 1 << 16);

    void Write(std::string_view text);
    Output& operator+=(std::string_view text)
    {
        Write(text);
        return *this;
    }

    // Writes what is left and flushes the stream: 0 when every byte went out, else the error
    // number of the first write that failed (EIO when the C library names none). For a
    // collecting output always 0.
    int Finish();

    // Whether a write to the stream has failed already; the rest need not be made.
    bool Failed() const { return m_error != 0; }

    // What a collecting output holds (for a stream: what is not written yet).
    const std::string& Text() const { return m_text; }

private:
    void WritePiece();

    std::FILE* m_stream = nullptr;
    std::size_t m_pieceSize = 0;
    std::string m_text;
    int m_error = 0;
};

// Writes text whole and flushes the stream: 0 when every byte went out, else the error
// number of the write that failed (EIO when the C library names none).
int WriteAll(std::FILE* stream, std::string_view text);
