// The word store of an analysis: clearing, deleting, and the stored forms of
// the list and its entries.
#include "core/WordDataList.h"

#include "archive/Archive.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The reading archives below look classes up here. WordData is the one class registered, which
// suffices because the streams in these tests hold no other kind of object.
const ClassRegistry kWordDataOnly{&WordData::classInfo};

// Extracts four words under three entries: "The" is counted twice and stays capitalised because no
// "the" occurs, while "cat" and "end" are counted once each. The split has to come before the
// extraction, which walks the sentences and not the text.
WordDataList& Fill(WordDataList& list)
{
    list.Sample().m_text = "The cat. The end";
    list.Sample().SplitIntoSentences();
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
    EXPECT_EQ(list.Sample().m_text, "");
    EXPECT_TRUE(list.Sample().m_sentences.empty());
    EXPECT_FALSE(list.Sample().m_split);
}

// The number returned is that of entries, not of counted words: the filled list holds 3 entries
// for a total of 4. The sample goes with the words, its text, sentences and split flag included,
// and a second call finds nothing left and returns 0.
TEST(WordDataList, ClearEmptiesEverythingAndSaysHowMany)
{
    WordDataList list;
    Fill(list);
    ASSERT_EQ(list.GetCount(), 3); // The, cat, end
    ASSERT_TRUE(list.Sample().m_split);
    EXPECT_EQ(list.Clear(), 3);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetTotal(), 0);
    EXPECT_EQ(list.Words().begin(), list.Words().end());
    EXPECT_EQ(list.Sample().m_text, "");
    EXPECT_TRUE(list.Sample().m_sentences.empty());
    EXPECT_FALSE(list.Sample().m_split);
    EXPECT_EQ(list.Clear(), 0);
}

// Every operation that changes what a save writes tells the listener once,
// naming exactly the words it changed; one that changes nothing tells no one.
struct ChangeCase {
    const char* name;
    // Runs on a list that already holds The, cat and end, so "dog" serves in the cases as a word
    // that is not there.
    std::function<void(WordDataList&)> change;
    // The expected changes in the order they are told; an empty vector means that the listener
    // must stay silent.
    std::vector<WordChange> told;
};

class WordDataListChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(WordDataListChanges, TellTheWordsAndHow)
{
    WordDataList list;
    Fill(list); // The, cat, end
    std::vector<WordChange> told;
    // The listener is set only after the filling, since the extraction reports changes of its own
    // that would otherwise stand before the expected ones.
    list.SetChangeListener([&](const WordChange& change) { told.push_back(change); });
    GetParam().change(list);
    // Stops the test on a mismatch, because the loop indexes both vectors by the same i.
    ASSERT_EQ(told.size(), GetParam().told.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].kind, GetParam().told[i].kind) << i;
        EXPECT_EQ(told[i].words, GetParam().told[i].words) << i;
    }
}

