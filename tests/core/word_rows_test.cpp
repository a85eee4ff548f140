// The rows of the word list: the two compare functions, sorting, the
// header-click direction rule, refilling, colours and which cells may be edited.
#include "core/WordRows.h"

#include "core/WordMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Word {
    std::string word;
    int count;
    std::string translation;
};

void FillMap(WordMap& map, const std::vector<Word>& words)
{
    for (const Word& w : words) {
        auto entry = std::make_unique<WordData>(w.word, w.count);
        entry->m_translation = w.translation;
        map.Insert(std::move(entry));
    }
}

std::vector<std::string> Column(const WordRows& rows, int column)
{
    std::vector<std::string> out;
    for (int r = 1; r < rows.GetRowCount(); ++r)
        out.push_back(rows.GetItemText(r, column));
    return out;
}

std::vector<std::string> Words(const WordRows& rows)
{
    return Column(rows, COL_WORD);
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

// ---------------------------------------------------------------- compare functions

struct CompareCase {
    std::string a;
    std::string b;
    int sign;
};

class WordRowsCompareText : public testing::TestWithParam<CompareCase> {};

TEST_P(WordRowsCompareText, ComparesUnsignedBytes)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(Sign(WordRows::CompareText(c.a, c.b)), c.sign);
    EXPECT_EQ(Sign(WordRows::CompareText(c.b, c.a)), -c.sign);
}

INSTANTIATE_TEST_SUITE_P(Texts, WordRowsCompareText,
                         testing::Values(CompareCase{"Zebra", "apple", -1}, CompareCase{"apple", "apply", -1},
                                         CompareCase{"a", "ab", -1}, CompareCase{"", "a", -1}, CompareCase{"", "", 0},
                                         CompareCase{"same", "same", 0},
                                         CompareCase{"z", "\xE9", -1}, // bytes of 128 and above after ASCII
                                         CompareCase{"\x7F", "\x80", -1}, CompareCase{"\xE9t\xE9", "\xE9t", 1},
                                         CompareCase{"\x9F", "\xFF", -1}, CompareCase{"10", "9", -1}));

// ---------------------------------------------------------------- refill and sort

TEST(WordRows, RefillListsTheMapInItsOrder)
{
    WordMap map;
    FillMap(map, {{"zebra", 2, "zebra"}, {"apple", 10, ""}, {"Mango", 9, "mango"}});
    WordRows rows;
    EXPECT_EQ(rows.Refill(map), 3);
    EXPECT_EQ(rows.GetRowCount(), 4);
    EXPECT_EQ(Column(rows, COL_NUMBER), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(rows, COL_INDEX), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"zebra", "apple", "Mango"}));
    EXPECT_EQ(Column(rows, COL_TRANSLATION), (std::vector<std::string>{"zebra", "", "mango"}));
    EXPECT_EQ(Column(rows, COL_COUNT), (std::vector<std::string>{"2", "10", "9"}));
    EXPECT_EQ(Column(rows, COL_SELECT), (std::vector<std::string>{"", "", ""}));
}

TEST(WordRows, HeaderRowHoldsTheTitles)
{
    WordRows rows;
    const char* titles[] = {"#", "select", "index", "word", "translation", "count", "status"};
    ASSERT_EQ(WordRows::kColumnCount, 7);
    for (int c = 0; c < WordRows::kColumnCount; ++c)
        EXPECT_EQ(rows.GetItemText(0, c), titles[c]);
    EXPECT_EQ(rows.GetItemText(0, 7), "");
    EXPECT_EQ(rows.GetItemText(1, COL_WORD), ""); // no such row
    EXPECT_EQ(rows.GetRowCount(), 1);
}

TEST(WordRows, ColumnWeightsShareTheWidth)
{
    // A 1000-pixel grid gives 69, 69, 69, 297, 297, 99 and 99 before fitting:
    // the status column's share comes out of the word and the translation.
    const std::vector<GridColumn>& columns = WordColumns();
    ASSERT_EQ(columns.size(), 7u);
    int sum = 0;
    for (const GridColumn& c : columns)
        sum += c.widthWeight;
    EXPECT_EQ(sum, 101);
    std::vector<int> widths;
    for (const GridColumn& c : columns)
        widths.push_back(c.widthWeight * 1000 / sum);
    EXPECT_EQ(widths, (std::vector<int>{69, 69, 69, 297, 297, 99, 99}));
    for (std::size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i].index, static_cast<int>(i));
}

struct SortCase {
    const char* name;
    int column;
    bool ascending;
    std::vector<std::string> words; // in row order after the sort
};

class WordRowsSort : public testing::TestWithParam<SortCase> {};

