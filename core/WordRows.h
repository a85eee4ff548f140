#pragma once

#include "core/GridColumn.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WordMap;

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kOddRowColour = 0xFBFBFF;    // RGB(251, 251, 255)
inline constexpr std::uint32_t kEvenRowColour = 0xEBEBFF;   // RGB(235, 235, 255)
inline constexpr std::uint32_t kHighlightColour = 0xCCFF66; // RGB(204, 255, 102)
inline constexpr std::uint32_t kFixedCellColour = 0x99CCFF; // RGB(153, 204, 255)

// The rows of the word list as the learner sees them: row 0 is the header,
// rows 1..n hold one word each. The grid shows this table, and both exports
// read their rows from it, so what is exported is what is on screen, in the
// same order. It knows nothing of the screen.
//
// A row keeps its values as they are (the index and the count as numbers)
// and formats them only when a cell's text is asked for.
class WordRows {
public:
    static constexpr int kColumnCount = 7;

    // What one word row shows.
    struct RowValues {
        std::string word;
        std::string translation;
        std::int32_t count = 0;
        std::int32_t index = 0; // the word's place in the text's first-occurrence order
        // Where the learner stands with the word, as a number the status
        // column sorts by; 0 when nothing is known. What the numbers mean is
        // the business of the layer that knows the learner.
        std::uint8_t status = 0;
    };
    // Gives the status of a word as the rows are filled.
    using StatusSource = std::function<std::uint8_t(const std::string& word)>;
    // Tells whether a row is shown; the rows it refuses are left out of the
    // table, and so of the exports that read it.
    using RowFilter = std::function<bool(const RowValues& values)>;

    WordRows();

    // Rows including the header row.
    int GetRowCount() const { return static_cast<int>(m_rows.size()) + 1; }
    // Keeps only the header row.
    void ClearRows() { m_rows.clear(); }
    // Adds a word row at the end, with the columns' edit states.
    void AppendRow(RowValues values);

    // A word row's values; an empty value for a row that does not exist.
    const std::string& GetWord(int row) const;
    const std::string& GetTranslation(int row) const;
    std::int32_t GetCount(int row) const;
    std::int32_t GetIndex(int row) const;
    // A cell as text: row 0 gives the column titles, the numbers come out in
    // decimal, the select column and a cell that does not exist give "".
    std::string GetItemText(int row, int column) const;

    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);

    // Background of columns 1 to 5 of a word row; column 0 keeps the fixed
    // cells' colour.
    std::uint32_t GetRowColour(int row) const;
    void SetRowColour(int row, std::uint32_t colour);
    void ColourRows();

    bool IsCellEditable(int row, int column) const;
    void SetCellEditable(int row, int column, bool editable);
    void ApplyEditStates(int row);

    // Which words the rows show; the exports follow the rows, so they follow
    // the filter too.
    struct Filter {
        bool untranslatedOnly = false;
        std::int32_t minimumCount = 0; // 0 or below: every count
        bool IsActive() const { return untranslatedOnly || minimumCount > 1; }
        bool Shows(const RowValues& values) const
        {
            return (!untranslatedOnly || values.translation.empty()) && values.count >= minimumCount;
        }
    };
    void SetFilter(const Filter& filter) { m_filter = filter; }
    const Filter& GetFilter() const { return m_filter; }

    // What a refill does with the check marks of the rows it replaces.
    enum class Marks { Clear, KeepByWord };

    // Rebuilds the rows from the word map in its enumeration order, leaving
    // out the words the filter hides, then sorts them again as they were last
    // sorted and recolours them. With Marks::KeepByWord a word that was ticked
    // before is ticked again. Returns the number of word rows.
    int Refill(const WordMap& words, Marks marks = Marks::Clear);
    // Entries of the word map at the last refill, shown or not.
    int GetListedWordCount() const { return m_listedWords; }

    // The language whose dictionary order the text columns sort in (an ISO
    // 639-1 code such as "es"); empty for the common order of all languages.
    void SetCollationLanguage(std::string_view languageCode) { m_collationLanguage = languageCode; }
    const std::string& GetCollationLanguage() const { return m_collationLanguage; }

    // Sorts rows 1..n by the column's rule and records the sort: the numeric
    // columns by value, the text columns by the collation of the language
    // (capitals and accented letters where a dictionary puts them). Rows that
    // compare equal keep their order.
    void SortItems(int column, bool ascending);
    int GetSortColumn() const { return m_sortColumn; }
    bool GetSortAscending() const { return m_sortAscending; }
    // A click on a header cell: sorts a sortable column, ascending-first on a
    // new column and reversed on the current one. False when nothing sorted.
    bool HeaderClick(int column);

    // Where Refill and ApplyStatuses take the statuses from, and which rows
    // they keep. Both may be empty: no statuses, every row.
    void SetStatusSource(StatusSource source) { m_statusOf = std::move(source); }
    void SetRowFilter(RowFilter filter) { m_rowFilter = std::move(filter); }
    std::uint8_t GetStatus(int row) const;
    // Reads every row's status again and drops the rows the filter now
    // refuses, keeping the others with their check marks; sorts again when
    // the rows are sorted by status. Returns the number of rows dropped.
    std::size_t ApplyStatuses();

    // Byte-wise comparison as unsigned 8-bit values; shorter sorts first.
    static int CompareText(std::string_view a, std::string_view b);

    // Changes a word row's translation (the word map is its owner's to
    // change).
    void SetTranslation(int row, std::string translation);

    // Row of the first word row whose word equals word exactly, or -1.
    int FindWord(std::string_view word) const;

    // The search of the word list: letter case and accents do not matter
    // (FoldForSearch). Words that start with the text are what the learner
    // looks for; only when no word does, words that hold it anywhere match.
    // Returns the first matching row after fromRow going down (before it going
    // up), wrapping round the list, fromRow itself last; -1 without a match.
    // fromRow 0 starts at the top going down (at the bottom going up).
    int FindMatch(std::string_view text, int fromRow, bool forward = true) const;

private:
    struct Row {
        RowValues values;
        bool checked = false;
        std::uint32_t colour = kOddRowColour;
        std::uint8_t readOnly = 0; // bit per column
        // The word as the search compares it, made at the first search.
        mutable std::string folded;
    };
    Row* At(int row);
    const Row* At(int row) const;

    std::vector<Row> m_rows; // word rows 1..n at [0..n-1]
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    Filter m_filter;
    int m_listedWords = 0;
    std::string m_collationLanguage;
    StatusSource m_statusOf;
    RowFilter m_rowFilter;
};
