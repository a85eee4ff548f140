/*
 * Checks how a --sort text turns into an order of words. ParseSortOption fills a RowOptions,
 * RowsFromOptions builds a table from a word list and those options, and the tests read that table
 * back cell by cell. Row 0 of the table holds no word, so loops start at 1 and a table of five
 * words has six rows. The last test builds a large list from a fixed seed and holds OrderWords,
 * which gives entries without a table, to the same order.
 */
#include "cli/RowOptions.h"
#include "cli/WordOrder.h"

#include "core/GridColumn.h"
#include "core/WordData.h"
#include "core/WordDataList.h"
#include "core/WordRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// For refused texts, column and ascending are never compared, so those cases carry 0 and false as
// fillers.
struct SortCase {
    const char* text;
    bool valid;
    int column;
    bool ascending;
};

class ParseSortOptionTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(ParseSortOptionTest, ReadsColumnAndDirection)
{
    RowOptions options;
    options.sortColumn = 99; // must stay as it was when the text is refused
    // With false as the start value, an accepted text such as "index" passes only if the parser
    // writes true itself.
    options.ascending = false;
    const SortCase& c = GetParam();
    ASSERT_EQ(ParseSortOption(c.text, options), c.valid);
    if (c.valid) {
        EXPECT_EQ(options.sortColumn, c.column);
        EXPECT_EQ(options.ascending, c.ascending);
    } else {
        EXPECT_EQ(options.sortColumn, 99);
        EXPECT_FALSE(options.ascending);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ParseSortOptionTest,
                         ::testing::Values(
                             // Without a direction, the column's first direction: count starts
                             // with the most frequent words, the others ascending.
                             SortCase{"index", true, COL_INDEX, true}, SortCase{"word", true, COL_WORD, true},
                             SortCase{"translation", true, COL_TRANSLATION, true},
                             SortCase{"count", true, COL_COUNT, false}, SortCase{"count:asc", true, COL_COUNT, true},
                             SortCase{"word:desc", true, COL_WORD, false},
                             SortCase{"index:desc", true, COL_INDEX, false},
                             // Columns that do not sort, other spellings and broken directions.
                             SortCase{"select", false, 0, false}, SortCase{"#", false, 0, false},
                             SortCase{"", false, 0, false}, SortCase{"Count", false, 0, false},
                             SortCase{"size", false, 0, false}, SortCase{"word:", false, 0, false},
                             SortCase{"word:up", false, 0, false}, SortCase{"word:asc:desc", false, 0, false},
                             SortCase{":asc", false, 0, false}, SortCase{"count ", false, 0, false}));

// pear 2, Apple 5, fig 1, banana 3, été 2, inserted in that order.
class RowsFromOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The accented letter is the single byte E9 here, not a UTF-8 sequence, and the escape
        // ends before the t because t is no hex digit. The empty translation of banana gives the
        // translation sort a lowest value, and pear and the last word share the count 2 to make a
        // tie.
        const std::vector<std::tuple<std::string, std::string, int>> entries = {{"pear", "pera", 2},
                                                                                {"Apple", "mela", 5},
                                                                                {"fig", "fico", 1},
                                                                                {"banana", "", 3},
                                                                                {"\xE9t\xE9", "estate", 2}};
        for (const auto& [word, translation, count] : entries) {
            WordData entry(word, count);
            entry.m_translation = translation;
            m_list.InsertEntry(entry);
        }
    }

    // Reads the word column from top to bottom, so one comparison of vectors checks both the order
    // and that no word is lost or doubled.
    static std::vector<std::string> Words(const WordRows& rows)
    {
        std::vector<std::string> words;
        for (int row = 1; row < rows.GetRowCount(); ++row)
            words.push_back(rows.GetItemText(row, COL_WORD));
        return words;
    }

    WordDataList m_list;
};

struct OrderCase {
    const char* sort; // nullptr: no --sort
    std::vector<std::string> words;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class RowsOrderTest : public RowsFromOptionsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RowsOrderTest, RowsComeInTheRequestedOrder)
{
    RowOptions options;
    // A null sort leaves the options as constructed, and the first case expects insertion order
    // from them.
    if (GetParam().sort) {
        ASSERT_TRUE(ParseSortOption(GetParam().sort, options));
    }
    const WordRows rows = RowsFromOptions(m_list, options);
    EXPECT_EQ(Words(rows), GetParam().words);
}

