#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// A dictd index over its bytes (which the caller keeps alive, usually mapped):
// one line per entry, "headword TAB offset TAB length", the numbers in
// dictd's base 64 (A-Z a-z 0-9 + /, most significant digit first), sorted by
// headword. Nothing is parsed up front: a lookup is a binary search over the
// bytes. dictfmt sorts with sort(1) under the locale it was given, which for
// the FreeDict dictionaries is byte order; an index sorted under a collating
// locale would make the binary search miss words, so the order is sampled on
// construction and an index out of byte order is searched through a sorted
// table of its lines instead, built at its first lookup.
class DictdIndex {
public:
    struct Entry {
        std::string_view headword;
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };

    explicit DictdIndex(std::string_view bytes);

    // Every entry whose headword is key (in the index's own form, DictdKey),
    // in the index's order. A line that matches but is not
    // "headword TAB number TAB number" sets damaged and is left out.
    std::vector<Entry> Find(std::string_view key, bool& damaged) const;
    bool Has(std::string_view key) const;

    // Whether the sampled lines were in byte order.
    bool InByteOrder() const { return m_inByteOrder; }

    // The entries that are not the dictionary's own header ("00-database-..."
    // or, with the punctuation dropped, "00database...").
    std::size_t EntryCount() const;

    // Every well-formed entry in the file's order, headers included.
    void ForEach(const std::function<void(const Entry&)>& visit) const;

    // One base-64 number; false when it has a character outside the alphabet,
    // is empty or too large for a file offset.
    static bool DecodeNumber(std::string_view digits, std::uint64_t& value);
    // One line (without its line break) into an entry.
    static bool ParseLine(std::string_view line, Entry& entry);
    static bool IsHeader(std::string_view headword);

private:
    std::string_view LineAt(std::size_t start) const;
    std::string_view HeadwordAt(std::size_t start) const;
    std::size_t LineStartBefore(std::size_t position) const;
    std::size_t LowerBound(std::string_view key) const;
    void BuildSortedLines() const;

    std::string_view m_bytes;
    bool m_inByteOrder = true;
    mutable bool m_sortedBuilt = false;
    mutable std::vector<std::size_t> m_sortedLines; // line starts in byte order of their headwords
};
