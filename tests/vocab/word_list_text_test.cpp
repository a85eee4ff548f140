// Word lists in and out: the one-word-per-line form and the listing's TSV.

#include "vocab/WordListText.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListTextTest, ReadsBothFormsWithBomAndCrlf)
{
    // Eight lines give six entries: the empty line and the one of spaces are skipped, and the last
    // counts though no break ends it.
    const std::string text = "\xEF\xBB\xBF"
                             "house\r\n"
                             "\n"
                             "  cat \tlearning\tgatto\r\n"
                             "dog\t\t\n"
                             "owl\tIGNORED\n"
                             "sun\tknown\tsole\tluce\n"
                             "   \n"
                             "cafe\xCC\x81";
    std::vector<WordListText::Entry> entries;
    ASSERT_TRUE(WordListText::Parse(text, WordStatus::Known, "list.txt", entries).ok());
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].word, "house");
    EXPECT_EQ(entries[0].status, WordStatus::Known);
    EXPECT_FALSE(entries[0].translation);
    EXPECT_EQ(entries[1].word, "cat");
    EXPECT_EQ(entries[1].status, WordStatus::Learning);
    EXPECT_EQ(entries[1].translation, "gatto");
    EXPECT_EQ(entries[1].line, 3u);
    EXPECT_EQ(entries[2].status, WordStatus::Known) << "an empty status takes the default";
    // An empty third field reads as no translation at all, not as an empty one.
    EXPECT_FALSE(entries[2].translation);
    // Status names are matched without regard to case.
    EXPECT_EQ(entries[3].status, WordStatus::Ignored);
    EXPECT_EQ(entries[4].translation, "sole\tluce") << "the translation is the rest of the line";
    EXPECT_EQ(entries[5].word, "caf\xC3\xA9") << "words come in NFC";
}

TEST(WordListTextTest, TheFirstBadLineRefusesAll)
{
    using Problem = StoreResult::Problem;
    // The subject is the offending piece of text or the control character's code point, and stays
    // empty where quoting it would not help; limit is 0 unless a cap was broken.
    struct Case {
        std::string text;
        std::size_t line;
        Problem problem;
        std::string subject;
        std::uint64_t limit;
    };
    const std::string longWord(WordListText::kMaxWordLength + 1, 'a');
    const std::string longLine = "word\tknown\t" + std::string(WordListText::kMaxLineLength, 't');
    // The text with a NUL is given its length, 15, because a string built from a plain literal
    // would end at the NUL. In "a\rb" the CR is not followed by a line feed, so it is a control
    // character in the word and not part of a line end.
    const Case cases[] = {
        {"cat\nhouse\tknwon\n", 2, Problem::LineUnknownStatus, "knwon", 0},
        {"cat\n\n\tknown\tx\n", 3, Problem::LineWithoutWord, "", 0},
        {"ok\nbad\xFF\n", 2, Problem::LineNotText, "", 0},
        {std::string("cat\nab\0c\tknown\n", 15), 2, Problem::LineWordHasControl, "U+0000", 0},
        {"a\rb\n", 1, Problem::LineWordHasControl, "U+000D", 0},
        {"ok\n\n" + longWord + "\n", 3, Problem::LineWordTooLong, "", WordListText::kMaxWordLength},
        {"ok\n" + longLine + "\nok\n", 2, Problem::LineTooLong, "", WordListText::kMaxLineLength},
        {longLine, 1, Problem::LineTooLong, "", WordListText::kMaxLineLength}, // the last line, without a break
    };
    for (const Case& c : cases) {
        std::vector<WordListText::Entry> entries;
        const StoreResult result = WordListText::Parse(c.text, WordStatus::Known, "my.tsv", entries);
        EXPECT_EQ(result.kind, StoreResult::Kind::BadInput) << c.line;
        EXPECT_EQ(result.problem, c.problem) << c.line;
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.path, "my.tsv");
        EXPECT_EQ(result.subject, c.subject);
        EXPECT_EQ(result.limit, c.limit);
        EXPECT_NE(result.message.find("my.tsv, line " + std::to_string(c.line)), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("nothing was imported"), std::string::npos);
        // Good lines ahead of the bad one are dropped too, such as "cat" in the first case.
        EXPECT_TRUE(entries.empty());
    }
}

