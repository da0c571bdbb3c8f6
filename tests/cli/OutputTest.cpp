// The output of wegbild-calc in pieces: the same bytes as written whole, and nothing more
// after a write fails.

#include "Output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[256];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    return text;
}

TEST(OutputTest, PiecesMakeTheWholeText)
{
    const char* texts[] = {"", "a", "bcdefgh", "ijklmnopqrstuvwxyz0123", "\n", "", "äöü\n"};
    std::string whole;
    for (const char* text : texts)
        whole += text;
    for (const std::size_t pieceSize : {1u, 3u, 7u, 1000u})
    {
        SCOPED_TRACE(pieceSize);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        Output streamed(file, pieceSize);
        Output collected;
        for (const char* text : texts)
        {
            streamed += text;
            collected += text;
        }
        // Only what does not fill a piece waits.
        EXPECT_LT(streamed.Text().size(), pieceSize);
        EXPECT_EQ(streamed.Finish(), 0);
        EXPECT_EQ(ReadBack(file), whole);
        EXPECT_EQ(collected.Finish(), 0);
        EXPECT_EQ(collected.Text(), whole);
        std::fclose(file);
    }
}

TEST(OutputTest, AFailedWriteEndsTheOutput)
{
    std::FILE* file = std::fopen("/dev/full", "w");
    if (file == nullptr)
        GTEST_SKIP() << "no /dev/full here";
    std::setvbuf(file, nullptr, _IONBF, 0); // the first piece meets the full disk
    Output output(file, 4);
    output += "ab";
    EXPECT_FALSE(output.Failed());
    output += "cdef";
    EXPECT_TRUE(output.Failed());
    output += "more";
    EXPECT_EQ(output.Text(), "");
    EXPECT_NE(output.Finish(), 0);
    std::fclose(file);
}
} // namespace