TEST_P(WordRowsSort, OrdersTheRows)
{
    const SortCase& c = GetParam();
    WordMap map;
    FillMap(map, {{"apple", 10, "mela"}, {"Zebra", 9, ""}, {"\xE9t\xE9", 100, "estate"}, {"banana", 1, "banana"}});
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(c.column, c.ascending);
    EXPECT_EQ(Words(rows), c.words);
    EXPECT_EQ(rows.GetSortColumn(), c.column);
    EXPECT_EQ(rows.GetSortAscending(), c.ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, WordRowsSort,
    testing::Values(SortCase{"WordAscending", COL_WORD, true, {"Zebra", "apple", "banana", "\xE9t\xE9"}},
                    SortCase{"WordDescending", COL_WORD, false, {"\xE9t\xE9", "banana", "apple", "Zebra"}},
                    SortCase{"CountAscendingIsNumeric", COL_COUNT, true, {"banana", "Zebra", "apple", "\xE9t\xE9"}},
                    SortCase{"CountDescending", COL_COUNT, false, {"\xE9t\xE9", "apple", "Zebra", "banana"}},
                    SortCase{"TranslationEmptyFirst", COL_TRANSLATION, true, {"Zebra", "banana", "\xE9t\xE9", "apple"}},
                    SortCase{"IndexDescending", COL_INDEX, false, {"banana", "\xE9t\xE9", "Zebra", "apple"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(WordRows, RowsMoveWholeAndIndexGivesBackTheRefillOrder)
{
    WordMap map;
    FillMap(map, {{"c", 3, "tc"}, {"a", 1, "ta"}, {"b", 2, "tb"}});
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(COL_WORD, true);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"a", "b", "c"}));
    // Every cell moved with its word; "#" no longer reads 1, 2, 3.
    EXPECT_EQ(Column(rows, COL_NUMBER), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(Column(rows, COL_TRANSLATION), (std::vector<std::string>{"ta", "tb", "tc"}));
    EXPECT_EQ(Column(rows, COL_COUNT), (std::vector<std::string>{"1", "2", "3"}));
    rows.SortItems(COL_INDEX, true);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(WordRows, NumericSortCopesWithManyRows)
{
    WordMap map;
    std::vector<Word> words;
    for (int i = 0; i < 300; ++i)
        words.push_back({std::string("w").append(std::to_string(i)), (i * 37) % 101, ""});
    FillMap(map, words);
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(COL_COUNT, false);
    for (int r = 2; r < rows.GetRowCount(); ++r)
        ASSERT_GE(rows.GetCount(r - 1), rows.GetCount(r)) << r;
}

// ---------------------------------------------------------------- header clicks

struct ClickCase {
    const char* name;
    std::vector<int> clicks;
    int sortColumn; // after the clicks
    bool ascending;
};

class WordRowsHeaderClick : public testing::TestWithParam<ClickCase> {};

TEST_P(WordRowsHeaderClick, PicksTheDirection)
{
    const ClickCase& c = GetParam();
    WordMap map;
    FillMap(map, {{"b", 10, ""}, {"a", 9, ""}, {"c", 100, ""}});
    WordRows rows;
    rows.Refill(map);
    for (int column : c.clicks)
        rows.HeaderClick(column);
    EXPECT_EQ(rows.GetSortColumn(), c.sortColumn);
    if (c.sortColumn >= 0) {
        EXPECT_EQ(rows.GetSortAscending(), c.ascending);
        // The rows really are in that order.
        std::vector<std::string> sorted = Column(rows, c.sortColumn);
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            const int order = WordColumns()[static_cast<std::size_t>(c.sortColumn)].sortKind == SortKind::Numeric
                                  ? (std::stoi(sorted[i - 1]) > std::stoi(sorted[i])) -
                                        (std::stoi(sorted[i - 1]) < std::stoi(sorted[i]))
                                  : WordRows::CompareText(sorted[i - 1], sorted[i]);
            EXPECT_TRUE(c.ascending ? order <= 0 : order >= 0) << sorted[i - 1] << " / " << sorted[i];
        }
    } else {
        EXPECT_EQ(Words(rows), (std::vector<std::string>{"b", "a", "c"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, WordRowsHeaderClick,
    testing::Values(ClickCase{"CountFirstDescending", {COL_COUNT}, COL_COUNT, false},
                    ClickCase{"CountSecondAscending", {COL_COUNT, COL_COUNT}, COL_COUNT, true},
                    ClickCase{"CountThirdDescending", {COL_COUNT, COL_COUNT, COL_COUNT}, COL_COUNT, false},
                    ClickCase{"WordFirstAscending", {COL_WORD}, COL_WORD, true},
                    ClickCase{"WordSecondDescending", {COL_WORD, COL_WORD}, COL_WORD, false},
                    ClickCase{"IndexFirstAscending", {COL_INDEX}, COL_INDEX, true},
                    ClickCase{"TranslationFirstAscending", {COL_TRANSLATION}, COL_TRANSLATION, true},
                    ClickCase{"NewColumnStartsAfresh", {COL_COUNT, COL_WORD}, COL_WORD, true},
                    ClickCase{"BackToCountStartsAfresh", {COL_COUNT, COL_COUNT, COL_WORD, COL_COUNT}, COL_COUNT, false},
                    ClickCase{"WordAfterDescendingWord", {COL_WORD, COL_WORD, COL_INDEX, COL_WORD}, COL_WORD, true},
                    // "#" and "select" do not sort and leave the state alone.
                    ClickCase{"NumberDoesNotSort", {COL_NUMBER}, -1, true},
                    ClickCase{"SelectDoesNotSort", {COL_COUNT, COL_SELECT}, COL_COUNT, false},
                    ClickCase{"SelectThenCountStillReverses", {COL_COUNT, COL_SELECT, COL_COUNT}, COL_COUNT, true},
                    ClickCase{"OutsideTheColumns", {-1, WordRows::kColumnCount}, -1, true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(WordRows, HeaderClickSortsAndRecolours)
{
    WordMap map;
    FillMap(map, {{"b", 10, ""}, {"a", 9, ""}, {"c", 100, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.SetRowColour(2, kHighlightColour);
    EXPECT_TRUE(rows.HeaderClick(COL_COUNT));
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(rows.GetRowColour(1), kOddRowColour);
    EXPECT_EQ(rows.GetRowColour(2), kEvenRowColour);
    EXPECT_EQ(rows.GetRowColour(3), kOddRowColour);

    const std::vector<std::string> before = Words(rows);
    EXPECT_FALSE(rows.HeaderClick(COL_NUMBER));
    EXPECT_FALSE(rows.HeaderClick(COL_SELECT));
    EXPECT_EQ(Words(rows), before);
}

TEST(WordRows, EmptyListShowsOnlyTheHeader)
{
    WordMap map;
    WordRows rows;
    EXPECT_EQ(rows.Refill(map), 0);
    EXPECT_EQ(rows.GetRowCount(), 1);
    rows.HeaderClick(COL_COUNT);
    rows.HeaderClick(COL_WORD);
    EXPECT_EQ(rows.GetRowCount(), 1);
    EXPECT_EQ(rows.FindWord("a"), -1);
}

// ---------------------------------------------------------------- refill state

TEST(WordRows, RefillKeepsTheSortAndResetsMarksAndColours)
{
    WordMap map;
    FillMap(map, {{"b", 10, ""}, {"a", 9, ""}, {"c", 100, ""}, {"d", 1, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.HeaderClick(COL_COUNT); // descending
    rows.SetCheck(1, true);
    rows.SetCheck(3, true);
    rows.SetRowColour(2, kHighlightColour);

    // A word is deleted, as the word commands do, and the rows are rebuilt.
    map.Remove("b");
    EXPECT_EQ(rows.Refill(map), 3);
    EXPECT_EQ(rows.GetSortColumn(), COL_COUNT);
    EXPECT_FALSE(rows.GetSortAscending());
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "a", "d"}));
    // "#" and "index" are numbered in map order before the sort.
    EXPECT_EQ(Column(rows, COL_INDEX), (std::vector<std::string>{"2", "1", "3"}));
    for (int r = 1; r < rows.GetRowCount(); ++r) {
        EXPECT_FALSE(rows.GetCheck(r)) << r;
        EXPECT_EQ(rows.GetRowColour(r), r % 2 ? kOddRowColour : kEvenRowColour) << r;
    }

    // The next click on the same header still reverses the kept direction.
    rows.HeaderClick(COL_COUNT);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"d", "a", "c"}));
}

TEST(WordRows, ColoursAlternateFromTheFirstWordRow)
{
    WordMap map;
    FillMap(map, {{"a", 1, ""}, {"b", 1, ""}, {"c", 1, ""}, {"d", 1, ""}, {"e", 1, ""}});
    WordRows rows;
    rows.Refill(map);
    for (int r = 1; r <= 5; ++r)
        rows.SetRowColour(r, kHighlightColour);
    rows.ColourRows();
    const std::uint32_t expected[] = {0xFBFBFF, 0xEBEBFF, 0xFBFBFF, 0xEBEBFF, 0xFBFBFF};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(rows.GetRowColour(r), expected[r - 1]) << r;
}

TEST(WordRows, OnlyNumberAndSelectCellsAreEditable)
{
    WordMap map;
    FillMap(map, {{"a", 1, ""}, {"b", 2, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.HeaderClick(COL_WORD);
    for (int r = 1; r < rows.GetRowCount(); ++r)
        for (int c = 0; c < WordRows::kColumnCount; ++c)
            EXPECT_EQ(rows.IsCellEditable(r, c), c == COL_NUMBER || c == COL_SELECT) << r << "," << c;
}

TEST(WordRows, FindWordIsExact)
{
    WordMap map;
    FillMap(map, {{"Paris", 1, ""}, {"paris", 2, ""}, {"and", 3, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.HeaderClick(COL_COUNT);
    EXPECT_EQ(rows.FindWord("paris"), 2);
    EXPECT_EQ(rows.FindWord("Paris"), 3);
    EXPECT_EQ(rows.FindWord("PARIS"), -1);
    EXPECT_EQ(rows.FindWord("an"), -1);
}
