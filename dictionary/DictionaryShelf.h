#pragma once

#include "dictionary/DictionaryFile.h"
#include "dictionary/LookupResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Dictionary;
class FamilyDictionary;

// The installed dictionaries, opened as they are first needed, and the one
// use case both front ends share: looking a word up from one language into
// another.
//
// A lookup tries the dictionaries of the pair (every one of them, in the
// order found) with the word as written; the index folds case, so this also
// finds it in lower case, and entries whose headword is the word exactly as
// written come first. When none has it, the word's dictionary forms
// (FamilyDictionary: irregular bases, then stems by the affix rules) are
// tried in turn. When no dictionary of the pair is installed, those of the
// opposite direction are searched in reverse, and the result says so.
class DictionaryShelf {
public:
    // hunspellFolders and wordnetFolder: where FamilyDictionary looks for the
    // dictionary forms (empty: no dictionary forms).
    DictionaryShelf(std::vector<DictionaryFile> files, std::vector<std::string> hunspellFolders = {},
                    std::string wordnetFolder = {});
    ~DictionaryShelf();
    DictionaryShelf(const DictionaryShelf&) = delete;
    DictionaryShelf& operator=(const DictionaryShelf&) = delete;

    const std::vector<DictionaryFile>& Files() const { return m_files; }

    // limit: the most definitions read from each dictionary (a suggestion
    // needs the first few; "die" has hundreds in dict-freedict-deu-eng).
    LookupResult Lookup(std::string_view word, std::string_view from, std::string_view to,
                        std::size_t limit = SIZE_MAX);

    // The most definitions a suggestion reads of each dictionary.
    static constexpr std::size_t kSuggestionDefinitions = 8;
    // A lookup deep enough for SuggestedTranslation: the first definition
    // alone when it has a sense of the word's own without a label, else
    // kSuggestionDefinitions of them.
    LookupResult LookupForSuggestion(std::string_view word, std::string_view from, std::string_view to);

    // The entries of one dictionary, or its damage.
    struct Count {
        std::size_t entries = 0;
        LookupResult::Damage damage;
    };
    Count EntryCount(std::size_t file);

private:
    Dictionary* OpenFile(std::size_t file, LookupResult::Damage& damage);
    const FamilyDictionary* Families(std::string_view language);
    // Fills entries from the dictionaries given by index; true when any was
    // found.
    bool Search(std::span<const std::size_t> files, std::string_view word, LookupMatch match, std::size_t limit,
                LookupResult& result);

    std::vector<DictionaryFile> m_files;
    std::vector<std::string> m_hunspellFolders;
    std::string m_wordnetFolder;
    std::vector<std::unique_ptr<Dictionary>> m_open;
    std::vector<LookupResult::Damage> m_openDamage;
    std::vector<bool> m_tried;
    std::map<std::string, std::unique_ptr<FamilyDictionary>, std::less<>> m_families;
};