using Kind = WordChange::Kind;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Words = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Operations, WordDataListChanges,
    testing::Values(
        ChangeCase{
            "Translation", [](WordDataList& l) { l.SetTranslation("cat", "gatto"); }, {{Kind::Translated, {"cat"}}}},
        ChangeCase{"SameTranslationAgain",
                   [](WordDataList& l) {
                       l.SetTranslation("cat", "gatto");
                       // The word already has this translation, so the second call changes nothing
                       // and one report is expected for the two calls.
                       l.SetTranslation("cat", "gatto");
                   },
                   {{Kind::Translated, {"cat"}}}},
        ChangeCase{"TranslationOfAWordNotThere", [](WordDataList& l) { l.SetTranslation("dog", "cane"); }, {}},
        ChangeCase{"SeveralTranslationsAreOneChange",
                   [](WordDataList& l) {
                       // The reported words keep the order of the call, end before cat, and leave
                       // out dog, which has no entry.
                       l.SetTranslations(Pairs{{"end", "fine"}, {"dog", "cane"}, {"cat", "gatto"}});
                   },
                   {{Kind::Translated, {"end", "cat"}}}},
        ChangeCase{"Removal",
                   [](WordDataList& l) {
                       // Here the report follows the order of the list and not that of the call:
                       // "end, dog, The" is told as The, end.
                       l.Remove(Words{"end", "dog", "The"});
                   },
                   {{Kind::Removed, {"The", "end"}}}},
        ChangeCase{"RemovalOfNothing", [](WordDataList& l) { l.Remove(Words{"dog"}); }, {}},
        ChangeCase{"Restoring",
                   [](WordDataList& l) {
                       const auto removed = l.Remove(Words{"cat"});
                       // Restore takes what Remove returned, and the undoing is a change in its
                       // own right: the listener hears Removed and then Restored.
                       l.Restore(removed);
                   },
                   {{Kind::Removed, {"cat"}}, {Kind::Restored, {"cat"}}}},
        ChangeCase{"EntriesBuiltInCode", [](WordDataList& l) { l.InsertEntry(WordData("dog", 2)); }, {}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Restored words come back at their places with their counts and
// translations: the "index" column and the saved order follow the places.
TEST(WordDataList, RestoreGivesBackPlacesCountsAndTranslations)
{
    // Covers the first, middle and last place, both ends at once, and the whole list named in an
    // order other than its own. The last case leaves no remaining entry to which a place could be
    // related.
    for (const Words& gone : std::vector<Words>{{"The"}, {"cat"}, {"end"}, {"The", "end"}, {"end", "The", "cat"}}) {
        WordDataList list;
        Fill(list);
        list.SetTranslation("cat", "gatto");
        // Filled with copies before the removal, so that the comparison does not depend on entries
        // of the list being changed.
        std::vector<WordData> before;
        for (const WordEntry e : list.Words())
            before.push_back(list.Words().Copy(e.id));
        const auto removed = list.Remove(gone);
        ASSERT_EQ(removed.size(), gone.size());
        list.Restore(removed);
        std::vector<WordData> after;
        for (const WordEntry e : list.Words())
            after.push_back(list.Words().Copy(e.id));
        // Equal sizes are required before the loop reads both vectors at the same index.
        ASSERT_EQ(after.size(), before.size()) << gone.front();
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].m_word, before[i].m_word) << i;
            EXPECT_EQ(after[i].m_count, before[i].m_count) << i;
            EXPECT_EQ(after[i].m_translation, before[i].m_translation) << i;
        }
    }
}

TEST(WordDataList, TheExtractionTellsThatItCounted)
{
    WordDataList list;
    std::vector<WordChange::Kind> told;
    // Set before the filling this time, as the reports of the extraction itself are what is
    // tested.
    list.SetChangeListener([&](const WordChange& change) { told.push_back(change.kind); });
    Fill(list);
    ASSERT_FALSE(told.empty());
    // Every report has to be of kind Counted; how many there are is left open. The cast is there
    // because std::count returns a signed number and size() an unsigned one.
    EXPECT_EQ(std::count(told.begin(), told.end(), WordChange::Kind::Counted), static_cast<long>(told.size()));
}

// The total says how many words were extracted, not the sum of the counts still listed: after
// "cat" is removed it stays 4, though The (2) and end (1) add up to 3.
TEST(WordDataList, DeletingAWordKeepsTheTotal)
{
    WordDataList list;
    Fill(list);
    const int total = list.GetTotal();
    EXPECT_EQ(list.Remove(std::vector<std::string>{"cat"}).size(), 1u);
    // The word is already gone, so the second removal returns an empty result and not an error.
    EXPECT_TRUE(list.Remove(std::vector<std::string>{"cat"}).empty());
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetTotal(), total);
    EXPECT_EQ(list.Words().Find("cat"), WordMap::kNone);
}

// ---------------------------------------------------------------- stored forms

namespace {

} // namespace

