#include "cli/CliOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ReadBack(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

// Pieces smaller than, equal to and larger than the buffer, mixed, so that
// a large piece written past the buffer would show up out of order.
TEST(CliOutputTest, KeepsTheOrderOfPiecesWhateverTheirSize)
{
    for (const std::size_t bufferSize :
         {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{8}, std::size_t{1} << 20}) {
        SCOPED_TRACE(bufferSize);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        {
            CliOutput out(file, bufferSize);
            for (const char* piece : {"ab", "", "cdefghijklmn", "o", "pqrs", "tuvwxyz0", "1"})
                out.Write(piece);
            EXPECT_TRUE(out.Flush());
            out.Write("23");
        } // the rest goes out on destruction
        EXPECT_EQ(ReadBack(file), "abcdefghijklmnopqrstuvwxyz0123");
        std::fclose(file);
    }
}

TEST(CliOutputTest, ReportsAStreamThatRefusesBytes)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    CliOutput out(full, 16);
    out.Write("a line that does not fit anywhere\n");
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.Failed());
    std::fclose(full);
}

TEST(CliOutputTest, WithoutAStreamKeepsTheText)
{
    CliOutput out(nullptr);
    out.Write("one ");
    out.Write("two");
    EXPECT_TRUE(out.Flush());
    EXPECT_EQ(out.Text(), "one two");
}

} // namespace
