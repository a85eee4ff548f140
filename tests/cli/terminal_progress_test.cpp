/*
 * Lets TerminalProgress draw into a temporary file and checks the characters it leaves there.
 * ReadBack fetches the whole output, and Frames cuts it at the carriage returns so that each
 * redraw can be judged alone. One test has ExtractWords drive the bar, the others call it by hand,
 * with and without Begin.
 */
#include "cli/TerminalProgress.h"

#include "core/WordDataList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ReadBack(std::FILE* file)
{
    // Writing leaves the position at the end, and C requires a repositioning or a flush between
    // writing and reading on one stream.
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

// Each drawing of the bar, from "\r" to the next "\r" or the end.
std::vector<std::string> Frames(const std::string& text)
{
    std::vector<std::string> frames;
    std::size_t at = text.find('\r');
    while (at != std::string::npos) {
        const std::size_t next = text.find('\r', at + 1);
        // For "\rab\rcd" the marks are at 0 and 3, giving "ab" and then "cd".
        frames.push_back(text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return frames;
}

// The bar as the extraction drives it, for sentence lists that step the bar
// once per sentence, once every second and once every third sentence.
TEST(TerminalProgressTest, ExtractionDrawsARisingBarThatEndsFull)
{
    for (const int sentences : {3, 150, 250}) {
        SCOPED_TRACE(sentences);
        WordDataList list;
        std::vector<std::string> all(static_cast<std::size_t>(sentences), "Some words here.");
        all.emplace_back();
        list.Sample().m_sentences = std::move(all);
        std::FILE* terminal = std::tmpfile();
        ASSERT_NE(terminal, nullptr);
        TerminalProgress progress(terminal);
        list.ExtractWords(progress);
        const std::string text = ReadBack(terminal);
        std::fclose(terminal);

        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.front(), '\r');
        // The first newline being the last character proves that there is no other.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, ended once";
        const std::vector<std::string> frames = Frames(text);
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ(frames.front(), "[          ] 0%");
        EXPECT_EQ(frames.back(), "[##########] 100%\n");
        // Drawn only when the number changes, and never backwards.
        int last = -1;
        for (const std::string& frame : frames) {
            // In "[##        ] 25%" the bracket is at 11 and the number starts at 13; stoi stops
            // at the percent sign.
            const int percent = std::stoi(frame.substr(frame.find(']') + 2));
            EXPECT_GT(percent, last) << frame;
            last = percent;
        }
    }
}

TEST(TerminalProgressTest, HalfWayIsHalfABar)
{
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    TerminalProgress progress(terminal);
    progress.Begin("Extracting words...", false);
    // A range of 200 in steps of 50 gives 25% and 50% after two calls. The ten cells are filled
    // rounding down: 25% shows two, 75% seven.
    progress.SetBounds(0, 200, 50);
    progress.Advance();
    progress.Advance();
    progress.SetPosition(150);
    const std::string text = ReadBack(terminal);
    std::fclose(terminal);
    EXPECT_EQ(text, "\r[          ] 0%\r[##        ] 25%\r[#####     ] 50%\r[#######   ] 75%");
}

TEST(TerminalProgressTest, NothingIsDrawnOutsideBeginAndEnd)
{
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    TerminalProgress progress(terminal);
    // Begin has not been called, so neither the bounds, the step nor End may write a byte.
    progress.SetBounds(0, 100, 1);
    progress.Advance();
    progress.End();
    EXPECT_EQ(ReadBack(terminal), "");
    std::fclose(terminal);
}

} // namespace