// The translation cases follow the Italian texts, not the words: empty, estate, fico, mela, pera
// gives banana, the accented word, fig, Apple, pear.
INSTANTIATE_TEST_SUITE_P(Orders, RowsOrderTest,
                         ::testing::Values(OrderCase{nullptr, {"pear", "Apple", "fig", "banana", "\xE9t\xE9"}},
                                           OrderCase{"index", {"pear", "Apple", "fig", "banana", "\xE9t\xE9"}},
                                           OrderCase{"index:desc", {"\xE9t\xE9", "banana", "fig", "Apple", "pear"}},
                                           // Byte order: capitals before small letters, accented letters last.
                                           OrderCase{"word", {"Apple", "banana", "fig", "pear", "\xE9t\xE9"}},
                                           OrderCase{"word:desc", {"\xE9t\xE9", "pear", "fig", "banana", "Apple"}},
                                           OrderCase{"translation", {"banana", "\xE9t\xE9", "fig", "Apple", "pear"}},
                                           OrderCase{"translation:desc",
                                                     {"pear", "Apple", "fig", "\xE9t\xE9", "banana"}},
                                           // Equal counts keep their order of first occurrence both ways.
                                           OrderCase{"count", {"Apple", "banana", "pear", "\xE9t\xE9", "fig"}},
                                           OrderCase{"count:desc", {"Apple", "banana", "pear", "\xE9t\xE9", "fig"}},
                                           OrderCase{"count:asc", {"fig", "pear", "\xE9t\xE9", "banana", "Apple"}}));

TEST_F(RowsFromOptionsTest, RowsCarryTranslationAndCount)
{
    RowOptions options;
    ASSERT_TRUE(ParseSortOption("count", options));
    const WordRows rows = RowsFromOptions(m_list, options);
    ASSERT_EQ(rows.GetRowCount(), 6);
    EXPECT_EQ(rows.GetItemText(1, COL_WORD), "Apple");
    EXPECT_EQ(rows.GetItemText(1, COL_TRANSLATION), "mela");
    EXPECT_EQ(rows.GetItemText(1, COL_COUNT), "5");
    // The index column keeps the place of first occurrence after a sort.
    EXPECT_EQ(rows.GetItemText(1, COL_INDEX), "2");
}

// The listings sort pointers into the list instead of rows; for every sort
// they must come out in the rows table's order, ties included. The words
// share long beginnings, are beginnings of each other and hold zero and high
// bytes, where a sort that looks at the first bytes first could go wrong.
TEST(OrderWordsTest, AgreesWithTheRowsTableForEverySort)
{
    WordDataList list;
    // The standard fixes the output of mt19937 for a given seed, so a failing row can be
    // reproduced with the same words.
    std::mt19937 random(20240531);
    // The length is given because the zero byte would otherwise end the string after "ab".
    const std::string letters("ab\0\xC3\xFF", 5);
    std::set<std::string> seen;
    // Up to five letters out of five give 3906 endings, with or without the prefix, so 7811
    // non-empty words exist and the loop can reach 3000.
    while (seen.size() < 3000) {
        std::string word = random() % 2 ? "abababab" : "";
        for (std::size_t n = random() % 6; n > 0; --n)
            word += letters[random() % letters.size()];
        if (word.empty() || !seen.insert(word).second)
            continue;
        // Four possible counts for 3000 words put at least 750 words on one count, so the order of
        // ties is really tested.
        WordData entry(word, static_cast<int>(random() % 4) + 1);
        static const char* const translations[] = {"", "", "casa", "casa di", "casa di legno", "\xC3\xA8"};
        entry.m_translation = translations[random() % 6];
        list.InsertEntry(entry);
    }
    for (const char* sort :
         {"index", "index:desc", "word", "word:desc", "translation", "translation:desc", "count", "count:asc"}) {
        SCOPED_TRACE(sort);
        RowOptions options;
        ASSERT_TRUE(ParseSortOption(sort, options));
        const WordRows rows = RowsFromOptions(list, options);
        const std::vector<WordEntry> words = OrderWords(list, options);
        ASSERT_EQ(static_cast<int>(words.size()) + 1, rows.GetRowCount());
        // Entry 0 stands against row 1. The assertion stops at the first mismatch, since one
        // shifted word would make many later rows differ too.
        for (int row = 1; row < rows.GetRowCount(); ++row)
            ASSERT_EQ(words[static_cast<std::size_t>(row - 1)].word, rows.GetWord(row)) << "row " << row;
    }
    // Default options must also lead to the same first word both ways.
    EXPECT_EQ(OrderWords(list, {}).front().word, RowsFromOptions(list, {}).GetWord(1));
}

} // namespace
