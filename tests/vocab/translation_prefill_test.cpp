// A translation typed in one document fills the word in the next, never
// over what that document already says.

#include "vocab/TranslationPrefill.h"

#include <gtest/gtest.h>

namespace {

StoredWord Stored(bool found, std::string translation)
{
    StoredWord w;
    w.found = found;
    w.translation = std::move(translation);
    return w;
}

TEST(TranslationPrefillTest, FillsOnlyWhatTheDocumentLacks)
{
    // The two lists are matched by position. Entry 1 keeps its own "mine", entry 2 has nothing
    // stored to take, and entry 4 is a word the store does not know, which leaves 0 and 3 to fill.
    const std::vector<std::string> document = {"", "mine", "", " ", ""};
    const std::vector<StoredWord> stored = {Stored(true, "casa"), Stored(true, "theirs"), Stored(true, ""),
                                            Stored(true, "gatto"), Stored(false, "")};
    const std::vector<TranslationFill> fills = TranslationsToFill(document, stored);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].index, 0u);
    EXPECT_EQ(fills[0].translation, "casa");
    EXPECT_EQ(fills[1].index, 3u) << "a blank translation is no translation";
    EXPECT_EQ(fills[1].translation, "gatto");
}

TEST(TranslationPrefillTest, StoresWhatTheStoreLacks)
{
    const std::vector<std::string> words = {"house", "cat", "dog"};
    const std::vector<std::string> document = {"casa", "gatto", ""};
    const std::vector<StoredWord> stored = {Stored(true, "abitazione"), Stored(false, ""), Stored(true, "cane")};
    // The three lists run in parallel. The store keeps "abitazione" over the document's "casa",
    // and dog has nothing in the document to store, so cat alone is left.
    const auto pairs = TranslationsToStore(words, document, stored);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"cat", "gatto"}));
}

} // namespace
