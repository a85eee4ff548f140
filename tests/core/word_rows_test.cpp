// The rows of the word list: the compare functions, sorting in a language's
// collation, the header-click direction rule, refilling with filters and kept
// marks, colours, which cells may be edited, and the search.
#include "core/WordRows.h"

#include "core/WordMap.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One list entry as a test writes it. A test gives these in the order the map should hold them,
// because the expected "#" and "index" values are places in that order.
struct Word {
    std::string word;
    int count;
    std::string translation;
};

// Inserts the words one by one in the order given, so the first word becomes index 1 after an
// unfiltered refill, the second index 2, and so on.
void FillMap(WordMap& map, const std::vector<Word>& words)
{
    for (const Word& w : words) {
        WordData entry(w.word, w.count);
        // The constructor is given just the word and the count, so the translation has to be set
        // before the entry goes into the map.
        entry.m_translation = w.translation;
        map.Insert(entry);
    }
}

// Reads one column from top to bottom as displayed. Row 0 holds the titles and is left out, so
// element i of the result belongs to row i + 1. A list without words gives an empty vector.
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

// Reduces a compare result to -1, 0 or 1, so that the tests depend on its sign and not on its
// size.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

// ---------------------------------------------------------------- compare functions

struct CompareCase {
    std::string a;
    std::string b;
    // Expected sign of comparing a with b; the swapped call must give the negated value.
    int sign;
};

class WordRowsCompareText : public testing::TestWithParam<CompareCase> {};

// Checks both argument orders, since a compare function that is not antisymmetric would make a
// sort unpredictable. For equal texts the negated sign is still 0.
TEST_P(WordRowsCompareText, ComparesUnsignedBytes)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(Sign(WordRows::CompareText(c.a, c.b)), c.sign);
    EXPECT_EQ(Sign(WordRows::CompareText(c.b, c.a)), -c.sign);
}

// The order is that of raw bytes, not of a dictionary: "Zebra" comes before "apple" because 'Z' is
// 0x5A and 'a' is 0x61, and "10" before "9" because '1' is below '9'. With signed chars 0xE9 would
// be negative and wrongly come before "z". A text that is a prefix of another comes first.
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
    // Refill returns the number of word rows, while GetRowCount also counts the header, hence 3
    // here and 4 on the next line.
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
    // This has to be an ASSERT: the loop below indexes the seven titles by column, and a larger
    // column count would read past the array.
    ASSERT_EQ(WordRows::kColumnCount, 7);
    for (int c = 0; c < WordRows::kColumnCount; ++c)
        EXPECT_EQ(rows.GetItemText(0, c), titles[c]);
    // Column 7 is one past the last. A cell outside the grid reads as empty text.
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
    // The widths below fit the weights 7, 7, 7, 30, 30, 10 and 10, which add up to 101 and not
    // 100. Integer division rounds down, as in 7 * 1000 / 101 = 69 and 30 * 1000 / 101 = 297, so
    // the seven widths add up to 999 and one pixel is left over.
    EXPECT_EQ(sum, 101);
    std::vector<int> widths;
    for (const GridColumn& c : columns)
        widths.push_back(c.widthWeight * 1000 / sum);
    EXPECT_EQ(widths, (std::vector<int>{69, 69, 69, 297, 297, 99, 99}));
    // A column's index must equal its place in the vector, because code such as the header-click
    // test looks a column up with its COL_ constant as the subscript.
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

