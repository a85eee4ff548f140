/*
 * Holds the rows of a word table as values copied out of a WordMap, so that sorting, filtering,
 * ticking and colouring work on the rows and leave the map alone. Refill builds the rows in the
 * map's order, passes them through the filters, then applies the recorded sort again and colours
 * them. Row numbers taken and returned by the methods start at 1, with 0 for the header, while
 * m_rows starts at 0. Colours depend on a row's position, so whatever reorders or drops rows has
 * to be followed by ColourRows.
 */
#include "core/WordRows.h"

#include "core/Collation.h"
#include "core/SearchFold.h"
#include "core/WordMap.h"

#include <absl/container/flat_hash_set.h>

#include <algorithm>
#include <cstring>
#include <memory>

// The list is indexed directly by column number and ApplyEditStates uses positions as column
// numbers, so each entry must stand at the position its COL_ constant gives.
const std::vector<GridColumn>& WordColumns()
{
    static const std::vector<GridColumn> columns = {
        {.index = COL_NUMBER,
         .title = "#",
         .sortKind = SortKind::None,
         .ascendingFirst = true,
         .widthWeight = 7,
         .editable = true},
        {.index = COL_SELECT,
         .title = "select",
         .sortKind = SortKind::None,
         .ascendingFirst = true,
         .widthWeight = 7,
         .editable = true},
        {.index = COL_INDEX,
         .title = "index",
         .sortKind = SortKind::Numeric,
         .ascendingFirst = true,
         .widthWeight = 7,
         .editable = false},
        {.index = COL_WORD,
         .title = "word",
         .sortKind = SortKind::Text,
         .ascendingFirst = true,
         .widthWeight = 30,
         .editable = false},
        {.index = COL_TRANSLATION,
         .title = "translation",
         .sortKind = SortKind::Text,
         .ascendingFirst = true,
         .widthWeight = 30,
         .editable = true},
        {.index = COL_COUNT,
         .title = "count",
         .sortKind = SortKind::Numeric,
         .ascendingFirst = false,
         .widthWeight = 10,
         .editable = false},
        // The status labels are short; the ten it takes come from the word
        // and the translation, so the other columns keep their widths.
        {.index = COL_STATUS,
         .title = "status",
         .sortKind = SortKind::Numeric,
         .ascendingFirst = true,
         .widthWeight = 10,
         .editable = false},
    };
    return columns;
}

namespace {

// The getters return references, so a row that does not exist needs a string that outlives the
// call.
const std::string kEmpty;

} // namespace

WordRows::WordRows() = default;

// Gives null for the header row 0 and for numbers past the end, which the accessors rely on
// instead of checking ranges themselves. The pointer holds only until rows are added, sorted or
// refilled.
WordRows::Row* WordRows::At(int row)
{
    if (row < 1 || row > static_cast<int>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row - 1)];
}

const WordRows::Row* WordRows::At(int row) const
{
    return const_cast<WordRows*>(this)->At(row);
}

void WordRows::AppendRow(RowValues values)
{
    Row& row = m_rows.emplace_back();
    row.values = std::move(values);
    ApplyEditStates(GetRowCount() - 1);
}

const std::string& WordRows::GetWord(int row) const
{
    const Row* r = At(row);
    return r ? r->values.word : kEmpty;
}

const std::string& WordRows::GetTranslation(int row) const
{
    const Row* r = At(row);
    return r ? r->values.translation : kEmpty;
}

std::int32_t WordRows::GetCount(int row) const
{
    const Row* r = At(row);
    return r ? r->values.count : 0;
}

std::int32_t WordRows::GetIndex(int row) const
{
    const Row* r = At(row);
    return r ? r->values.index : 0;
}

// Both the number and the index column show the word's place in the text, not its present position
// in the table, so the numbers move with their rows when sorted.
std::string WordRows::GetItemText(int row, int column) const
{
    if (column < 0 || column >= kColumnCount)
        return {};
    if (row == 0)
        return WordColumns()[static_cast<std::size_t>(column)].title;
    const Row* r = At(row);
    if (!r)
        return {};
    switch (column) {
    case COL_NUMBER:
    case COL_INDEX: return std::to_string(r->values.index);
    case COL_WORD: return r->values.word;
    case COL_TRANSLATION: return r->values.translation;
    case COL_COUNT: return std::to_string(r->values.count);
    // The layer that knows the statuses names them.
    default: return {};
    }
}

bool WordRows::GetCheck(int row) const
{
    const Row* r = At(row);
    return r && r->checked;
}