// With no entry to write, no class tag appears in the stream, and everything that is stored is
// zero.
TEST(WordDataStorage, EmptyListIsNineBytes)
{
    WordDataList list;
    const Bytes bytes = Store([&](Archive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// The tag is 0xFFFF for a class not met before, then the schema, the length of the name and the
// name. The fields follow as word, translation and count, where the missing translation still
// takes one zero byte.
TEST(WordDataStorage, EntryFieldsFollowTheTag)
{
    WordData the("the", 3);
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteObject(&the); });
    const Bytes expected = ByteWriter{}.U16(0xFFFF).U16(1).U16(8).Raw("WordData").Str("the").U8(0).U32(3).bytes;
    EXPECT_EQ(bytes, expected);
}

TEST(WordDataStorage, ThreeEntriesShareOneClassTag)
{
    // The counts test the full 32 bits: -1 is stored as 0xFFFFFFFF, and the four different bytes
    // of 0x01020304 would show a wrong byte order.
    WordData a("a", 1), b("b", -1), c("c", 0x01020304);
    c.m_translation = "ci";
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
        // Classes and objects draw from one series of indices: the class is 1, a is 2, b is 3 and
        // c is 4. Later entries name their class as 0x8001, the index with the high bit set, while
        // an object written again is its bare index, here 3, without its fields.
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
    // The back reference must yield the very object read before, not a second one with equal
    // fields.
    EXPECT_EQ(ar.ReadObject().object, rb);
    EXPECT_EQ(ra->m_word, "a");
    EXPECT_EQ(rb->m_count, -1);
    EXPECT_EQ(rc->m_translation, "ci");
    EXPECT_EQ(rc->m_count, 0x01020304);

    // Four indices are handed out (the class and three entries): 05 00 is none of them.
    Bytes bad = bytes;
    // Index 5, low byte first, is one past the last index handed out.
    bad.push_back(0x05);
    bad.push_back(0x00);
    // Stays empty when nothing is thrown, so the comparison below fails in that case too.
    std::optional<ArchiveErrorKind> error;
    try {
        Archive again(bad, kWordDataOnly);
        // The first four reads are the valid ones from above; the fifth meets the added index.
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
        // Everything but the schema is well formed, so the schema is the only reason to refuse the
        // entry.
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
    // "Zoo" is counted twice before "zoo" arrives and takes over its entry, so the word ends as
    // "zoo" with 3 in the first place. The round trip thus covers an entry whose spelling changed
    // after it was inserted.
    list.Sample().m_text = "Zoo animals eat. Zoo keepers feed them. the zoo";
    list.Sample().SplitIntoSentences();
    NullProgress progress;
    list.ExtractWords(progress);
    list.SetTranslation("animals", "animali");
    const Bytes bytes = Store([&](Archive& ar) { list.Serialize(ar); });

    WordDataList read;
    Archive ar(bytes, kWordDataOnly);
    // The same Serialize writes or reads according to the archive it is given.
    read.Serialize(ar);
    // Nothing may be left over: the reader takes exactly the bytes that the writer produced.
    EXPECT_EQ(ar.Remaining(), 0u);

    std::vector<std::string> words, readWords;
    for (const WordEntry e : list.Words())
        words.push_back(std::string(e.word) + "/" + std::string(e.translation) + "/" + std::to_string(e.count));
    for (const WordEntry e : read.Words())
        readWords.push_back(std::string(e.word) + "/" + std::string(e.translation) + "/" + std::to_string(e.count));
    EXPECT_EQ(readWords, words);
    EXPECT_EQ(read.Words().Get("zoo")->count, 3);
    EXPECT_EQ(read.GetTotal(), list.GetTotal());
    EXPECT_EQ(read.Sample().m_text, list.Sample().m_text);
    EXPECT_EQ(read.Sample().m_sentences, list.Sample().m_sentences);
    EXPECT_TRUE(read.Sample().m_split);
}
