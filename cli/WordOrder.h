#pragma once

#include "cli/RowOptions.h"

#include "core/WordMap.h"

#include <vector>

class WordDataList;

// The words of a list in the order the rows table would show them for the
// same sort, as views into the list: a listing of millions of words then
// sorts and prints without a copy of a single word or translation.
std::vector<WordEntry> OrderWords(const WordDataList& list, const RowOptions& options);
