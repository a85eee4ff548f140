#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum GridSortKind : std::int32_t { SORT_NONE = 0, SORT_NUMERIC = 1, SORT_TEXT = 2 };

// Describes one column of the word list: its title, how it sorts, its share of
// the width and whether word rows may be edited in it.
struct GridColumn {
    GridColumn(std::int32_t index_, std::string title_, std::int32_t sortKind_, std::int32_t widthWeight_,
               std::int32_t editable_, std::int32_t ascendingFirst_)
        : index(index_), title(std::move(title_)), sortKind(sortKind_), ascendingFirst(ascendingFirst_),
          widthWeight(widthWeight_), editable(editable_) {}

    std::int32_t index;
    std::string title;
    std::int32_t sortKind;
    std::int32_t ascendingFirst; // 1: the first sort on this column is ascending
    std::int32_t widthWeight;
    std::int32_t editable;
};

// The word list's six columns, in order.
enum WordColumn : int {
    COL_NUMBER = 0,      // "#", the fixed column
    COL_SELECT = 1,      // "select", the check marks
    COL_INDEX = 2,       // "index"
    COL_WORD = 3,        // "word"
    COL_TRANSLATION = 4, // "translation"
    COL_COUNT = 5,       // "count"
};

const std::vector<GridColumn>& WordColumns();
