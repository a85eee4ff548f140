// The word store of an analysis: clearing, deleting, and the stored forms of
// the list and its entries.
#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const ClassRegistry kWordDataOnly{&WordData::classInfo};

WordDataList& Fill(WordDataList& list)
{
    list.m_pTextSample->m_text = "The cat. The end";
    list.m_pTextSample->SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
    return list;
}

} // namespace

TEST(WordDataList, StartsEmpty)
{
    WordDataList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTotal(), 0);
    ASSERT_NE(list.m_pTextSample, nullptr);
    EXPECT_EQ(list.m_pTextSample->m_text, "");
    EXPECT_TRUE(list.m_pTextSample->m_sentences.empty());
    EXPECT_FALSE(list.m_pTextSample->m_split);
}

TEST(WordDataList, ClearEmptiesEverythingAndSaysHowMany)
{
    WordDataList list;
    Fill(list);
    ASSERT_EQ(list.GetCount(), 3); // The, cat, end
    ASSERT_TRUE(list.m_pTextSample->m_split);
    EXPECT_EQ(list.Clear(), 3);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTotal(), 0);
    EXPECT_EQ(list.m_words.begin(), list.m_words.end());
    ASSERT_NE(list.m_pTextSample, nullptr);
    EXPECT_EQ(list.m_pTextSample->m_text, "");
    EXPECT_TRUE(list.m_pTextSample->m_sentences.empty());
    EXPECT_FALSE(list.m_pTextSample->m_split);
    EXPECT_EQ(list.Clear(), 0);
}

TEST(WordDataList, DeletingAWordKeepsTheTotal)
{
    WordDataList list;
    Fill(list);
    const int total = list.GetTotal();
    EXPECT_TRUE(list.RemoveWord("cat"));
    EXPECT_FALSE(list.RemoveWord("cat"));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetTotal(), total);
    EXPECT_EQ(list.m_words.Find("cat"), WordMap::kNone);
}

// ---------------------------------------------------------------- stored forms

namespace {

} // namespace

TEST(WordDataStorage, EmptyListIsNineBytes)
{
    WordDataList list;
    const Bytes bytes = Store([&](Archive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(WordDataStorage, EntryFieldsFollowTheTag)
{
    WordData the("the", 3);
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteObject(&the); });
    const Bytes expected = ByteWriter{}.U16(0xFFFF).U16(1).U16(8).Raw("WordData").Str("the").U8(0).U32(3).bytes;
    EXPECT_EQ(bytes, expected);
}

TEST(WordDataStorage, ThreeEntriesShareOneClassTag)
{
    WordData a("a", 1), b("b", -1), c("c", 0x01020304);
    c.m_translation = "ci";
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
        ar.WriteObject(&b); // object index 3
    });
    const Bytes expected = ByteWriter{}
                               .U16(0xFFFF)
                               .U16(1)
                               .U16(8)
                               .Raw("WordData")
                               .Str("a")
                               .Str("")
                               .U32(1)
                               .U16(0x8001)
                               .Str("b")
                               .Str("")
                               .U32(0xFFFFFFFFu)
                               .U16(0x8001)
                               .Str("c")
                               .Str("ci")
                               .U32(0x01020304)
                               .U16(3)
                               .bytes;
    EXPECT_EQ(bytes, expected);

    Archive ar(bytes, kWordDataOnly);
    const auto* ra = static_cast<WordData*>(ar.ReadObject().object);
    const auto* rb = static_cast<WordData*>(ar.ReadObject().object);
    const auto* rc = static_cast<WordData*>(ar.ReadObject().object);
    EXPECT_EQ(ar.ReadObject().object, rb);
    EXPECT_EQ(ra->m_word, "a");
    EXPECT_EQ(rb->m_count, -1);
    EXPECT_EQ(rc->m_translation, "ci");
    EXPECT_EQ(rc->m_count, 0x01020304);

    // Four indices are handed out (the class and three entries): 05 00 is none of them.
    Bytes bad = bytes;
    bad.push_back(0x05);
    bad.push_back(0x00);
    std::optional<ArchiveErrorKind> error;
    try {
        Archive again(bad, kWordDataOnly);
        for (int i = 0; i < 5; ++i)
            again.ReadObject();
    } catch (const ArchiveException& e) {
        error = e.Kind();
    }
    EXPECT_EQ(error, ArchiveErrorKind::BadIndex);
}

// Word entries are versionable for the archive, but their own reader knows only
// schema 1.
TEST(WordDataStorage, OtherSchemasAreRefused)
{
    for (std::uint16_t schema : {0, 2, 8, 0xFFFF}) {
        SCOPED_TRACE(schema);
        const Bytes bytes = ByteWriter{}.U16(0xFFFF).U16(schema).U16(8).Raw("WordData").Str("a").Str("").U32(1).bytes;
        std::optional<ArchiveErrorKind> error;
        try {
            Archive ar(bytes, kWordDataOnly);
            ar.ReadObject();
        } catch (const ArchiveException& e) {
            error = e.Kind();
        }
        EXPECT_EQ(error, ArchiveErrorKind::BadSchema);
    }
}

TEST(WordDataStorage, ListRoundTripsInOrder)
{
    WordDataList list;
    list.m_pTextSample->m_text = "Zoo animals eat. Zoo keepers feed them. the zoo";
    list.m_pTextSample->SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
    list.m_words.SetTranslation(list.m_words.Find("animals"), "animali");
    const Bytes bytes = Store([&](Archive& ar) { list.Serialize(ar); });

    WordDataList read;
    Archive ar(bytes, kWordDataOnly);
    read.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);

    std::vector<std::string> words, readWords;
    for (const WordEntry e : list.m_words)
        words.push_back(std::string(e.word) + "/" + std::string(e.translation) + "/" + std::to_string(e.count));
    for (const WordEntry e : read.m_words)
        readWords.push_back(std::string(e.word) + "/" + std::string(e.translation) + "/" + std::to_string(e.count));
    EXPECT_EQ(readWords, words);
    EXPECT_EQ(read.m_words.Get("zoo")->count, 3);
    EXPECT_EQ(read.GetTotal(), list.GetTotal());
    EXPECT_EQ(read.m_pTextSample->m_text, list.m_pTextSample->m_text);
    EXPECT_EQ(read.m_pTextSample->m_sentences, list.m_pTextSample->m_sentences);
    EXPECT_TRUE(read.m_pTextSample->m_split);
}