TEST(WordListTextTest, TheCapsCountCharactersNotBytes)
{
    // 256 two-byte letters are a word at the cap, and a line of 100,000
    // three-byte characters a line at its cap (a CRLF's CR aside).
    std::string word;
    for (std::size_t i = 0; i < WordListText::kMaxWordLength; ++i)
        word += "\xC3\xA9";
    std::string translation;
    // The word's bytes are halved to get its 256 characters, and 2 stands for the tabs, so the
    // translation has 100,000 - 256 - 2 = 99,742 characters. The line is then exactly at its cap
    // in characters while taking 299,740 bytes.
    for (std::size_t i = 0; i < WordListText::kMaxLineLength - word.size() / 2 - 2; ++i)
        translation += "\xE8\xAA\x9E";
    std::vector<WordListText::Entry> entries;
    const StoreResult result =
        WordListText::Parse(word + "\t\t" + translation + "\r\n", WordStatus::Known, "caps.tsv", entries);
    ASSERT_TRUE(result.ok()) << result.message;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].word, word);
    EXPECT_EQ(entries[0].translation, translation);

    // The same line first in a list, after a byte order mark, and arriving
    // in two blocks: still at the cap.
    const std::string line = "\xEF\xBB\xBF" + word + "\t\t" + translation + "\r\n";
    WordListText::Reader reader(WordStatus::Known, "caps.tsv");
    entries.clear();
    // The first block ends after the CR, when the reader cannot know yet whether a line feed
    // follows. Counting that CR, or the byte order mark, would refuse a line that is at the cap.
    ASSERT_TRUE(reader.Add(std::string_view(line).substr(0, line.size() - 1), entries).ok());
    ASSERT_TRUE(reader.Add(std::string_view(line).substr(line.size() - 1), entries).ok());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].translation, translation);
    ASSERT_FALSE(reader.Add("x" + line.substr(3), entries).ok()) << "one character more is over the cap";
}

// The blocks a list arrives in may end anywhere: inside the byte order mark,
// a character, a CRLF or a line. Every split reads as the whole text does.
TEST(WordListTextTest, BlocksReadAsTheWholeText)
{
    const std::string text = "\xEF\xBB\xBF"
                             "house\r\n\n  cat \tlearning\tgatto\r\ncaf\xC3\xA9\t\t\nowl\tignored";
    std::vector<WordListText::Entry> whole;
    ASSERT_TRUE(WordListText::Parse(text, WordStatus::Known, "x", whole).ok());
    ASSERT_EQ(whole.size(), 4u);
    auto same = [](const std::vector<WordListText::Entry>& a, const std::vector<WordListText::Entry>& b) {
        if (a.size() != b.size())
            return false;
        // Sizes are equal by now, so b can be indexed as far as a. Line numbers are compared too,
        // since a CRLF or blank line cut in two could be miscounted without changing any word.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].word != b[i].word || a[i].status != b[i].status || a[i].translation != b[i].translation ||
                a[i].line != b[i].line)
                return false;
        return true;
    };
    for (std::size_t block = 1; block <= 4; ++block) {
        // The first block takes each length from 0, an empty block, to one byte short of the text.
        // A length of 1 cuts the byte order mark, and 9 falls between the first CR and its line
        // feed. The small blocks after it then cut the rest at many other places.
        for (std::size_t first = 0; first < text.size(); ++first) {
            WordListText::Reader reader(WordStatus::Known, "x");
            std::vector<WordListText::Entry> read;
            ASSERT_TRUE(reader.Add(std::string_view(text).substr(0, first), read).ok());
            for (std::size_t at = first; at < text.size(); at += block)
                ASSERT_TRUE(reader.Add(std::string_view(text).substr(at, block), read).ok());
            // The last line has no break, so "owl" is handed over only here; without this call
            // there would be three entries.
            ASSERT_TRUE(reader.Finish(read).ok());
            EXPECT_TRUE(same(read, whole)) << "first block " << first << ", then blocks of " << block;
        }
    }
}

