// Word lists in and out: the one-word-per-line form and the listing's TSV.

#include "vocab/WordListText.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListTextTest, ReadsBothFormsWithBomAndCrlf)
{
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
    EXPECT_FALSE(entries[2].translation);
    EXPECT_EQ(entries[3].status, WordStatus::Ignored);
    EXPECT_EQ(entries[4].translation, "sole\tluce") << "the translation is the rest of the line";
    EXPECT_EQ(entries[5].word, "caf\xC3\xA9") << "words come in NFC";
}

TEST(WordListTextTest, TheFirstBadLineRefusesAll)
{
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"cat\nhouse\tknwon\n", "line 2"},
        {"cat\n\n\tknown\tx\n", "line 3"},
        {"ok\nbad\xFF\n", "line 2"},
    };
    for (const Case& c : cases) {
        std::vector<WordListText::Entry> entries;
        const StoreResult result = WordListText::Parse(c.text, WordStatus::Known, "my.tsv", entries);
        EXPECT_EQ(result.kind, StoreResult::Kind::BadInput) << c.text;
        EXPECT_NE(result.message.find("my.tsv, " + std::string(c.where)), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("nothing was imported"), std::string::npos);
        EXPECT_TRUE(entries.empty());
    }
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
    EXPECT_EQ(text, "cat\tlearning\tgatto micio felino\nhouse\tknown\t\n");

    std::vector<WordListText::Entry> entries;
    ASSERT_TRUE(WordListText::Parse(text, WordStatus::New, "x", entries).ok());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].status, WordStatus::Learning);
    EXPECT_EQ(entries[0].translation, "gatto micio felino");
    EXPECT_EQ(entries[1].status, WordStatus::Known);
}

} // namespace
