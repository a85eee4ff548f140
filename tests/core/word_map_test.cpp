// The word map: keyed byte for byte, enumerated in first-insertion order, with
// places kept across re-keying and after many removals.
#include "core/WordMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// prefix followed by i ("w42"), made without the operator+ of a literal and
// a temporary string, of which GCC 12 warns wrongly.
std::string Numbered(const char* prefix, int i)
{
    std::string word(prefix);
    word += std::to_string(i);
    return word;
}

using Entries = std::vector<std::pair<std::string, int>>;

Entries Contents(const WordMap& map)
{
    Entries out;
    for (const WordEntry entry : map)
        out.emplace_back(entry.word, entry.count);
    return out;
}

WordMap::Id Add(WordMap& map, const std::string& word, int count = 1)
{
    return map.Insert(word, count);
}

} // namespace

TEST(WordMap, EnumeratesInInsertionOrder)
{
    WordMap map;
    EXPECT_TRUE(map.empty());
    for (const char* w : {"zebra", "apple", "Mango", "banana"})
        Add(map, w);
    EXPECT_EQ(Contents(map), (Entries{{"zebra", 1}, {"apple", 1}, {"Mango", 1}, {"banana", 1}}));
    EXPECT_EQ(map.size(), 4u);
}

TEST(WordMap, KeysCompareByteForByte)
{
    WordMap map;
    Add(map, "the", 1);
    Add(map, "The", 2);
    Add(map, "THE", 3);
    Add(map, "\xE9t\xE9", 4);
    Add(map, "\xC9t\xE9", 5);
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(map.Get("The")->count, 2);
    EXPECT_EQ(map.Get("\xC9t\xE9")->count, 5);
    EXPECT_EQ(map.Find("tHe"), WordMap::kNone);
    EXPECT_EQ(map.Find(""), WordMap::kNone);
    EXPECT_EQ(map.Find("th"), WordMap::kNone);
}

// A key given in two pieces is found as the whole key is: every cut of keys
// around the lengths where the hash changes its method (16, 128 and 240
// bytes), and never a key that differs in one byte or in length.
TEST(WordMap, AKeyInTwoPiecesIsFoundAsTheWholeKey)
{
    WordMap map;
    std::vector<std::string> keys;
    for (std::size_t length : {1u, 2u, 15u, 16u, 17u, 127u, 128u, 129u, 239u, 240u, 241u, 5000u}) {
        std::string key;
        for (std::size_t i = 0; i < length; ++i)
            key += static_cast<char>('a' + (i * 7 + length) % 26);
        keys.push_back(key);
        Add(map, key, static_cast<int>(length));
    }
    for (const std::string& key : keys) {
        const WordMap::Id id = map.Find(key);
        ASSERT_NE(id, WordMap::kNone);
        for (std::size_t cut = 0; cut <= key.size(); cut += key.size() > 300 ? 499 : 1) {
            const std::string_view whole(key);
            ASSERT_EQ(map.Find(whole.substr(0, cut), whole.substr(cut)), id) << key.size() << " cut at " << cut;
            std::string other = key;
            other[cut == key.size() ? cut - 1 : cut] ^= 0x20;
            ASSERT_EQ(map.Find(std::string_view(other).substr(0, cut), std::string_view(other).substr(cut)),
                      map.Find(other));
            const std::string_view shorter = whole.substr(0, key.size() - 1);
            const std::size_t at = std::min(cut, shorter.size());
            ASSERT_EQ(map.Find(shorter.substr(0, at), shorter.substr(at)), map.Find(shorter));
        }
    }
}

TEST(WordMap, InsertingAnExistingKeyReplacesTheValueInItsPlace)
{
    WordMap map;
    Add(map, "a", 1);
    Add(map, "b", 2);
    Add(map, "c", 3);
    const WordMap::Id replaced = Add(map, "a", 9);
    EXPECT_EQ(map.Find("a"), replaced);
    EXPECT_EQ(Contents(map), (Entries{{"a", 9}, {"b", 2}, {"c", 3}}));
}