void WordRows::SetCheck(int row, bool checked)
{
    if (Row* r = At(row))
        r->checked = checked;
}

std::uint32_t WordRows::GetRowColour(int row) const
{
    const Row* r = At(row);
    return r ? r->colour : kFixedCellColour;
}

void WordRows::SetRowColour(int row, std::uint32_t colour)
{
    if (Row* r = At(row))
        r->colour = colour;
}

// Works from positions alone, so it overwrites whatever SetRowColour had set.
void WordRows::ColourRows()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].colour = (i + 1) % 2 ? kOddRowColour : kEvenRowColour;
}

// readOnly has one bit for each column, set when the cell may not be edited. A row with the
// default states has bits 2, 3, 5 and 6 set for index, word, count and status: 4 + 8 + 32 + 64 =
// 108.
bool WordRows::IsCellEditable(int row, int column) const
{
    const Row* r = At(row);
    if (!r || column < 0 || column >= kColumnCount)
        return false;
    return !(r->readOnly & (1u << column));
}

void WordRows::SetCellEditable(int row, int column, bool editable)
{
    Row* r = At(row);
    if (!r || column < 0 || column >= kColumnCount)
        return;
    if (editable)
        r->readOnly = static_cast<std::uint8_t>(r->readOnly & ~(1u << column));
    else
        r->readOnly = static_cast<std::uint8_t>(r->readOnly | (1u << column));
}

void WordRows::ApplyEditStates(int row)
{
    const std::vector<GridColumn>& columns = WordColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        SetCellEditable(row, static_cast<int>(i), columns[i].editable);
}

int WordRows::Refill(const WordMap& words, Marks marks)
{
    const int sortColumn = m_sortColumn;
    const bool ascending = m_sortAscending;
    // The old rows stay alive until the new ones are made: the set of ticked
    // words points into them.
    std::vector<Row> old = std::move(m_rows);
    // Moving the vector hands over its buffer without moving the Row objects, so these views stay
    // good even for short strings stored inside them.
    absl::flat_hash_set<std::string_view> ticked;
    if (marks == Marks::KeepByWord)
        for (const Row& row : old)
            if (row.checked)
                ticked.insert(row.values.word);
    m_rows.clear();
    m_rows.reserve(words.size());
    const bool filtered = m_filter.IsActive();
    std::int32_t index = 0;
    for (const WordEntry entry : words) {
        RowValues values{.word = std::string(entry.word),
                         .translation = std::string(entry.translation),
                         .count = entry.count,
                         .index = ++index};
        // A word left out keeps its number: the index is its place in the
        // text, whatever is shown.
        if (filtered && !m_filter.Shows(values))
            continue;
        // The status is looked up only for words the first filter lets through, and before
        // m_rowFilter, which may judge by it.
        if (m_statusOf)
            values.status = m_statusOf(values.word);
        if (m_rowFilter && !m_rowFilter(values))
            continue;
        AppendRow(std::move(values));
        if (!ticked.empty() && ticked.contains(entry.word))
            m_rows.back().checked = true;
    }
    // Counts every word of the map, the filtered ones included, so it can exceed the number of
    // rows.
    m_listedWords = index;
    ticked.clear();
    old.clear();
    if (sortColumn >= 0)
        SortItems(sortColumn, ascending);
    ColourRows();
    return static_cast<int>(m_rows.size());
}

// Compares as unsigned bytes, and when one text begins the other the shorter comes first: "car"
// before "cart". With an empty side memcmp is skipped, since an empty view may hold a null
// pointer.
int WordRows::CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    if (n) {
        if (const int c = std::memcmp(a.data(), b.data(), n))
            return c;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Records the column and direction even when no row moves, so that Refill can repeat the sort. The
// colours are left as they were; callers renew them.
void WordRows::SortItems(int column, bool ascending)
{
    if (column < 0 || column >= kColumnCount)
        return;
    m_sortColumn = column;
    m_sortAscending = ascending;
    auto number = [column](const Row& row) -> std::int32_t {
        if (column == COL_STATUS)
            return row.values.status;
        return column == COL_COUNT ? row.values.count : row.values.index;
    };
    auto text = [column](const Row& row) -> const std::string& {
        return column == COL_TRANSLATION ? row.values.translation : row.values.word;
    };
    switch (WordColumns()[static_cast<std::size_t>(column)].sortKind) {
    case SortKind::Numeric:
        // Descending swaps the operands rather than reversing the result, so equal rows keep their
        // earlier order both ways: counts 5, 3, 5 in rows A, B, C give A, C, B.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& x, const Row& y) {
            return ascending ? number(x) < number(y) : number(y) < number(x);
        });
        break;
    case SortKind::Text: {
        std::vector<std::string_view> texts;
        texts.reserve(m_rows.size());
        for (const Row& row : m_rows)
            texts.push_back(text(row));
        const std::vector<std::uint32_t> order = CollatedOrder(m_collationLanguage, texts, ascending);
        // The views point into the rows' strings, which the moves below empty or relocate. The
        // order must name each row exactly once, or a row would be lost.
        texts.clear();
        std::vector<Row> sorted;
        sorted.reserve(m_rows.size());
        for (const std::uint32_t row : order)
            sorted.push_back(std::move(m_rows[row]));
        m_rows = std::move(sorted);
        break;
    }
    case SortKind::None:
        // A column without a compare function keeps the order as it is,
        // and, as a recorded sort, keeps it after a refill too.
        break;
    }
}

