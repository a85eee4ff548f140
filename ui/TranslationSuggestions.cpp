/*
 * Holds the dictionary suggestions in a map keyed by word, one for each word; a later one replaces
 * the earlier.
 */
#include "ui/TranslationSuggestions.h"

#include "core/WordMap.h"

const TranslationSuggestions::Suggestion* TranslationSuggestions::Find(std::string_view word) const
{
    if (m_byWord.empty())
        return nullptr;
    // The map's key is std::string, so the view is copied for the lookup.
    const auto found = m_byWord.find(std::string(word));
    return found == m_byWord.end() ? nullptr : &found->second;
}

void TranslationSuggestions::Add(std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        m_byWord.insert_or_assign(entry.first, entry.second);
}

// Goes by the word alone: the suggestion's text is not compared.
void TranslationSuggestions::Remove(std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        m_byWord.erase(entry.first);
}

std::size_t TranslationSuggestions::CountShown(const WordMap& words) const
{
    std::size_t shown = 0;
    for (const auto& [word, suggestion] : m_byWord)
        if (const WordMap::Id id = words.Find(word); id != WordMap::kNone && words.Translation(id).empty())
            ++shown;
    return shown;
}