// Sorts through SortItems, which takes the direction as given, unlike HeaderClick, which chooses
// it. No collation language is set, so the text columns use the common order.
TEST_P(WordRowsSort, OrdersTheRows)
{
    const SortCase& c = GetParam();
    WordMap map;
    // The counts 10, 9, 100 and 1 tell a numeric sort from a text sort: as text they would run 1,
    // 10, 100, 9. The words do the same for collation, as byte order would put "Zebra" first and
    // the accented word last.
    FillMap(map, {{"apple", 10, "mela"}, {"Zebra", 9, ""}, {"\u00e9t\u00e9", 100, "estate"}, {"banana", 1, "banana"}});
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(c.column, c.ascending);
    EXPECT_EQ(Words(rows), c.words);
    EXPECT_EQ(rows.GetSortColumn(), c.column);
    EXPECT_EQ(rows.GetSortAscending(), c.ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, WordRowsSort,
    testing::Values(SortCase{"WordAscending", COL_WORD, true, {"apple", "banana", "\u00e9t\u00e9", "Zebra"}},
                    SortCase{"WordDescending", COL_WORD, false, {"Zebra", "\u00e9t\u00e9", "banana", "apple"}},
                    SortCase{"CountAscendingIsNumeric", COL_COUNT, true, {"banana", "Zebra", "apple", "\u00e9t\u00e9"}},
                    SortCase{"CountDescending", COL_COUNT, false, {"\u00e9t\u00e9", "apple", "Zebra", "banana"}},
                    SortCase{
                        "TranslationEmptyFirst", COL_TRANSLATION, true, {"Zebra", "banana", "\u00e9t\u00e9", "apple"}},
                    SortCase{"IndexDescending", COL_INDEX, false, {"banana", "\u00e9t\u00e9", "Zebra", "apple"}}),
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
    // The index is a word's place in the map, so sorting on it ascending undoes the word sort: "c"
    // was inserted first and returns to row 1.
    rows.SortItems(COL_INDEX, true);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(WordRows, NumericSortCopesWithManyRows)
{
    WordMap map;
    std::vector<Word> words;
    // 37 and 101 share no factor, so the counts run through the 101 values from 0 to 100 in a
    // scattered order (0, 37, 74, 10, ...) before repeating. With 300 words each count turns up
    // two or three times, which gives the sort many ties.
    for (int i = 0; i < 300; ++i)
        words.push_back({std::string("w").append(std::to_string(i)), (i * 37) % 101, ""});
    FillMap(map, words);
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(COL_COUNT, false);
    // Starts at row 2 so that r - 1 is the first word row and not the header. Ties are allowed,
    // hence GE and not GT.
    for (int r = 2; r < rows.GetRowCount(); ++r)
        ASSERT_GE(rows.GetCount(r - 1), rows.GetCount(r)) << r;
}

// ---------------------------------------------------------------- header clicks

struct ClickCase {
    const char* name;
    // Column numbers in the order they are clicked; they may lie outside the grid.
    std::vector<int> clicks;
    int sortColumn; // after the clicks
    // Not checked when sortColumn is -1, as there is no sort whose direction could be read.
    bool ascending;
};

class WordRowsHeaderClick : public testing::TestWithParam<ClickCase> {};

// The first click on a column picks its starting direction, descending for the count and ascending
// for the text columns and the index. Another click on the column that is already sorted reverses
// it.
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
    // -1 means that no click has sorted yet, so the rows must still be in map order, b, a, c.
    if (c.sortColumn >= 0) {
        EXPECT_EQ(rows.GetSortAscending(), c.ascending);
        // The rows really are in that order.
        std::vector<std::string> sorted = Column(rows, c.sortColumn);
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            // Works out the order of two neighbouring cells in the way the column is meant to
            // sort. Counts go through stoi, since "9" would follow "10" as text. CompareText can
            // stand in for the collation because the words are just a, b and c, for which both
            // orders agree. The translations are all empty here and compare as equal, which passes
            // in either direction.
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

// The direction is not remembered per column. In BackToCountStartsAfresh the clicks give count
// descending, count ascending, word ascending, and then count descending again. A click on
// "select" does not count as a change of column, so in SelectThenCountStillReverses the second
// count click still reverses the first.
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
    // Row 2 is "a" at this point. The sort moves "a" to row 3, and the colours are then dealt out
    // again by position, so the highlight neither follows the word nor stays on row 2.
    rows.SetRowColour(2, kHighlightColour);
    EXPECT_TRUE(rows.HeaderClick(COL_COUNT));
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(rows.GetRowColour(1), kOddRowColour);
    EXPECT_EQ(rows.GetRowColour(2), kEvenRowColour);
    EXPECT_EQ(rows.GetRowColour(3), kOddRowColour);

    const std::vector<std::string> before = Words(rows);
    // HeaderClick returns false for a column that does not sort, and the rows stay as they were.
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
    // Sorting a list with no word rows must do nothing and leave the header in place.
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
    // Sorted by descending count the rows are c, b, a, d, so the marks go to "c" and "a". Both
    // words survive the removal of "b" below, so their missing marks afterwards come from the
    // refill and not from the deletion.
    rows.SetCheck(1, true);
    rows.SetCheck(3, true);
    rows.SetRowColour(2, kHighlightColour);

    // A word is deleted, as the word commands do, and the rows are rebuilt.
    map.Remove("b");
    // The map now holds a, c, d, numbered 1, 2, 3. The kept sort by descending count (100, 9, 1)
    // shows them as c, a, d, which is why the index column reads 2, 1, 3.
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
    // Overwrites the colour of all five word rows first, so the check below sees what ColourRows
    // sets and not what Refill left behind.
    for (int r = 1; r <= 5; ++r)
        rows.SetRowColour(r, kHighlightColour);
    rows.ColourRows();
    // The colours are written out as numbers, not taken from kOddRowColour and kEvenRowColour, so
    // a change to those constants shows up here. Row r is compared with element r - 1.
    const std::uint32_t expected[] = {0xFBFBFF, 0xEBEBFF, 0xFBFBFF, 0xEBEBFF, 0xFBFBFF};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(rows.GetRowColour(r), expected[r - 1]) << r;
}

TEST(WordRows, TheTranslationIsTheOneTextCellThatMayBeEdited)
{
    WordMap map;
    FillMap(map, {{"a", 1, ""}, {"b", 2, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.HeaderClick(COL_WORD);
    // "#" and "select" report as editable too; of the columns that hold a word's data, the
    // translation is the only one. The header row is not covered by this loop.
    for (int r = 1; r < rows.GetRowCount(); ++r)
        for (int c = 0; c < WordRows::kColumnCount; ++c)
            EXPECT_EQ(rows.IsCellEditable(r, c), c == COL_NUMBER || c == COL_SELECT || c == COL_TRANSLATION)
                << r << "," << c;
}

TEST(WordRows, FindWordIsExact)
{
    WordMap map;
    FillMap(map, {{"Paris", 1, ""}, {"paris", 2, ""}, {"and", 3, ""}});
    WordRows rows;
    rows.Refill(map);
    // The first click on the count sorts it descending, which puts "and" in row 1, "paris" in row
    // 2 and "Paris" in row 3. The row numbers below are therefore display rows, not map places.
    rows.HeaderClick(COL_COUNT);
    EXPECT_EQ(rows.FindWord("paris"), 2);
    EXPECT_EQ(rows.FindWord("Paris"), 3);
    EXPECT_EQ(rows.FindWord("PARIS"), -1);
    // The start of a word is not enough: "an" does not find "and". FindMatch is the lenient
    // search.
    EXPECT_EQ(rows.FindWord("an"), -1);
}

// ---------------------------------------------------------------- collation

struct CollationCase {
    const char* name;
    const char* language;
    std::vector<std::string> words; // in map order
    // The expected order for the word column and for the translation column alike.
    std::vector<std::string> sorted;
};

class WordRowsCollation : public testing::TestWithParam<CollationCase> {};

TEST_P(WordRowsCollation, TextColumnsSortAsTheLanguagesDictionaryDoes)
{
    const CollationCase& c = GetParam();
    WordMap map;
    std::vector<Word> words;
    // Each word's translation is the word itself, so both text columns can be
    // checked against the same order.
    for (const std::string& w : c.words)
        words.push_back({w, 1, w});
    FillMap(map, words);
    WordRows rows;
    // An empty or unknown language code is allowed and gives the common order.
    rows.SetCollationLanguage(c.language);
    rows.Refill(map);
    rows.SortItems(COL_WORD, true);
    EXPECT_EQ(Words(rows), c.sorted);
    rows.SortItems(COL_TRANSLATION, true);
    EXPECT_EQ(Column(rows, COL_TRANSLATION), c.sorted);
    // Descending order is the exact mirror of ascending just because no two words in a case
    // compare as equal. Equal texts would keep their order instead of being reversed.
    rows.SortItems(COL_WORD, false);
    std::vector<std::string> reversed(c.sorted.rbegin(), c.sorted.rend());
    EXPECT_EQ(Words(rows), reversed);
}

// Letters are compared before accents and capitals: "Ábaco" precedes "abad" since c comes before
// d, whatever the accent on the first letter. In Spanish "ñ" is a letter of its own after "n", so
// "ñu" follows "nube"; in the common order it counts as an "n" first, and the shorter "ñu" comes
// before "nube". Swedish places å, ä and ö after z.
INSTANTIATE_TEST_SUITE_P(
    Languages, WordRowsCollation,
    testing::Values(CollationCase{"CapitalsAmongTheSmallLetters",
                                  "en",
                                  {"Zebra", "apple", "Apple", "banana", "Mango", "mango"},
                                  {"apple", "Apple", "banana", "mango", "Mango", "Zebra"}},
                    CollationCase{
                        "SpanishAccentsWhereTheLetterIsAndEnyeAfterN",
                        "es",
                        {"zorro", "\u00e9l", "\u00fanica", "\u00c1baco", "abad", "Zapato", "\u00f1u", "nube", "oso"},
                        {"\u00c1baco", "abad", "\u00e9l", "nube", "\u00f1u", "oso", "\u00fanica", "Zapato", "zorro"}},
                    // Without a language the common order holds: "ñ" is an "n" with a mark.
                    CollationCase{"RootOrderForNoLanguage", "", {"nube", "\u00f1u", "oso"}, {"\u00f1u", "nube", "oso"}},
                    CollationCase{"SwedishLettersAfterZ",
                                  "sv",
                                  {"\u00f6dla", "zebra", "\u00e4rta", "apa", "\u00e5ka"},
                                  {"apa", "zebra", "\u00e5ka", "\u00e4rta", "\u00f6dla"}},
                    CollationCase{"UnknownLanguageFallsBackToTheCommonOrder",
                                  "qq",
                                  {"\u00e9t\u00e9", "Zoo", "ete"},
                                  {"ete", "\u00e9t\u00e9", "Zoo"}},
                    CollationCase{"EmptyTranslationsFirst", "it", {"", "b", "a"}, {"", "a", "b"}}),
    [](const testing::TestParamInfo<CollationCase>& info) { return std::string(info.param.name); });

TEST(WordRows, EqualTextsKeepTheirOrderInBothDirections)
{
    WordMap map;
    FillMap(map, {{"a", 1, "same"}, {"b", 2, "same"}, {"c", 3, "other"}, {"d", 4, "same"}});
    WordRows rows;
    rows.Refill(map);
    rows.SortItems(COL_TRANSLATION, true);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"c", "a", "b", "d"}));
    // A descending sort must not be made by reversing the ascending one: that would give d, b, a,
    // c. The three equal translations stay in the order a, b, d, and "c" with "other" moves to the
    // end.
    rows.SortItems(COL_TRANSLATION, false);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"a", "b", "d", "c"}));
}

