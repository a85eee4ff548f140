#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class WordMap;

// The translations the dictionaries suggested for the words of a document,
// kept beside its word list and never in it: a suggestion is the
// dictionary's guess, so it is neither saved as the learner's translation nor
// taught to the vocabulary until the learner takes it. A word shows its
// suggestion only while it has no translation of its own.
class TranslationSuggestions {
public:
    struct Suggestion {
        std::string text;
        std::string dictionary; // the dictionary it came from ("freedict-deu-eng")
    };
    using Entry = std::pair<std::string, Suggestion>; // word, suggestion

    // The word's suggestion, or null when it has none.
    const Suggestion* Find(std::string_view word) const;
    // Gives the words these suggestions, replacing any they had.
    void Add(std::span<const Entry> entries);
    void Remove(std::span<const Entry> entries);
    void Clear() { m_byWord.clear(); }
    bool IsEmpty() const { return m_byWord.empty(); }

    // How many words of the list show a suggestion now (the word is there and
    // has no translation of its own).
    std::size_t CountShown(const WordMap& words) const;

private:
    std::unordered_map<std::string, Suggestion> m_byWord;
};
