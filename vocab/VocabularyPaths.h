#pragma once

#include <string>
#include <vector>

// Where the vocabulary and the dictionaries live, by the freedesktop rules.
// The environment is passed in (null for a variable that is not set), so
// that callers and tests decide what it holds.
namespace VocabularyPaths {

// <data>/Lexivore/vocabulary.sqlite, where <data> is $XDG_DATA_HOME when it
// is an absolute path and $HOME/.local/share otherwise. Empty when neither
// gives a folder.
std::string DefaultStore(const char* xdgDataHome, const char* home);

// The folders searched for Hunspell dictionaries: each entry of $DICPATH
// (colon-separated) first, then the system's /usr/share/hunspell and
// /usr/share/myspell.
std::vector<std::string> DictionaryFolders(const char* dicpath);

// The folder of the WordNet database: $WNSEARCHDIR, or /usr/share/wordnet.
std::string WordNetFolder(const char* wnsearchdir);

} // namespace VocabularyPaths
