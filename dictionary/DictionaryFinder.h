#pragma once

#include "dictionary/DictionaryFile.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the dictd dictionaries are and which languages they join.
namespace DictionaryFinder {

// Debian's folder for them.
inline constexpr char kSystemFolder[] = "/usr/share/dictd";

// The folders to search: those given (--dictionaries) first, then those of
// $LEXIVORE_DICTIONARIES (a colon list, null when unset), which when set
// stands in place of the system's folder, so that a test or a user can name
// exactly the dictionaries to use; else the system's folder.
std::vector<std::string> Folders(std::span<const std::string> given, const char* environment);

// Every "NAME.index" with a "NAME.dict" or "NAME.dict.dz" beside it, by
// name within each folder; a name found in an earlier folder hides the same
// name in a later one. The language pair comes from the name
// ("freedict-deu-eng": de, en) or else from the header entry
// 00-database-short ("German-English FreeDict Dictionary").
std::vector<DictionaryFile> Find(std::span<const std::string> folders);

// The pair a name gives: its last two parts of two or three letters
// ("freedict-deu-eng", "fd-spa-eng", "eng-spa"); empty codes when it gives
// none.
std::pair<std::string, std::string> PairFromName(std::string_view name);

// The pair a dictionary's short description names ("German - English
// Ding/FreeDict dictionary", "Spanish-English FreeDict Dictionary").
std::pair<std::string, std::string> PairFromDescription(std::string_view description);

} // namespace DictionaryFinder