// Python's binding of ICU sorts a real Spanish word list, with capitalised
// and accented forms mixed in, independently of the program's sort keys;
// enough words that the keys are made on several threads.
TEST(WordRows, SpanishDictionaryWordsSortAsPythonsIcuSortsThem)
{
    std::ifstream dictionary("/usr/share/hunspell/es_ES.dic");
    // Debian's own Python is the one python3-icu installs into.
    std::string python;
    // Takes the first interpreter that can import icu. A zero result from system means the import
    // worked, and the empty() test stops the loop from replacing a candidate already found.
    for (const char* candidate : {"/usr/bin/python3", "python3"})
        if (python.empty() && std::system((std::string(candidate) + " -c 'import icu' >/dev/null 2>&1").c_str()) == 0)
            python = candidate;
    // A machine without the dictionary or the binding skips the test instead of failing it.
    if (!dictionary || python.empty())
        GTEST_SKIP() << "hunspell-es or python3-icu is missing";
    std::vector<std::string> words;
    std::string line;
    std::getline(dictionary, line); // the entry count
    while (std::getline(dictionary, line) && words.size() < 60000) {
        // A dictionary line may carry flags after a slash, which are cut off. Without a slash find
        // returns npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('/'));
        if (line.empty())
            continue;
        words.push_back(line);
        // Adds a capitalised copy whenever the list size is a multiple of 7. Words that do not
        // begin with a plain a to z are passed over, because changing one byte of a multi-byte
        // UTF-8 letter would spoil it.
        if (words.size() % 7 == 0 && line[0] >= 'a' && line[0] <= 'z') {
            std::string capital = line;
            capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
            words.push_back(capital);
        }
    }
    // unique removes only neighbouring duplicates, so the words have to be sorted first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    // Removes the byte order left by the sort above, so that the rows have real sorting to do. The
    // fixed seed makes a failure repeatable.
    std::shuffle(words.begin(), words.end(), std::mt19937(13));
    ASSERT_GT(words.size(), 50000u);

    WordMap map;
    for (const std::string& w : words)
        map.Insert(WordData(w, 1));
    WordRows rows;
    rows.SetCollationLanguage("es");
    rows.Refill(map);
    rows.SortItems(COL_WORD, true);

    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    {
        // The inner block closes the stream, and so writes out its buffer, before Python opens the
        // file. The words go out in the same shuffled order in which the map received them, so
        // words with equal sort keys start from the same order on both sides, and both sorts keep
        // that order.
        std::ofstream out(folder.File("words.txt"), std::ios::binary);
        for (const std::string& w : words)
            out << w << '\n';
    }
    // The script stands inside the shell's double quotes and therefore uses single quotes only.
    // Splitting the text at newlines leaves an empty piece after the last one, which [:-1] drops.
    const std::string command = python +
                                " -c \"import icu, sys; c = icu.Collator.createInstance(icu.Locale('es')); "
                                "w = open(sys.argv[1], encoding='utf-8').read().split('\\n')[:-1]; "
                                "w.sort(key=c.getSortKey); print('\\n'.join(w))\" " +
                                folder.File("words.txt");
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> expected;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string w(buffer);
        // fgets leaves the newline at the end of the line, and it has to go before the words are
        // compared.
        if (!w.empty() && w.back() == '\n')
            w.pop_back();
        expected.push_back(w);
    }
    // pclose waits for the script and returns its exit status, so a script that failed is reported
    // here and not as a wrong order.
    ASSERT_EQ(::pclose(pipe), 0);
    // Comparing the sizes first also keeps a short output from being indexed past its end in the
    // loop below.
    ASSERT_EQ(expected.size(), words.size());
    const std::vector<std::string> sorted = Words(rows);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i], expected[i]) << "at " << i;
}

