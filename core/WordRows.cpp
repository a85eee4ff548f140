#include "core/WordRows.h"

#include "core/SearchFold.h"
#include "core/WordMap.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <absl/container/flat_hash_set.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <thread>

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
         .widthWeight = 35,
         .editable = false},
        {.index = COL_TRANSLATION,
         .title = "translation",
         .sortKind = SortKind::Text,
         .ascendingFirst = true,
         .widthWeight = 35,
         .editable = true},
        {.index = COL_COUNT,
         .title = "count",
         .sortKind = SortKind::Numeric,
         .ascendingFirst = false,
         .widthWeight = 10,
         .editable = false},
    };
    return columns;
}

namespace {

const std::string kEmpty;

// Below this many rows per thread, starting a thread costs more than it saves.
constexpr std::size_t kRowsPerKeyThread = 20000;

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorHandle = std::unique_ptr<UCollator, CollatorCloser>;

// The collator of a language, or of the root locale (the order common to all
// languages) for an empty or unknown code.
CollatorHandle OpenCollator(const std::string& languageCode)
{
    UErrorCode status = U_ZERO_ERROR;
    CollatorHandle collator(ucol_open(languageCode.empty() ? "" : languageCode.c_str(), &status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(ucol_open("", &status));
    }
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

// The sort keys of many texts in one buffer: comparing two keys is a byte
// comparison, so a sort of hundreds of thousands of rows converts and
// collates each text once instead of at every one of its comparisons.
class SortKeys {
public:
    SortKeys(const UCollator* collator, std::size_t count) : m_collator(collator)
    {
        m_offsets.reserve(count + 1);
        m_offsets.push_back(0);
        m_bytes.reserve(count * 16);
    }

    void Add(std::string_view text)
    {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        Convert(text, length, status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            m_utf16.resize(static_cast<std::size_t>(length) + 1);
            status = U_ZERO_ERROR;
            Convert(text, length, status);
        }
        if (U_FAILURE(status))
            length = 0;
        const std::size_t start = m_bytes.size();
        std::size_t room = std::max<std::size_t>(64, static_cast<std::size_t>(length) * 4 + 8);
        for (;;) {
            m_bytes.resize(start + room);
            const int32_t needed =
                ucol_getSortKey(m_collator, m_utf16.data(), length, m_bytes.data() + start, static_cast<int32_t>(room));
            if (needed <= static_cast<int32_t>(room)) {
                // The key ends in a zero byte, which is dropped.
                m_bytes.resize(start + static_cast<std::size_t>(std::max(needed - 1, 0)));
                break;
            }
            room = static_cast<std::size_t>(needed);
        }
        m_offsets.push_back(m_bytes.size());
    }

    std::string_view Key(std::size_t i) const
    {
        return {reinterpret_cast<const char*>(m_bytes.data()) + m_offsets[i], m_offsets[i + 1] - m_offsets[i]};
    }

private:
    // Text that is not UTF-8 (it never should be) still sorts somewhere
    // definite: each bad sequence counts as U+FFFD.
    void Convert(std::string_view text, int32_t& length, UErrorCode& status)
    {
        u_strFromUTF8WithSub(m_utf16.data(), static_cast<int32_t>(m_utf16.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    }

    const UCollator* m_collator;
    std::vector<UChar> m_utf16 = std::vector<UChar>(256);
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::size_t> m_offsets;
};

// The order in which texts sort by the collator: the places of the texts,
// first to last. Texts that compare equal keep their order.
std::vector<std::uint32_t> CollatedOrder(const UCollator* collator, const std::vector<std::string_view>& texts,
                                         bool ascending)
{
    // Making a key costs far more than comparing two, so a long list
    // has its keys made in parallel, each part with a collator of its own.
    const std::size_t n = texts.size();
    const std::size_t parts =
        std::clamp<std::size_t>(n / kRowsPerKeyThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    const std::size_t partSize = (n + parts - 1) / parts;
    std::vector<SortKeys> keys;
    std::vector<CollatorHandle> clones;
    keys.reserve(parts);
    for (std::size_t p = 0; p < parts; ++p) {
        UErrorCode status = U_ZERO_ERROR;
        CollatorHandle clone(p == 0 ? nullptr : ucol_clone(collator, &status));
        keys.emplace_back(clone ? clone.get() : collator, partSize);
        clones.push_back(std::move(clone));
    }
    auto makeKeys = [&](std::size_t p) {
        for (std::size_t i = p * partSize; i < std::min(n, (p + 1) * partSize); ++i)
            keys[p].Add(texts[i]);
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t p = 1; p < parts; ++p) {
            if (clones[p])
                threads.emplace_back(makeKeys, p);
            else
                makeKeys(p);
        }
        makeKeys(0);
    }
    // Each entry carries the first eight bytes of its key, so most
    // comparisons settle without reaching into the keys themselves.
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t row;
    };
    std::vector<std::string_view> key(n);
    std::vector<Entry> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        key[i] = keys[i / partSize].Key(i % partSize);
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) | (b < key[i].size() ? static_cast<unsigned char>(key[i][b]) : 0u);
        order[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    // Equal keys fall back on the rows' places, which keeps the sort
    // stable without the extra work of a stable sort.
    std::sort(order.begin(), order.end(), [&](const Entry& x, const Entry& y) {
        int c = x.prefix < y.prefix ? -1 : (x.prefix > y.prefix ? 1 : 0);
        if (c == 0 && key[x.row].size() > 8 && key[y.row].size() > 8)
            c = key[x.row].substr(8).compare(key[y.row].substr(8));
        else if (c == 0)
            c = key[x.row].compare(key[y.row]);
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return x.row < y.row;
    });
    std::vector<std::uint32_t> rows;
    rows.reserve(n);
    for (const Entry& entry : order)
        rows.push_back(entry.row);
    return rows;
}

} // namespace

WordRows::WordRows() = default;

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

void WordRows::ColourRows()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].colour = (i + 1) % 2 ? kOddRowColour : kEvenRowColour;
}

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
    absl::flat_hash_set<std::string_view> ticked;
    if (marks == Marks::KeepByWord)
        for (const Row& row : old)
            if (row.checked)
                ticked.insert(row.values.word);
    m_rows.clear();
    m_rows.reserve(words.size());
    const bool filtered = m_filter.IsActive();
    std::int32_t index = 0;
    for (const WordData& entry : words) {
        ++index;
        if (filtered &&
            ((m_filter.untranslatedOnly && !entry.m_translation.empty()) || entry.m_count < m_filter.minimumCount))
            continue;
        AppendRow({.word = entry.m_word, .translation = entry.m_translation, .count = entry.m_count, .index = index});
        if (!ticked.empty() && ticked.contains(entry.m_word))
            m_rows.back().checked = true;
    }
    m_listedWords = index;
    ticked.clear();
    old.clear();
    if (sortColumn >= 0)
        SortItems(sortColumn, ascending);
    ColourRows();
    return static_cast<int>(m_rows.size());
}

