/*
 * Checks how QuizList::FillFromGrid turns grid rows into question and answer items. Tests describe
 * their rows as Row values or generate them, MakeRows loads them into a WordRows, and Fill runs
 * the export and flattens the items into pairs that can be compared directly. Options start from
 * NoLimits, and a test then switches on just the limits it is about. The cases cover pairing
 * within one row, the count and entry limits, and the order in which rows are taken.
 */
#include "core/GridColumn.h"
#include "core/WordRows.h"
#include "export/QuizList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Row {
    std::string word;
    std::string translation;
    std::int32_t count = 1;
    bool checked = false;
};

WordRows MakeRows(const std::vector<Row>& rows)
{
    WordRows table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Grid rows are numbered from 1 while the vector starts at 0. The row is appended before
        // SetCheck refers to it by that number.
        const int r = static_cast<int>(i) + 1;
        table.AppendRow({.word = rows[i].word, .translation = rows[i].translation, .count = rows[i].count, .index = r});
        table.SetCheck(r, rows[i].checked);
    }
    return table;
}

// Negative values switch the limits off. A maxCount of -100 taken literally would reject every
// row, so these tests also depend on negatives meaning "no limit".
ExportOptions NoLimits(bool includeTranslation = true)
{
    ExportOptions options;
    options.minCount = -1;
    options.maxCount = -100;
    options.maxEntries = -1000;
    options.includeTranslation = includeTranslation;
    return options;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Starts from a new QuizList on each call, because FillFromGrid adds to what is already there. The
// blank-field checks therefore run on every item of every test that goes through here.
Pairs Fill(const WordRows& rows, const ExportOptions& options)
{
    QuizList list;
    list.FillFromGrid(rows, options);
    Pairs pairs;
    for (const auto& item : list.m_items) {
        // Everything but the question and the answer is Recallio's, left blank.
        EXPECT_EQ(item->m_number1, 0);
        EXPECT_EQ(item->m_real, 0.0f);
        // The combined value is zero only if each of the five fields is zero.
        EXPECT_EQ(item->m_count1 | item->m_count2 | item->m_countSum | item->m_number2 | item->m_flag, 0);
        EXPECT_EQ(item->m_text1 + item->m_text2 + item->m_text3 + item->m_text4, "");
        pairs.emplace_back(item->m_question, item->m_answer);
    }
    return pairs;
}

// The name becomes part of the generated test name, so it must be unique and limited to characters
// that GoogleTest accepts there.
struct PairCase {
    const char* name;
    std::string word;
    std::string translation;
    bool includeTranslation;
    Pairs expected;
};

class QuizItemPairing : public testing::TestWithParam<PairCase> {};

TEST_P(QuizItemPairing, QuestionAndAnswerFromOneRow)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(Fill(MakeRows({{c.word, c.translation}}), NoLimits(c.includeTranslation)), c.expected);
}