// ---------------------------------------------------------------- filters and marks

struct FilterCase {
    const char* name;
    WordRows::Filter filter;
    std::vector<std::string> shown;
};

class WordRowsFilter : public testing::TestWithParam<FilterCase> {};

// The filter is set before the refill, which applies it. Refill returns the number of rows shown,
// while GetListedWordCount still counts the five words of the map.
TEST_P(WordRowsFilter, ShowsOnlyTheRowsThatPass)
{
    const FilterCase& c = GetParam();
    WordMap map;
    FillMap(map, {{"one", 1, ""}, {"two", 2, "due"}, {"three", 3, ""}, {"five", 5, "cinque"}, {"eight", 8, ""}});
    WordRows rows;
    rows.SetFilter(c.filter);
    EXPECT_EQ(rows.Refill(map), static_cast<int>(c.shown.size()));
    EXPECT_EQ(Words(rows), c.shown);
    EXPECT_EQ(rows.GetListedWordCount(), 5);
    // The index is still the word's place in the whole list.
    if (!c.shown.empty() && c.shown.back() == "eight") {
        // With both filters "three" and "eight" are shown in rows 1 and 2, yet the index of
        // "eight" remains 5. The check relies on there being no sort, so that the last row is the
        // last word that passed.
        EXPECT_EQ(rows.GetIndex(rows.GetRowCount() - 1), 5);
    }
}