int WordRows::CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    if (n) {
        if (const int c = std::memcmp(a.data(), b.data(), n))
            return c;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void WordRows::SortItems(int column, bool ascending)
{
    if (column < 0 || column >= kColumnCount)
        return;
    m_sortColumn = column;
    m_sortAscending = ascending;
    auto number = [column](const Row& row) { return column == COL_COUNT ? row.values.count : row.values.index; };
    auto text = [column](const Row& row) -> const std::string& {
        return column == COL_TRANSLATION ? row.values.translation : row.values.word;
    };
    switch (WordColumns()[static_cast<std::size_t>(column)].sortKind) {
    case SortKind::Numeric:
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& x, const Row& y) {
            return ascending ? number(x) < number(y) : number(y) < number(x);
        });
        break;
    case SortKind::Text: {
        const CollatorHandle collator = OpenCollator(m_collationLanguage);
        if (!collator) {
            std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row& x, const Row& y) {
                const int c = CompareText(text(x), text(y));
                return ascending ? c < 0 : c > 0;
            });
            break;
        }
        std::vector<std::string_view> texts;
        texts.reserve(m_rows.size());
        for (const Row& row : m_rows)
            texts.push_back(text(row));
        const std::vector<std::uint32_t> order = CollatedOrder(collator.get(), texts, ascending);
        texts.clear();
        const std::size_t n = m_rows.size();
        std::vector<Row> sorted;
        sorted.reserve(n);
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
    const bool ascending = column == m_sortColumn ? !m_sortAscending : descriptor.ascendingFirst;
    SortItems(column, ascending);
    ColourRows();
    return true;
}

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
    auto folded = [this](int i) -> const std::string& {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        if (row.folded.empty())
            row.folded = FoldForSearch(row.values.word);
        return row.folded;
    };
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
        const int i = forward ? (start + step) % n : ((start - step) % n + n) % n;
        if (matches(i))
            return i + 1;
    }
    return -1;
}

int WordRows::FindWord(std::string_view word) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].values.word == word)
            return static_cast<int>(i + 1);
    return -1;
}