TEST(WordMap, RemoveDestroysTheEntryAndKeepsTheOrderOfTheRest)
{
    WordMap map;
    for (const char* w : {"a", "b", "c", "d"})
        Add(map, w);
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("B"));
    EXPECT_EQ(map.Find("b"), WordMap::kNone);
    EXPECT_EQ(Contents(map), (Entries{{"a", 1}, {"c", 1}, {"d", 1}}));
    // A word added again goes to the end, like any new word.
    Add(map, "b");
    EXPECT_EQ(Contents(map), (Entries{{"a", 1}, {"c", 1}, {"d", 1}, {"b", 1}}));
}

TEST(WordMap, RekeyKeepsThePlace)
{
    WordMap map;
    Add(map, "Paris", 1);
    Add(map, "and", 2);
    const WordMap::Id moved = map.Rekey(map.Find("Paris"), "paris");
    EXPECT_EQ(map.Find("Paris"), WordMap::kNone);
    EXPECT_EQ(map.Find("paris"), moved);
    EXPECT_EQ(map.Word(moved), "paris");
    EXPECT_EQ(Contents(map), (Entries{{"paris", 1}, {"and", 2}}));

    // To its own word: nothing changes.
    EXPECT_EQ(map.Rekey(moved, "paris"), moved);
    EXPECT_EQ(Contents(map), (Entries{{"paris", 1}, {"and", 2}}));
}

// When both spellings are already there, the two become one entry in the place
// of whichever came first.
TEST(WordMap, RekeyOntoATakenKeyMergesIntoTheEarlierPlace)
{
    {
        WordMap map;
        map.SetTranslation(Add(map, "The", 2), "il");
        Add(map, "cat", 1);
        Add(map, "the", 3);
        const WordMap::Id kept = map.Rekey(map.Find("The"), "the");
        EXPECT_EQ(map.Find("the"), kept);
        EXPECT_EQ(map.Translation(kept), "il");
        EXPECT_EQ(Contents(map), (Entries{{"the", 5}, {"cat", 1}}));
    }
    {
        WordMap map;
        Add(map, "the", 3);
        Add(map, "cat", 1);
        map.SetTranslation(Add(map, "The", 2), "il");
        const WordMap::Id kept = map.Rekey(map.Find("The"), "the");
        EXPECT_EQ(map.Find("the"), kept);
        EXPECT_EQ(map.Find("The"), WordMap::kNone);
        EXPECT_EQ(map.Translation(kept), "il");
        EXPECT_EQ(Contents(map), (Entries{{"the", 5}, {"cat", 1}}));
    }
}

TEST(WordMap, ClearReturnsHowManyWereThere)
{
    WordMap map;
    for (const char* w : {"a", "b", "c"})
        Add(map, w);
    map.Remove("a");
    EXPECT_EQ(map.Clear(), 2u);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    Add(map, "x");
    EXPECT_EQ(Contents(map), (Entries{{"x", 1}}));
}

// Removing most entries makes the map close its gaps; the order and every
// lookup must survive that, and so must re-keying afterwards.
TEST(WordMap, ManyRemovalsKeepOrderAndLookups)
{
    WordMap map;
    std::vector<std::string> words;
    for (int i = 0; i < 5000; ++i) {
        words.push_back(std::string("w").append(std::to_string(i)));
        Add(map, words.back(), i);
    }
    Entries expected;
    for (int i = 0; i < 5000; ++i) {
        if (i % 10 == 3) {
            expected.emplace_back(words[static_cast<std::size_t>(i)], i);
        } else {
            ASSERT_TRUE(map.Remove(words[static_cast<std::size_t>(i)]));
        }
    }
    EXPECT_EQ(map.size(), expected.size());
    EXPECT_EQ(Contents(map), expected);
    for (int i = 0; i < 5000; ++i) {
        const std::optional<WordEntry> found = map.Get(words[static_cast<std::size_t>(i)]);
        if (i % 10 == 3) {
            ASSERT_TRUE(found) << i;
            EXPECT_EQ(found->count, i);
        } else {
            EXPECT_FALSE(found) << i;
        }
    }

    // Re-key one in the middle, remove its neighbours, add a new word.
    map.Rekey(map.Find("w2503"), "W2503");
    ASSERT_TRUE(map.Remove("w2493"));
    ASSERT_TRUE(map.Remove("w2513"));
    Add(map, "new", -1);
    Entries after;
    for (const auto& [word, count] : expected) {
        if (word == "w2493" || word == "w2513")
            continue;
        after.emplace_back(word == "w2503" ? "W2503" : word, count);
    }
    after.emplace_back("new", -1);
    EXPECT_EQ(Contents(map), after);
    EXPECT_EQ(map.Get("W2503")->count, 2503);
    EXPECT_EQ(map.Find("w2503"), WordMap::kNone);

    // Down to nothing and up again.
    for (const auto& [word, count] : after)
        ASSERT_TRUE(map.Remove(word));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    Add(map, "again");
    EXPECT_EQ(Contents(map), (Entries{{"again", 1}}));
}