// A missing half is replaced by a placeholder text, and an excluded translation counts as missing.
// When neither half is left, the row gives no item: an empty word with "casa" excluded yields
// nothing, although "casa" alone would have made one.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuizItemPairing,
    testing::Values(PairCase{"WordAndTranslation", "house", "casa", true, {{"house", "casa"}}},
                    PairCase{"NoTranslation", "house", "", true, {{"house", "answer needed here"}}},
                    PairCase{"TranslationsExcluded", "house", "casa", false, {{"house", "answer needed here"}}},
                    PairCase{"NoWord", "", "casa", true, {{"question needed here", "casa"}}},
                    PairCase{"NoWordTranslationsExcluded", "", "casa", false, {}},
                    PairCase{"NothingAtAll", "", "", true, {}}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

std::string Numbered(const char* prefix, int n)
{
    std::string text = prefix;
    text += std::to_string(n);
    return text;
}

// 500 rows "w1".."w500" whose count is the row number modulo 4.
WordRows FiveHundredRows()
{
    std::vector<Row> rows;
    // Counts run 1, 2, 3, 0 and repeat, so each of the four values occurs on 125 rows.
    for (int i = 1; i <= 500; ++i)
        rows.push_back({Numbered("w", i), Numbered("t", i), i % 4});
    return MakeRows(rows);
}

std::vector<std::string> Questions(const Pairs& pairs)
{
    std::vector<std::string> questions;
    for (const auto& p : pairs)
        questions.push_back(p.first);
    return questions;
}

std::vector<std::string> Words(std::initializer_list<int> numbers)
{
    std::vector<std::string> words;
    for (int n : numbers)
        words.push_back(Numbered("w", n));
    return words;
}

TEST(QuizListLimits, MaxEntriesTakesTheFirstRowsThatPass)
{
    ExportOptions options = NoLimits();
    options.maxEntries = 10;
    EXPECT_EQ(Questions(Fill(FiveHundredRows(), options)), Words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Rows that fail the count limits do not use up entries.
    options.minCount = 3;
    // Count 3 falls on rows 3, 7, 11 and so on, the tenth being row 39. If rejected rows used up
    // entries, only 3 and 7 from the first ten rows would appear.
    EXPECT_EQ(Questions(Fill(FiveHundredRows(), options)), Words({3, 7, 11, 15, 19, 23, 27, 31, 35, 39}));
}

TEST(QuizListLimits, CountLimitsAloneFilterEveryRow)
{
    ExportOptions options = NoLimits();
    options.minCount = 1;
    options.maxCount = 2; // counts 1 and 2: half of the rows
    // Both limits are inclusive: 125 rows with count 1 plus 125 with count 2.
    EXPECT_EQ(Fill(FiveHundredRows(), options).size(), 250u);

    options = NoLimits();
    options.minCount = 4; // no row is counted 4 times
    EXPECT_TRUE(Fill(FiveHundredRows(), options).empty());
}

TEST(QuizListLimits, MaxEntriesOffOrAboveTheRowCountTakesEverything)
{
    // Zero and negative values mean no limit. 499, 500 and 501 surround the row count, so an
    // off-by-one shows up: 499 drops one row, the other two drop none.
    for (std::int32_t maxEntries : {0, -10, 499, 500, 501, 100000}) {
        ExportOptions options = NoLimits();
        options.maxEntries = maxEntries;
        const std::size_t expected = maxEntries > 0 && maxEntries < 500 ? static_cast<std::size_t>(maxEntries) : 500u;
        EXPECT_EQ(Fill(FiveHundredRows(), options).size(), expected) << "max entries " << maxEntries;
    }
}

TEST(QuizListLimits, RowWithoutItemStillCountsTowardsTheLimit)
{
    // An empty row passes the limits but yields no item; the entry it used is
    // not given to the next row.
    ExportOptions options = NoLimits();
    options.maxEntries = 1;
    EXPECT_TRUE(Fill(MakeRows({{"", ""}, {"house", "casa"}}), options).empty());
}

TEST(QuizListLimits, CountsAreReadAsTheGridShowsThem)
{
    ExportOptions options = NoLimits();
    options.minCount = 3;
    // "d" has a count of exactly 3 and passes, which shows that the minimum is inclusive.
    const WordRows rows = MakeRows({{"a", "", 7}, {"b", "", 2}, {"c", "", 0}, {"d", "", 3}});
    EXPECT_EQ(Questions(Fill(rows, options)), (std::vector<std::string>{"a", "d"}));
}

TEST(QuizListRows, CheckMarksPlayNoPart)
{
    // The unchecked "b" sits between two checked rows and must still be exported in its place.
    const WordRows rows = MakeRows({{"a", "1", 1, true}, {"b", "2", 1, false}, {"c", "3", 1, true}});
    EXPECT_EQ(Fill(rows, NoLimits()), (Pairs{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST(QuizListRows, ItemsFollowTheGridsSortOrder)
{
    WordRows rows = MakeRows({{"b", "", 5}, {"a", "", 9}, {"c", "", 1}});
    // Passing false sorts from high to low: counts 9, 5, 1 put the words in the order a, b, c.
    rows.SortItems(COL_COUNT, false);
    EXPECT_EQ(Questions(Fill(rows, NoLimits())), (std::vector<std::string>{"a", "b", "c"}));
    // The same rows are sorted again and refilled, so the export has to follow the current order
    // and not the order of insertion.
    rows.SortItems(COL_WORD, false);
    EXPECT_EQ(Questions(Fill(rows, NoLimits())), (std::vector<std::string>{"c", "b", "a"}));

    // With a limit, the sort decides which rows make it.
    ExportOptions options = NoLimits();
    options.maxEntries = 1;
    // Ascending order brings "c", with count 1, to the front, and it takes the only entry.
    rows.SortItems(COL_COUNT, true);
    EXPECT_EQ(Questions(Fill(rows, options)), (std::vector<std::string>{"c"}));
}

TEST(QuizListRows, FillingAppendsToTheItemsAlreadyThere)
{
    QuizList list;
    // The list is filled directly here instead of through Fill, because an item must exist
    // beforehand. It keeps index 0 and the grid's row is added behind it.
    list.m_items.push_back(std::make_unique<QuizItem>("first", "primero"));
    list.FillFromGrid(MakeRows({{"house", "casa"}}), NoLimits());
    ASSERT_EQ(list.m_items.size(), 2u);
    EXPECT_EQ(list.m_items[0]->m_question, "first");
    EXPECT_EQ(list.m_items[1]->m_question, "house");
}

TEST(QuizListRows, EmptyGridGivesNoItems)
{
    // With no rows at all, the fill must finish normally and add nothing, not even a placeholder
    // item.
    EXPECT_TRUE(Fill(WordRows(), NoLimits()).empty());
}

} // namespace