// A line without end is refused at the first block that takes it past the
// cap, with the number it would have had, and the reader takes nothing more.
TEST(WordListTextTest, ALineWithoutEndIsRefusedAtTheCap)
{
    WordListText::Reader reader(WordStatus::Known, "endless");
    std::vector<WordListText::Entry> entries;
    ASSERT_TRUE(reader.Add("one\ntwo\n", entries).ok());
    // The letters are ASCII, so bytes and characters agree: one block is 65,536 characters and
    // fits, and the second makes 131,072 and is refused.
    const std::string block(64 * 1024, 'z');
    StoreResult result;
    std::size_t blocks = 0;
    // Only accepted blocks are counted, so the count ends at 1; the bound of 100 keeps a reader
    // that never refuses from looping forever.
    while ((result = reader.Add(block, entries)).ok())
        ASSERT_LT(++blocks, 100u) << "still reading a line of " << blocks * block.size() << " bytes";
    EXPECT_EQ(blocks, WordListText::kMaxLineLength / block.size()) << "refused at the block past the cap";
    EXPECT_EQ(result.problem, StoreResult::Problem::LineTooLong);
    EXPECT_EQ(result.line, 3u);
    // Unlike Parse, which leaves nothing after a bad line, the reader has already handed over
    // "one" and "two". A caller that wants all or nothing must discard them itself.
    EXPECT_EQ(entries.size(), 2u);
    // The refusal lasts: even a good line, or Finish, fails from now on and adds no entry.
    EXPECT_FALSE(reader.Add("three\n", entries).ok());
    EXPECT_FALSE(reader.Finish(entries).ok());
    EXPECT_EQ(entries.size(), 2u);
}

TEST(WordListTextTest, WordsOverTheCapOrWithControlsAreRefused)
{
    using Problem = StoreResult::Problem;
    EXPECT_TRUE(WordListText::CheckWord(std::string(WordListText::kMaxWordLength, 'a')).ok());
    // A word checked by itself gets WordTooLong, not the LineWordTooLong that Parse reports, as
    // there is no line to name.
    const StoreResult tooLong = WordListText::CheckWord(std::string(WordListText::kMaxWordLength + 1, 'a'));
    EXPECT_EQ(tooLong.problem, Problem::WordTooLong);
    EXPECT_EQ(tooLong.limit, WordListText::kMaxWordLength);
    const StoreResult control = WordListText::CheckWord("bell\x07");
    EXPECT_EQ(control.problem, Problem::WordHasControl);
    EXPECT_EQ(control.subject, "U+0007");
    // U+009B is two bytes in UTF-8, and the subject gives the decoded code point, not those bytes.
    EXPECT_EQ(WordListText::CheckWord("\xC2\x9B").subject, "U+009B");
}

TEST(WordListTextTest, AListingReadsBackAsItWas)
{
    std::vector<StoredWord> words(2);
    words[0].display = "cat";
    words[0].status = WordStatus::Learning;
    words[0].translation = "gatto\tmicio\nfelino";
    words[1].display = "house";
    words[1].status = WordStatus::Known;
    const std::string text = WordListText::Format(words);
    // The tab and the newline inside the translation become spaces; the newline would otherwise
    // start a line of its own, read back as a word "felino". A missing translation still leaves
    // its tab, so each line has three fields.
    EXPECT_EQ(text, "cat\tlearning\tgatto micio felino\nhouse\tknown\t\n");

    std::vector<WordListText::Entry> entries;
    // The default is New, which neither word has, so the statuses checked below can only have come
    // from the text.
    ASSERT_TRUE(WordListText::Parse(text, WordStatus::New, "x", entries).ok());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].status, WordStatus::Learning);
    EXPECT_EQ(entries[0].translation, "gatto micio felino");
    EXPECT_EQ(entries[1].status, WordStatus::Known);
}

} // namespace
