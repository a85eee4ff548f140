#include "core/WordRows.h"

#include "core/WordMap.h"

#include <algorithm>
#include <cstring>
#include <numeric>

const std::vector<GridColumn>& WordColumns()
{
    static const std::vector<GridColumn> columns = {
        {COL_NUMBER, "#", SORT_NONE, 7, 1, 1},
        {COL_SELECT, "select", SORT_NONE, 7, 1, 1},
        {COL_INDEX, "index", SORT_NUMERIC, 7, 0, 1},
        {COL_WORD, "word", SORT_TEXT, 35, 0, 1},
        {COL_TRANSLATION, "translation", SORT_TEXT, 35, 0, 1},
        {COL_COUNT, "count", SORT_NUMERIC, 10, 0, 0},
    };
    return columns;
}

namespace {
const std::string kEmpty;
}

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

void WordRows::SetRowCount(int count)
{
    m_rows.resize(static_cast<std::size_t>(count > 1 ? count - 1 : 0));
}

const std::string& WordRows::GetItemText(int row, int column) const
{
    if (column < 0 || column >= kColumnCount)
        return kEmpty;
    if (row == 0)
        return WordColumns()[static_cast<std::size_t>(column)].title;
    const Row* r = At(row);
    return r ? r->text[column] : kEmpty;
}

void WordRows::SetItemText(int row, int column, std::string text)
{
    if (Row* r = At(row); r && column >= 0 && column < kColumnCount)
        r->text[column] = std::move(text);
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
        SetCellEditable(row, static_cast<int>(i), columns[i].editable != 0);
}

int WordRows::Refill(const WordMap& words)
{
    const int sortColumn = m_sortColumn;
    const bool ascending = m_sortAscending;
    m_rows.clear();
    m_rows.resize(words.size());
    std::size_t i = 0;
    for (const WordData& entry : words) {
        Row& row = m_rows[i];
        const std::string number = std::to_string(i + 1);
        row.text[COL_NUMBER] = number;
        row.text[COL_INDEX] = number;
        row.text[COL_WORD] = entry.m_word;
        row.text[COL_TRANSLATION] = entry.m_translation;
        row.text[COL_COUNT] = std::to_string(entry.m_count);
        ++i;
        ApplyEditStates(static_cast<int>(i));
    }
    if (sortColumn >= 0)
        SortItems(sortColumn, ascending);
    ColourRows();
    return static_cast<int>(m_rows.size());
}

std::int32_t WordRows::ParseInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate wide and clamp, so an absurd number sorts at the end instead
    // of wrapping around.
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{1} << 32)
            value = std::int64_t{1} << 32;
    }
    if (negative)
        value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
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

int WordRows::CompareNumeric(std::string_view a, std::string_view b)
{
    const std::int32_t x = ParseInt(a);
    const std::int32_t y = ParseInt(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

void WordRows::SortItems(int column, bool ascending)
{
    if (column < 0 || column >= kColumnCount)
        return;
    m_sortColumn = column;
    m_sortAscending = ascending;
    const std::int32_t kind = WordColumns()[static_cast<std::size_t>(column)].sortKind;
    std::vector<std::uint32_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0u);
    if (kind == SORT_NUMERIC) {
        // Convert each cell once rather than at every comparison.
        std::vector<std::int32_t> keys(m_rows.size());
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            keys[i] = ParseInt(m_rows[i].text[column]);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
            return ascending ? keys[x] < keys[y] : keys[y] < keys[x];
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
            const int c = CompareText(m_rows[x].text[column], m_rows[y].text[column]);
            return ascending ? c < 0 : c > 0;
        });
    }
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (std::uint32_t i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
}

bool WordRows::HeaderClick(int column)
{
    if (column < 0 || column >= kColumnCount)
        return false;
    const GridColumn& descriptor = WordColumns()[static_cast<std::size_t>(column)];
    if (descriptor.sortKind == SORT_NONE)
        return false;
    const bool ascending = column == m_sortColumn ? !m_sortAscending : descriptor.ascendingFirst != 0;
    SortItems(column, ascending);
    ColourRows();
    return true;
}

int WordRows::FindWord(std::string_view word) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].text[COL_WORD] == word)
            return static_cast<int>(i + 1);
    return -1;
}
