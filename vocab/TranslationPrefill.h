#pragma once

#include "vocab/StoredWord.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The rule that carries translations from one document to the next: a
// translation the learner typed anywhere is stored for the word, and fills
// the word in every later document that has none for it. A translation the
// document already has is never replaced.
struct TranslationFill {
    std::size_t index = 0;   // the document's word
    std::string translation; // what to put there
};

// documentTranslations[i] is what the document has for its i-th word (empty:
// nothing), stored[i] what the store has (VocabularyStore::Lookup of the same
// words). Returns the words to fill, in document order.
std::vector<TranslationFill> TranslationsToFill(std::span<const std::string> documentTranslations,
                                                std::span<const StoredWord> stored);

// The other direction, for a document that brings translations of its own
// (one saved before the store existed, or filled elsewhere): the words whose
// translation the store lacks, as (word, translation) pairs for
// VocabularyStore::SetTranslations. Translations the store already has stay.
std::vector<std::pair<std::string, std::string>> TranslationsToStore(std::span<const std::string> words,
                                                                     std::span<const std::string> documentTranslations,
                                                                     std::span<const StoredWord> stored);
