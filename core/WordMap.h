#pragma once

#include "core/WordData.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

// One entry of a word map as callers see it: views into the map, valid until
// that entry changes or the map is cleared.
struct WordEntry {
    std::string_view word;
    std::string_view translation;
    std::int32_t count = 0;
    std::uint32_t id = 0;
};

// The word store's map from word to entry. It compares keys byte for byte and
// enumerates entries in the order they were first inserted, so the grid's
// first order and the "index" column follow the reading order of the text. A
// re-keyed entry keeps its place.
//
// A book of millions of different words must fit in memory, so an entry is no
// object of its own: the words' bytes sit end to end in large blocks, an entry
// is a 24-byte record and a count in blocks (nothing ever moves, so views stay
// valid while the map grows), translations are kept only for the entries that
// have one, and the index is a table of 8-byte slots.
class WordMap {
public:
    using Id = std::uint32_t;
    static constexpr Id kNone = 0xFFFFFFFFu;

    WordMap();
    ~WordMap();
    WordMap(const WordMap&) = delete;
    WordMap& operator=(const WordMap&) = delete;

    std::size_t size() const { return m_live; }
    bool empty() const { return m_live == 0; }

    // The entry under key, or kNone.
    Id Find(std::string_view key) const { return Find(key, Hash(key)); }
    // The same with the key's Hash already known (the extraction hashes each
    // word once and uses the value for its own tables too).
    Id Find(std::string_view key, std::uint64_t hash) const;
    // Asks the processor for the first place a Find of this hash looks at,
    // ahead of the Find: a caller with many keys to look up in turn (the
    // extraction's merge) waits for the memory of one while it reads another.
    void Prefetch(std::uint64_t hash) const
    {
        if (!m_index.empty())
            __builtin_prefetch(&m_index[HighHash(hash) & (m_index.size() - 1)]);
    }
    // The entry under key, when there is one. Read-only, so that assigning
    // to it cannot pass for a change of the map.
    std::optional<const WordEntry> Get(std::string_view key) const
    {
        const Id id = Find(key);
        return id == kNone ? std::nullopt : std::optional<const WordEntry>(At(id));
    }
    // The entry under the key head + rest, which is never written out (a
    // word of a megabyte and its capitalised form share all but a letter).
    Id Find(std::string_view head, std::string_view rest) const;
    static std::uint64_t Hash(std::string_view key) { return XXH3_64bits(key.data(), key.size()); }

    WordEntry At(Id id) const;
    // The entry as a value of its own, for keeping beyond the map's changes.
    WordData Copy(Id id) const;
    std::string_view Word(Id id) const { return {Record(id).word, Record(id).length}; }
    std::int32_t Count(Id id) const { return CountOf(id); }
    std::string_view Translation(Id id) const;
    void AddCount(Id id, std::int32_t n) { CountOf(id) += n; }
    void SetTranslation(Id id, std::string_view translation);

    // Stores an entry under word. An entry already under that key is replaced
    // in its place.
    Id Insert(std::string_view word, std::int32_t count, std::string_view translation = {});
    Id Insert(const WordData& entry) { return Insert(entry.m_word, entry.m_count, entry.m_translation); }
    // Adds an entry under a word that has none (its Hash given): the loading
    // and the extraction have just looked.
    Id InsertNew(std::string_view word, std::uint64_t hash, std::int32_t count, std::string_view translation = {});
    // Removes the entry under key; false when there is none. Other entries may
    // be given new ids (the map closes its gaps after many removals).
    bool Remove(std::string_view key);
    // Moves entry id to the key newWord, keeping its place. If newWord is
    // taken by another entry, the two are merged into the earlier one (counts
    // added, the first translation kept); returns the entry that remains.
    Id Rekey(Id id, std::string_view newWord);
    // Removes every entry; returns how many there were.
    std::size_t Clear();
    // Room for n entries without growing the index.
    void Reserve(std::size_t n);

    // Enumeration in insertion order.
    class const_iterator {
    public:
        const_iterator(const WordMap* map, Id i) : m_map(map), m_i(i) { Skip(); }
        WordEntry operator*() const { return m_map->At(m_i); }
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
            while (m_i < m_map->m_records && !m_map->Record(m_i).word)
                ++m_i;
        }
        const WordMap* m_map;
        Id m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, static_cast<Id>(m_records)}; }

private:
    // Trivial, so that a block of them is not written before it is used:
    // the system gives a large block's pages only as records fill them.
    struct EntryRecord {
        const char* word; // null: removed
        std::uint32_t length;
        std::uint32_t translation; // 1 + its index in m_translations; 0: none
        std::uint32_t hash;        // the high half of the key's Hash
    };
    struct Slot {
        Id id = kNone;
        std::uint32_t hash = 0;
    };
    // Record blocks double in size: the first holds 2^kFirstBlockBits
    // records, block b holds 2^(kFirstBlockBits + b), so a small list takes
    // little and a large one few blocks.
    static constexpr unsigned kFirstBlockBits = 6;
    static std::size_t BlockOf(std::uint64_t id)
    {
        return static_cast<std::size_t>(std::bit_width(id + (std::uint64_t{1} << kFirstBlockBits))) - 1 -
               kFirstBlockBits;
    }
    static std::size_t PlaceInBlock(Id id, std::size_t block)
    {
        return static_cast<std::size_t>(std::uint64_t{id} + (std::uint64_t{1} << kFirstBlockBits) -
                                        (std::uint64_t{1} << (block + kFirstBlockBits)));
    }
    EntryRecord& Record(Id id) const
    {
        const std::size_t block = BlockOf(id);
        return m_recordBlocks[block][PlaceInBlock(id, block)];
    }
    // The counts stand apart from the records, four bytes each: the
    // extraction adds to them for every word of every group, and the counts
    // of a book's vocabulary then stay in the processor's cache.
    std::int32_t& CountOf(Id id) const
    {
        const std::size_t block = BlockOf(id);
        return m_countBlocks[block][PlaceInBlock(id, block)];
    }
    static std::uint32_t HighHash(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    const char* KeepBytes(std::string_view bytes);
    Id Append(std::string_view word, std::uint32_t hash, std::int32_t count, std::string_view translation);
    // The entry whose hash and length are given and whose bytes sameBytes
    // accepts, or kNone.
    template <typename SameBytes>
    Id Probe(std::uint64_t hash, std::size_t length, SameBytes sameBytes) const;
    // The slot that holds id, or that key would take.
    std::size_t SlotOf(Id id) const;
    void PlaceInIndex(Id id, std::uint32_t hash);
    void TakeOutOfIndex(std::size_t slot);
    void GrowIndex(std::size_t entries);
    void Compact();

    std::vector<std::unique_ptr<EntryRecord[]>> m_recordBlocks;
    std::vector<std::unique_ptr<std::int32_t[]>> m_countBlocks; // laid out as the records
    std::size_t m_records = 0;                                  // records used, removed ones included
    std::size_t m_live = 0;
    std::vector<std::unique_ptr<char[]>> m_byteBlocks;
    char* m_free = nullptr; // room left in the newest shared byte block
    std::size_t m_freeBytes = 0;
    std::size_t m_nextByteBlock = 0;        // the size of the next one
    std::deque<std::string> m_translations; // a deque: a view of one survives adding others
    std::vector<Slot> m_index;              // linear probing; a power of two in size
};
