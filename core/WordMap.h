#pragma once

#include "core/WordData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <absl/container/flat_hash_map.h>

#define XXH_INLINE_ALL
#include <xxhash.h>

// The word store's map from word to entry. It owns its entries, compares keys
// byte for byte, and enumerates them in the order they were first inserted, so
// the grid's first order and the "index" column follow the reading order of the
// text. A re-keyed entry keeps its place.
class WordMap {
public:
    WordMap() = default;
    WordMap(const WordMap&) = delete;
    WordMap& operator=(const WordMap&) = delete;

    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    WordData* Find(std::string_view key) const
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_slots[it->second].get();
    }
    // The same with the key's Hash already known (the extraction hashes each
    // word once and uses the value for its own tables too).
    WordData* Find(std::string_view key, std::size_t hash) const
    {
        auto it = m_index.find(key, hash);
        return it == m_index.end() ? nullptr : m_slots[it->second].get();
    }
    static std::size_t Hash(std::string_view key) { return KeyHash{}(key); }

    // Stores entry under its m_word. An entry already under that key is
    // replaced in its place.
    WordData& Insert(std::unique_ptr<WordData> entry);
    // Removes and destroys the entry under key; false when there is none.
    bool Remove(std::string_view key);
    // Moves entry to the key newWord, keeping its place. If newWord is taken by
    // another entry, the two are merged into the earlier one (counts added).
    WordData& Rekey(WordData& entry, std::string newWord);
    // Destroys every entry; returns how many there were.
    std::size_t Clear();

    // Enumeration in insertion order.
    class const_iterator {
    public:
        const_iterator(const std::vector<std::unique_ptr<WordData>>* slotList, std::size_t i)
            : m_slots(slotList), m_i(i)
        {
            Skip();
        }
        WordData& operator*() const { return *(*m_slots)[m_i]; }
        WordData* operator->() const { return (*m_slots)[m_i].get(); }
        const_iterator& operator++()
        {
            ++m_i;
            Skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }

    private:
        void Skip()
        {
            while (m_i < m_slots->size() && !(*m_slots)[m_i])
                ++m_i;
        }
        const std::vector<std::unique_ptr<WordData>>* m_slots;
        std::size_t m_i;
    };
    const_iterator begin() const { return {&m_slots, 0}; }
    const_iterator end() const { return {&m_slots, m_slots.size()}; }

    // Room for n entries without rehashing.
    void Reserve(std::size_t n)
    {
        m_index.reserve(n);
        m_slots.reserve(n);
    }

private:
    // XXH3: short keys (most words are) hash in a few instructions.
    struct KeyHash {
        std::size_t operator()(std::string_view key) const { return XXH3_64bits(key.data(), key.size()); }
    };

    void Compact();

    // Keys are views of the entries' own m_word, so a word is held once.
    absl::flat_hash_map<std::string_view, std::uint32_t, KeyHash> m_index;
    std::vector<std::unique_ptr<WordData>> m_slots; // empty slots where entries were removed
};