// The entries' storage: words of every length (one far past the blocks that
// short words share), translations set, cleared and typed again, and the
// index taking keys out of the middle of long probe runs.
TEST(WordMap, KeepsEveryWordAndTranslationThroughGrowthAndRemovals)
{
    WordMap map;
    std::vector<std::string> words;
    for (int i = 0; i < 20000; ++i) {
        std::string word = Numbered("k", i);
        if (i % 997 == 0)
            word.append(static_cast<std::size_t>(5000 + i), 'x'); // longer than a shared block's share
        words.push_back(word);
        const WordMap::Id id = Add(map, word, i);
        if (i % 3 == 0)
            map.SetTranslation(id, Numbered("t", i));
    }
    map.SetTranslation(map.Find(words[3]), "");
    map.SetTranslation(map.Find(words[3]), "again");
    for (int i = 0; i < 20000; i += 2)
        ASSERT_TRUE(map.Remove(words[static_cast<std::size_t>(i)]));
    ASSERT_EQ(map.size(), 10000u);
    int seen = 0;
    for (const WordEntry entry : map) {
        const int i = entry.count;
        ASSERT_EQ(i % 2, 1);
        ASSERT_EQ(entry.word, words[static_cast<std::size_t>(i)]);
        ASSERT_EQ(map.Find(entry.word), entry.id);
        const std::string translation = i == 3 ? "again" : i % 3 == 0 ? Numbered("t", i) : "";
        ASSERT_EQ(entry.translation, translation) << i;
        ++seen;
    }
    EXPECT_EQ(seen, 10000);
    for (int i = 0; i < 20000; i += 2)
        ASSERT_EQ(map.Find(words[static_cast<std::size_t>(i)]), WordMap::kNone);
}

// A view of a word taken from the map stays good while the map grows: the
// extraction's workers read words the merge published while it adds more.
TEST(WordMap, AWordsViewOutlivesTheMapsGrowth)
{
    WordMap map;
    const std::string_view first = map.Word(Add(map, "first"));
    for (int i = 0; i < 100000; ++i)
        Add(map, Numbered("w", i));
    EXPECT_EQ(first, "first");
    EXPECT_EQ(map.Find(first), 0u);
}

// A word of one to four kilobytes shares the blocks that the small words
// fill, which start at a kilobyte: as the first word of a map, or after a few
// small ones, it must get room of its own size and read back whole.
TEST(WordMap, AWordOfAFewKilobytesFitsWhileTheBlocksAreSmall)
{
    for (const std::size_t size : {1023u, 1024u, 1025u, 2000u, 2049u, 3000u, 4095u, 4096u}) {
        for (const int before : {0, 1, 30}) {
            WordMap map;
            for (int i = 0; i < before; ++i)
                Add(map, Numbered("w", i));
            const std::string word(size, 'z');
            const WordMap::Id id = Add(map, word, 7);
            const std::string after = Numbered("after", before);
            Add(map, after);
            SCOPED_TRACE(std::to_string(size) + " bytes after " + std::to_string(before) + " words");
            EXPECT_EQ(map.Word(id), word);
            EXPECT_EQ(map.Find(word), id);
            EXPECT_NE(map.Find(after), WordMap::kNone);
        }
    }
}
