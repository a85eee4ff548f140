#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class SortKind : std::uint8_t { None, Numeric, Text };

// Describes one column of the word list: its title, how it sorts, its share of
// the width and whether word rows may be edited in it. The one list of them is
// WordColumns(); the grid, the printout and the command line all read it.
struct GridColumn {
    int index = 0;
    std::string title;
    SortKind sortKind = SortKind::None;
    bool ascendingFirst = false; // the first sort on this column is ascending
    int widthWeight = 0;
    bool editable = false;
};

// The word list's columns, in order.
enum WordColumn : int {
    COL_NUMBER = 0,      // "#", the fixed column
    COL_SELECT = 1,      // "select", the check marks
    COL_INDEX = 2,       // "index"
    COL_WORD = 3,        // "word"
    COL_TRANSLATION = 4, // "translation"
    COL_COUNT = 5,       // "count"
    COL_STATUS = 6,      // "status", where the learner stands with the word
};

const std::vector<GridColumn>& WordColumns();
