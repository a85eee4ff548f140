#pragma once

#include "vocab/StoreResult.h"
#include "vocab/WordListText.h"

#include <cstddef>
#include <span>
#include <string_view>

class VocabularyStore;

// What an import would do to the store, told before anything is written.
struct ImportPreview {
    std::size_t added = 0;     // words the store has never seen
    std::size_t changed = 0;   // words stored already whose status or translation would change
    std::size_t conflicts = 0; // of those, words whose stored translation would be replaced by another one
    std::size_t unchanged = 0; // words stored already exactly as the import gives them
};

// Compares the entries with the store, as Import would apply them: a word met
// twice in entries counts once, with its last entry, since that is the one
// that stands after the import.
StoreResult PreviewImport(const VocabularyStore& store, std::string_view language,
                          std::span<const WordListText::Entry> entries, ImportPreview& preview);
