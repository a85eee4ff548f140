/*
 * Compares a document's translations with the store's, position by position, to find the words
 * where just one side has one. Both functions only return lists; applying them is up to the
 * caller.
 */
#include "vocab/TranslationPrefill.h"

#include "vocab/WordText.h"

#include <algorithm>

std::vector<TranslationFill> TranslationsToFill(std::span<const std::string> documentTranslations,
                                                std::span<const StoredWord> stored)
{
    std::vector<TranslationFill> fills;
    // Lists of unequal length are compared up to the end of the shortest.
    const std::size_t n = std::min(documentTranslations.size(), stored.size());
    for (std::size_t i = 0; i < n; ++i)
        if (WordText::Trim(documentTranslations[i]).empty() && stored[i].found && !stored[i].translation.empty())
            fills.push_back({i, stored[i].translation});
    return fills;
}

std::vector<std::pair<std::string, std::string>> TranslationsToStore(std::span<const std::string> words,
                                                                     std::span<const std::string> documentTranslations,
                                                                     std::span<const StoredWord> stored)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::size_t n = std::min({words.size(), documentTranslations.size(), stored.size()});
    // found is not asked: a word new to the store has an empty translation, so it is included, and
    // SetTranslations adds it.
    for (std::size_t i = 0; i < n; ++i)
        if (!WordText::Trim(documentTranslations[i]).empty() && stored[i].translation.empty())
            pairs.emplace_back(words[i], documentTranslations[i]);
    return pairs;
}