// The minimum count is inclusive, so 3 keeps "three". When both conditions are set a word has to
// meet both: "one" fails on its count and "five" on having a translation.
INSTANTIATE_TEST_SUITE_P(
    Filters, WordRowsFilter,
    testing::Values(FilterCase{"None", {}, {"one", "two", "three", "five", "eight"}},
                    FilterCase{"UntranslatedOnly", {.untranslatedOnly = true}, {"one", "three", "eight"}},
                    FilterCase{"MinimumCount", {.minimumCount = 3}, {"three", "five", "eight"}},
                    FilterCase{"Both", {.untranslatedOnly = true, .minimumCount = 3}, {"three", "eight"}},
                    FilterCase{"MinimumOneIsEveryCount", {.minimumCount = 1}, {"one", "two", "three", "five", "eight"}},
                    FilterCase{"NothingPasses", {.minimumCount = 100}, {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(WordRows, ARefillKeepsTheMarksOfTheWordsThatStayWhenAsked)
{
    WordMap map;
    FillMap(map, {{"b", 10, ""}, {"a", 9, ""}, {"c", 100, ""}, {"d", 1, ""}});
    WordRows rows;
    rows.Refill(map);
    rows.HeaderClick(COL_WORD);
    // The marks are set through FindWord because the click on the word header has changed the row
    // numbers.
    rows.SetCheck(rows.FindWord("a"), true);
    rows.SetCheck(rows.FindWord("c"), true);
    rows.SetCheck(rows.FindWord("d"), true);
    map.Remove("c");
    // The marks belong to words and not to rows: "d" moves up from row 4 to row 3 when "c" goes,
    // and is still marked there.
    rows.Refill(map, WordRows::Marks::KeepByWord);
    EXPECT_EQ(Words(rows), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_TRUE(rows.GetCheck(1));
    EXPECT_FALSE(rows.GetCheck(2));
    EXPECT_TRUE(rows.GetCheck(3));
    // Without the second argument a refill clears the marks, even those of words that stay.
    rows.Refill(map);
    for (int r = 1; r < rows.GetRowCount(); ++r)
        EXPECT_FALSE(rows.GetCheck(r)) << r;
}

TEST(WordRows, SetTranslationChangesOneRow)
{
    WordMap map;
    FillMap(map, {{"a", 1, "x"}, {"b", 2, "y"}});
    WordRows rows;
    rows.Refill(map);
    rows.SetTranslation(2, "neu");
    // Row 0 is the header and row 3 lies past the two words; both calls must be ignored and leave
    // the titles and the other rows unchanged.
    rows.SetTranslation(0, "header");
    rows.SetTranslation(3, "beyond");
    EXPECT_EQ(Column(rows, COL_TRANSLATION), (std::vector<std::string>{"x", "neu"}));
    EXPECT_EQ(rows.GetItemText(0, COL_TRANSLATION), "translation");
}

// ---------------------------------------------------------------- search

struct MatchCase {
    const char* name;
    std::string text;
    // The row the search starts after, or before when going backwards. 0 stands for no row:
    // forwards then begins at the top and backwards at the bottom.
    int fromRow;
    bool forward;
    int expected; // a row, or -1
};

class WordRowsFindMatch : public testing::TestWithParam<MatchCase> {};

// Words that begin with the text are looked for through the whole list, wrapping round at its end,
// and a match inside a word counts only if there is none. So "ca" from the top finds "Casa" in row
// 2, although "mexicano" in row 1 contains it.
TEST_P(WordRowsFindMatch, FindsWordsWhateverTheirCaseAndAccents)
{
    const MatchCase& c = GetParam();
    WordMap map;
    // Rows 1..7 in this order.
    FillMap(map, {{"mexicano", 1, ""},
                  {"Casa", 1, ""},
                  {"caf\u00e9", 1, ""},
                  {"casada", 1, ""},
                  {"\u00c9COLE", 1, ""},
                  {"Stra\u00dfe", 1, ""},
                  {"ni\u00f1o", 1, ""}});
    WordRows rows;
    rows.Refill(map);
    EXPECT_EQ(rows.FindMatch(c.text, c.fromRow, c.forward), c.expected);
}

// The start row is tried last: "ca" from row 2 moves on to row 3, while "mex" from row 1 goes
// right round and comes back to row 1. Backwards from row 2, "cas" passes row 1, wraps to row 7
// and stops at "casada" in row 4. An empty text matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordRowsFindMatch,
    testing::Values(
        MatchCase{"PrefixFromTheTop", "ca", 0, true, 2}, MatchCase{"NextPrefixMatch", "ca", 2, true, 3},
        MatchCase{"PrefixWinsOverAnEarlierSubstring", "cas", 0, true, 2},
        MatchCase{"WrapsRoundToTheTop", "cas", 4, true, 2}, MatchCase{"BackwardsFromTheBottom", "cas", 0, false, 4},
        MatchCase{"BackwardsWraps", "cas", 2, false, 4}, MatchCase{"TheOnlyMatchIsFoundFromItself", "mex", 1, true, 1},
        MatchCase{"WithoutAccent", "cafe", 0, true, 3}, MatchCase{"CapitalsAndAccent", "\u00c9cole", 0, true, 5},
        MatchCase{"PlainLettersFindAccentedOnes", "ecol", 0, true, 5},
        MatchCase{"SharpSIsDoubleS", "strasse", 0, true, 6}, MatchCase{"EnyeTypedAsN", "nino", 0, true, 7},
        MatchCase{"SubstringWhenNoWordStartsSo", "XICA", 0, true, 1}, MatchCase{"SubstringsInTurn", "sa", 1, true, 2},
        MatchCase{"NoMatch", "zzz", 0, true, -1}, MatchCase{"EmptyText", "", 0, true, -1}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(WordRows, FindMatchFollowsTheDisplayOrder)
{
    WordMap map;
    FillMap(map, {{"cb", 1, ""}, {"ca", 2, ""}, {"x", 3, ""}});
    WordRows rows;
    rows.Refill(map);
    // Both words begin with "c", so the answer depends on which is displayed first: "cb" in map
    // order, "ca" once the rows are sorted by word.
    EXPECT_EQ(rows.GetWord(rows.FindMatch("c", 0)), "cb");
    rows.SortItems(COL_WORD, true);
    EXPECT_EQ(rows.GetWord(rows.FindMatch("c", 0)), "ca");
    // These rows were never refilled and hold the header alone, so there is nothing to search.
    WordRows empty;
    EXPECT_EQ(empty.FindMatch("c", 0), -1);
}
