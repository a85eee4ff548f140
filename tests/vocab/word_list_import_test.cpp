// A word list imported a batch at a time: one transaction across the
// batches, so that a failure in any of them leaves the store as it was.

#include "../support/TempFolder.h"
#include "vocab/VocabularyStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entry = WordListText::Entry;

class BatchImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        ASSERT_TRUE(m_store.Open(m_folder.File("vocabulary.sqlite")).ok());
        m_store.SetToday("2024-03-01");
        ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{"manna"}, WordStatus::Learning).ok());
    }

    std::vector<std::string> Listed()
    {
        std::vector<StoredWord> words;
        EXPECT_TRUE(m_store.List("en", {}, words).ok());
        std::vector<std::string> lines;
        for (const StoredWord& word : words)
            lines.push_back(word.display + "/" + std::string(StatusName(word.status)) + "/" + word.translation);
        return lines;
    }

    // The batches of a list of count words, three a batch, word i
    // replaced by bad when asked; what failAt returns instead of the batch
    // of that number (counted from 0).
    VocabularyStore::ImportSource Batches(std::size_t count, std::size_t badAt = SIZE_MAX, std::string bad = {},
                                          std::size_t failAt = SIZE_MAX)
    {
        return [=, next = std::size_t{0}, call = std::size_t{0}](std::vector<Entry>& batch) mutable {
            if (call++ == failAt)
                return StoreResult::Error(StoreResult::Kind::Failed, "the list could not be read");
            for (; next < count && batch.size() < 3; ++next)
                batch.push_back(
                    {next == badAt ? bad : "word" + std::to_string(next), WordStatus::Known, "t", next + 1});
            return StoreResult::Success();
        };
    }

    TempFolder m_folder{"lexivore-batch-import"};
    VocabularyStore m_store;
};

TEST_F(BatchImportTest, EveryBatchGoesInAndIsCounted)
{
    VocabularyStore::ImportSummary summary;
    ASSERT_TRUE(m_store.Import("en", Batches(10), &summary).ok());
    EXPECT_EQ(summary.words, 10u);
    EXPECT_EQ(summary.added, 10u);
    EXPECT_EQ(Listed().size(), 11u);
    EXPECT_EQ(Listed().back(), "word9/known/t");

    // The words of the first import are known now; only the two more are new.
    ASSERT_TRUE(m_store.Import("en", Batches(12), &summary).ok());
    EXPECT_EQ(summary.words, 12u);
    EXPECT_EQ(summary.added, 2u);
}

// A failure in the third of four batches, from the list or from the store,
// leaves out the two batches already written as well.
TEST_F(BatchImportTest, AFailureInAnyBatchLeavesNothing)
{
    using Problem = StoreResult::Problem;
    struct Case {
        const char* name;
        VocabularyStore::ImportSource source;
        StoreResult::Kind kind;
        Problem problem;
    };
    const std::vector<Case> cases = {
        {"the source fails", Batches(12, SIZE_MAX, {}, 2), StoreResult::Kind::Failed, Problem::None},
        {"a word with a NUL", Batches(12, 7, std::string("ab\0c", 4)), StoreResult::Kind::BadInput,
         Problem::WordHasControl},
        {"a word over the cap", Batches(12, 8, std::string(WordListText::kMaxWordLength + 1, 'x')),
         StoreResult::Kind::BadInput, Problem::WordTooLong},
        {"a word that is no UTF-8", Batches(12, 6, "bad\xFF"), StoreResult::Kind::BadInput, Problem::WordNotText},
    };
    const std::vector<std::string> before = Listed();
    for (const Case& c : cases) {
        VocabularyStore::ImportSummary summary;
        const StoreResult result = m_store.Import("en", c.source, &summary);
        EXPECT_EQ(result.kind, c.kind) << c.name;
        EXPECT_EQ(result.problem, c.problem) << c.name;
        EXPECT_EQ(summary.words, 0u) << c.name;
        EXPECT_EQ(Listed(), before) << c.name;
    }
    EXPECT_TRUE(m_store.Import("en", Batches(4)).ok()) << "the store takes the next import as before";
    EXPECT_EQ(Listed().size(), before.size() + 4);
}

TEST_F(BatchImportTest, MarkRefusesWordsOverTheCapOrWithControls)
{
    using Problem = StoreResult::Problem;
    struct Case {
        std::string word;
        Problem problem;
    };
    const Case cases[] = {
        {std::string(WordListText::kMaxWordLength + 1, 'a'), Problem::WordTooLong},
        {"tab\tbed", Problem::WordHasControl},
        {std::string("nul\0", 4) + "x", Problem::WordHasControl},
    };
    const std::vector<std::string> before = Listed();
    for (const Case& c : cases) {
        const StoreResult result = m_store.Mark("en", std::vector<std::string>{"fine", c.word}, WordStatus::Known);
        EXPECT_EQ(result.kind, StoreResult::Kind::BadInput);
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(Listed(), before) << "the good word beside it is not stored either";
    }
    // At the cap, and with white space around it, the word is stored.
    const std::string atCap(WordListText::kMaxWordLength, 'b');
    ASSERT_TRUE(m_store.Mark("en", std::vector<std::string>{" " + atCap + "\n"}, WordStatus::Known).ok());
    EXPECT_EQ(Listed().front(), atCap + "/known/");
}

} // namespace