bool WordRows::HeaderClick(int column)
{
    if (column < 0 || column >= kColumnCount)
        return false;
    const GridColumn& descriptor = WordColumns()[static_cast<std::size_t>(column)];
    if (descriptor.sortKind == SortKind::None)
        return false;
    // A second click on the same column turns the direction round. The count column starts
    // descending, so its first click puts the largest counts on top.
    const bool ascending = column == m_sortColumn ? !m_sortAscending : descriptor.ascendingFirst;
    SortItems(column, ascending);
    ColourRows();
    return true;
}

// Changes the row's copy only; the map keeps its own translation, and a sort by translation is not
// renewed.
void WordRows::SetTranslation(int row, std::string translation)
{
    if (Row* r = At(row))
        r->values.translation = std::move(translation);
}

int WordRows::FindMatch(std::string_view text, int fromRow, bool forward) const
{
    const int n = static_cast<int>(m_rows.size());
    const std::string needle = FoldForSearch(text);
    if (n == 0 || needle.empty())
        return -1;
    // The folded word is computed on first use and kept in the row, even though the search is
    // const. This holds as long as a row's word does not change after it is added.
    auto folded = [this](int i) -> const std::string& {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        if (row.folded.empty())
            row.folded = FoldForSearch(row.values.word);
        return row.folded;
    };
    // One word beginning with the needle is enough to rule out matches inside words: with "start"
    // and "artist" listed, "art" finds only "artist".
    bool anyPrefix = false;
    for (int i = 0; i < n && !anyPrefix; ++i)
        anyPrefix = folded(i).starts_with(needle);
    auto matches = [&](int i) {
        return anyPrefix ? folded(i).starts_with(needle) : folded(i).find(needle) != std::string::npos;
    };
    // Table rows 1..n are m_rows[0..n-1]; the start is the row after (or
    // before) fromRow, and fromRow itself comes last.
    int start = fromRow >= 1 && fromRow <= n ? fromRow - 1 : (forward ? n - 1 : 0);
    for (int step = 1; step <= n; ++step) {
        // With 5 rows and fromRow 2, start is 1: forward visits rows 3, 4, 5, 1, 2 and backward 1,
        // 5, 4, 3, 2. Adding n keeps the backward remainder from being negative. A fromRow outside
        // the table begins at the first row, or the last when going backward.
        const int i = forward ? (start + step) % n : ((start - step) % n + n) % n;
        if (matches(i))
            return i + 1;
    }
    return -1;
}

std::uint8_t WordRows::GetStatus(int row) const
{
    const Row* r = At(row);
    return r ? r->values.status : 0;
}

// Statuses are renewed first because the row filter may read them. Rows dropped here return only
// with a Refill, even if their status later passes.
std::size_t WordRows::ApplyStatuses()
{
    if (m_statusOf)
        for (Row& row : m_rows)
            row.values.status = m_statusOf(row.values.word);
    const std::size_t before = m_rows.size();
    if (m_rowFilter)
        std::erase_if(m_rows, [this](const Row& row) { return !m_rowFilter(row.values); });
    const std::size_t removed = before - m_rows.size();
    if (m_sortColumn == COL_STATUS)
        SortItems(m_sortColumn, m_sortAscending);
    if (removed > 0 || m_sortColumn == COL_STATUS)
        ColourRows();
    return removed;
}

// Matches the exact bytes, unlike FindMatch, and scans from the top, as the rows have no index by
// word.
int WordRows::FindWord(std::string_view word) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].values.word == word)
            return static_cast<int>(i + 1);
    return -1;
}
