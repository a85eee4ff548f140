#pragma once

#include "core/WordRows.h"

#include <string_view>

class WordDataList;

// Which rows a command reads and in which order. Every command that prints or
// exports words goes through RowsFromOptions, so that for the same --sort they
// all see the rows in the order the grid would show them.
struct RowOptions {
    int sortColumn = -1; // -1: the word map's own order (first occurrence)
    bool ascending = true;
};

// Reads a --sort value: a sortable column's title ("index", "word",
// "translation", "count"), optionally followed by ":asc" or ":desc". Without
// a direction the column's first direction applies, as for a header click.
// False for anything else; options is then left unchanged.
bool ParseSortOption(std::string_view text, RowOptions& options);

// The rows of the list's words, sorted as options say. A fresh table each
// time, so no sort left over from an earlier use can creep in.
WordRows RowsFromOptions(const WordDataList& list, const RowOptions& options);
